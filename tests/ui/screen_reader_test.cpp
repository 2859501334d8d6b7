// What a screen reader is told and what the keyboard reaches beyond the designed captions: the
// design in words, the messages and steps raised as notifications, the chart's cells and the
// explorer's rugs as items the arrows move among, the drift slider in percent, F10, the context
// menu's letters and the focus frame of the designed buttons.
#include "model/colour_names.h"
#include "render/pick_card.h"
#include "tests/ui/form1_test_support.h"
#include "tests/ui/tool_windows_support.h"
#include "ui/announce.h"
#include "ui/drift_preview.h"
#include "ui/file_commands.h"
#include "ui/item_grid.h"
#include "ui/weaving_guide.h"
#include "window/fabric_command.h"
#include "window/list_editors.h"
#include "window/pattern_menu.h"
#include "window/prompts.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace weftora {
namespace {

QAccessibleInterface* reader(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

const char* const kStartupSummary =
    "Diamond rug. Width 30 inches. Length 60 inches. 4 picks per inch. Ratio of first repeat to "
    "width 1.97. Segment sizes 25, 35, 25, 15 percent; colours 46 blue, 39 lime green, 6 red, 9 "
    "yellow. Width of unwoven weft 1. 122 repeats.";

TEST(ScreenReader, TheDesignAreaSaysTheViewAndAnnouncesAChangeOfView) {
    test::Window w;
    Form1& f = w.open();
    QAccessibleInterface* design = reader(f.scrollArea());
    EXPECT_EQ(design->role(), QAccessible::Graphic);
    EXPECT_EQ(design->text(QAccessible::Name), "Design");
    EXPECT_EQ(design->text(QAccessible::Description), kStartupSummary);
    // The window's opening is the reader's to speak.
    EXPECT_TRUE(lastAnnouncement(&f).isEmpty());

    onFabricClicked(f.window());
    const QString plan = design->text(QAccessible::Description);
    EXPECT_TRUE(plan.startsWith("Fabric plan of the Diamond rug. ")) << plan.toStdString();
    EXPECT_EQ(lastAnnouncement(&f), plan);

    onShwooshClicked(f.window());
    const QString shwoosh = lastAnnouncement(&f);
    EXPECT_TRUE(shwoosh.startsWith("Shwoosh rug. Width 30 inches.")) << shwoosh.toStdString();

    // A new width changes the words but is no change of view: nothing new is spoken.
    w.platform.queueAnswer("31");
    onRugWidthClicked(f.window());
    EXPECT_TRUE(design->text(QAccessible::Description).contains("Width 31 inches."));
    EXPECT_EQ(lastAnnouncement(&f), shwoosh);
}

TEST(ScreenReader, EveryMessageIsSpokenEachTimeItIsShown) {
    test::Window w;
    Form1& f = w.open();
    EXPECT_EQ(reader(f.label(Control::MessageLine))->role(), QAccessible::Notification);
    const QString refusal = "Non-numeric characters not allowed (but decimals are OK)";
    // The same refusal twice: heard twice, though the line's text does not change.
    for (int i = 0; i < 2; ++i) {
        w.platform.queueAnswer("abc");
        w.platform.queueAnswer("");
        onRugWidthClicked(f.window());
    }
    EXPECT_EQ(alertsRaised(f.label(Control::MessageLine)), 2);
    EXPECT_EQ(reader(f.label(Control::MessageLine))->text(QAccessible::Name), refusal);
}

TEST(ScreenReader, ChartCellsAreATableOfDistinctNamesTheArrowsMoveThrough) {
    test::Window w;
    Form1& f = w.open();
    f.show();
    onColoursClicked(f.window());
    QAccessibleInterface* chart = reader(f.chartWidget());
    ASSERT_EQ(chart->role(), QAccessible::Table);
    ASSERT_EQ(chart->childCount(), 90);
    std::set<QString> names;
    for (int i = 0; i < 90; ++i) {
        EXPECT_EQ(chart->child(i)->role(), QAccessible::Cell);
        names.insert(chart->child(i)->text(QAccessible::Name));
    }
    EXPECT_EQ(names.size(), 90u);
    EXPECT_EQ(chart->child(17)->text(QAccessible::Name).section(',', 0, 0), "18 yellow 2");
    const Rgb c46 = f.state().palette.entries[46];
    EXPECT_TRUE(chart->child(45)
                    ->text(QAccessible::Name)
                    .endsWith(QStringLiteral(", RGB %1, %2, %3").arg(c46.r).arg(c46.g).arg(c46.b)));

    f.activateWindow();
    f.chartWidget()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.chartWidget()->hasFocus(); }, 2000));
    struct Move {
        Qt::Key key;
        int cell;
    };
    // Right, down a row of nine, left at the first column stays, End, Home.
    for (const Move& m : {Move{Qt::Key_Right, 1}, Move{Qt::Key_Down, 10}, Move{Qt::Key_Up, 1},
                          Move{Qt::Key_Left, 0}, Move{Qt::Key_Left, 0}, Move{Qt::Key_End, 89},
                          Move{Qt::Key_Down, 89}, Move{Qt::Key_Home, 0}}) {
        QTest::keyClick(f.chartWidget(), m.key);
        EXPECT_EQ(currentItem(f.chartWidget()), m.cell) << m.key;
    }
    QTest::keyClick(f.chartWidget(), Qt::Key_Right);
    // The reader finds the focus on that cell, and on no other.
    EXPECT_EQ(chart->focusChild(), chart->child(1));
    EXPECT_TRUE(chart->child(1)->state().focused);
    EXPECT_FALSE(chart->child(0)->state().focused);
}

