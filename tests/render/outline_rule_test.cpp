// Outlines and filled boxes on the window take their pixels by one rule, so that boxes filled
// over an outline cover it whole, on screen as on paper.
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/fabric_plan.h"
#include "render/qt/canvas_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace weftora {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

std::vector<std::string> picture(CanvasSurface& canvas) {
    const QImage& image = canvas.image();
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const Rgb c{qRed(p), qGreen(p), qBlue(p)};
            row += c == kWhite ? '.' : c == kBlack ? 'k' : c == kBlue ? 'b' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(OutlineRule, AnOutlineLiesOnTheEdgePixelsOfTheBoxFilledWithItsCorners) {
    // Fractional corners, as layout scales give them: pixels 2 to 5 across, 2 to 3 down.
    CanvasSurface canvas(8, 6, kWhite);
    canvas.setForeColor(kBlack);
    canvas.box(1.6, 1.6, 5.9, 3.7);
    EXPECT_EQ(picture(canvas), (std::vector<std::string>{"........", "........", "..kkkk..",
                                                         "..kkkk..", "........", "........"}));
    canvas.filledBox(1.6, 1.6, 5.9, 3.7, kBlue);
    EXPECT_EQ(picture(canvas), (std::vector<std::string>{"........", "........", "..bbbb..",
                                                         "..bbbb..", "........", "........"}));
}

TEST(OutlineRule, TheUniformBannersPanelsCoverItsOutlineOnScreen) {
    State s = startupState();
    s.design.PatternKind = kDiamond;
    computeDerived(s.design, s.derived);
    const PlanTarget target = screenPlanTarget(s.layout);
    CanvasSurface canvas(1024, 768, kWhite);
    drawFabricPlan(s, canvas, target);
    const BannerFrame f =
        fitBanner(s.derived.BannerWidth, s.derived.BannerLength, std::floor(8500 / 15.0), target);
    ASSERT_TRUE(f.drawable);
    // Every pixel of the frame's edges, and the ring just outside it, is no outline black.
    const QImage& image = canvas.image();
    const int left = static_cast<int>(f.X0) - 1, right = static_cast<int>(f.X1) + 1;
    const int top = static_cast<int>(f.Y0) - 1, bottom = static_cast<int>(f.Y1) + 1;
    int black = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool edge = y <= top + 2 || y >= bottom - 2 || x <= left + 2 || x >= right - 2;
            black += edge && image.pixelColor(x, y) == QColor(0, 0, 0);
        }
    EXPECT_EQ(black, 0);
}

} // namespace
} // namespace weftora
