// Open..., Open recent and Save as...: the desktop's dialogs over the same reader and the same
// safe save, the recent designs kept in the platform's (temporary) settings.
#include "file_test_support.h"

#include "io/design_file.h"
#include "ui/desktop_files.h"
#include "ui/undo.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace weftora::test {
namespace {

// Each test scripts the platform first, queuing the path a file dialog will answer with, then runs
// the command on the form and checks what it left behind: the design and file state, the label,
// the beeps and the recent list. The answer has to be queued before the command runs, because a
// dialog that finds none counts as cancelled. Expected designs are read from the same files with
// readDesignFile, so the tests compare against the reader and not against copied values.
class DesktopFiles : public FileTest {};

// The context command of a text.
QAction* command(Form1& f, const QString& text) {
    // A null entry in the list is passed over before its text is read. With no match the result is
    // null, so a misspelt caption shows up as a missing command.
    for (QAction* a : f.contextCommands())
        if (a && a->text() == text)
            return a;
    return nullptr;
}

TEST_F(DesktopFiles, CommandsStandInTheContextMenuWithTheirShortcuts) {
    struct Want {
        const char* text;
        const char* keys;
    };
    // An empty keys string stands for no shortcut: an empty key sequence prints as empty text.
    for (const Want& w :
         {Want{"Open...", "Ctrl+O"}, Want{"Open recent", ""}, Want{"Save as...", "Ctrl+Shift+S"},
          Want{"Export picture...", "Ctrl+E"}, Want{"Cutting list...", "Ctrl+L"}}) {
        SCOPED_TRACE(w.text);
        QAction* a = command(f(), QString::fromLatin1(w.text));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(w.keys));
    }
    // The menu bar keeps its eight commands.
    EXPECT_EQ(f().menuBar()->actions().size(), 8);
}

TEST_F(DesktopFiles, OpenReadsWithTheSameReaderAsGetFile) {
    putFixture("zigzag_no_reversals.dmd", "a long design name.dmd");
    platform.queueFileAnswer(path("a long design name.dmd"));
    f().menuItem(Control::FabricItem)
        ->trigger(); // the Fabric plan on show: opening brings the rug view back
    // Marked after the switch to the Fabric plan, so that the redraw checked below belongs to the
    // opening and not to that switch.
    markCanvas();
    openWithDialog(f());
    ASSERT_EQ(platform.fileDialogCalls().size(), 1u);
    EXPECT_EQ(platform.fileDialogCalls()[0].filters,
              std::vector<std::string>{"Weftora designs (*.dmd)"});
    EXPECT_EQ(platform.fileDialogCalls()[0].start, folder);
    EXPECT_EQ(s().design, readDesignFile(path("a long design name.dmd")).file->design);
    // The name is the file's name without its folder and ending, kept whole with its spaces.
    EXPECT_EQ(s().file.DesignName, "a long design name");
    EXPECT_TRUE(s().file.FileChosen);
    EXPECT_FALSE(s().view.FabricShown);
    EXPECT_TRUE(f().menuItem(Control::FabricItem)->isEnabled());
    EXPECT_TRUE(redrawn());
    EXPECT_EQ(recentDesigns(platform), std::vector<std::string>{path("a long design name.dmd")});
}

TEST_F(DesktopFiles, AnOpeningIsOneUndoableStep) {
    putFixture("zigzag_no_reversals.dmd", "other.dmd");
    const DesignRecord before = s().design;
    platform.queueFileAnswer(path("other.dmd"));
    openWithDialog(f());
    // Undo proves something only if the opening changed the design. With equal designs the checks
    // below would pass even if no step had been recorded.
    ASSERT_NE(s().design, before);
    undoDesignStep(f());
    EXPECT_EQ(s().design, before);
    redoDesignStep(f());
    EXPECT_EQ(s().design, readDesignFile(path("other.dmd")).file->design);
}

TEST_F(DesktopFiles, ACancelledOrBadOpenLeavesTheDesign) {
    const DesignRecord before = s().design;
    openWithDialog(f()); // no answer queued: cancelled
    EXPECT_EQ(s().design, before);
    EXPECT_EQ(label2(), "");

    putFixture("not_a_number.dmd", "bad.dmd");
    platform.queueFileAnswer(path("bad.dmd"));
    // Counted after the cancelled dialog, so the one extra beep can come only from the unreadable
    // file.
    const int beeps = platform.beeps();
    openWithDialog(f());
    EXPECT_EQ(s().design, before);
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_EQ(label2(), readErrorMessage(path("bad.dmd"), readDesignFile(path("bad.dmd")).error));
    // Neither the cancelled opening nor the failed one enters the list.
    EXPECT_TRUE(recentDesigns(platform).empty());
}

