// What a screen reader hears and what a tooltip shows: every control of the main window, its
// editors, the file picker and the new windows has a name and a description; the parameter
// buttons say what they change without a caption; a chart cell's tooltip names the colour the
// chart draws there.
#include "model/colour_names.h"
#include "tests/ui/form1_test_support.h"
#include "ui/accessibility.h"
#include "ui/colour_check_window.h"
#include "ui/cutting_list_window.h"
#include "ui/file_commands.h"
#include "ui/form3.h"
#include "ui/keyboard_shortcuts.h"
#include "window/list_editors.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <set>

namespace weftora {
namespace {

QString heard(QObject* o, QAccessible::Text what) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(what).trimmed() : QString();
}

// Qt's own inner parts of a list, a text box or a table (viewport, scroll-bar frames, headers):
// the control they belong to carries the name.
bool qtInnerPart(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        // A scroll area's viewport is Qt's, what it shows is the program's.
        const bool viewport = p != w && p->objectName() == "qt_scrollarea_viewport";
        if ((p->objectName().startsWith("qt_") && !viewport) || p->inherits("QHeaderView") ||
            p->inherits("QTableCornerButton") || p->inherits("QScrollBar"))
            return true;
    }
    return false;
}

// The few that are meant to stay silent, and why.
const std::set<QString> kSilent = {
    "Image1", // the designed image holds no picture and no command uses it
};

void expectAllNamed(QWidget* root, std::set<QString>& seen) {
    std::vector<QWidget*> all{root};
    for (QWidget* w : root->findChildren<QWidget*>())
        all.push_back(w);
    for (QWidget* w : all) {
        if (qtInnerPart(w) || kSilent.count(w->objectName()))
            continue;
        const std::string id = std::string(w->metaObject()->className()) + " " +
                               w->objectName().toStdString() + " in " +
                               root->objectName().toStdString();
        SCOPED_TRACE(id);
        EXPECT_FALSE(heard(w, QAccessible::Name).isEmpty());
        EXPECT_FALSE(heard(w, QAccessible::Description).isEmpty());
        seen.insert(w->objectName());
    }
}

TEST(Accessibility, EveryControlHasANameAndADescription) {
    test::Window w;
    Form1& f = w.open();
    // The message line speaks only when it holds a message: its name is the message.
    EXPECT_TRUE(heard(f.label(Control::MessageLine), QAccessible::Name).isEmpty());
    f.showMessage("Too many or too few color numbers");
    EXPECT_EQ(heard(f.label(Control::MessageLine), QAccessible::Name),
              "Too many or too few color numbers");

    // The editors, the picker and the new windows, as their commands open them.
    onColoursClicked(f.window());
    onSizesClicked(f.window());
    onMenu12Click(f);
    showColourCheck(f);
    showKeyboardShortcuts(f);
    showCuttingList(f);

    std::set<QString> seen;
    expectAllNamed(&f, seen);
    // The walk reached every designed control and the new windows' (a walk that found nothing
    // would pass).
    for (const char* name : {"Command1",
                             "Command4",
                             "Command7",
                             "Command11",
                             "Command12",
                             "Command6",
                             "Command14",
                             "ColorText",
                             "SizeText",
                             "RevText",
                             "Label1",
                             "Label2",
                             "Label3",
                             "Label8",
                             "Picture1",
                             "client",
                             "Form3",
                             "Drive1",
                             "Dir1",
                             "File1",
                             "colourCheckWindow",
                             "pairs",
                             "keyboardShortcutsWindow",
                             "shortcuts",
                             "viewAsMenu",
                             "recentMenu",
                             "cuttingList",
                             "fabricWidth"})
        EXPECT_TRUE(seen.count(name)) << name;
    EXPECT_TRUE(heard(f.label(Control::Image), QAccessible::Name).isEmpty());

    // The picker's drive list is named by its drive and labelled "Drive".
    QAccessibleInterface* drive = QAccessible::queryAccessibleInterface(f.picker()->driveList());
    bool labelled = false;
    for (const auto& [other, relation] : drive->relations(QAccessible::Label))
        labelled = labelled || other->text(QAccessible::Name) == "Drive";
    EXPECT_TRUE(labelled);
}

