// The list editors' flows in the window layer: opening with the design's list, reading every
// change, OK and Cancel, and the cancel of an editor left open.
#include "window_test_support.h"

#include "window/list_editors.h"
#include "window/pattern_menu.h"

namespace weftora::test {
namespace {

using WindowEditors = WindowTest;

// The controls that must all appear together when the size editor opens.
const std::vector<Control> kSizeEditor{Control::SizeFrame, Control::SizePrompt, Control::SizeBox,
                                       Control::SizesOkButton, Control::SizesCancelButton};

TEST_F(WindowEditors, SizesOpenWithTheListSelectedAndReadEveryChange) {
    onSizesClicked(w());
    for (Control c : kSizeEditor)
        EXPECT_TRUE(w().shown(c)) << designOf(c).objectName;
    EXPECT_TRUE(w().editorOpen());
    // Each number is written with a blank before it, so the text of a full list starts with a
    // blank too.
    EXPECT_EQ(w().control(Control::SizeBox).text, " 25 35 25 15");
    EXPECT_EQ(w().control(Control::SizePrompt).text,
              "Enter segment sizes in percents   (must total 100)");
    EXPECT_EQ(w().defaultButton(), Control::SizesOkButton);
    EXPECT_EQ(w().tabOrder().front(), Control::SizesButton);
    // Focus was asked for exactly once, and for the box, so typing can start without a click.
    EXPECT_EQ(focused, std::vector<Control>{Control::SizeBox});

    // "4x" is no number, so the whole text is refused while it is being typed, with a beep and a
    // message, before OK is pressed.
    w().typed(Control::SizeBox, "50 4x");
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_FALSE(message().empty());
    onSizesOkClicked(w()); // refused text: OK does nothing
    EXPECT_TRUE(w().editorOpen());

    // Counted from after the refused OK, so the single redraw expected below can only come from
    // the accepted one.
    const int before = redraws;
    // The new text replaces the refused one; being readable, it takes the message away at once. 50
    // + 50 makes 100, so OK accepts it as two segments.
    w().typed(Control::SizeBox, "50 50");
    EXPECT_FALSE(w().messageShown());
    onSizesOkClicked(w());
    EXPECT_FALSE(w().editorOpen());
    EXPECT_EQ(s().design.SegmentCount, 2);
    EXPECT_EQ(redraws, before + 1);
}

TEST_F(WindowEditors, SizesThatMissAHundredPutBackTheOldList) {
    onSizesClicked(w());
    // Both numbers are readable, so nothing is refused while typing; only OK adds them up and
    // finds 90 instead of 100.
    w().typed(Control::SizeBox, "50 40");
    onSizesOkClicked(w());
    // Unlike unreadable text, a wrong total closes the editor. The message stays, and the four old
    // sizes are back with 25 as the first.
    EXPECT_FALSE(w().editorOpen());
    EXPECT_EQ(message(), s().messages.MsgSegmentSum);
    EXPECT_EQ(s().design.SegmentCount, 4);
    EXPECT_EQ(s().design.SegmentSizes[1].number(), 25);
}

TEST_F(WindowEditors, ColoursOfAnotherCountArePutBackWithTheChart) {
    onColoursClicked(w());
    EXPECT_TRUE(w().shown(Control::ColourChart));
    EXPECT_FALSE(chart.ops().empty()) << "the chart is drawn as the editor opens";
    EXPECT_EQ(w().control(Control::ColourBox).text, " 46 39 6 9");
    // Two colours for four segments. They equal the first two of the old list, so only the count
    // and the later entries can show whether it was put back, which is why the fourth colour is
    // checked.
    w().typed(Control::ColourBox, "46 39");
    onColoursOkClicked(w());
    EXPECT_FALSE(w().shown(Control::ColourChart));
    EXPECT_FALSE(w().editorOpen());
    EXPECT_EQ(message(), s().messages.MsgColorCount);
    EXPECT_EQ(s().design.SegmentCount, 4);
    EXPECT_EQ(s().design.SegmentColors[4].number(), 9);
}

TEST_F(WindowEditors, CancelPutsBackWhatTheEditorTookAtOpening) {
    const DesignRecord before = s().design;
    // ZigZag is chosen first because it is the pattern that shows the button of the reversal
    // points. The design after this choice is what every cancel must bring back.
    onZigZagClicked(w());
    const DesignRecord zigzag = s().design;
    // One row for each editor, with text that differs from the list it opens with. The last row
    // closes the reversal editor by cancelOpenEditors in place of its own Cancel.
    const struct {
        const char* name;
        void (*open)(MainWindow&);
        Control box;
        const char* typed;
        void (*cancel)(MainWindow&);
    } cases[] = {
        {"sizes", onSizesClicked, Control::SizeBox, "100", onSizesCancelClicked},
        {"colours", onColoursClicked, Control::ColourBox, "1 2 3 4", onColoursCancelClicked},
        {"reversals", onReversalsClicked, Control::ReversalBox, "3", onReversalsCancelClicked},
        {"any open, by the read of a file", onReversalsClicked, Control::ReversalBox, "3",
         cancelOpenEditors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(w());
        w().typed(c.box, c.typed);
        // Typing changes the design before OK is pressed. Without this check, a cancel that did
        // nothing could pass the next comparison.
        EXPECT_NE(s().design, zigzag);
        c.cancel(w());
        EXPECT_EQ(s().design, zigzag);
        EXPECT_FALSE(w().editorOpen());
        EXPECT_FALSE(w().shown(c.box));
        EXPECT_FALSE(w().shown(Control::ColourChart));
    }
    EXPECT_EQ(before.PatternKind, kDiamond);
}

} // namespace
} // namespace weftora::test