TEST_F(DesktopFiles, RecentKeepsTheLastTenMostRecentFirst) {
    for (int i = 0; i < 12; ++i)
        putFixture("startup.dmd", "d" + std::to_string(i) + ".dmd");
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(openDesignFile(f(), path("d" + std::to_string(i) + ".dmd")));
    ASSERT_TRUE(openDesignFile(f(), path("d5.dmd"))); // again: it moves to the front
    // Worked through: after d0 to d11 and d5 again, the order is d5, d11, d10, d9, d8, d7, d6, d4,
    // d3, d2. The cut to ten drops d1 and d0. If d5 were kept twice, d2 would fall out as well.
    std::vector<std::string> want{path("d5.dmd")};
    for (int i = 11; i >= 0; --i)
        if (i != 5)
            want.push_back(path("d" + std::to_string(i) + ".dmd"));
    want.resize(10);
    EXPECT_EQ(recentDesigns(platform), want);

    // Kept by QSettings in the platform's own file, never the user's.
    QSettings kept(platform.settingsFile(), QSettings::IniFormat);
    EXPECT_TRUE(
        kept.value("recent/designs").toString().startsWith(QString::fromStdString(path("d5.dmd"))));

    // The menu lists them; a click opens one.
    auto menu = f().makeContextMenu();
    QAction* recent = command(f(), QStringLiteral("Open recent"));
    ASSERT_TRUE(recent && recent->menu());
    const QList<QAction*> entries = recent->menu()->actions();
    ASSERT_EQ(entries.size(), 10);
    // Entry 0 is d5, opened last, so entry 1 is d11. Opening it must move it to the front, which a
    // click on entry 0 could not show.
    EXPECT_EQ(entries[1]->text().toStdString(), path("d11.dmd"));
    entries[1]->trigger();
    EXPECT_EQ(s().file.DesignName, "d11");
    EXPECT_EQ(recentDesigns(platform).front(), path("d11.dmd"));
}

// Get file with Display, and Save file, open and save designs too.
TEST_F(DesktopFiles, RecentHoldsWhatGetFileAndSaveFileTouched) {
    putFixture("startup.dmd", "picked.dmd");
    openDesignAtStart(f(), path("picked.dmd")); // as a pick and a click on Display
    // The answer has no ending, yet the list holds saved.dmd, and the save stands before the
    // earlier opening.
    platform.queueAnswer(path("saved"));
    onMenu13Click(f());
    EXPECT_EQ(recentDesigns(platform),
              (std::vector<std::string>{path("saved.dmd"), path("picked.dmd")}));
}

TEST_F(DesktopFiles, RecentIsOffWhileEmpty) {
    auto menu = f().makeContextMenu();
    EXPECT_FALSE(command(f(), QStringLiteral("Open recent"))->isEnabled());
}

TEST_F(DesktopFiles, SaveAsTakesAnyNameEndingInDmd) {
    // An edit made only in memory, so the bytes compared below must come from the current design.
    s().design.RugWidth = Value::text("41");
    struct Case {
        const char* answer;
        const char* file;
        const char* name;
    };
    // A name without an ending gets .dmd. One ending in .DMD keeps its spelling on disk, and the
    // design's name loses the ending in either case.
    for (const Case& c :
         {Case{"a much longer name", "a much longer name.dmd", "a much longer name"},
          Case{"upper.DMD", "upper.DMD", "upper"}}) {
        SCOPED_TRACE(c.answer);
        platform.queueFileAnswer(path(c.answer));
        saveAsWithDialog(f());
        ASSERT_TRUE(exists(c.file));
        EXPECT_EQ(bytesOf(c.file), designFileText(s().design, s().labels));
        EXPECT_EQ(s().file.DesignPath, path(c.file));
        EXPECT_EQ(s().file.DesignName, c.name);
        EXPECT_EQ(recentDesigns(platform).front(), path(c.file));
    }
    // The dialog proposes the design's own file.
    EXPECT_EQ(platform.fileDialogCalls().back().start, folder + "/a much longer name.dmd");
}

TEST_F(DesktopFiles, AFailedSaveAsSaysSoAndKeepsTheNames) {
    const FileState before = s().file;
    // The folder does not exist, so the file cannot be written there.
    platform.queueFileAnswer(folder + "/no such folder/x.dmd");
    const int beeps = platform.beeps();
    saveAsWithDialog(f());
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_NE(label2().find("could not be saved as " + folder + "/no such folder/x.dmd"),
              std::string::npos)
        << label2();
    // Path and name are compared with the copy taken before the attempt: a failed save must not
    // leave the design pointing at a file that was never written.
    EXPECT_EQ(s().file.DesignPath, before.DesignPath);
    EXPECT_EQ(s().file.DesignName, before.DesignName);
    EXPECT_TRUE(recentDesigns(platform).empty());
}

} // namespace
} // namespace weftora::test
