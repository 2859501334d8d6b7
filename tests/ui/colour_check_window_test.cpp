// The colour check window from the context menu: the lines the command line prints for the
// design on show, each segment's colour by name, and a fresh check after the design changed.
#include "model/colour_check.h"
#include "tests/ui/form1_test_support.h"
#include "ui/accessibility.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace weftora {
namespace {

QString joined(const std::vector<std::string>& lines) {
    QStringList l;
    for (const std::string& s : lines)
        l << QString::fromStdString(s);
    return l.join('\n');
}

TEST(ColourCheckWindow, ShowsTheCheckOfTheDesignOnShow) {
    test::Window w;
    Form1& f = w.open();
    const std::unique_ptr<QMenu> menu = f.makeContextMenu();
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == "Colour check...")
            entry = a;
    ASSERT_TRUE(entry);
    entry->trigger();

    auto* window = f.findChild<QWidget*>("colourCheckWindow");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    auto* pairs = window->findChild<QPlainTextEdit*>("pairs");
    auto* segments = window->findChild<QPlainTextEdit*>("segments");
    State& s = f.state();
    EXPECT_EQ(pairs->toPlainText(), joined(colourCheckLines(checkColours(s.design, s.palette))));
    EXPECT_TRUE(pairs->toPlainText().contains("WARNING below 10: deutan"));
    EXPECT_EQ(segments->toPlainText(), "Segment 1: Colour 46: blue, RGB 50, 50, 205\n"
                                       "Segment 2: Colour 39: lime green, RGB 50, 205, 50\n"
                                       "Segment 3: Colour 6: red, RGB 255, 0, 0\n"
                                       "Segment 4: Colour 9: yellow, RGB 255, 255, 0");

    // Red made dark red: green and it are apart for every eye now.
    s.design.SegmentColors[3] = Value::whole(90);
    window->findChild<QPushButton*>("checkAgain")->click();
    EXPECT_FALSE(pairs->toPlainText().contains("WARNING"));
    EXPECT_TRUE(segments->toPlainText().contains("Segment 3: Colour 90: dark red"));

    // The command again brings the same window back, checked afresh.
    window->close();
    s.design.SegmentColors[3] = Value::whole(6);
    showColourCheck(f);
    EXPECT_EQ(f.findChildren<QWidget*>("colourCheckWindow").size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(pairs->toPlainText().contains("WARNING"));
}

} // namespace
} // namespace weftora
