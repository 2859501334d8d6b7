// Undo, redo and the kept unsaved design in the window layer, with no widgets.
#include "window_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "window/design_keeper.h"
#include "window/list_editors.h"
#include "window/pattern_menu.h"
#include "window/prompts.h"

#include <cstdlib>
#include <filesystem>
#include <regex>

namespace weftora {
// Readable snapshots in failure messages.
inline void PrintTo(const DesignSnapshot& s, std::ostream* os) {
    *os << "name " << s.DesignName << ", path " << s.DesignPath << ", chosen " << s.FileChosen
        << ", plan " << s.FabricShown << "\n"
        << designFileText(s.design, s.labels);
}
} // namespace weftora

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

class WindowKeeper : public WindowTest {
  protected:
    void SetUp() override {
        platform.setStateFolder(folder + "/state");
        WindowTest::SetUp();
    }
    void TearDown() override { keeper.reset(); }
    DesignKeeper& start() {
        keeper = std::make_unique<DesignKeeper>(w());
        keeper->start();
        return *keeper;
    }
    std::size_t keptFiles() {
        std::size_t n = 0;
        if (fs::exists(folder + "/state"))
            for (const auto& e : fs::directory_iterator(folder + "/state"))
                n += e.path().extension() == ".dmd";
        return n;
    }

    ScratchFolder scratch{"keeper"};
    const std::string folder = scratch.path();
    std::unique_ptr<DesignKeeper> keeper;
};

TEST_F(WindowKeeper, StepsAreTakenAfterChangesAndUndoneWithTheirButtons) {
    DesignKeeper& k = start();
    EXPECT_FALSE(k.canUndo());
    EXPECT_EQ(k.undoText(), "Undo");

    onZigZagClicked(w());
    k.afterCommand("ZigZag", false);
    platform.queueAnswer("12");
    onRugWidthClicked(w());
    k.afterCommand("rug width", false);
    k.afterCommand("Print", false); // nothing changed: no step
    EXPECT_EQ(k.undoText(), "Undo rug width");

    // An open editor holds a design in the making; its OK or Cancel decides.
    onSizesClicked(w());
    w().typed(Control::SizeBox, "50 50");
    k.afterCommand("segment sizes", false);
    onSizesCancelClicked(w());
    EXPECT_EQ(k.undoText(), "Undo rug width");

    k.undo();
    EXPECT_EQ(s().design.RugWidth.plain(), "30");
    EXPECT_EQ(s().design.PatternKind, kZigZag);
    k.undo();
    EXPECT_EQ(s().design, startupDesign());
    EXPECT_FALSE(w().shown(Control::ReversalsButton)) << "Diamond's buttons again";
    EXPECT_FALSE(k.canUndo());
    k.redo();
    EXPECT_TRUE(w().shown(Control::ReversalsButton));
    EXPECT_EQ(k.redoText(), "Redo rug width");
}

TEST_F(WindowKeeper, AChangedDesignIsKeptAndOfferedToTheNextStart) {
    DesignKeeper& k = start();
    onShwooshClicked(w());
    k.afterCommand("Shwoosh", false);
    EXPECT_EQ(keptFiles(), 1u);

    // The program ends; the next one finds its design and offers it.
    keeper.reset();
    open();
    DesignKeeper& next = start();
    EXPECT_TRUE(next.canRestore());
    const std::regex offer("The unsaved design of [1-9][0-9]? (January|February|March|April|May|"
                           "June|July|August|September|October|November|December) [0-9]{4}, "
                           "[0-2][0-9]:[0-5][0-9], was kept\\. To bring it back: Restore unsaved "
                           "design in the right-click menu, or Ctrl\\+R\\.");
    EXPECT_TRUE(std::regex_match(next.note(), offer)) << next.note();
    EXPECT_FALSE(w().messageShown()) << "the designed message line is free";
    EXPECT_EQ(s().design, startupDesign()) << "nothing comes back unasked";
    // Said while it can be taken, also after other work.
    onZigZagClicked(w());
    next.afterCommand("ZigZag", false);
    EXPECT_TRUE(std::regex_match(next.note(), offer)) << next.note();
    next.undo();

    next.restore();
    EXPECT_EQ(next.note(), "") << "nothing more is offered";
    EXPECT_EQ(s().design.PatternKind, kShwoosh);
    EXPECT_TRUE(w().shown(Control::ShwooshButton));
    EXPECT_FALSE(next.canRestore());
    EXPECT_EQ(next.undoText(), "Undo restore unsaved design");

    // Back to the start-up design: nothing is left to keep.
    next.undo();
    EXPECT_EQ(keptFiles(), 0u);
}

// As the view hands each command to the keeper once it is over.
void run(DesignKeeper& k, void (*command)(MainWindow&), MainWindow& w, const std::string& what) {
    command(w);
    k.afterCommand(what, false);
}

