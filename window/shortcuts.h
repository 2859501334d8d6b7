// The list of keyboard shortcuts as plain data: every command of the menu bar and the context
// menu with its keys, in the order of the menus, by the names the menus give them. A view reads
// its menus into MenuCommands and shows the rows (ui/keyboard_shortcuts.cpp).
#pragma once

#include <string>
#include <vector>

namespace weftora {

// One command of a menu as the view has it.
struct MenuCommand {
    std::string caption;              // as the menu shows it now, access letters ("&") and all
    std::string keptName;             // the name it had at start-up, where its caption changes
    std::vector<std::string> keys;    // its key sequences, in the view's portable words
    std::vector<MenuCommand> choices; // a submenu's entries
    bool separator = false;
};

// One row of the list: the command's words and its keys, as the view gave them.
struct ShortcutRow {
    std::string command;
    std::vector<std::string> keys;
};

// A caption as a list shows it: "  Diamond   " is "Diamond", "Save &as" is "Save as", "&&" is
// one "&".
std::string plainCaption(const std::string& caption);

// The menu bar's commands, the context menu's own key (`contextMenuKey`), then the context
// menu's commands. A submenu whose entries have keys lists each ("View as: Tritanopia"); one of
// entries without keys (the recent designs) is one command, reached through the menu.
std::vector<ShortcutRow> shortcutRows(const std::vector<MenuCommand>& menuBar,
                                      const std::string& contextMenuKey,
                                      const std::vector<MenuCommand>& contextMenu);

// The keys as the list's second column says them: joined by ", ", or how a command without keys
// of its own is reached.
std::string keysText(const std::vector<std::string>& keys);

} // namespace weftora
