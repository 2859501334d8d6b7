// "View as" on the real window: the rug and the plan are drawn through the simulation, pixel by
// pixel the colours the simulation gives, while the design, its labels and the palette in the
// state stay exactly as they were; normal vision gives the same picture back. The menu's choices,
// the line that says so, and the exported picture's message.
#include "model/colour_check.h"
#include "model/colour_difference.h"
#include "model/defaults.h"
#include "render/window_view.h"
#include "tests/ui/form1_test_support.h"
#include "tests/ui/window_walker.h"
#include "ui/export_command.h"
#include "ui/vision_view.h"
#include "window/fabric_command.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace weftora {
namespace {

Rgb rgbOf(QRgb p) {
    return {qRed(p), qGreen(p), qBlue(p)};
}

// The colours of the start-up segments.
std::vector<Rgb> segmentColours(const State& s) {
    std::vector<Rgb> colours;
    for (int i = 1; i <= s.design.SegmentCount; ++i)
        colours.push_back(s.palette.colour(s.design.SegmentColors[i].number()));
    return colours;
}

bool isSegmentColour(const std::vector<Rgb>& colours, Rgb c) {
    return std::find(colours.begin(), colours.end(), c) != colours.end();
}

// Within the columns given, every pixel in a segment's colour has become that colour as the
// vision sees it and every other pixel is unchanged; returns how many pixels changed.
int expectSimulated(const QImage& before, const QImage& after, int fromX, int toX,
                    const std::vector<Rgb>& colours, Vision v) {
    int changed = 0, wrong = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = fromX; x < toX; ++x) {
            const Rgb was = rgbOf(before.pixel(x, y)), is = rgbOf(after.pixel(x, y));
            const Rgb want = isSegmentColour(colours, was) ? simulateVision(was, v) : was;
            changed += !(is == was);
            wrong += !(is == want);
        }
    EXPECT_EQ(wrong, 0);
    return changed;
}

TEST(ViewAs, RedrawsTheRugThroughTheSimulationAndLeavesTheDesign) {
    test::Window w;
    Form1& f = w.open();
    const State before = f.state();
    const std::vector<Rgb> colours = segmentColours(before);
    const QImage normal = f.canvas().image().copy();
    const int rugLeft = test::px(5500 / before.layout.ScaleX);

    viewAs(f, Vision::Deutan);
    const QImage deutan = f.canvas().image().copy();
    // The rug: its four colours, as a deuteranope sees them.
    EXPECT_GT(expectSimulated(normal, deutan, rugLeft + 1, normal.width(), colours, Vision::Deutan),
              10000);
    // Segments 2 and 3 (green and red), which the colour check warns of, come close in the rug.
    QPoint green, red;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = rugLeft + 1; x < normal.width(); ++x) {
            const Rgb c = rgbOf(normal.pixel(x, y));
            if (c == colours[1])
                green = {x, y};
            if (c == colours[2])
                red = {x, y};
        }
    ASSERT_FALSE(green.isNull() || red.isNull());
    EXPECT_GT(ciede2000(rgbOf(normal.pixel(green)), rgbOf(normal.pixel(red))), 70);
    EXPECT_LT(ciede2000(rgbOf(deutan.pixel(green)), rgbOf(deutan.pixel(red))), kColourWarning);
    EXPECT_EQ(deutan.pixelColor(0, 0), normal.pixelColor(0, 0)) << "the background stays";

    EXPECT_EQ(f.state().design, before.design);
    EXPECT_EQ(f.state().labels, before.labels);
    EXPECT_EQ(f.state().file.DesignName, before.file.DesignName);
    EXPECT_EQ(f.state().palette.entries, startupPalette().entries);

    // Whoever is told of a redraw (a preview window, the undo history) finds the true palette.
    std::optional<Palette> told;
    QObject::connect(&f, &Form1::designRedrawn, &f, [&] { told = f.state().palette; });
    viewAs(f, Vision::Deutan);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->entries, startupPalette().entries);

    // A command that redraws keeps the view; normal vision brings the same picture back.
    f.menuItem(Control::DiamondItem)->trigger();
    EXPECT_EQ(f.canvas().image(), deutan);
    viewAs(f, Vision::Normal);
    EXPECT_EQ(f.canvas().image(), normal);
    EXPECT_EQ(f.state().design, before.design);
}

