// The drift preview's and the explorer's rugs are DrawRug's own drawing, moved: the same boxes
// at an offset, the stretched strip as the walk would lay it, labels under the right rug.
#include "render/offset_surface.h"
#include "render/qt/canvas_surface.h"
#include "render/rug_views.h"
#include "rug_test_support.h"

#include <gtest/gtest.h>

namespace weftora {
namespace {

using rugtest::preparedState;

TEST(RugViews, DrawnAtAPointIsTheWindowsRugMoved) {
    for (Pattern kind : kPatterns) {
        SCOPED_TRACE(patternKindName(kind));
        State s = preparedState([kind](State& st) { st.design.PatternKind = kind; });
        RecordingSurface window, moved;
        DrawRug(s, window, nullptr);
        DrawRugAt(s, moved, 10, 20);
        const RugBounds exact = RugImageBounds(s);
        EXPECT_EQ(exact.height, 480);
        EXPECT_EQ(exact.width, 240);
        EXPECT_DOUBLE_EQ(exact.left, 5500.0 / 15);
        EXPECT_EQ(exact.top, 566 - 480);
        // Moved by whole pixels: from 366 to 607 across (the image ends at 606.67).
        const RugBounds r = RugPixelBounds(s);
        EXPECT_EQ(r.left, 366);
        EXPECT_EQ(r.width, 241);
        EXPECT_EQ(r.top, 86);
        EXPECT_EQ(r.height, 480);
        const auto& w = window.ops();
        const auto& m = moved.ops();
        ASSERT_EQ(w.size(), m.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            ASSERT_EQ(w[i].kind, m[i].kind) << i;
            if (w[i].kind != RecordedOp::Kind::FilledBox && w[i].kind != RecordedOp::Kind::Line)
                continue;
            EXPECT_NEAR(m[i].x1, w[i].x1 - r.left + 10, 1e-9);
            EXPECT_NEAR(m[i].y1, w[i].y1 - r.top + 20, 1e-9);
            EXPECT_NEAR(m[i].x2, w[i].x2 - r.left + 10, 1e-9);
            EXPECT_NEAR(m[i].y2, w[i].y2 - r.top + 20, 1e-9);
            EXPECT_EQ(m[i].colour, w[i].colour);
        }
    }
}

// On a canvas, where the runs go straight into the pixels, the moved rug is the window's rug
// pixel for pixel: the start-up designs and the heaviest the editors accept.
TEST(RugViews, OnACanvasThePixelsAreTheWindows) {
    const auto heaviest = [](State& s) {
        s.design.RugLength = Value::whole(553);
        s.design.PicksPerInch = Value::whole(1);
        s.design.RepeatRatio = Value::dbl(0.51);
        s.design.SegmentCount = kMaxSegments;
        for (int i = 1; i <= kMaxSegments; ++i) {
            s.design.SegmentSizes[i] = Value::dbl(0.25);
            s.design.SegmentColors[i] = Value::whole((i - 1) % 90 + 1);
        }
    };
    const std::vector<std::function<void(State&)>> edits = {
        [](State&) {}, [](State& s) { s.design.PatternKind = kZigZag; }, heaviest};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        State s = preparedState(edits[i]);
        CanvasSurface window(1024, 768, kViewBackground), own(1, 1, kViewBackground);
        window.clear();
        DrawRug(s, window, nullptr);
        const RugBounds r = RugPixelBounds(s, true);
        own.resize(static_cast<int>(r.width) + 10, static_cast<int>(r.height) + 6);
        own.clear();
        DrawRugAt(s, own, 10, 6, true);
        EXPECT_EQ(own.image().copy(10, 6, static_cast<int>(r.width), static_cast<int>(r.height)),
                  window.image().copy(static_cast<int>(r.left), static_cast<int>(r.top),
                                      static_cast<int>(r.width), static_cast<int>(r.height)));
    }
}

// A strip 10 percent long lays every segment 10 percent longer: the pieces of colour along the
// weft come out in the same order, each 1.1 times as long.
TEST(RugViews, DriftedRugLaysTheStretchedStrip) {
    State s = preparedState([](State& st) {
        st.design.PatternKind = kShwoosh;
        st.design.ShwooshIncrement = Value::whole(3);
    });
    RecordingSurface designed, drifted;
    State a = s;
    DrawRug(a, designed, nullptr);
    State b = driftedState(s, 1.1);
    EXPECT_EQ(b.design, s.design);
    DrawRug(b, drifted, nullptr);
    const auto p = rugtest::pieceLengths(rugtest::startupGeometryRuns(designed));
    const auto q = rugtest::pieceLengths(rugtest::startupGeometryRuns(drifted));
    ASSERT_GT(p.size(), 20u);
    for (std::size_t i = 1; i + 1 < q.size() && i < 20; ++i)
        EXPECT_NEAR(q[i], p[i] * 1.1, 1e-3) << i;
}

TEST(RugViews, RowPutsOneSmallRugAndItsLabelsInEachCell) {
    State s = preparedState();
    const auto rugs = explorerRugs(s.design, {});
    const RatioRowLayout l = ratioRowLayout(s, static_cast<int>(rugs.size()), 16);
    // The start-up rug has 240 picks; at one pixel per pick it is 240 high, 120 wide.
    EXPECT_EQ(l.small.PixelsPerPick, 1);
    EXPECT_EQ(l.rug.height, 240);
    EXPECT_EQ(l.rug.width, 121); // 120 from 183.33
    EXPECT_EQ(l.cellWidth, 137);
    EXPECT_EQ(l.width, 137 * 12);
    RecordingSurface row;
    DrawRatioRow(l, rugs, row);
    for (std::size_t i = 0; i < rugs.size(); ++i) {
        const RecordedOp* ratio = row.findText(rugs[i].ratioText);
        const RecordedOp* repeats = row.findText(rugs[i].repeatsText);
        ASSERT_TRUE(ratio && repeats) << i;
        EXPECT_EQ(ratioRowHit(l, ratio->x1 + 1, ratio->y1 + 1), static_cast<int>(i));
        EXPECT_GT(repeats->y1, ratio->y1);
        EXPECT_GE(ratio->y1, l.rug.height);
    }
    // Every box of rug i lies in cell i.
    const auto boxes = row.filledBoxes();
    for (const RecordedOp& b : boxes) {
        const int cell = static_cast<int>(std::min(b.x1, b.x2) / l.cellWidth);
        EXPECT_EQ(ratioRowHit(l, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2), cell);
    }
}

struct HitCase {
    double x, y;
    int rug;
};

TEST(RugViews, HitsFallOnRugsNotBetween) {
    RatioRowLayout l;
    l.cellWidth = 100;
    l.count = 3;
    l.height = 300;
    for (const HitCase& c :
         {HitCase{50, 10, 0}, HitCase{150, 299, 1}, HitCase{295, 5, 2}, HitCase{1, 5, -1},
          HitCase{101, 5, -1}, HitCase{350, 5, -1}, HitCase{50, 300, -1}, HitCase{-3, 5, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(ratioRowHit(l, c.x, c.y), c.rug);
    }
}

} // namespace
} // namespace weftora
