// The main window's state without widgets: the load sequence, the rule of which parameter buttons
// a pattern shows, the Fabric plan's way there and back, and the table of designed names.
#include "window_test_support.h"

#include "model/defaults.h"
#include "window/fabric_command.h"
#include "window/pattern_menu.h"

namespace weftora::test {
namespace {

using Names = std::vector<std::string>;
// The seven buttons of a Diamond, in the order shownButtons gives them. The other patterns show
// these and one more, so their lists below are made from this one.
const Names kDiamondButtons{"Command1", "Command2", "Command3", "Command4",
                            "Command5", "Command8", "Command9"};

using MainWindowState = WindowTest;

TEST_F(MainWindowState, OpensWithTheWelcomeAndTheDiamondButtons) {
    EXPECT_EQ(shownButtons(), kDiamondButtons);
    EXPECT_TRUE(w().shown(Control::WelcomeLine));
    EXPECT_EQ(w().control(Control::WelcomeLine).text,
              "Welcome!    Use buttons on left to edit this design Or Use any available item "
              "from menu along top of screen");
    EXPECT_FALSE(w().messageShown());
    EXPECT_FALSE(w().editorOpen());
    EXPECT_FALSE(w().shown(Control::DisplayFileButton));
    EXPECT_TRUE(w().control(Control::FabricItem).enabled);
    EXPECT_EQ(s().file.StartFolder, "/tmp/");
    // The load sequence itself draws the rug; nothing in this test asks for a redraw.
    EXPECT_FALSE(canvas.ops().empty());
    EXPECT_EQ(s().derived.RepeatCount, 122); // drawn from the start-up design
}

TEST_F(MainWindowState, ParameterButtonsStandInAColumnAtTheLayoutsScale) {
    // Rows follow the layout's scale; only a screen smaller than the design shrinks the buttons.
    const struct {
        // The row step follows the height: 26 at 600 lines gives about 33 at 768 and 47 at 1080.
        // The button width falls to 9 on the small screen but stays at 20 on both larger ones.
        int width, height;
        int buttonWidth, rowStep;
    } cases[] = {{800, 600, 9, 26}, {1024, 768, 20, 33}, {1920, 1080, 20, 47}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        open(c.width, c.height);
        const PixelRect first = w().control(Control::RugWidthButton).geometry;
        const PixelRect length = w().control(Control::RugLengthButton).geometry;
        EXPECT_EQ(first.x, length.x);
        EXPECT_EQ(first.width, c.buttonWidth);
        // Measured between the tops of the first two buttons. One pixel either way is allowed for
        // rounding the scaled positions.
        EXPECT_NEAR(length.y - first.y, c.rowStep, 1);
        // Command7 and Command11 share one place.
        EXPECT_EQ(w().control(Control::ShwooshButton).geometry,
                  w().control(Control::ReversalsButton).geometry);
    }
}

TEST_F(MainWindowState, EachPatternShowsItsButtonsAndLeavesTheMessageBehind) {
    Names shwoosh = kDiamondButtons, zigzag = kDiamondButtons;
    // Inserted at position 5, between Command5 and Command8, while Command11 goes to the end.
    shwoosh.insert(shwoosh.begin() + 5, "Command7");
    zigzag.push_back("Command11");
    // ZigZag comes twice, so choosing the pattern already on show is covered too: it must still
    // clear the message and redraw once.
    const struct {
        void (*choose)(MainWindow&);
        Pattern kind;
        Names shown;
    } steps[] = {{onShwooshClicked, kShwoosh, shwoosh},
                 {onZigZagClicked, kZigZag, zigzag},
                 {onZigZagClicked, kZigZag, zigzag},
                 {onDiamondClicked, kDiamond, kDiamondButtons}};
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.kind));
        w().showMessage("a message");
        // No rug has -1 repeats, so finding 122 again proves that the count was worked out anew
        // and not merely left alone.
        s().derived.RepeatCount = -1; // a redraw puts it back
        const int before = redraws;
        step.choose(w());
        EXPECT_EQ(s().design.PatternKind, step.kind);
        EXPECT_EQ(shownButtons(), step.shown);
        EXPECT_FALSE(w().messageShown());
        EXPECT_FALSE(w().shown(Control::WelcomeLine));
        EXPECT_TRUE(w().control(Control::FabricItem).enabled);
        // Exactly one: a command that redrew twice would show the same picture but fail here.
        EXPECT_EQ(redraws, before + 1);
        EXPECT_DOUBLE_EQ(s().derived.RepeatCount, 122);
        // The Shwoosh increment's and the reversal points' buttons share one place and are never
        // shown together.
        EXPECT_FALSE(w().shown(Control::ShwooshButton) && w().shown(Control::ReversalsButton));
        EXPECT_EQ(w().control(Control::ShwooshButton).geometry,
                  w().control(Control::ReversalsButton).geometry);
    }
}

