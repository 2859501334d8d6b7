// The pattern menu driven through the real menu bar: the parameter buttons each kind shows, the
// way back from the Fabric plan, and Exit.
#include "tests/ui/form1_test_support.h"
#include "ui/form3.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace weftora {
namespace {

using Names = std::vector<std::string>;

// The expected lists are compared in order, so this order counts. The Shwoosh and ZigZag lists
// below are made from this one by adding a single name.
const Names kDiamondButtons{"Command1", "Command2", "Command3", "Command4",
                            "Command5", "Command8", "Command9"};

// Sends a real mouse click to the centre of the item's place on the bar, so the bar must already
// be laid out in a shown window. An item with no place there has an empty rectangle. ASSERT leaves
// only this helper: the calling test runs on with a failure recorded.
void clickMenu(Form1& f, QAction* item) {
    QMenuBar* bar = f.menuBar();
    const QRect place = bar->actionGeometry(item);
    ASSERT_FALSE(place.isEmpty()) << item->text().toStdString() << " is not on the menu bar";
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
}

// Waits until the window is exposed, because clickMenu needs real geometry on the menu bar. EXPECT
// is used since a fatal assertion cannot return from a constructor.
struct ShownWindow : test::Window {
    ShownWindow() {
        open();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

TEST(PatternMenu, EachKindShowsItsButtons) {
    ShownWindow w;
    Form1& f = *w.form;
    struct Step {
        QAction* item;
        Pattern kind;
        Names shown;
    };
    Names shwoosh = kDiamondButtons, zigzag = kDiamondButtons;
    // Index 5 is the place after Command5, so the list reads Command5, Command7, Command8.
    shwoosh.insert(shwoosh.begin() + 5, "Command7");
    zigzag.push_back("Command11");
    // ZigZag comes twice to cover choosing the kind already in force. The return to Diamond checks
    // that the extra button goes away again.
    const Step steps[] = {{f.menuItem(Control::DiamondItem), kDiamond, kDiamondButtons},
                          {f.menuItem(Control::ShwooshItem), kShwoosh, shwoosh},
                          {f.menuItem(Control::ZigZagItem), kZigZag, zigzag},
                          {f.menuItem(Control::ZigZagItem), kZigZag, zigzag},
                          {f.menuItem(Control::DiamondItem), kDiamond, kDiamondButtons}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item->text().toStdString());
        f.state().derived.RepeatCount = -1; // a redraw puts it back
        f.showMessage("a message");
        clickMenu(f, s.item);
        EXPECT_EQ(f.state().design.PatternKind, s.kind);
        EXPECT_EQ(test::shownParameterButtons(f), s.shown);
        EXPECT_TRUE(f.label(Control::WelcomeLine)->isHidden());
        EXPECT_TRUE(f.label(Control::MessageLine)->isHidden());
        EXPECT_TRUE(f.menuItem(Control::FabricItem)->isEnabled());
        // The count was -1 before the click, so 122 shows that the click itself recalculated the
        // design.
        EXPECT_DOUBLE_EQ(f.state().derived.RepeatCount, 122);
        // Command7 and Command11 share one place and are never shown together.
        EXPECT_TRUE(f.button(Control::ShwooshButton)->isHidden() ||
                    f.button(Control::ReversalsButton)->isHidden());
        EXPECT_EQ(f.button(Control::ShwooshButton)->pos(),
                  f.button(Control::ReversalsButton)->pos());
    }
}

TEST(PatternMenu, BringsBackTheRugViewFromTheFabricPlan) {
    ShownWindow w;
    Form1& f = *w.form;
    // The Fabric plan as its command leaves the window.
    f.state().view.FabricShown = true;
    // The plan's state is set by hand, so this test depends on the pattern command alone and not
    // on the Fabric command.
    f.HideEditButtons();
    f.window().setEnabled(Control::FabricItem, false);
    f.canvas().clear();

    clickMenu(f, f.menuItem(Control::ShwooshItem));
    EXPECT_FALSE(f.state().view.FabricShown);
    EXPECT_TRUE(f.menuItem(Control::FabricItem)->isEnabled());
    // The seven Diamond buttons and Command7.
    EXPECT_EQ(test::shownParameterButtons(f).size(), 8u);
    // The summary is back: the parameter captions stand in black on the canvas.
    const QImage image = f.canvas().image();
    int dark = 0;
    // The canvas was cleared above, so dark pixels here come from the redraw. The area is 107 by
    // 18 pixels, 1926 in all; asking for just over 20 leaves room for differences in font
    // rendering.
    for (int y = 26; y < 44; ++y)
        for (int x = 93; x < 200; ++x)
            if (QColor(image.pixel(x, y)).lightness() < 80)
                ++dark;
    EXPECT_GT(dark, 20);
}

TEST(PatternMenu, ChangesNoParameterAndKeepsAShortenedReversalList) {
    ShownWindow w;
    Form1& f = *w.form;
    DesignRecord& d = f.state().design;
    d.RugLength = Value::whole(30); // about 60 repeats: the point 75 lies beyond the rug
    clickMenu(f, f.menuItem(Control::DiamondItem));
    const int lowered = d.ReversalCount;
    EXPECT_LT(lowered, 5);
    EXPECT_GT(lowered, 0);

    DesignRecord before = d;
    for (QAction* item : {f.menuItem(Control::ShwooshItem), f.menuItem(Control::ZigZagItem)}) {
        clickMenu(f, item);
        // Taking over the new kind lets the comparison below cover the rest of the record: any
        // other changed field fails it.
        before.PatternKind = d.PatternKind;
        EXPECT_EQ(d, before) << item->text().toStdString();
    }
    EXPECT_EQ(d.ReversalCount, lowered);
    // The lowered count is at most 4, so entry 5 is out of use and must have been zeroed.
    EXPECT_EQ(d.ReversalPoints[5], 0.0f);
}

// Runs the event loop until Exit ends it, or fails after a few seconds.
bool exitEndsTheLoop(Form1& f) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    const bool quitOnClose = app->quitOnLastWindowClosed();
    app->setQuitOnLastWindowClosed(false); // only Exit itself may end the loop
    bool timedOut = false;
    // The click is queued before exec() and runs once the loop has started; an exit requested
    // before then would have no effect on it.
    QTimer::singleShot(0, &f, [&f] { clickMenu(f, f.menuItem(Control::ExitItem)); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    const int code = QCoreApplication::exec();
    // The application object is shared by the tests of this process, so the setting is put back.
    app->setQuitOnLastWindowClosed(quitOnClose);
    return !timedOut && code == 0;
}

TEST(PatternMenu, ExitEndsTheProgramAtOnce) {
    ShownWindow w;
    EXPECT_TRUE(exitEndsTheLoop(*w.form));
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_TRUE(w.platform.inputBoxCalls().empty()) << "nothing is asked";
}

TEST(PatternMenu, ExitEndsTheProgramWhileAnEditorAndThePickerAreOpen) {
    ShownWindow w;
    Form1& f = *w.form;
    for (Control c : {Control::SizeFrame, Control::SizePrompt, Control::SizeBox,
                      Control::SizesOkButton, Control::SizesCancelButton})
        f.window().show(c);
    // The size box holds the focus when Exit is clicked, as it would in the middle of an edit.
    f.textBox(Control::SizeBox)->setFocus();
    f.openPicker();

    EXPECT_TRUE(exitEndsTheLoop(f));
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.picker()->isVisible());
}

} // namespace
} // namespace weftora