TEST(ViewAs, ThePlanStaysThePlan) {
    test::Window w;
    Form1& f = w.open();
    onFabricClicked(f.window());
    const State before = f.state();
    const QImage plan = f.canvas().image().copy();

    viewAs(f, Vision::Tritan);
    EXPECT_TRUE(f.state().view.FabricShown);
    EXPECT_FALSE(f.menuItem(Control::FabricItem)->isEnabled());
    EXPECT_TRUE(f.button(Control::RugWidthButton)->isHidden());
    // Every pixel of a panel in blue, green or yellow has the colour the simulation gives (red
    // is left out: the title is red too and stays so).
    const QImage tritan = f.canvas().image().copy();
    int panels = 0, wrong = 0;
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x) {
            const Rgb was = rgbOf(plan.pixel(x, y));
            if (was == Rgb{255, 0, 0} || !isSegmentColour(segmentColours(before), was))
                continue;
            ++panels;
            wrong += !(rgbOf(tritan.pixel(x, y)) == simulateVision(was, Vision::Tritan));
        }
    EXPECT_GT(panels, 1000);
    EXPECT_EQ(wrong, 0);
    // The whole picture is the plan's own drawing with the simulated palette, edges and all.
    State seen = before;
    seen.palette = simulatePalette(before.palette, Vision::Tritan);
    CanvasSurface expected(plan.width(), plan.height(), kWindowBackground);
    expected.setFontName(f.canvas().fontName());
    expected.setFontSize(f.canvas().fontSize());
    expected.setFontBold(f.canvas().fontBold());
    drawWindowView(seen, expected, WindowView::Plan);
    EXPECT_EQ(expected.image(), tritan);
    EXPECT_EQ(f.state().design, before.design);

    // The plan drawn by the Fabric command itself under the view is the same picture.
    f.menuItem(Control::DiamondItem)->trigger();
    onFabricClicked(f.window());
    EXPECT_EQ(f.canvas().image(), tritan);
    viewAs(f, Vision::Normal);
    EXPECT_EQ(f.canvas().image(), plan);
}

TEST(ViewAs, TheContextMenuOffersTheFourAndTicksTheOneShown) {
    test::Window w;
    Form1& f = w.open();
    QMenu* choices = nullptr;
    for (QAction* a : f.contextCommands())
        if (a && a->text() == "View as")
            choices = a->menu<QMenu*>();
    ASSERT_TRUE(choices);
    QStringList titles;
    for (QAction* a : choices->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"Normal vision", "Protanopia", "Deuteranopia", "Tritanopia"}));
    EXPECT_TRUE(choices->actions()[0]->isChecked());
    choices->actions()[2]->trigger();
    EXPECT_EQ(f.window().seenAs, Vision::Deutan);
    EXPECT_TRUE(choices->actions()[2]->isChecked());
    EXPECT_FALSE(choices->actions()[0]->isChecked());
}

// While a simulated vision is on, a line at the menu bar's right says so, away from every
// designed control; back to normal vision the window is pixel for pixel as it was.
TEST(ViewAs, ALineSaysSoWhileOnAndLeavesTheWindowAsItWas) {
    test::Window w;
    Form1& f = w.open();
    f.show();
    f.resize(1024, 738); // the designed window on its 1024 x 768 screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    const QImage before = f.grab().toImage();
    EXPECT_EQ(seenAsLabel(f), nullptr);
    struct Case {
        Vision vision;
        const char* line;
    };
    for (const Case& c :
         {Case{Vision::Deutan, "Seen as deuteranopia: Ctrl+Alt+0 for normal vision"},
          Case{Vision::Protan, "Seen as protanopia: Ctrl+Alt+0 for normal vision"},
          Case{Vision::Tritan, "Seen as tritanopia: Ctrl+Alt+0 for normal vision"}}) {
        viewAs(f, c.vision);
        QCoreApplication::processEvents();
        QLabel* line = seenAsLabel(f);
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text().toStdString(), c.line);
        std::string clipped;
        EXPECT_FALSE(test::labelClipped(line, clipped)) << clipped;
        const QRect at(line->mapTo(&f, QPoint()), line->size());
        for (QAction* a : f.menuBar()->actions())
            EXPECT_FALSE(at.intersects(f.menuBar()->actionGeometry(a))) << a->text().toStdString();
        for (QWidget* designed : f.clientWidget()->findChildren<QWidget*>())
            if (designed->isVisible()) {
                EXPECT_FALSE(at.intersects(QRect(designed->mapTo(&f, QPoint()), designed->size())))
                    << designed->objectName().toStdString();
            }
    }
    // A window too narrow for the line keeps its first words, clear of the commands.
    f.resize(700, 738);
    QCoreApplication::processEvents();
    QLabel* line = seenAsLabel(f);
    EXPECT_EQ(line->text().toStdString(), "Seen as tritanopia");
    for (QAction* a : f.menuBar()->actions())
        EXPECT_FALSE(QRect(line->pos(), line->size()).intersects(f.menuBar()->actionGeometry(a)));
    f.resize(1024, 738);
    viewAs(f, Vision::Normal);
    QCoreApplication::processEvents();
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(f.grab().toImage(), before);
}

// The picture the real window writes says it is in simulated colours, and only then (the
// printed page's message and colours are the window layer's: tests/window/vision_test.cpp).
TEST(ViewAs, ExportSaysThePictureShowsSimulatedColours) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::Window w;
    Form1& f = w.open();
    viewAs(f, Vision::Deutan);
    w.platform.queueFileAnswer(dir.filePath("rug.png").toStdString(), "PNG picture (*.png)");
    exportWithDialog(f);
    EXPECT_TRUE(f.label(Control::MessageLine)->text().startsWith("The picture was saved as "));
    EXPECT_TRUE(f.label(Control::MessageLine)
                    ->text()
                    .contains("simulated colours, as deuteranopia sees them"))
        << f.label(Control::MessageLine)->text().toStdString();
    viewAs(f, Vision::Normal);
    w.platform.queueFileAnswer(dir.filePath("rug2.png").toStdString(), "PNG picture (*.png)");
    exportWithDialog(f);
    EXPECT_FALSE(f.label(Control::MessageLine)->text().contains("simulated"))
        << f.label(Control::MessageLine)->text().toStdString();
}

} // namespace
} // namespace weftora
