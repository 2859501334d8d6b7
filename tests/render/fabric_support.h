// Shared helpers of the fabric plan tests: designs made from the start-up values, and the plan's
// text read back from a recording surface as runs (items printed one directly after the other).
#pragma once

#include "model/calculations.h"
#include "model/defaults.h"
#include "render/fabric_plan.h"
#include "render/recording_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace weftora::fabric_test {

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kColour46{50, 50, 205};
inline constexpr Rgb kColour39{50, 205, 50};
inline constexpr Rgb kColour6{255, 0, 0};
inline constexpr Rgb kColour9{255, 255, 0};

// Start-up design of the given kind, optionally changed, with its derived quantities.
inline State planState(Pattern kind, const std::function<void(DesignRecord&)>& change = {}) {
    State s = startupState();
    s.design.PatternKind = kind;
    if (change)
        change(s.design);
    computeDerived(s.design, s.derived);
    return s;
}

// Text that stands together: consecutive items on one line, each starting where the one before
// ended, in one colour.
struct TextRun {
    double x = 0;
    double y = 0;
    std::string text;
    Rgb colour{};
};

inline std::vector<TextRun> runs(const RecordingSurface& rec, double charWidth) {
    std::vector<TextRun> out;
    double nextX = 0;
    for (const RecordedOp& o : rec.texts()) {
        if (!out.empty() && out.back().y == o.y1 && std::abs(nextX - o.x1) < 1e-6 &&
            out.back().colour == o.colour)
            out.back().text += o.text;
        else
            out.push_back({o.x1, o.y1, o.text, o.colour});
        nextX = o.x1 + charWidth * static_cast<double>(o.text.size());
    }
    return out;
}

inline void expectRuns(const std::vector<TextRun>& got, const std::vector<TextRun>& want,
                       double tolerance) {
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        SCOPED_TRACE("run " + std::to_string(i) + " \"" + want[i].text + "\"");
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_NEAR(got[i].x, want[i].x, tolerance);
        EXPECT_NEAR(got[i].y, want[i].y, tolerance);
        EXPECT_EQ(got[i].colour, want[i].colour);
    }
    EXPECT_EQ(got.size(), want.size()) << "number of runs";
}

// The first run whose text is exactly the given one, or nullptr.
inline const TextRun* findRun(const std::vector<TextRun>& all, const std::string& text) {
    for (const TextRun& r : all)
        if (r.text == text)
            return &r;
    return nullptr;
}

// True when any run contains the given text.
inline bool anyRunContains(const std::vector<TextRun>& all, const std::string& text) {
    for (const TextRun& r : all)
        if (r.text.find(text) != std::string::npos)
            return true;
    return false;
}

// Every coordinate handed to the surface is a finite number.
inline bool allFinite(const RecordingSurface& rec) {
    for (const RecordedOp& o : rec.ops())
        if (!std::isfinite(o.x1) || !std::isfinite(o.y1) || !std::isfinite(o.x2) ||
            !std::isfinite(o.y2))
            return false;
    return true;
}

} // namespace weftora::fabric_test