// The focus frame stands over the focused cell only while the chart has the focus: the chart's
// own pixels never change.
TEST(ScreenReader, TheChartShowsAFocusFrameOnlyWithTheFocus) {
    test::Window w;
    Form1& f = w.open();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    onColoursClicked(f.window());
    const QImage before = f.chartWidget()->grab().toImage();
    f.activateWindow();
    f.chartWidget()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.chartWidget()->hasFocus(); }, 2000));
    QTest::keyClick(f.chartWidget(), Qt::Key_Right);
    const QImage focused = f.chartWidget()->grab().toImage();
    // Only pixels of the second cell change, and some do.
    ASSERT_EQ(focused.size(), before.size());
    const QRect cell = QRect(QPoint(test::px(400 / f.state().layout.ScaleX) - 2, -2),
                             QPoint(test::px(800 / f.state().layout.ScaleX) + 2,
                                    test::px(400 / f.state().layout.ScaleY) + 2));
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (focused.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(cell.contains(x, y)) << x << "," << y;
            }
    EXPECT_GT(changed, 20);
    f.button(Control::ColoursButton)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.chartWidget()->hasFocus(); }, 2000));
    EXPECT_EQ(f.chartWidget()->grab().toImage(), before);
}

TEST(ScreenReader, ExplorerRugsAreItemsThatEnterAdopts) {
    test::Window w;
    Form1& f = w.open();
    RatioExplorer& e = showRatioExplorer(f);
    QAccessibleInterface* row = reader(e.row());
    ASSERT_EQ(row->role(), QAccessible::List);
    ASSERT_EQ(row->childCount(), static_cast<int>(e.rugs().size()));
    ASSERT_GE(e.rugs().size(), 3u);
    const ExplorerRug second = e.rugs()[1];
    EXPECT_EQ(row->child(1)->text(QAccessible::Name).toStdString(),
              "Ratio " + second.ratioText + ", " + second.repeatsText);
    // The keyboard starts on the design's rug; Right goes to the next ratio.
    const ExplorerRug next = e.rugs()[static_cast<std::size_t>(e.current()) + 1];
    e.row()->setFocus();
    QTest::keyClick(e.row(), Qt::Key_Right);
    QTest::keyClick(e.row(), Qt::Key_Return);
    EXPECT_EQ(f.state().design.RepeatRatio.plain(), next.ratioText);
    EXPECT_EQ(lastAnnouncement(&e).toStdString(), "Ratio " + next.ratioText + " taken.");
}

