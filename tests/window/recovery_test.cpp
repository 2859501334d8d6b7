// The kept unsaved design on the window layer: written after every change and gone when the
// design is in its file again, one file for each program running, the newest offered first, and
// a damaged one set aside with a note. Each command is handed to the keeper as the view does.
#include "window_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "window/command_steps.h"
#include "window/design_keeper.h"
#include "window/desktop_files.h"
#include "window/file_commands.h"
#include "window/pattern_menu.h"
#include "window/prompts.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utime.h>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

// Stands in for the conversion of names that saveFile asks for and changes nothing, so messages
// would carry the bytes of the name.
std::string shownAsIs(const std::string& bytes) {
    return bytes;
}

// One start of the program: its window and its keeper, on the state folder all starts share.
struct Program {
    // The order matters. Both folders are set before anything can ask for them, the window is
    // loaded before the keeper is made on it, and start comes last, so a test can read the
    // keeper's note as soon as the program exists.
    Program(const std::string& root, const std::string& state) {
        platform.setStateFolder(state);
        platform.setCurrentFolder(root);
        window = std::make_unique<MainWindow>(platform, canvas, chart);
        window->loadSequence();
        keeper = std::make_unique<DesignKeeper>(*window);
        keeper->start();
    }
    // A control's command, then the keeper hears of it.
    void run(void (*command)(MainWindow&), Control control) {
        // The keeper compares and writes only when it is told of a command. A test that calls a
        // command directly must tell it too, or the files on disk stay behind the design.
        command(*window);
        afterControlCommand(*keeper, control);
    }
    // The answer is queued first because saveFile asks for it at once. Names are given without an
    // extension; the saved file gets ".dmd".
    void save(const std::string& name) {
        platform.queueAnswer(name);
        saveFile(*window, shownAsIs);
        afterControlCommand(*keeper, Control::SaveFileItem);
    }
    void display() {
        (void)displayPickedFile(*window);
        // The keeper is told whether or not the read succeeded, so the tests check the outcome by
        // the design itself.
        afterControlCommand(*keeper, Control::DisplayFileButton);
    }
    State& state() { return window->state(); }
    // What a kept file must hold byte for byte: the design as it stands, with the labels in use.
    std::string text() { return designFileText(state().design, state().labels); }

    // The window refers to the platform and the surfaces, and the keeper to the window. Members go
    // in reverse order of declaration, so the keeper ends first, while everything it refers to
    // still exists.
    ScriptedWindowPlatform platform;
    RecordingSurface canvas, chart;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<DesignKeeper> keeper;
};

class Recovery : public ::testing::Test {
  protected:
    // The folder is named but not made. Tests that need an old kept file make it themselves; in
    // the others it is left to the program.
    void SetUp() override { state = root + "/state/weftora"; }

    // Owned through a pointer so that a test can end a program with reset and start the next over
    // the same state folder.
    std::unique_ptr<Program> start() { return std::make_unique<Program>(root, state); }
    // The kept design files in the state folder, of running and ended programs alike.
    std::vector<std::string> keptFiles() const {
        std::vector<std::string> found;
        std::error_code error;
        // The error code keeps a missing folder from throwing: the loop then has no entries and
        // the result is empty, as before the first change.
        for (const auto& entry : fs::directory_iterator(state, error)) {
            const std::string name = entry.path().filename().string();
            // Both the beginning and the extension count, so a file set aside as ".damaged" is no
            // longer a kept design.
            if (name.rfind("recovery-", 0) == 0 && entry.path().extension() == ".dmd")
                found.push_back(entry.path().string());
        }
        return found;
    }
    // Takes the date as people write it: year 2026 and month 3 become 126 and 2 in the tm fields.
    // It is local time, to match the time shown in the keeper's note.
    static void setTime(const std::string& file, int year, int month, int day, int hour,
                        int minute) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        // Lets mktime find out whether summer time applies on that day; a fixed value could move
        // the hour in some time zones.
        local.tm_isdst = -1;
        const std::time_t when = std::mktime(&local);
        const utimbuf times{when, when};
        ASSERT_EQ(::utime(file.c_str(), &times), 0);
    }

    ScratchFolder scratch{"recovery"};
    const std::string root = scratch.path();
    std::string state;
};

