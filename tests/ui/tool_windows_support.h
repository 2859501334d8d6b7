// Every window beside the designed one, by name, opened as its command opens it: for the tests
// of their shared frame and for the walker that looks at each in every size and theme.
#pragma once

#include "ui/colour_check_window.h"
#include "ui/cutting_list_window.h"
#include "ui/drift_preview.h"
#include "ui/form1.h"
#include "ui/keyboard_shortcuts.h"
#include "ui/weaving_guide.h"

#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace weftora::test {

struct ToolWindowCase {
    std::string name;
    std::function<QWidget*(Form1&)> open;
};

inline void PrintTo(const ToolWindowCase& c, std::ostream* os) {
    *os << c.name;
}

inline QWidget* namedChild(Form1& f, const char* name) {
    return f.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

inline std::vector<ToolWindowCase> toolWindowCases() {
    return {
        {"DriftPreview", [](Form1& f) -> QWidget* { return &showDriftPreview(f); }},
        {"RatioExplorer", [](Form1& f) -> QWidget* { return &showRatioExplorer(f); }},
        {"WeavingGuide", [](Form1& f) -> QWidget* { return &showWeavingGuide(f); }},
        {"CuttingList", [](Form1& f) -> QWidget* { return &showCuttingList(f); }},
        {"ColourCheck",
         [](Form1& f) {
             showColourCheck(f);
             return namedChild(f, "colourCheckWindow");
         }},
        {"KeyboardShortcuts",
         [](Form1& f) {
             showKeyboardShortcuts(f);
             return namedChild(f, "keyboardShortcutsWindow");
         }},
    };
}

} // namespace weftora::test
