// The tapered panel in real pixels: on the window's canvas the row fill must cover the trapezoid
// between the slanted edge and the boundary, top to bottom, and paint nothing outside it.
#include "fabric_support.h"
#include "render/qt/canvas_surface.h"
#include "support/pixel_check.h"

#include <QImage>

namespace weftora {
namespace {

using namespace fabric_test;

constexpr Rgb kBackground{192, 255, 255};

bool isColour(const QImage& image, int x, int y, Rgb c) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) == c.r && qGreen(p) == c.g && qBlue(p) == c.b;
}

struct Screen {
    int width, height;
    float scale;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class FabricFill : public ::testing::TestWithParam<Screen> {};

TEST_P(FabricFill, TaperedPanelCoversTheTrapezoidAndNothingElse) {
    const Screen screen = GetParam();
    State s = planState(kShwoosh, [](DesignRecord& d) { d.ShwooshIncrement = Value::whole(2); });
    s.layout.ScaleX = s.layout.ScaleY = screen.scale;
    CanvasSurface canvas(screen.width, screen.height, kBackground);
    drawFabricPlan(s, canvas, screenPlanTarget(s.layout));
    const QImage& image = canvas.image();

    // The frame in pixels, from the design's own figures: full height, 7500 x 143.022 / 120
    // units wide; panel 1 runs from the slanted edge (X0, Y0)-(N, Y1) to the boundary B.
    const double k = screen.scale;
    const double x0 = 5500 / k, y0 = 1000 / k, y1 = 8500 / k;
    const double x1 = (5500 + 7500 * s.derived.TaperTopWidth / 120) / k;
    const double n = x1 - 59.1 / s.derived.TaperTopWidth * (x1 - x0);
    const double b = x1 - 0.75 * 59.1 / s.derived.TaperTopWidth * (x1 - x0);
    const auto edgeAt = [&](double y) { return x0 + (n - x0) * (y - y0) / (y1 - y0); };
    // The fill steps once per pixel row and the outline is one pixel wide: near the slanted
    // edge a pixel may go either way.
    const double band = 1.5;

    test::PixelCheck check(image, "plan");
    long painted = 0;
    for (int r = 0; r < image.height(); ++r) {
        const double cy = r + 0.5;
        const bool inRows = cy >= y0 && cy < y1;
        for (int c = 0; c < image.width(); ++c) {
            const double cx = c + 0.5;
            const bool panel1 = isColour(image, c, r, kColour46);
            painted += panel1;
            // The first stray pixel ends the test: one says enough.
            if (!inRows || cx >= b || cx < edgeAt(cy) - band) {
                if (!check.expectNot(c, r, kColour46)) {
                    ADD_FAILURE() << "it lies outside panel 1";
                    return;
                }
            } else if (cx >= edgeAt(cy) + band) {
                if (!check.expect(c, r, kColour46)) {
                    ADD_FAILURE() << "it lies inside panel 1";
                    return;
                }
            }
        }
        if (inRows) {
            // Panel 2 starts right at the boundary, with no gap left between them.
            const int first = static_cast<int>(std::ceil(b - 0.5));
            check.expect(first, r, kColour39);
            check.expect(first - 1, r, kColour46);
        }
    }
    // Area of the trapezoid, within its rim.
    const double area = (y1 - y0) * ((b - x0) + (b - n)) / 2;
    EXPECT_NEAR(static_cast<double>(painted), area, 2 * (y1 - y0));
}

// At scale 10 the frame's top and bottom are whole pixels, so the last row starts exactly on
// the bottom edge; at 15 they are fractional.
INSTANTIATE_TEST_SUITE_P(Screens, FabricFill,
                         ::testing::Values(Screen{1024, 768, 15}, Screen{1536, 1152, 10}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace weftora