TEST_F(MainWindowState, APatternChangesNoParameterAndKeepsAShortenedReversalList) {
    // A reference to the live design: the counts and points read below are what the commands left
    // in it.
    DesignRecord& d = s().design;
    // Half of the 60 inches at the start, so the 122 repeats fall to about half.
    d.RugLength = Value::whole(30); // about 60 repeats: the point 75 lies beyond the rug
    // Diamond is already the pattern, so this choice brings only the redraw, which shortens the
    // list of reversal points to those that fit on the rug.
    onDiamondClicked(w());
    const int lowered = d.ReversalCount;
    EXPECT_LT(lowered, 5);
    // Some of the five points must survive, or the test would not show a shortened list being
    // kept, only an empty one.
    EXPECT_GT(lowered, 0);

    DesignRecord before = d;
    for (void (*choose)(MainWindow&) : {onShwooshClicked, onZigZagClicked}) {
        choose(w());
        // The pattern is the one field that may change. It is copied over so that the comparison
        // of the whole record covers all the others.
        before.PatternKind = d.PatternKind;
        EXPECT_EQ(d, before);
    }
    EXPECT_EQ(d.ReversalCount, lowered);
    // The fifth point was dropped from the list, and its place must be 0, not the old value left
    // behind the count.
    EXPECT_EQ(d.ReversalPoints[5], 0.0f);
}

TEST_F(MainWindowState, FabricHidesTheButtonsUntilAPatternBringsTheRugBack) {
    onZigZagClicked(w());
    // Choosing ZigZag may already have been heard, so the list is emptied to hold only what the
    // message and the plan add.
    heard.clear();
    w().showMessage("a message");
    onFabricClicked(w());
    EXPECT_TRUE(s().view.FabricShown);
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_FALSE(w().control(Control::FabricItem).enabled);
    EXPECT_FALSE(w().messageShown());
    EXPECT_EQ(w().shownView(), WindowView::Plan);
    // What a screen reader is given to speak, as it happened.
    EXPECT_EQ(heard, (std::vector<std::string>{"message: a message", "view: plan"}));

    onShwooshClicked(w());
    EXPECT_FALSE(s().view.FabricShown);
    // The seven common buttons and Command7. The plan hid them all, so the pattern command has to
    // bring back the common ones as well as its own.
    EXPECT_EQ(shownButtons().size(), 8u);
    EXPECT_TRUE(w().control(Control::FabricItem).enabled);
    EXPECT_EQ(w().shownView(), WindowView::Rug);
    EXPECT_EQ(heard.back(), "view: rug");
}

TEST_F(MainWindowState, ARedrawOverThePlanBringsBackTheButtonsOfItsPattern) {
    onZigZagClicked(w());
    onFabricClicked(w());
    w().RedrawDesign(); // as an editor's OK does while the plan is shown
    EXPECT_FALSE(s().view.FabricShown);
    EXPECT_TRUE(w().shown(Control::ReversalsButton));
    EXPECT_FALSE(w().shown(Control::ShwooshButton));
    EXPECT_TRUE(w().control(Control::FabricItem).enabled);
}

TEST_F(MainWindowState, EnterReachesTheDefaultButtonOnlyWhileItIsShown) {
    // A default button is set from the start although it is hidden, so asking which one it is does
    // not tell whether Enter will press it.
    EXPECT_EQ(w().defaultButton(), Control::ColoursOkButton);
    EXPECT_FALSE(w().defaultButtonTakesEnter());
    w().show(Control::ColoursOkButton);
    EXPECT_TRUE(w().defaultButtonTakesEnter());
    // Shown is not enough: Enter needs the button to be both shown and enabled.
    w().setEnabled(Control::ColoursOkButton, false);
    EXPECT_FALSE(w().defaultButtonTakesEnter());
}

// Needs no window, since the table can be read without one. Going from each role to its name and
// back also catches a name used twice: the lookup gives one role, so the other entry with that
// name would fail.
TEST(ControlTable, EveryRoleHasOneDesignedName) {
    for (const ControlDesign& d : controlDesigns()) {
        SCOPED_TRACE(d.objectName);
        EXPECT_EQ(controlNamed(d.objectName), d.role);
    }
    EXPECT_EQ(controlNamed("Command10"), Control::SizesOkButton);
    EXPECT_EQ(controlNamed("Label2"), Control::MessageLine);
    EXPECT_EQ(controlNamed("menu9"), Control::FabricItem);
    // A name outside the table gives an empty result, not some default control.
    EXPECT_FALSE(controlNamed("Command17"));
}

} // namespace
} // namespace weftora::test
