// The colour check window from the context menu: the lines the command line prints for the
// design on show, each segment's colour by name, and a fresh check after the design changed.
#include "model/colour_check.h"
#include "model/colour_suggestion.h"
#include "tests/ui/form1_test_support.h"
#include "ui/colour_check_window.h"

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
    State& s = f.state();
    EXPECT_EQ(pairs->toPlainText(), joined(colourCheckLines(checkColours(s.design, s.palette))));
    EXPECT_TRUE(pairs->toPlainText().contains("WARNING below 10: deutan"));
    EXPECT_EQ(text(segments), "Segment 1: Colour 46: blue, RGB 50, 50, 205\n"
                              "Segment 2: Colour 39: lime green, RGB 50, 205, 50\n"
                              "Segment 3: Colour 6: red, RGB 255, 0, 0\n"
                              "Segment 4: Colour 9: yellow, RGB 255, 255, 0");
    // Each colour's swatch is that colour.
    const QImage swatch = segments->item(2)->icon().pixmap(segments->iconSize()).toImage();
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(255, 0, 0));
    // The pair too alike is offered the nearest colour every eye tells apart from its neighbour.
    const std::vector<NeighbourPair> checked = checkColours(s.design, s.palette);
    const NeighbourPair warned = *std::find_if(checked.begin(), checked.end(),
                                               [](const NeighbourPair& p) { return p.warn; });
    const auto offer = nearestDistinctColour(s.palette, static_cast<int>(warned.firstColour),
                                             static_cast<int>(warned.secondColour), 10);
    ASSERT_TRUE(offer);
    ASSERT_EQ(suggestions->count(), 1);
    EXPECT_TRUE(
        suggestions->item(0)->text().startsWith(QStringLiteral("Segments %1-%2: colour %3 (")
                                                    .arg(warned.first)
                                                    .arg(warned.second)
                                                    .arg(offer->colour)))
        << suggestions->item(0)->text().toStdString();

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
