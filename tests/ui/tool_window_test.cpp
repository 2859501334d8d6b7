// The frame every window beside the designed one shares: made once and raised, owned by the
// main window and kept above it, centred on it, closed by Escape and Ctrl+W, the main window's
// keys at hand while it is the active window, and its colours fixed.
#include "tests/ui/form1_test_support.h"
#include "tests/ui/tool_windows_support.h"
#include "ui/desktop_files.h"
#include "ui/tool_window.h"
#include "ui/undo.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace weftora {
namespace {

class ToolFrame : public ::testing::TestWithParam<test::ToolWindowCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(state.isValid());
        w.platform.setStateFolder(state.path().toStdString());
        w.open();
        f().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
    }
    Form1& f() { return *w.form; }
    QWidget* open() {
        QWidget* tool = GetParam().open(f());
        EXPECT_TRUE(tool);
        // The window system's word comes before the application takes it in.
        for (int i = 0; tool && i < 200 && QApplication::activeWindow() != tool; ++i)
            QTest::qWait(10);
        EXPECT_EQ(QApplication::activeWindow(), tool);
        return tool;
    }
    void press(QWidget* tool, QKeySequence key) {
        const QKeyCombination k = key[0];
        ASSERT_EQ(QApplication::activeWindow(), tool);
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : tool;
        QTest::keyClick(at, k.key(), k.keyboardModifiers());
    }
    QTemporaryDir state;
    test::Window w;
};

TEST_P(ToolFrame, MadeOnceOwnedByTheMainWindowAboveItAndCentredOnIt) {
    QWidget* tool = open();
    ASSERT_TRUE(tool);
    EXPECT_EQ(GetParam().open(f()), tool);
    EXPECT_EQ(tool->parentWidget(), &f());
    EXPECT_TRUE(tool->isWindow());
    ASSERT_TRUE(tool->windowHandle());
    EXPECT_EQ(tool->windowHandle()->transientParent(), f().windowHandle());
    const QPoint off = tool->frameGeometry().center() - f().frameGeometry().center();
    const QRect room = f().screen()->availableGeometry();
    // Centred, unless the screen's edge holds it back (whether it fits the screen is the
    // walker's question, in every size).
    if (room.contains(tool->frameGeometry().adjusted(-20, -44, 20, 44))) {
        EXPECT_LE(std::abs(off.x()), 4); // the frame the window system adds
        EXPECT_LE(std::abs(off.y()), 4);
    }
    // Its colours are its own: dark text on a light ground.
    EXPECT_EQ(tool->palette().color(QPalette::Window), toolPalette().color(QPalette::Window));
    EXPECT_EQ(tool->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_P(ToolFrame, EscapeAndCtrlWCloseIt) {
    for (QKeySequence key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(key.toString().toStdString());
        QWidget* tool = open();
        ASSERT_TRUE(tool);
        press(tool, key);
        EXPECT_FALSE(tool->isVisible());
    }
}

TEST_P(ToolFrame, TheMainWindowsKeysWorkWhileItIsActive) {
    QWidget* tool = open();
    ASSERT_TRUE(tool);
    State& s = f().state();
    ASSERT_NE(s.design.PatternKind, kShwoosh);
    const Pattern before = s.design.PatternKind;
    press(tool, Qt::CTRL | Qt::Key_2); // Shwoosh, from the menu bar
    EXPECT_EQ(s.design.PatternKind, kShwoosh);
    press(tool, Qt::CTRL | Qt::Key_Z); // Undo, from the context menu
    EXPECT_EQ(s.design.PatternKind, before);
    press(tool, Qt::CTRL | Qt::Key_E); // Export asks where
    ASSERT_EQ(w.platform.fileDialogCalls().size(), 1u);
    EXPECT_EQ(w.platform.fileDialogCalls()[0].title, "Export picture");
}

// The list of shortcuts names each command as installed, not as its entry reads at the moment
// ("Undo Open sunset"), lists the recent designs as the one command that reaches them, and
// shows every key whole.
TEST(ShortcutsWindow, NamesTheCommandsNotTheirMomentsAndShowsEveryKeyWhole) {
    QTemporaryDir state;
    test::Window w;
    w.platform.setStateFolder(state.path().toStdString());
    Form1& f = w.open();
    for (const char* design : {"/designs/sunset.dmd", "/designs/dawn.dmd"})
        rememberRecentDesign(w.platform, design);
    f.menuItem(Control::ShwooshItem)->trigger();
    recordDesignStep(f, "Open sunset");
    f.makeContextMenu(); // the entries take their words of the moment
    showKeyboardShortcuts(f);
    auto* table =
        test::namedChild(f, "keyboardShortcutsWindow")->findChild<QTableWidget*>("shortcuts");
    ASSERT_TRUE(table);
    QStringList commands;
    for (int row = 0; row < table->rowCount(); ++row)
        commands << table->item(row, 0)->text();
    EXPECT_TRUE(commands.contains("Undo"));
    EXPECT_TRUE(commands.contains("Redo"));
    EXPECT_EQ(commands.filter("Open recent").size(), 1);
    for (const QString& c : commands) {
        EXPECT_FALSE(c.startsWith("Undo ")) << c.toStdString();
        EXPECT_FALSE(c.contains('/')) << c.toStdString();
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString keys = table->item(row, 1)->text();
        EXPECT_LE(table->fontMetrics().horizontalAdvance(keys), table->columnWidth(1))
            << keys.toStdString();
    }
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
}

INSTANTIATE_TEST_SUITE_P(EveryToolWindow, ToolFrame, ::testing::ValuesIn(test::toolWindowCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace weftora
