// The keyboard through the real window: every shortcut of the menu bar and of this feature's
// context-menu entries runs its command, also from inside an editor's text box; no two commands
// share a key (Qt would run neither); the list of shortcuts shows them all.
#include "tests/ui/form1_test_support.h"
#include "ui/form3.h"
#include "ui/keyboard_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace weftora {
namespace {

struct ActiveWindow : test::Window {
    ActiveWindow() {
        open();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        activate();
    }
    // Shortcuts of the window act while it is the active window.
    void activate() {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // The key as the user presses it where the focus is.
    void press(QKeySequence key) {
        activate();
        const QKeyCombination k = key[0];
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(at, k.key(), k.keyboardModifiers());
    }
};

QWidget* shownWindow(Form1& f, const char* name) {
    auto* w = f.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    return w && w->isVisible() ? w : nullptr;
}

TEST(Keyboard, EveryMenuBarShortcutRunsItsCommand) {
    ActiveWindow w;
    Form1& f = *w.form;
    State& s = f.state();

    w.press(Qt::CTRL | Qt::Key_2);
    EXPECT_EQ(s.design.PatternKind, kShwoosh);
    w.press(Qt::CTRL | Qt::Key_3);
    EXPECT_EQ(s.design.PatternKind, kZigZag);
    EXPECT_FALSE(f.button(Control::ReversalsButton)->isHidden());
    w.press(Qt::CTRL | Qt::Key_1);
    EXPECT_EQ(s.design.PatternKind, kDiamond);

    w.press(Qt::Key_F6);
    EXPECT_TRUE(s.view.FabricShown);
    EXPECT_FALSE(f.menuItem(Control::FabricItem)->isEnabled());
    // Fabric is greyed while its plan is shown, and so is its key.
    w.press(Qt::CTRL | Qt::Key_2);
    EXPECT_FALSE(s.view.FabricShown);

    w.platform.recordingPrinter().reset();
    w.press(Qt::CTRL | Qt::Key_P);
    EXPECT_FALSE(w.platform.recordingPrinter().ofKind(RecordedOp::Kind::EndDoc).empty());

    const std::size_t asked = w.platform.inputBoxCalls().size();
    w.press(Qt::CTRL | Qt::Key_S); // cancelled: no answer is queued
    ASSERT_EQ(w.platform.inputBoxCalls().size(), asked + 1);
    EXPECT_EQ(w.platform.inputBoxCalls().back().title, "FILE SAVING");

    w.press(Qt::CTRL | Qt::Key_G);
    ASSERT_TRUE(f.picker());
    EXPECT_TRUE(f.picker()->isVisible());
    f.picker()->close();
}

// From inside the colour editor's text box, which has the focus while the editor is open.
TEST(Keyboard, ShortcutsWorkFromAnEditorsTextBox) {
    ActiveWindow w;
    Form1& f = *w.form;
    f.button(Control::ColoursButton)->click();
    ASSERT_EQ(QApplication::focusWidget(), f.textBox(Control::ColourBox));
    const QString typed = f.textBox(Control::ColourBox)->text();
    w.press(Qt::CTRL | Qt::Key_3);
    EXPECT_EQ(f.state().design.PatternKind, kZigZag);
    EXPECT_EQ(f.textBox(Control::ColourBox)->text(), typed) << "the key was no typing";
}

TEST(Keyboard, ExitByKeyEndsTheProgram) {
    ActiveWindow w;
    Form1& f = *w.form;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    const bool quitOnClose = app->quitOnLastWindowClosed();
    app->setQuitOnLastWindowClosed(false); // only Exit may end the loop
    bool timedOut = false;
    QTimer::singleShot(0, &f, [&] { w.press(Qt::CTRL | Qt::Key_Q); });
    QTimer::singleShot(5000, &f, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    const int code = QCoreApplication::exec();
    app->setQuitOnLastWindowClosed(quitOnClose);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(f.isVisible());
}

TEST(Keyboard, ContextMenuEntriesByKey) {
    ActiveWindow w;
    Form1& f = *w.form;

    w.press(Qt::Key_F7);
    QWidget* check = shownWindow(f, "colourCheckWindow");
    ASSERT_TRUE(check);
    check->close();

    w.press(Qt::CTRL | Qt::ALT | Qt::Key_2);
    EXPECT_EQ(f.window().seenAs, Vision::Deutan);
    w.press(Qt::CTRL | Qt::ALT | Qt::Key_3);
    EXPECT_EQ(f.window().seenAs, Vision::Tritan);
    w.press(Qt::CTRL | Qt::ALT | Qt::Key_1);
    EXPECT_EQ(f.window().seenAs, Vision::Protan);
    w.press(Qt::CTRL | Qt::ALT | Qt::Key_0);
    EXPECT_EQ(f.window().seenAs, Vision::Normal);

    w.press(Qt::Key_F1);
    QWidget* list = shownWindow(f, "keyboardShortcutsWindow");
    ASSERT_TRUE(list);
    list->close();

    // Shift+F10 opens the context menu itself, where the arrow keys reach every entry.
    QString popped;
    QTimer::singleShot(100, &f, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            popped = menu->objectName();
            menu->close();
        }
    });
    w.press(Qt::SHIFT | Qt::Key_F10);
    EXPECT_EQ(popped, "contextMenu");
}

// Two actions of one window on one key would both go dead, so this is the test that catches a
// later feature taking a key already taken.
TEST(Keyboard, NoTwoCommandsShareAKey) {
    test::Window w;
    Form1& f = w.open();
    std::map<QString, QString> owner;
    for (const QAction* a : f.findChildren<QAction*>()) {
        if (a->shortcutContext() == Qt::WidgetShortcut)
            continue;
        for (const QKeySequence& k : a->shortcuts()) {
            const QString key = k.toString(QKeySequence::PortableText);
            const auto [it, fresh] = owner.emplace(key, a->text());
            EXPECT_TRUE(fresh) << key.toStdString() << ": " << it->second.toStdString() << " and "
                               << a->text().toStdString();
        }
    }
    EXPECT_GE(owner.size(), 14u);
}

TEST(Keyboard, TheListShowsEveryShortcutAndTheMenuBarKeepsItsCaptions) {
    test::Window w;
    Form1& f = w.open();
    const std::vector<std::pair<QString, QString>> want = {
        {"Exit", "Ctrl+Q"},
        {"Diamond", "Ctrl+1"},
        {"Shwoosh", "Ctrl+2"},
        {"ZigZag", "Ctrl+3"},
        {"Fabric", "F6"},
        {"Get file", "Ctrl+G"},
        {"Save file", "Ctrl+S"},
        {"Print", "Ctrl+P"},
        {"Context menu", "Shift+F10"},
        {"Colour check...", "F7"},
        {"View as: Normal vision", "Ctrl+Alt+0"},
        {"View as: Protanopia", "Ctrl+Alt+1"},
        {"View as: Deuteranopia", "Ctrl+Alt+2"},
        {"View as: Tritanopia", "Ctrl+Alt+3"},
        {"Keyboard shortcuts", "F1"},
    };
    showKeyboardShortcuts(f);
    auto* table = f.findChild<QTableWidget*>("shortcuts");
    ASSERT_TRUE(table);
    std::map<QString, QString> shown;
    for (int row = 0; row < table->rowCount(); ++row)
        shown[table->item(row, 0)->text()] = table->item(row, 1)->text();
    for (const auto& [command, key] : want) {
        SCOPED_TRACE(command.toStdString());
        ASSERT_TRUE(shown.count(command));
        EXPECT_EQ(QKeySequence(shown[command], QKeySequence::NativeText), QKeySequence(key));
    }
    // The menu bar's order leads the list; the captions on the bar are as designed.
    const std::vector<ShortcutEntry> list = keyboardShortcuts(f);
    ASSERT_GE(list.size(), want.size());
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(list[i].command, want[i].first);
    EXPECT_EQ(f.menuItem(Control::DiamondItem)->text(), "  Diamond   ");
    EXPECT_EQ(f.menuBar()->actions().size(), 8);
}

// Every entry of the context menu, this feature's or another's, is in the list with its keys.
TEST(Keyboard, TheListHoldsEveryContextCommand) {
    test::Window w;
    Form1& f = w.open();
    const std::vector<ShortcutEntry> list = keyboardShortcuts(f);
    for (const QAction* a : f.contextCommands()) {
        if (!a || a->menu<QMenu*>())
            continue;
        SCOPED_TRACE(a->text().toStdString());
        const auto it = std::find_if(list.begin(), list.end(), [&](const ShortcutEntry& e) {
            return e.command == a->text();
        });
        ASSERT_NE(it, list.end());
        EXPECT_EQ(it->keys, a->shortcuts());
    }
}

// The shortcuts and names added beside the controls leave the designed focus order as it was.
TEST(Keyboard, TabOrderStaysAsDesigned) {
    test::Window w;
    Form1& f = w.open();
    QStringList order;
    for (QWidget* c = f.nextInFocusChain(); c != &f; c = c->nextInFocusChain())
        if ((c->focusPolicy() & Qt::TabFocus) && c->parentWidget() == f.clientWidget())
            order << c->objectName();
    EXPECT_EQ(order, (QStringList{"Command1", "Command2", "Command3", "Command5", "Command7",
                                  "Command11", "Command8", "Command9", "Command4", "Command12",
                                  "Command6", "Command16", "Command10", "Command15", "Command13",
                                  "Command14", "ColorText", "SizeText", "RevText",
                                  // The colour chart last: a Tab stop whose cells the arrows
                                  // reach, after every designed control.
                                  "Picture1"}));
}

} // namespace
} // namespace weftora
