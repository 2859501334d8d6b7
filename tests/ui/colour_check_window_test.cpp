// The colour check window from the context menu: the window layer's content in its lists with a
// swatch for each colour, followed while shown and checked afresh when brought back. What the
// content holds is tested on the window layer (tests/window/colour_check_test.cpp).
#include "tests/ui/form1_test_support.h"
#include "ui/colour_check_window.h"
#include "window/colour_check.h"

#include <QAction>
#include <QListWidget>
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
    auto* segments = window->findChild<QListWidget*>("segments");
    auto* suggestions = window->findChild<QListWidget*>("suggestions");
    ASSERT_TRUE(segments && suggestions);
    const auto text = [](const QListWidget* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines.join('\n');
    };
    // The lists show the window layer's content, each colour with its swatch.
    State& s = f.state();
    const ColourCheckContent content = colourCheckContent(s);
    EXPECT_EQ(pairs->toPlainText(), joined(content.pairLines));
    const auto entries = [](const std::vector<ColourCheckEntry>& e) {
        QStringList lines;
        for (const ColourCheckEntry& entry : e)
            lines << QString::fromStdString(entry.text);
        return lines.join('\n');
    };
    EXPECT_EQ(text(segments), entries(content.segments));
    EXPECT_EQ(text(suggestions), entries(content.suggestions));
    const QImage swatch = segments->item(2)->icon().pixmap(segments->iconSize()).toImage();
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(255, 0, 0));
    ASSERT_TRUE(content.suggestions[0].swatch);
    const Rgb offered = *content.suggestions[0].swatch;
    const QImage offer = suggestions->item(0)->icon().pixmap(suggestions->iconSize()).toImage();
    EXPECT_EQ(offer.pixelColor(offer.width() / 2, offer.height() / 2),
              QColor(offered.r, offered.g, offered.b));

    // Red made dark red, as the weaver edits it: the check follows, apart for every eye now.
    s.design.SegmentColors[3] = Value::whole(90);
    f.RedrawDesign();
    EXPECT_FALSE(pairs->toPlainText().contains("WARNING"));
    EXPECT_TRUE(text(segments).contains("Segment 3: Colour 90: dark red"));
    EXPECT_EQ(text(suggestions), "No pair is too alike.");

    // Closed, it is checked afresh when the command brings the same window back.
    window->close();
    s.design.SegmentColors[3] = Value::whole(6);
    f.RedrawDesign();
    EXPECT_FALSE(pairs->toPlainText().contains("WARNING"));
    showColourCheck(f);
    EXPECT_EQ(f.findChildren<QWidget*>("colourCheckWindow").size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(pairs->toPlainText().contains("WARNING"));
}

} // namespace
} // namespace weftora