// A reader who cannot see the chart hears every cell by name, and the colours typed so far.
TEST(Accessibility, TheColourEditorNamesTheColours) {
    test::Window w;
    Form1& f = w.open();
    onColoursClicked(f.window());
    const QString chart = heard(f.chartWidget(), QAccessible::Description);
    EXPECT_TRUE(chart.contains("1 black, 2 gray,")) << chart.toStdString();
    EXPECT_TRUE(chart.contains("39 lime green, 40 yellow green")) << chart.toStdString();
    EXPECT_TRUE(chart.endsWith("90 dark red.")) << chart.toStdString();
    // Two cells of one nearest name are told apart.
    EXPECT_TRUE(chart.contains("9 yellow, ") && chart.contains("18 yellow 2, "))
        << chart.toStdString();

    f.textBox(Control::ColourBox)->setText("46 39 6 90");
    const QString typed = heard(f.textBox(Control::ColourBox), QAccessible::Description);
    EXPECT_TRUE(typed.endsWith("Typed: Colour 46: blue, RGB 50, 50, 205; Colour 39: lime green, "
                               "RGB 50, 205, 50; Colour 6: red, RGB 255, 0, 0; Colour 90: dark "
                               "red, RGB 139, 0, 0."))
        << typed.toStdString();
    // Letters are no colour numbers: nothing is named.
    f.textBox(Control::ColourBox)->setText("a");
    EXPECT_FALSE(heard(f.textBox(Control::ColourBox), QAccessible::Description).contains("Typed"));
}

// A screen reader hears the menu bar's items by their captions with their shortcuts.
TEST(Accessibility, MenuBarItemsAreHeardWithTheirKeys) {
    test::Window w;
    Form1& f = w.open();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.menuBar());
    ASSERT_EQ(bar->childCount(), 8);
    const char* keys[] = {"Ctrl+Q", "Ctrl+1", "Ctrl+2", "Ctrl+3",
                          "F6",     "Ctrl+G", "Ctrl+S", "Ctrl+P"};
    for (int i = 0; i < 8; ++i) {
        QAccessibleInterface* item = bar->child(i);
        SCOPED_TRACE(item->text(QAccessible::Name).toStdString());
        EXPECT_FALSE(item->text(QAccessible::Name).trimmed().isEmpty());
        EXPECT_EQ(QKeySequence(item->text(QAccessible::Accelerator)),
                  QKeySequence(QString::fromLatin1(keys[i])));
    }
}

TEST(Accessibility, ParameterButtonsSayWhatTheyChangeAndKeepNoCaption) {
    test::Window w;
    Form1& f = w.open();
    const std::pair<QPushButton*, const char*> want[] = {
        {f.button(Control::RugWidthButton), "Change the rug width"},
        {f.button(Control::RugLengthButton), "Change the rug length"},
        {f.button(Control::PicksPerInchButton), "Change the picks per inch"},
        {f.button(Control::UnwovenWidthButton), "Change the width of the unwoven weft"},
        {f.button(Control::RepeatRatioButton),
         "Change the ratio of the repeat length to the rug width"},
        {f.button(Control::ShwooshButton), "Change the Shwoosh increment"},
        {f.button(Control::SizesButton), "Edit the segment sizes"},
        {f.button(Control::ColoursButton), "Edit the segment colour numbers"},
        {f.button(Control::ReversalsButton), "Edit the ZigZag reversal points"},
    };
    std::set<QString> names;
    for (const auto& [button, tip] : want) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->toolTip(), tip);
        EXPECT_EQ(button->text(), " ");
        names.insert(heard(button, QAccessible::Name));
    }
    EXPECT_EQ(names.size(), 9u) << "nine buttons, nine different names";
}

// The tooltip where the pointer rests, as Qt asks for it.
QString tooltipAt(Form1& f, QPoint at) {
    // A tooltip goes a moment after it is hidden.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent help(QEvent::ToolTip, at, f.chartWidget()->mapToGlobal(at));
    QApplication::sendEvent(f.chartWidget(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// At the centre of cells of the chart the colour editor drew, on a 4:3 screen and a smaller one:
// the tooltip names the colour whose pixels are there.
TEST(Accessibility, ChartCellTooltipsNameTheColourDrawnThere) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
        SCOPED_TRACE(width);
        test::Window w(width, height);
        Form1& f = w.open();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        onColoursClicked(f.window());
        const Layout& l = f.state().layout;
        const QImage chart = f.picture().image();
        for (int n : {1, 6, 39, 46, 80, 90}) {
            SCOPED_TRACE(n);
            const int row = (n - 1) / 9, column = (n - 1) % 9;
            // A quarter into the cell, clear of its number.
            const QPoint at(test::px((400 * column + 100) / l.ScaleX),
                            test::px((400 * row + 300) / l.ScaleY));
            const QColor drawn = chart.pixelColor(at);
            const Rgb rgb{drawn.red(), drawn.green(), drawn.blue()};
            EXPECT_EQ(rgb, f.state().palette.entries[n]);
            EXPECT_EQ(tooltipAt(f, at).toStdString(), describePaletteColour(n, rgb));
        }
        // Below the last row the picture box holds no cell.
        EXPECT_TRUE(tooltipAt(f, QPoint(10, test::px(4100 / l.ScaleY))).isEmpty());
        EXPECT_TRUE(chartCellTooltip(f.state(), -1, 5).isEmpty());
    }
    QToolTip::hideText();
}

} // namespace
} // namespace weftora
