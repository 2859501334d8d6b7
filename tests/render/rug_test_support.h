// Shared by the rug image tests: a start-up state with its derived quantities, and the
// recorded boxes read back as runs (pick number, inches across the rug, colour).
#pragma once

#include "model/calculations.h"
#include "model/defaults.h"
#include "render/recording_surface.h"
#include "render/rug_image.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace weftora::rugtest {

// The state as a redraw prepares it before it draws the rug.
inline State preparedState(const std::function<void(State&)>& edit = {}) {
    State s = startupState();
    if (edit)
        edit(s);
    computeDerived(s.design, s.derived);
    prepareDrawing(s);
    return s;
}

struct WeftRun {
    int pick;    // from 1, counted from the bottom of the rug
    double from; // inches from the left selvedge, where the run begins
    double to;   // where it ends
    Rgb colour;
};

// Reads runs back from window boxes drawn with the given screen geometry.
inline std::vector<WeftRun> runsOf(const std::vector<RecordedOp>& boxes, double imageBottom,
                                   double pixelsPerPick, double left, double pixelsPerInch) {
    std::vector<WeftRun> runs;
    for (const auto& b : boxes) {
        WeftRun r;
        r.pick = static_cast<int>(std::lround((imageBottom - b.y1) / pixelsPerPick)) + 1;
        r.from = (b.x1 - left) / pixelsPerInch;
        r.to = (b.x2 - left) / pixelsPerInch;
        r.colour = b.colour;
        runs.push_back(r);
    }
    return runs;
}

// Runs of a drawing on a 1024 x 768 screen (ScaleX = ScaleY = 15) of a tall rug with
// PixelsPerPick 2 and 8 pixels per inch, as the start-up design has.
inline std::vector<WeftRun> startupGeometryRuns(const RecordingSurface& window) {
    return runsOf(window.filledBoxes(), 566, 2, 5500.0 / 15, 8);
}

// Consecutive runs of one colour are one segment of the strip, however many picks it crosses;
// the lengths of these pieces in order.
inline std::vector<double> pieceLengths(const std::vector<WeftRun>& runs) {
    std::vector<double> pieces;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const double len = std::fabs(runs[i].to - runs[i].from);
        if (i > 0 && runs[i].colour == runs[i - 1].colour)
            pieces.back() += len;
        else
            pieces.push_back(len);
    }
    return pieces;
}

// The first runs of a drawing against a table; positions within 1e-4 inch, since the window
// takes single precision.
inline void expectFirstRuns(const std::vector<WeftRun>& runs,
                            const std::vector<WeftRun>& expected) {
    ASSERT_GE(runs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        EXPECT_EQ(runs[i].pick, expected[i].pick);
        EXPECT_NEAR(runs[i].from, expected[i].from, 1e-4);
        EXPECT_NEAR(runs[i].to, expected[i].to, 1e-4);
        EXPECT_EQ(runs[i].colour, expected[i].colour);
    }
}

inline Rgb colourOf(int number) {
    return startupPalette().entries[number];
}

} // namespace weftora::rugtest