TEST_F(WindowKeeper, RefusedAnswersAndCancelsTakeNoStep) {
    DesignKeeper& k = start();
    platform.queueAnswer("40");
    run(k, onRugWidthClicked, w(), "rug width");
    const DesignSnapshot after = takeSnapshot(s());
    // Refused answers, then a cancelled box.
    for (const char* refused : {"4O", "0", "-3"})
        platform.queueAnswer(refused);
    platform.queueAnswer("");
    run(k, onRugWidthClicked, w(), "rug width");
    ASSERT_EQ(platform.answersLeft(), 0u);
    // A width whose rug needs less than a pixel a pick is refused too.
    platform.queueAnswer("100000");
    run(k, onPicksPerInchClicked, w(), "picks per inch");
    // Editors: Cancel, a refused OK, an OK of the list as it was.
    onSizesClicked(w());
    w().typed(Control::SizeBox, "10 10");
    run(k, onSizesCancelClicked, w(), "segment sizes");
    onSizesClicked(w());
    w().typed(Control::SizeBox, "10 10");
    run(k, onSizesOkClicked, w(), "segment sizes");
    onColoursClicked(w());
    w().typed(Control::ColourBox, "1 2");
    run(k, onColoursOkClicked, w(), "segment colors");
    run(k, onColoursCancelClicked, w(), "segment colors");
    onSizesClicked(w()); // the list as it was: the box is not typed in
    run(k, onSizesOkClicked, w(), "segment sizes");
    // Opening the size editor reads the list it puts in the box, and a reading holds each size
    // as a double-precision number: the start-up whole numbers come back as the same numbers of
    // that kind, which a file writes with the same bytes.
    DesignSnapshot expected = after;
    for (int i = 1; i <= expected.design.SegmentCount; ++i)
        expected.design.SegmentSizes[i] = Value::dbl(expected.design.SegmentSizes[i].number());
    const DesignSnapshot now = takeSnapshot(s());
    EXPECT_EQ(now, expected);
    EXPECT_NE(now, after) << "the sizes' kind is the reading's";
    EXPECT_EQ(designFileText(now.design, now.labels), designFileText(after.design, after.labels));
    EXPECT_EQ(k.undoText(), "Undo rug width");
    k.undo();
    EXPECT_FALSE(k.canUndo()) << "one step only";
    EXPECT_EQ(s().design, startupDesign());
}

TEST_F(WindowKeeper, AnEditorOpenWhenUndoingClosesAndTheNewStepEndsRedo) {
    DesignKeeper& k = start();
    platform.queueAnswer("40");
    run(k, onRugWidthClicked, w(), "rug width");
    platform.queueAnswer("80");
    run(k, onRugLengthClicked, w(), "rug length");
    onSizesClicked(w());
    w().typed(Control::SizeBox, "50 50");
    k.undo();
    EXPECT_FALSE(w().shown(Control::SizeBox));
    EXPECT_FALSE(w().shown(Control::SizeFrame));
    EXPECT_FALSE(w().editorOpen());
    EXPECT_EQ(s().design.RugWidth, Value::text("40"));
    EXPECT_EQ(s().design.RugLength, startupDesign().RugLength);
    EXPECT_EQ(s().design.SegmentCount, 4);
    EXPECT_TRUE(k.canRedo());
    run(k, onZigZagClicked, w(), "ZigZag");
    EXPECT_FALSE(k.canRedo());
    EXPECT_EQ(k.undoText(), "Undo ZigZag");
}

// Many steps, without a flushed write of the kept design after each: no state folder.
using KeeperDepth = WindowTest;

TEST_F(KeeperDepth, TwoHundredStepsAreKept) {
    DesignKeeper k(w());
    k.start();
    for (int i = 0; i < 205; ++i) {
        platform.queueAnswer(std::to_string(20 + i % 2));
        run(k, onRugWidthClicked, w(), "rug width");
    }
    int undone = 0;
    while (k.canUndo() && undone < 1000) {
        k.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 200);
    EXPECT_EQ(s().design.RugWidth, Value::text("20"));
}

TEST_F(WindowKeeper, AStepRecordedByAFeatureIsOneStepAndNothingChangedIsNone) {
    DesignKeeper& k = start();
    s().design.RepeatRatio = Value::text("2.5");
    w().RedrawDesign();
    k.record("ratio from the explorer");
    k.record("again");
    EXPECT_EQ(k.undoText(), "Undo ratio from the explorer");
    k.undo();
    EXPECT_EQ(s().design.RepeatRatio, startupDesign().RepeatRatio);
    EXPECT_FALSE(k.canUndo());
}

} // namespace
} // namespace weftora::test
