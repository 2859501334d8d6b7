// The undo history as a list with a position: steps, their names, the end of redo after a new
// step, and the oldest step giving way beyond the depth.
#include "model/defaults.h"
#include "model/design_history.h"

#include <gtest/gtest.h>

namespace weftora {
namespace {

// Each snapshot starts from the same start-up state and changes only RugWidth, so the width alone
// tells which step the history stands on.
DesignSnapshot withWidth(int inches) {
    State s = startupState();
    s.design.RugWidth = Value::whole(inches);
    return takeSnapshot(s);
}

TEST(DesignHistory, UndoAndRedoWalkTheStepsWithTheirNames) {
    DesignHistory h(withWidth(30));
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undoName(), "");
    h.push("width 31", withWidth(31));
    h.push("width 32", withWidth(32));
    EXPECT_EQ(h.undoName(), "width 32");
    // undo() moves first and returns the snapshot it lands on: from 32 it gives 31, undoName()
    // falls back to "width 31" and redoName() takes up "width 32".
    EXPECT_EQ(h.undo(), withWidth(31));
    EXPECT_EQ(h.undoName(), "width 31");
    EXPECT_EQ(h.redoName(), "width 32");
    EXPECT_EQ(h.undo(), withWidth(30));
    EXPECT_FALSE(h.canUndo());
    // At either end the walk stays where it is.
    EXPECT_EQ(h.undo(), withWidth(30));
    EXPECT_EQ(h.redo(), withWidth(31));
    EXPECT_EQ(h.redo(), withWidth(32));
    EXPECT_EQ(h.redo(), withWidth(32));
    EXPECT_EQ(h.redoSteps(), 0u);
}

TEST(DesignHistory, ANewStepEndsWhatCouldBeRedoneAndAnAmendTakesNoStep) {
    DesignHistory h(withWidth(30));
    h.push("width 31", withWidth(31));
    h.push("width 32", withWidth(32));
    h.undo();
    // The undo left the history at 31, so this push discards the 32 step. The steps 31 and 40
    // remain, hence a count of 2.
    h.push("width 40", withWidth(40));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undoSteps(), 2u);
    // An amend replaces the current snapshot in place and keeps the step's name and the count, so
    // the undo and redo below come back to 41, not 40.
    h.amend(withWidth(41));
    EXPECT_EQ(h.undoSteps(), 2u);
    EXPECT_EQ(h.undoName(), "width 40");
    EXPECT_EQ(h.current(), withWidth(41));
    EXPECT_EQ(h.undo(), withWidth(31));
    EXPECT_EQ(h.redo(), withWidth(41));
}

TEST(DesignHistory, KeepsTheNewestStepsUpToItsDepth) {
    DesignHistory h(withWidth(1));
    // Starting from width 1, the loop pushes kUndoSteps + 5 steps and ends at width kUndoSteps +
    // 6. Going back kUndoSteps steps from there lands on 6.
    for (int w = 2; w <= static_cast<int>(kUndoSteps) + 6; ++w)
        h.push("width " + std::to_string(w), withWidth(w));
    EXPECT_EQ(h.undoSteps(), kUndoSteps);
    while (h.canUndo())
        h.undo();
    // Of the steps, the five oldest and the start have gone.
    EXPECT_EQ(h.current(), withWidth(6));
    EXPECT_GE(kUndoSteps, 200u);
}

TEST(DesignHistory, SnapshotsCarryTheFileNameAndTheViewAndNothingElse) {
    State s = startupState();
    s.file.DesignName = "sunset";
    s.file.DesignPath = "/rugs/sunset.dmd";
    s.file.FileChosen = true;
    s.file.StartFolder = "/rugs/";
    s.view.FabricShown = true;
    s.labels[3] = "Width";
    const DesignSnapshot snap = takeSnapshot(s);

    State other = startupState();
    // The folder must differ from the one in s: if a snapshot carried StartFolder, putSnapshot
    // would overwrite "/elsewhere/" and the last check would fail.
    other.file.StartFolder = "/elsewhere/";
    other.design.PatternKind = kZigZag;
    putSnapshot(other, snap);
    EXPECT_EQ(other.design, s.design);
    EXPECT_EQ(other.labels, s.labels);
    EXPECT_EQ(other.file.DesignName, "sunset");
    EXPECT_EQ(other.file.DesignPath, "/rugs/sunset.dmd");
    EXPECT_TRUE(other.file.FileChosen);
    EXPECT_TRUE(other.view.FabricShown);
    EXPECT_EQ(other.file.StartFolder, "/elsewhere/");
}

} // namespace
} // namespace weftora
