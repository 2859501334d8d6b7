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

// Black pixels within `margin` pixels of the frame, on a canvas of `ratio`.
int blackNear(CanvasSurface& canvas, const BannerFrame& f, int margin) {
    const QImage& image = canvas.image();
    const double r = image.devicePixelRatio();
    const int left = static_cast<int>(std::floor(f.X0 * r)) - margin;
    const int right = static_cast<int>(std::ceil(f.X1 * r)) + margin;
    const int top = static_cast<int>(std::floor(f.Y0 * r)) - margin;
    const int bottom = static_cast<int>(std::ceil(f.Y1 * r)) + margin;
    int black = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            black += image.pixelColor(x, y) == QColor(0, 0, 0);
    return black;
}

TEST(OutlineRule, TheTaperedBannersPanelsCoverItsOutlineOnScreen) {
    // The slanted edge leans by the increment: none (upright), the start-up one, a steep one.
    struct Case {
        const char* name;
        double increment;
        double ratio;
    };
    const Case cases[] = {
        {"upright", 0, 1},
        {"start-up slant", 2, 1},
        {"steep slant", 8, 1},
        {"start-up slant at 2", 2, 2},
        {"steep slant at 1.5", 8, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State s = startupState();
        s.design.PatternKind = kShwoosh;
        s.design.ShwooshIncrement = Value::whole(static_cast<int>(c.increment));
        computeDerived(s.design, s.derived);
        const PlanTarget target = screenPlanTarget(s.layout);
        CanvasSurface canvas(1024, 768, kWhite, c.ratio);
        drawFabricPlan(s, canvas, target);
        const BannerFrame f = fitBanner(s.derived.TaperTopWidth, s.derived.TaperBannerLength,
                                        target.areaBottom / target.scaleY, target);
        ASSERT_TRUE(f.drawable);
        // The panels and the paper around them; no outline black on the edges or the slant.
        EXPECT_EQ(blackNear(canvas, f, 2), 0);
    }
}

TEST(OutlineRule, AnOutlineEdgeLiesInsideTheOutlineItTraces) {
    // A clockwise outline at fractional corners: a level top, an upright right side, a level
    // bottom and a slant back up to the start; its pixels are those at and inside its edges.
    CanvasSurface canvas(10, 7, kWhite);
    canvas.setForeColor(kBlack);
    canvas.beginOutline();
    canvas.line(1.2, 1.4, 8.6, 1.4);
    canvas.line(8.6, 1.4, 8.6, 5.7);
    canvas.lineTo(4.1, 5.7);
    canvas.lineTo(1.2, 1.4);
    canvas.endOutline();
    EXPECT_EQ(picture(canvas),
              (std::vector<std::string>{"..........", ".kkkkkkkk.", "..k.....k.", "...k....k.",
                                        "...k....k.", "....kkkkk.", ".........."}));
    // A line outside an outline is drawn as ever, wherever it lands.
    CanvasSurface plain(10, 7, kWhite);
    plain.setForeColor(kBlack);
    plain.line(1.2, 1.4, 8.6, 1.4);
    EXPECT_NE(picture(plain), picture(canvas));
}

} // namespace
} // namespace weftora
