// The drift preview's and the ratio explorer's rules with no widgets: the drift held to its
// range, the three rugs' strips and captions following the design, and the row of ratios, its
// framed rug and what taking one does to the design and its undo history.
#include "window_test_support.h"

#include "model/drift.h"
#include "window/design_keeper.h"
#include "window/drift_preview.h"
#include "window/ratio_explorer.h"

namespace weftora::test {
namespace {

using DriftPreviewRules = WindowTest;

TEST_F(DriftPreviewRules, TheDriftIsHeldToItsRangeAndTheCaptionsFollowIt) {
    DriftPreviewWindow p(w(), Units::Inches);
    EXPECT_EQ(p.percent(), 2);
    EXPECT_FALSE(p.setPercent(2)); // nothing changes
    const auto expected = [&](double percent, Units units) {
        const DriftFigures d = driftFigures(s().design, s().derived, percent);
        return std::array<std::string, 3>{driftSideText(percent, -1, d.minus, units), "As designed",
                                          driftSideText(percent, +1, d.plus, units)};
    };
    EXPECT_EQ(p.captions(), expected(2, Units::Inches));
    EXPECT_EQ(p.captions()[2],
              "Strip 2.0 percent long: the colours stand away at pick 8, 2.00 in woven");
    struct Case {
        double asked, held;
    };
    for (const Case& c : {Case{5, 5}, Case{7, 7}, Case{30, 10}, Case{0.1, 0.5}, Case{-3, 0.5}}) {
        SCOPED_TRACE(c.asked);
        p.setPercent(c.asked);
        EXPECT_EQ(p.percent(), c.held);
        EXPECT_EQ(p.factor(0), 1 - c.held / 100);
        EXPECT_EQ(p.factor(1), 1);
        EXPECT_EQ(p.factor(2), 1 + c.held / 100);
        EXPECT_EQ(p.captions(), expected(c.held, Units::Inches));
    }
    p.setPercent(7);
    p.setUnits(Units::Centimetres);
    EXPECT_EQ(platform.setting("units"), "cm");
    EXPECT_EQ(p.captions(), expected(7, Units::Centimetres));
}

TEST_F(DriftPreviewRules, FollowsTheDesign) {
    DriftPreviewWindow p(w(), Units::Inches);
    EXPECT_FALSE(p.withMarks());
    EXPECT_EQ(p.rugState(1).derived.RepeatLength, s().derived.RepeatLength);
    EXPECT_NEAR(p.rugState(2).derived.RepeatLength, 1.02 * s().derived.RepeatLength, 1e-9);
    s().design.PatternKind = kShwoosh;
    s().design.ShwooshIncrement = Value::whole(4);
    s().design.RugLength = Value::whole(50);
    w().RedrawDesign();
    const DriftFigures d = driftFigures(s().design, s().derived, 2);
    EXPECT_EQ(p.captions()[2], driftSideText(2, +1, d.plus, Units::Inches));
    // Where a drifted ZigZag turns is shown by its arrows.
    s().design.PatternKind = kZigZag;
    w().RedrawDesign();
    EXPECT_TRUE(p.withMarks());
}

class RatioExplorerRules : public WindowTest {
  protected:
    RatioExplorerWindow& open() {
        keeper = std::make_unique<DesignKeeper>(w());
        explorer = std::make_unique<RatioExplorerWindow>(w());
        explorer->onDesignStep = [this](const std::string& what) { keeper->record(what); };
        explorer->refresh(kLine);
        return *explorer;
    }
    static constexpr double kLine = 16;
    std::unique_ptr<DesignKeeper> keeper;
    std::unique_ptr<RatioExplorerWindow> explorer;
};

// The design's ratio in the middle of the row, framed; taking a ratio is one step, and leaves
// every rug where it was until the row is centred again.
TEST_F(RatioExplorerRules, TakingARatioIsOneStepAndTheRowStaysStill) {
    RatioExplorerWindow& e = open();
    ASSERT_EQ(e.rugs().size(), 13u);
    EXPECT_EQ(e.rugs().front().ratioText, "1.67");
    EXPECT_EQ(e.current(), 6);
    EXPECT_EQ(e.rugs()[6].ratioText, "1.97");
    EXPECT_EQ(e.currentText(), "The design's ratio, 1.97, is framed in red.");
    ASSERT_TRUE(e.adopt(2));
    EXPECT_EQ(s().design.RepeatRatio, Value::text("1.77"));
    EXPECT_EQ(s().derived.RepeatLength, 1.77 * 30);
    EXPECT_EQ(keeper->undoText(), "Undo ratio 1.77");
    EXPECT_FALSE(e.refresh(kLine)); // the row as it was, the frame on the rug taken
    EXPECT_EQ(e.rugs().front().ratioText, "1.67");
    EXPECT_EQ(e.current(), 2);
    EXPECT_FALSE(e.adopt(13));
    EXPECT_FALSE(e.adopt(-1));
    // The same ratio again changes nothing and takes no step.
    ASSERT_TRUE(e.adopt(2));
    keeper->undo();
    EXPECT_FALSE(keeper->canUndo());
    EXPECT_EQ(s().design.RepeatRatio, Value::dbl(1.97));
    e.refresh(kLine);
    EXPECT_EQ(e.rugs().front().ratioText, "1.67");
    EXPECT_EQ(e.current(), 6);
    keeper->redo();
    EXPECT_EQ(s().design.RepeatRatio, Value::text("1.77"));
    // Centred: the row is built round the design's ratio.
    e.centre();
    EXPECT_TRUE(e.refresh(kLine));
    EXPECT_EQ(e.rugs().front().ratioText, "1.47");
    EXPECT_EQ(e.current(), 6);
    // A ratio the row does not hold (typed at the prompt, say) brings a row round it.
    s().design.RepeatRatio = Value::text("3");
    w().RedrawDesign();
    EXPECT_TRUE(e.refresh(kLine));
    EXPECT_EQ(e.rugs()[6].ratioText, "3");
    EXPECT_EQ(e.current(), 6);
}

// By keyboard: each rug named for a screen reader, and taking one said.
TEST_F(RatioExplorerRules, WhatAScreenReaderHears) {
    RatioExplorerWindow& e = open();
    EXPECT_EQ(e.rugName(6), "Ratio 1.97, " + e.rugs()[6].repeatsText);
    EXPECT_EQ(e.rugs()[6].repeatsText.substr(e.rugs()[6].repeatsText.size() - 8), " repeats");
    EXPECT_EQ(e.adoptSaying(2), "Ratio 1.77 taken.");
    EXPECT_EQ(s().design.RepeatRatio, Value::text("1.77"));
    EXPECT_EQ(e.adoptSaying(13), "");
}

TEST_F(RatioExplorerRules, TheDesignsOwnRugIsFramedInRed) {
    RatioExplorerWindow& e = open();
    RecordingSurface row;
    e.draw(row);
    const RatioRowLayout& l = e.rowLayout();
    std::vector<RecordedOp> red;
    for (const RecordedOp& op : row.ofKind(RecordedOp::Kind::Box))
        if (op.colour == Rgb{255, 0, 0})
            red.push_back(op);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].x1, l.cellWidth * 6 + 2);
    EXPECT_EQ(red[0].x2, l.cellWidth * 7 - 3);
    EXPECT_EQ(red[0].y2, l.height - 3);
    EXPECT_EQ(red[0].width, 3);
    // Taken, the frame moves to the rug taken.
    ASSERT_TRUE(e.adopt(2));
    e.refresh(kLine);
    row.reset();
    e.draw(row);
    red.clear();
    for (const RecordedOp& op : row.ofKind(RecordedOp::Kind::Box))
        if (op.colour == Rgb{255, 0, 0})
            red.push_back(op);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].x1, l.cellWidth * 2 + 2);
}

} // namespace
} // namespace weftora::test
