/*
 * Flattens two menus into rows of a name and its keys, and words those keys for display.
 * shortcutRows passes captions through plainCaption and goes one level into a context submenu.
 * Rows keep empty key lists as they are; keysText turns them into words later. Nothing is kept
 * between calls.
 */
#include "window/shortcuts.h"

#include "model/translation.h"

#include <algorithm>

namespace weftora {

std::string plainCaption(const std::string& caption) {
    const char* blanks = " \t\n\r\f\v";
    const std::size_t first = caption.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    const std::string t = caption.substr(first, caption.find_last_not_of(blanks) - first + 1);
    std::string plain;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A single "&" is dropped, even at the end; of a pair the first is added and i++ skips the
        // second, so "A&&B" gives "A&B".
        if (t[i] != '&')
            plain += t[i];
        else if (i + 1 < t.size() && t[i + 1] == '&')
            plain += t[i++];
    }
    return plain;
}

std::vector<ShortcutRow> shortcutRows(const std::vector<MenuCommand>& menuBar,
                                      const std::string& contextMenuKey,
                                      const std::vector<MenuCommand>& contextMenu) {
    std::vector<ShortcutRow> rows;
    for (const MenuCommand& c : menuBar)
        rows.push_back({plainCaption(c.caption), c.keys});
    rows.push_back({translate("Shortcuts", "Context menu"), {contextMenuKey}});
    for (const MenuCommand& c : contextMenu) {
        if (c.separator)
            continue;
        const std::string name = plainCaption(c.keptName.empty() ? c.caption : c.keptName);
        // One choice with keys is enough to list the whole submenu; an entry without choices gives
        // false and stays one row.
        const bool keyed =
            std::any_of(c.choices.begin(), c.choices.end(),
                        [](const MenuCommand& choice) { return !choice.keys.empty(); });
        if (!keyed) {
            rows.push_back({name, c.keys});
            continue;
        }
        // Choices without keys get a row too, with an empty list.
        for (const MenuCommand& choice : c.choices)
            if (!choice.separator)
                rows.push_back({name + ": " + plainCaption(choice.caption), choice.keys});
    }
    return rows;
}

std::string keysText(const std::vector<std::string>& keys) {
    if (keys.empty())
        return translate("Shortcuts", "Shift+F10, then the arrow keys");
    std::string text;
    for (const std::string& k : keys)
        text += (text.empty() ? "" : ", ") + k;
    return text;
}

} // namespace weftora