TEST_F(Recovery, KeptAfterEveryChangeAndGoneWhenTheDesignIsInAFileAgain) {
    auto p = start();
    DesignKeeper& k = *p->keeper;
    EXPECT_TRUE(keptFiles().empty()) << "the start-up design needs no keeping";
    EXPECT_EQ(k.note(), "");

    p->run(onShwooshClicked, Control::ShwooshItem);
    // An ASSERT, because front on an empty list in the next line would be undefined.
    ASSERT_EQ(keptFiles().size(), 1u);
    const std::string kept = keptFiles().front();
    EXPECT_EQ(bytesOf(kept), p->text());
    p->platform.queueAnswer("44");
    p->run(onRugWidthClicked, Control::RugWidthButton);
    EXPECT_EQ(bytesOf(kept), p->text()) << "rewritten after the next change";

    // Two steps back, first the width and then the pattern. Being equal to the start-up design is
    // enough for the kept file to go, although the steps can still be redone.
    k.undo();
    k.undo();
    EXPECT_TRUE(keptFiles().empty()) << "back to the start-up design";
    k.redo();
    // The same name as before: a program goes on using one file even after that file was removed
    // in between.
    EXPECT_EQ(keptFiles(), std::vector<std::string>{kept});

    p->save(root + "/saved");
    ASSERT_EQ(p->state().file.DesignName, "saved");
    EXPECT_TRUE(keptFiles().empty()) << "saved";

    p->run(onZigZagClicked, Control::ZigZagItem);
    EXPECT_EQ(keptFiles().size(), 1u);
    // The comparison is now with the saved Shwoosh design. The start-up design no longer counts.
    k.undo();
    EXPECT_TRUE(keptFiles().empty()) << "equal to its file again";

    // A design read from a file is in its file, also when other line ends make other bytes.
    std::ofstream(root + "/byhand.dmd")
        << bytesOf(std::string(WEFTORA_FIXTURES) + "/lf_line_ends.dmd");
    // A change first, so there is a kept file for the read to take away.
    p->run(onZigZagClicked, Control::ZigZagItem);
    // These three lines take the place of a pick.
    p->state().file.DesignPath = root + "/byhand.dmd";
    p->state().file.FileChosen = true;
    p->state().file.DesignName = "byhand";
    p->display();
    ASSERT_EQ(p->state().design.PatternKind,
              readDesignFile(root + "/byhand.dmd").file->design.PatternKind);
    ASSERT_FALSE(p->window->messageShown()) << p->window->control(Control::MessageLine).text;
    EXPECT_TRUE(keptFiles().empty());

    // A file whose last reversal point lies beyond the rug is read into a shorter list.
    DesignRecord beyond = startupDesign();
    beyond.PatternKind = kZigZag;
    beyond.ReversalCount = 3;
    beyond.ReversalPoints[3] = 9999;
    std::ofstream(root + "/beyond.dmd") << designFileText(beyond, startupLabels());
    p->run(onShwooshClicked, Control::ShwooshItem);
    ASSERT_EQ(keptFiles().size(), 1u);
    p->state().file.DesignPath = root + "/beyond.dmd";
    p->display();
    ASSERT_LT(p->state().design.ReversalCount, 3);
    // The design now has fewer points than the file, yet nobody changed it. It must be compared
    // with what the read left on show; compared with the file's own content it would be kept as
    // unsaved at once.
    EXPECT_TRUE(keptFiles().empty()) << "nothing changed since it was read";
}