TEST(ScreenReader, TheDriftSliderIsLabelledAndInPercent) {
    test::Window w;
    Form1& f = w.open();
    DriftPreview& d = showDriftPreview(f);
    QAccessibleInterface* slider = reader(d.slider());
    EXPECT_EQ(slider->text(QAccessible::Name), "Strip off by");
    ASSERT_TRUE(slider->valueInterface());
    EXPECT_DOUBLE_EQ(slider->valueInterface()->currentValue().toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(slider->valueInterface()->maximumValue().toDouble(), 10.0);
    EXPECT_EQ(slider->text(QAccessible::Value), "2 percent");
    // A reader sets percent, too.
    slider->valueInterface()->setCurrentValue(3.5);
    EXPECT_DOUBLE_EQ(d.percent(), 3.5);
    EXPECT_FALSE(reader(d.spinBox())->text(QAccessible::Name).isEmpty());
}

TEST(ScreenReader, AStepOfTheGuideSaysThePickAndItsFirstChange) {
    QTemporaryDir state;
    test::Window w;
    w.platform.setStateFolder(state.path().toStdString());
    Form1& f = w.open();
    WeavingGuide& g = showWeavingGuide(f);
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_EQ(lastAnnouncement(&g).toStdString(),
              "Pick 2 of 240, from the right selvedge, colour 39 at 0.00 in.");
    // The boxes and Adopt are Tab stops; each field is named by its label.
    for (QWidget* c : std::initializer_list<QWidget*>{g.unitsField(), g.correctionKind(),
                                                      g.adoptButton(), g.goToField()})
        EXPECT_TRUE(c->focusPolicy() & Qt::TabFocus) << c->objectName().toStdString();
    EXPECT_EQ(reader(g.goToField())->text(QAccessible::Name), "Go to pick");
    EXPECT_EQ(reader(g.changeField())->text(QAccessible::Name), "Change");

    // Adopting a correction says what it did.
    g.setPick(9);
    const PickCard card = pickCard(f.state(), 9);
    ASSERT_TRUE(g.measure(1, 1.018 * (8 * 30 + card.changes[1].at) - 8 * 30));
    g.correctionKind()->setCurrentIndex(1);
    ASSERT_TRUE(g.adoptCorrection());
    EXPECT_EQ(lastAnnouncement(&g), "The ratio is now 1.94. Ctrl+Z undoes it.");
}

// A save changes nothing the eye needs; a reader is told where the design went. An export's and
// a print's outcome stand on the message line, which is spoken.
TEST(ScreenReader, ASaveSaysWhereTheDesignWent) {
    QTemporaryDir folder, state;
    test::Window w;
    const std::string dir = folder.path().toStdString();
    w.platform.setCurrentFolder(dir);
    w.platform.setStateFolder(state.path().toStdString());
    Form1& f = w.open();
    w.platform.queueAnswer(dir + "/rug1");
    onMenu13Click(f);
    EXPECT_EQ(lastAnnouncement(&f).toStdString(), "The design was saved as " + dir + "/rug1.dmd.");
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("rug1.dmd")));
}

// Each tool window is a dialog to a reader, named by its title.
TEST(ScreenReader, ToolWindowsAreDialogsNamedByTheirTitles) {
    for (const test::ToolWindowCase& c : test::toolWindowCases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir state;
        test::Window w;
        w.platform.setStateFolder(state.path().toStdString());
        Form1& f = w.open();
        QWidget* window = c.open(f);
        ASSERT_TRUE(window);
        EXPECT_EQ(reader(window)->role(), QAccessible::Dialog);
        EXPECT_EQ(reader(window)->text(QAccessible::Name), window->windowTitle());
    }
}

TEST(Keyboard, F10OpensTheMenuBar) {
    test::Window w;
    Form1& f = w.open();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.button(Control::RugLengthButton)->setFocus();
    QTest::keyClick(f.button(Control::RugLengthButton), Qt::Key_F10);
    EXPECT_EQ(f.menuBar()->activeAction(), f.menuItem(Control::ExitItem));
    QTest::keyClick(f.menuBar(), Qt::Key_Escape);
}

// Letters while the menu is open, each its own; the commands' texts again once it closes.
TEST(Keyboard, TheContextMenuHasAnAccessLetterForEachCommand) {
    test::Window w;
    Form1& f = w.open();
    std::unique_ptr<QMenu> menu = f.makeContextMenu();
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    std::set<QChar> letters;
    int commands = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        ++commands;
        const QString t = a->text();
        const int amp = static_cast<int>(t.indexOf('&'));
        ASSERT_GE(amp, 0) << t.toStdString();
        letters.insert(t[amp + 1].toLower());
    }
    EXPECT_EQ(static_cast<int>(letters.size()), commands);
    menu->hide();
    for (QAction* a : menu->actions())
        EXPECT_FALSE(a->text().contains('&')) << a->text().toStdString();
}

// A dashed frame on a designed button with the focus; its face, and every button without the
// focus, stay as designed.
TEST(Keyboard, DesignedButtonsShowAFrameOnlyWithTheFocus) {
    test::Window w;
    Form1& f = w.open();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.button(Control::RugLengthButton)->setFocus();
    const QImage plain = f.button(Control::RugWidthButton)->grab().toImage();
    f.button(Control::RugWidthButton)->setFocus();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return f.button(Control::RugWidthButton)->hasFocus(); }, 2000));
    const QImage framed = f.button(Control::RugWidthButton)->grab().toImage();
    EXPECT_NE(framed.pixel(0, framed.height() / 2), plain.pixel(0, plain.height() / 2));
    EXPECT_EQ(framed.pixel(framed.width() / 2, framed.height() / 2),
              plain.pixel(plain.width() / 2, plain.height() / 2));
    f.button(Control::RugLengthButton)->setFocus();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !f.button(Control::RugWidthButton)->hasFocus(); }, 2000));
    EXPECT_EQ(f.button(Control::RugWidthButton)->grab().toImage(), plain);
}

} // namespace
} // namespace weftora
