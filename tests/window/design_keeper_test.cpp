// Undo, redo and the kept unsaved design in the window layer, with no widgets.
#include "window_test_support.h"

#include "model/defaults.h"
#include "window/design_keeper.h"
#include "window/list_editors.h"
#include "window/pattern_menu.h"
#include "window/prompts.h"

#include <cstdlib>
#include <filesystem>
#include <regex>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

class WindowKeeper : public WindowTest {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "weftora-keeper-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        platform.setStateFolder(folder + "/state");
        WindowTest::SetUp();
    }
    void TearDown() override {
        keeper.reset();
        fs::remove_all(folder);
    }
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

    std::string folder;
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

} // namespace
} // namespace weftora::test