TEST_F(Recovery, SaveAsAndOpenKeepNothingAndOpenIsAStep) {
    auto p = start();
    DesignKeeper& k = *p->keeper;
    p->run(onZigZagClicked, Control::ZigZagItem);
    ASSERT_EQ(keptFiles().size(), 1u);
    // As the view hands on a context-menu command: named by its entry.
    p->platform.queueFileAnswer(root + "/zig.dmd");
    saveAsWithDialog(*p->window);
    k.afterCommand(stepNameOfEntry("Save as..."), false);
    ASSERT_EQ(p->state().file.DesignName, "zig");
    EXPECT_TRUE(keptFiles().empty()) << "saved by a command beyond the designed window";

    std::ofstream(root + "/other.dmd")
        << bytesOf(std::string(WEFTORA_FIXTURES) + "/three_colour_diamond.dmd");
    p->platform.queueFileAnswer(root + "/other.dmd");
    // The keeper is passed in so that the opening becomes a step that can be undone. The step
    // carries the design's name, "Open other", and not just the text of the menu entry.
    openWithDialog(*p->window, &k);
    k.afterCommand(stepNameOfEntry("Open..."), false);
    ASSERT_EQ(p->state().design.SegmentCount, 3);
    EXPECT_TRUE(keptFiles().empty());
    EXPECT_EQ(k.undoText(), "Undo Open other");
    k.undo();
    EXPECT_EQ(p->state().design.PatternKind, kZigZag);
    // Undo brings back the file's name together with the design. Otherwise the design would be
    // compared with other.dmd and kept as unsaved.
    EXPECT_EQ(p->state().file.DesignName, "zig");
    EXPECT_TRUE(keptFiles().empty()) << "back to what zig.dmd holds";
}

TEST_F(Recovery, ADamagedKeptDesignIsSetAsideWithANote) {
    // An ofstream makes no folders, so the state folder has to exist before the file is written.
    fs::create_directories(state);
    // Left as if by an earlier program, with the word "thirty" where the width's number belongs,
    // so the reader must refuse it.
    std::ofstream(state + "/recovery-99999999-1.dmd") << "Width of rug (inches)\r\n thirty \r\n";
    auto p = start();
    const std::string said = p->keeper->note();
    EXPECT_EQ(said.rfind("A kept unsaved design is damaged: ", 0), 0u) << said;
    EXPECT_NE(said.find(" It was set aside as recovery-99999999-1.damaged."), std::string::npos)
        << said;
    EXPECT_FALSE(p->keeper->canRestore());
    EXPECT_TRUE(keptFiles().empty());
    // Renamed, not deleted: the content stays on disk for the user, while the new extension takes
    // it out of the designs on offer.
    EXPECT_TRUE(fs::exists(state + "/recovery-99999999-1.damaged"));
    EXPECT_EQ(p->state().design, startupDesign());
    EXPECT_FALSE(p->window->messageShown()) << "the designed message line is free";
    // The first program ends before the next starts. The new one finds no kept design under the
    // old name and so has nothing to report.
    p.reset();
    EXPECT_EQ(start()->keeper->note(), "") << "said once";
}

TEST_F(Recovery, ADesignOpenedAtStartIsAStepAndKeepsTheOffer) {
    fs::create_directories(state);
    // Only the design is written, with nothing beside it to say which file it belonged to. That is
    // why the name and path are expected empty after the restore.
    std::ofstream(state + "/recovery-99999998-1.dmd")
        << bytesOf(std::string(WEFTORA_FIXTURES) + "/three_colour_diamond.dmd");
    std::ofstream(root + "/given.dmd") << bytesOf(std::string(WEFTORA_FIXTURES) + "/startup.dmd");
    auto p = start();
    DesignKeeper& k = *p->keeper;
    ASSERT_TRUE(openDesignFile(*p->window, &k, root + "/given.dmd"));
    EXPECT_EQ(k.undoText(), "Undo Open given");
    EXPECT_NE(k.note().find("The unsaved design of"), std::string::npos) << k.note();
    // The one file is the older kept design. Opening given.dmd neither adds a second nor takes the
    // offer away.
    EXPECT_EQ(keptFiles().size(), 1u) << "the opened design is in its file";
    k.restore();
    EXPECT_EQ(p->state().design.SegmentCount, 3);
    EXPECT_EQ(p->state().file.DesignName, "") << "a kept design without a note is in no file";
    // Without this, Save could write the restored design over given.dmd, which was open just
    // before.
    EXPECT_EQ(p->state().file.DesignPath, "");
}

