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

class DesktopFiles : public FileTest {};

// The context command of a text.
QAction* command(Form1& f, const QString& text) {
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

// The view hands its undo history to the window layer's Open (tests/window has the rules).
TEST_F(DesktopFiles, AnOpeningIsOneUndoableStep) {
    putFixture("zigzag_no_reversals.dmd", "other.dmd");
    const DesignRecord before = s().design;
    platform.queueFileAnswer(path("other.dmd"));
    openWithDialog(f());
    ASSERT_NE(s().design, before);
    undoDesignStep(f());
    EXPECT_EQ(s().design, before);
    redoDesignStep(f());
    EXPECT_EQ(s().design, readDesignFile(path("other.dmd")).file->design);
}

// Which designs and in what order is the window layer's (tests/window); here, where they are kept
// and how the menu shows them.
TEST_F(DesktopFiles, RecentIsKeptInTheSettingsFileAndListedInTheMenu) {
    for (int i = 0; i < 12; ++i)
        putFixture("startup.dmd", "d" + std::to_string(i) + ".dmd");
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(openDesignFile(f(), path("d" + std::to_string(i) + ".dmd")));
    ASSERT_TRUE(openDesignFile(f(), path("d5.dmd")));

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
    EXPECT_EQ(entries[1]->text().toStdString(), path("d11.dmd"));
    entries[1]->trigger();
    EXPECT_EQ(s().file.DesignName, "d11");
    EXPECT_EQ(recentDesigns(platform).front(), path("d11.dmd"));
}

TEST_F(DesktopFiles, RecentIsOffWhileEmpty) {
    auto menu = f().makeContextMenu();
    EXPECT_FALSE(command(f(), QStringLiteral("Open recent"))->isEnabled());
}

} // namespace
} // namespace weftora::test
