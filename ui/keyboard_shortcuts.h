// The keyboard's way to every command: the context menu's "Colour check...", "View as" and
// "Keyboard shortcuts", Shift+F10 for the context menu, and the list of every shortcut.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

namespace weftora {

class Form1;

// The context menu's "Colour check...", "View as" and "Keyboard shortcuts", and Shift+F10 for
// the context menu itself.
void installAccessibilityCommands(Form1& f);

// Every command the keyboard reaches, in the order of the menu bar and then the context menu:
// the command's words and its keys.
struct ShortcutEntry {
    QString command;
    QList<QKeySequence> keys;
};
std::vector<ShortcutEntry> keyboardShortcuts(const Form1& f);

// Shows the list of keyboard shortcuts in a window of its own (made once).
void showKeyboardShortcuts(Form1& f);

} // namespace weftora