TEST_F(Recovery, TwoProgramsKeepOneFileEachAndTheNewestIsOfferedFirst) {
    // Both live in this one test process and share the state folder, so a file name of their own
    // cannot come from the process alone.
    auto first = start();
    auto second = start();
    // Saved before the change, so its kept design belongs to a named file. The second program's
    // design has none, which gives the restores below one of each sort.
    first->save(root + "/first");
    first->run(onShwooshClicked, Control::ShwooshItem);
    second->run(onZigZagClicked, Control::ZigZagItem);
    ASSERT_EQ(keptFiles().size(), 2u);
    {
        // In a scope of its own, so this third program ends before the times are set and the two
        // others are closed.
        auto meanwhile = start();
        EXPECT_EQ(meanwhile->keeper->note(), "") << "both programs are still running";
        EXPECT_FALSE(meanwhile->keeper->canRestore());
    }
    // Their times, as the file system keeps them: the Shwoosh one is older.
    for (const std::string& file : keptFiles()) {
        // File names do not tell which design is which, so each is read and recognised by its
        // pattern.
        const DesignReadResult read = readDesignFile(file);
        ASSERT_TRUE(read.file);
        if (read.file->design.PatternKind == kShwoosh)
            setTime(file, 2026, 3, 14, 15, 9);
        else
            setTime(file, 2026, 3, 15, 8, 30);
    }
    // The times were set while both programs ran. The notes below still show them, so ending a
    // program does not write its kept file again.
    first.reset();
    second.reset();
    ASSERT_EQ(keptFiles().size(), 2u) << "ending keeps an unsaved design";

    auto p = start();
    DesignKeeper& k = *p->keeper;
    EXPECT_NE(k.note().find("15 March 2026, 08:30"), std::string::npos) << k.note();
    // The newest goes first: ZigZag of 15 March, and the note then moves on to Shwoosh of 14
    // March.
    k.restore();
    EXPECT_EQ(p->state().design.PatternKind, kZigZag);
    EXPECT_NE(k.note().find("14 March 2026, 15:09"), std::string::npos) << k.note();
    EXPECT_TRUE(k.canRestore());
    k.restore();
    EXPECT_EQ(p->state().design.PatternKind, kShwoosh);
    EXPECT_EQ(p->state().file.DesignName, "first") << "Save offers the design's file again";
    EXPECT_EQ(p->state().file.DesignPath, root + "/first.dmd");
    // The ZigZag design, restored first and saved nowhere, is still on disk and offered again.
    EXPECT_TRUE(k.canRestore());
    EXPECT_NE(k.note().find("Another unsaved design"), std::string::npos) << k.note();
    ASSERT_EQ(keptFiles().size(), 2u) << "each restored design stays until it is saved";
    std::vector<Pattern> kinds;
    for (const std::string& file : keptFiles()) {
        const DesignReadResult read = readDesignFile(file);
        ASSERT_TRUE(read.file);
        kinds.push_back(read.file->design.PatternKind);
    }
    // A folder is listed in no fixed order, so the kinds are sorted before they are compared.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<Pattern>{kShwoosh, kZigZag}));

    // Each restore is one step: the first undo goes back to ZigZag, the second to the start-up
    // design, and neither removes a kept copy.
    k.undo();
    EXPECT_EQ(p->state().design.PatternKind, kZigZag);
    k.undo();
    EXPECT_EQ(p->state().design, startupDesign());
    k.redo();
    k.redo();
    EXPECT_EQ(p->state().design.PatternKind, kShwoosh);
    EXPECT_EQ(keptFiles().size(), 2u);

    // Saving each design takes its kept copy away, and only its own.
    p.reset();
    auto next = start();
    next->keeper->restore();
    next->save(root + "/one");
    ASSERT_EQ(next->state().file.DesignName, "one");
    // Two kept files, one saved, one left: a save that cleared the whole folder would lose the
    // other design here.
    EXPECT_EQ(keptFiles().size(), 1u);
    next->keeper->restore();
    next->save(root + "/two");
    ASSERT_EQ(next->state().file.DesignName, "two");
    EXPECT_TRUE(keptFiles().empty());
    EXPECT_FALSE(next->keeper->canRestore());
}

TEST(EntryStepNames, AnEntryIsNamedWithoutItsAccessMarksAndPoints) {
    // The first two rows lose the three points at the end, the second its "&" as well, and the
    // third has neither and must come back unchanged.
    const std::pair<const char*, const char*> cases[] = {{"Save as...", "Save as"},
                                                         {"&Cutting list...", "Cutting list"},
                                                         {"Drift preview", "Drift preview"}};
    for (const auto& [entry, name] : cases)
        EXPECT_EQ(stepNameOfEntry(entry), name) << entry;
}

} // namespace
} // namespace weftora::test
