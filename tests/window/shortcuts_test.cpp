// The list of keyboard shortcuts as the window layer makes it from the menus a view reads.
#include "window/shortcuts.h"

#include <gtest/gtest.h>

namespace weftora {
namespace {

MenuCommand command(std::string caption, std::vector<std::string> keys = {}) {
    MenuCommand c;
    c.caption = std::move(caption);
    c.keys = std::move(keys);
    return c;
}

MenuCommand separator() {
    MenuCommand c;
    c.separator = true;
    return c;
}

TEST(Shortcuts, CaptionsAsTheListShowsThem) {
    const struct {
        const char* caption;
        const char* plain;
    } cases[] = {
        {"  Diamond   ", "Diamond"},
        {"Save &as", "Save as"},
        {"Fish && chips", "Fish & chips"},
        {"&&&x", "&x"},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(plainCaption(c.caption), c.plain);
    }
}

TEST(Shortcuts, TheMenuBarThenTheContextMenuKeyThenItsCommands) {
    MenuCommand undo = command("Undo Open sunset", {"Ctrl+Z"});
    undo.keptName = "&Undo";
    MenuCommand viewAs = command("View as");
    viewAs.choices = {command("Normal vision", {"Ctrl+Alt+0"}), separator(),
                      command("&Tritanopia", {"Ctrl+Alt+3"})};
    MenuCommand recent = command("Recent designs");
    recent.choices = {command("sunset.dmd"), command("dawn.dmd")};
    const std::vector<ShortcutRow> rows = shortcutRows(
        {command("  Exit   ", {"Ctrl+Q"}), command("Fabric", {"F6"})}, "Shift+F10",
        {undo, separator(), viewAs, recent, command("Redo", {"Ctrl+Y", "Ctrl+Shift+Z"})});
    const std::vector<std::pair<std::string, std::vector<std::string>>> want = {
        {"Exit", {"Ctrl+Q"}},
        {"Fabric", {"F6"}},
        {"Context menu", {"Shift+F10"}},
        // The name it had at start, not the step it would undo now.
        {"Undo", {"Ctrl+Z"}},
        // A submenu whose entries have keys lists each of them, separators left out.
        {"View as: Normal vision", {"Ctrl+Alt+0"}},
        {"View as: Tritanopia", {"Ctrl+Alt+3"}},
        // One of passing entries without keys is one command.
        {"Recent designs", {}},
        {"Redo", {"Ctrl+Y", "Ctrl+Shift+Z"}},
    };
    ASSERT_EQ(rows.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].first);
        EXPECT_EQ(rows[i].command, want[i].first);
        EXPECT_EQ(rows[i].keys, want[i].second);
    }
}

TEST(Shortcuts, KeysAsTheListSaysThem) {
    EXPECT_EQ(keysText({"F7"}), "F7");
    EXPECT_EQ(keysText({"Ctrl+Y", "Ctrl+Shift+Z"}), "Ctrl+Y, Ctrl+Shift+Z");
    EXPECT_EQ(keysText({}), "Shift+F10, then the arrow keys");
}

} // namespace
} // namespace weftora
