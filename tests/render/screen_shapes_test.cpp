// The rug and the fabric plan keep their proportions and stay inside their box on screens whose
// shape is not 4:3, where the layout's two scales differ.
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/fabric_plan.h"
#include "render/recording_surface.h"
#include "render/reference_layout.h"
#include "render/rug_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace weftora {
namespace {

struct Screen {
    const char* name;
    int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

const Screen kScreens[] = {
    {"s1024x768", 1024, 768}, {"s1920x1080", 1920, 1080}, {"s1280x1024", 1280, 1024}};

// The scales the window's load sequence makes for a screen of 15 twips a pixel.
Layout layoutOf(const Screen& screen) {
    Layout l;
    l.ScaleX = static_cast<float>(15360.0 * 15 / (screen.width * 15.0));
    l.ScaleY = static_cast<float>(11520.0 * 15 / (screen.height * 15.0));
    l.ScreenPixelsX = static_cast<float>(screen.width);
    return l;
}

struct Extent {
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

Extent extentOf(const std::vector<RecordedOp>& boxes,
                const std::function<bool(const RecordedOp&)>& take = {}) {
    Extent e;
    for (const RecordedOp& b : boxes) {
        if (take && !take(b))
            continue;
        e.left = std::min({e.left, b.x1, b.x2});
        e.right = std::max({e.right, b.x1, b.x2});
        e.top = std::min({e.top, b.y1, b.y2});
        e.bottom = std::max({e.bottom, b.y1, b.y2});
    }
    return e;
}

class OnScreen : public testing::TestWithParam<Screen> {
  protected:
    State stateOf(Pattern kind, const std::function<void(DesignRecord&)>& change = {}) {
        State s = startupState();
        s.layout = layoutOf(GetParam());
        s.design.PatternKind = kind;
        if (change)
            change(s.design);
        computeDerived(s.design, s.derived);
        prepareDrawing(s);
        return s;
    }
    // Within a pixel of the given width over length, and inside the plan's area.
    void expectBanner(const Extent& e, double width, double length, const Layout& layout) {
        EXPECT_NEAR(e.width() / e.height(), width / length, 1.5 / e.height() + 1.5 / e.width());
        EXPECT_GE(e.left, rug_area::kLeft / layout.ScaleX - 1);
        EXPECT_LE(e.right, rug_area::kRight / layout.ScaleX + 1);
        EXPECT_GE(e.top, rug_area::kPlanTop / layout.ScaleY - 1);
        EXPECT_LE(e.bottom, rug_area::kBottom / layout.ScaleY + 1);
    }
    RecordingSurface planOf(const State& s) {
        RecordingSurface rec;
        drawFabricPlan(s, rec, screenPlanTarget(s.layout));
        return rec;
    }
};

TEST_P(OnScreen, UniformBannersAreDrawnToScale) {
    // The start-up Diamond is tall; 90 by 20 inches fills the width instead.
    for (double width : {30.0, 90.0}) {
        SCOPED_TRACE(width);
        const State s = stateOf(kDiamond, [width](DesignRecord& d) {
            d.RugWidth = Value::dbl(width);
            d.RugLength = Value::dbl(20);
        });
        const Extent e = extentOf(planOf(s).filledBoxes());
        expectBanner(e, s.derived.BannerWidth, s.derived.BannerLength, s.layout);
    }
}

TEST_P(OnScreen, TaperedBannerIsDrawnToScale) {
    const State s = stateOf(kShwoosh);
    ASSERT_GT(s.design.ShwooshIncrement.number(), 0);
    // The top edge is the banner's widest.
    const Extent e = extentOf(planOf(s).filledBoxes());
    expectBanner(e, s.derived.TaperTopWidth, s.derived.TaperBannerLength, s.layout);
}

TEST_P(OnScreen, BothBannersOfAZigZagAreDrawnToScale) {
    const State s = stateOf(kZigZag, [](DesignRecord& d) {
        d.ReversalCount = 1;
        d.ReversalPoints[1] = 2;
    });
    ASSERT_GT(s.derived.RightBannerWidth, 0);
    const PairFrame p =
        fitPair(s.derived.LeftBannerWidth, s.derived.RightBannerWidth, s.derived.LeftBannerLength,
                s.derived.RightBannerLength, s.layout.ScaleY, screenPlanTarget(s.layout));
    const std::vector<RecordedOp> boxes = planOf(s).filledBoxes();
    const double between = (p.L1 + p.R0) / 2;
    const Extent left = extentOf(boxes, [&](const RecordedOp& b) { return b.x2 <= between; });
    const Extent right = extentOf(boxes, [&](const RecordedOp& b) { return b.x1 >= between; });
    expectBanner(left, s.derived.LeftBannerWidth, s.derived.LeftBannerLength, s.layout);
    expectBanner(right, s.derived.RightBannerWidth, s.derived.RightBannerLength, s.layout);
}

TEST_P(OnScreen, AWideRugIsWholeInItsBoxAndInProportion) {
    // 40 by 30 inches is wide for the reference box, but not for a 16:9 screen's.
    for (const auto& size : {std::pair{40.0, 30.0}, {60.0, 30.0}, {30.0, 60.0}}) {
        // Named copies, not a structured binding: clang 14 lets no lambda capture one.
        const double width = size.first, length = size.second;
        SCOPED_TRACE(testing::Message() << width << " x " << length);
        State s = stateOf(kDiamond, [&](DesignRecord& d) {
            d.RugWidth = Value::dbl(width);
            d.RugLength = Value::dbl(length);
        });
        RecordingSurface window;
        DrawRug(s, window, nullptr);
        ASSERT_GE(s.PixelsPerPick, 1);
        const Extent e = extentOf(window.filledBoxes());
        const double picks = length * s.design.PicksPerInch.number();
        // Every pick is seen, and the image keeps the rug's shape.
        EXPECT_NEAR(e.height(), picks * s.PixelsPerPick, 1e-3);
        EXPECT_NEAR(e.width() / e.height(), width / length, 1e-3);
        EXPECT_GE(e.top, (rug_area::kBottom - rug_area::kHeight) / s.layout.ScaleY - 1);
        EXPECT_GE(e.top, 0);
        EXPECT_LE(e.right, rug_area::kRight / s.layout.ScaleX + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OnScreen, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace weftora
