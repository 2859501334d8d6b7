// The main window's widgets: each showing its control, the colours, fonts and frames, the menu
// bar, Enter reaching the default button and the focus chain.
#include "tests/ui/form1_test_support.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace weftora {
namespace {

// Buttons, labels and text boxes have no common base with a text(), so each type is tried in turn;
// qobject_cast gives null for a widget of another type. For anything else the result is an empty
// string, so callers leave out controls that have no caption.
QString captionOf(QWidget* w) {
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* t = qobject_cast<QLineEdit*>(w))
        return t->text();
    return {};
}

// The captions and places themselves are the window layer's (tests/window/controls_test.cpp).
TEST(Controls, EachWidgetShowsItsControlOverTheCanvas) {
    // Two screen scales for the same design area: 15360 by 11520 twips make 1024 by 768 pixels at
    // 15 twips a pixel and 1280 by 960 at 12. Geometry that ignored the scale would fail in one of
    // the rounds.
    for (double twips : {15.0, 12.0}) {
        SCOPED_TRACE(twips);
        test::Window w(static_cast<int>(15360 / twips), static_cast<int>(11520 / twips), twips);
        Form1& f = w.open();
        for (const ControlDesign& d : controlDesigns()) {
            // Menu items are QActions, not widgets, so the search by name below would not find
            // them.
            if (d.kind == ControlKind::MenuItem)
                continue;
            SCOPED_TRACE(d.objectName);
            auto* widget = f.findChild<QWidget*>(d.objectName);
            ASSERT_NE(widget, nullptr);
            // The name and the role must lead to the same widget, since other code uses either
            // one.
            EXPECT_EQ(widget, f.widgetOf(d.role));
            EXPECT_EQ(widget->parentWidget(), f.clientWidget()) << "controls stand over the canvas";
            // The window layer's state is the reference here: the widget has to repeat its text,
            // place and visibility.
            const ControlState& c = f.window().control(d.role);
            // Pictures and images have no caption to compare.
            if (d.kind != ControlKind::Picture && d.kind != ControlKind::Image) {
                EXPECT_EQ(captionOf(widget).toStdString(), c.text);
            }
            EXPECT_EQ(widget->geometry(),
                      QRect(c.geometry.x, c.geometry.y, c.geometry.width, c.geometry.height));
            // isHidden() reports the widget's own setting, while isVisible() would also depend on
            // whether its window is on show.
            EXPECT_EQ(!widget->isHidden(), c.visible);
        }
    }
}

TEST(Controls, WindowCaptionAndCanvas) {
    test::Window w;
    Form1& f = w.open();
    EXPECT_EQ(f.objectName(), "Form1");
    EXPECT_EQ(f.windowTitle().toStdString(), " Weftora version of March 1, 2004 ");
    // The client fills a scroll area that fills the window.
    EXPECT_EQ(f.centralWidget(), static_cast<QWidget*>(f.scrollArea()));
    EXPECT_EQ(f.scrollArea()->widget(), f.clientWidget());
    // A place to the lower right that the start-up drawing leaves in the background colour.
    EXPECT_EQ(f.canvas().image().pixelColor(1000, 700), QColor(192, 255, 255));
}

TEST(Controls, ColoursAndFonts) {
    test::Window w;
    Form1& f = w.open();
    // One expected colour for one palette role of a widget. A label can appear twice, once for its
    // background and once for its text.
    struct Case {
        QWidget* widget;
        QPalette::ColorRole role;
        QColor colour;
    };
    const QColor red(255, 0, 0), window(192, 255, 255), panel(128, 255, 255);
    const Case cases[] = {
        {f.button(Control::RugWidthButton), QPalette::Button, red},
        {f.button(Control::PicksPerInchButton), QPalette::Button, red},
        {f.button(Control::DisplayFileButton), QPalette::Button, QColor(0, 255, 255)},
        {f.textBox(Control::ReversalBox), QPalette::Base, QColor(255, 255, 255)},
        {f.label(Control::WelcomeLine), QPalette::Window, window},
        {f.label(Control::WelcomeLine), QPalette::WindowText, red},
        {f.label(Control::MessageLine), QPalette::Window, window},
        {f.label(Control::MessageLine), QPalette::WindowText, red},
        {f.label(Control::ReversalFrame), QPalette::Window, panel},
        {f.label(Control::ReversalPrompt), QPalette::Window, panel},
        {f.label(Control::SizeFrame), QPalette::Window, panel},
        {f.label(Control::SizePrompt), QPalette::Window, panel},
        {f.label(Control::ColourFrame), QPalette::Window, panel},
        {f.label(Control::ColourPrompt), QPalette::Window, panel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString() + " role " + std::to_string(c.role));
        EXPECT_EQ(c.widget->palette().color(c.role), c.colour);
        // A widget paints its Window colour itself only with autoFillBackground on; without it the
        // canvas would show through behind the label.
        if (c.role == QPalette::Window) {
            EXPECT_TRUE(c.widget->autoFillBackground());
        }
    }
    // The second button keeps the window's own button colour.
    EXPECT_NE(f.button(Control::RugLengthButton)->palette().color(QPalette::Button), red);

    // Of these labels, the three behind the editors have a border; the prompts and message lines
    // checked next must have none.
    for (QLabel* framed : {f.label(Control::ReversalFrame), f.label(Control::SizeFrame),
                           f.label(Control::ColourFrame)})
        EXPECT_EQ(framed->frameShape(), QFrame::Box) << framed->objectName().toStdString();
    for (QLabel* plain : {f.label(Control::WelcomeLine), f.label(Control::MessageLine),
                          f.label(Control::ReversalPrompt), f.label(Control::SizePrompt),
                          f.label(Control::ColourPrompt)})
        EXPECT_EQ(plain->frameShape(), QFrame::NoFrame) << plain->objectName().toStdString();

    EXPECT_TRUE(f.label(Control::MessageLine)->font().bold());
    EXPECT_DOUBLE_EQ(f.label(Control::MessageLine)->font().pointSizeF(), 12);
    EXPECT_TRUE(f.label(Control::WelcomeLine)->font().bold());
    // The casts give the list a single element type, as a button, a text box and a label share no
    // type that could be deduced.
    for (QWidget* c : {static_cast<QWidget*>(f.button(Control::ColoursOkButton)),
                       static_cast<QWidget*>(f.textBox(Control::SizeBox)),
                       static_cast<QWidget*>(f.label(Control::ReversalPrompt))}) {
        SCOPED_TRACE(c->objectName().toStdString());
        // family() returns the name that was asked for, not the font found for it, so this also
        // holds where the font is not installed.
        EXPECT_EQ(c->font().family(), "MS Sans Serif");
        // pointSizeF() keeps the fraction; pointSize() would give a whole number.
        EXPECT_DOUBLE_EQ(c->font().pointSizeF(), 8.25);
        EXPECT_TRUE(c->font().bold());
    }
}

TEST(Controls, MenuBarHoldsEightCommandsWithoutDropDowns) {
    test::Window w;
    Form1& f = w.open();
    const QList<QAction*> actions = f.menuBar()->actions();
    // In the order of the bar. The captions are compared with their spaces, which are part of the
    // text.
    const std::vector<std::pair<QAction*, std::string>> want = {
        {f.menuItem(Control::ExitItem), "Exit"},
        {f.menuItem(Control::DiamondItem), "  Diamond   "},
        {f.menuItem(Control::ShwooshItem), "Shwoosh"},
        {f.menuItem(Control::ZigZagItem), "ZigZag"},
        {f.menuItem(Control::FabricItem), "Fabric"},
        {f.menuItem(Control::GetFileItem), "Get file"},
        {f.menuItem(Control::SaveFileItem), "Save file"},
        {f.menuItem(Control::PrintItem), "Print"}};
    // Stops here if the counts differ, because the loop indexes actions by the positions in want.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].second);
        EXPECT_EQ(actions[static_cast<qsizetype>(i)], want[i].first);
        EXPECT_EQ(want[i].first->text().toStdString(), want[i].second);
        // The numbers in the names have a gap: positions 0 to 4 are menu5 to menu9 and positions 5
        // to 7 are menu12 to menu14. Fabric at 4 is therefore menu9, and Get file at 5 is menu12.
        EXPECT_EQ(want[i].first->objectName().toStdString(),
                  "menu" + std::to_string(i < 5 ? i + 5 : i + 7));
        // With no menu attached, a click on the entry triggers the command at once.
        EXPECT_EQ(want[i].first->menu(), nullptr);
        EXPECT_TRUE(want[i].first->isEnabled());
    }
}

TEST(Controls, EnterClicksTheDefaultButtonWhileItIsShown) {
    test::Window w;
    Form1& f = w.open();
    // The spies count clicks on the button that is the default at start and on the one that
    // becomes it later, so a click on the wrong button shows up too.
    QSignalSpy six(f.button(Control::ColoursOkButton), &QPushButton::clicked);
    QSignalSpy ten(f.button(Control::SizesOkButton), &QPushButton::clicked);

    // Hidden at start: Enter does nothing.
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(six.count(), 0);

    // Shown through the window layer, which passes the change on to the widgets; from here Enter
    // has a button to reach.
    f.window().show(Control::ColoursOkButton);
    f.window().show(Control::ColourBox);
    QTest::keyClick(f.textBox(Control::ColourBox), Qt::Key_Return); // from inside a text box
    EXPECT_EQ(six.count(), 1);
    f.window().show(Control::ColoursOkButton); // its command may have closed the editor
    QTest::keyClick(&f, Qt::Key_Enter);        // the keypad's Enter, at the window
    EXPECT_EQ(six.count(), 2);

    // Both buttons are on show now, so being the default, not being visible, decides which one
    // Enter clicks.
    f.window().show(Control::ColoursOkButton);
    f.window().show(Control::SizesOkButton);
    f.setDefaultButton(f.button(Control::SizesOkButton));
    // The key goes to the button that is no longer the default, and the click still has to land on
    // the default: six stays at 2 and ten rises to 1.
    QTest::keyClick(f.button(Control::ColoursOkButton), Qt::Key_Return);
    EXPECT_EQ(six.count(), 2);
    EXPECT_EQ(ten.count(), 1);

    // Other keys stay with the text box.
    f.window().show(Control::SizeBox);
    // Emptied first, so that the text afterwards is exactly what was typed.
    f.textBox(Control::SizeBox)->setText("");
    QTest::keyClicks(f.textBox(Control::SizeBox), "25");
    EXPECT_EQ(f.textBox(Control::SizeBox)->text(), "25");
    EXPECT_EQ(ten.count(), 1);
}

// The first control that takes focus, following the window's focus chain.
QWidget* firstInFocusOrder(Form1& f) {
    // The focus chain is a ring through all the window's widgets, so the walk ends when it is back
    // at the form. The parent test passes over the menu bar and the scroll area, which are not
    // controls on the client. Visibility is not considered, so a hidden button counts as well.
    for (QWidget* w = f.nextInFocusChain(); w != &f; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() == f.clientWidget())
            return w;
    return nullptr;
}

TEST(Controls, TabPositionOneGoesFirstInTheFocusOrder) {
    test::Window w;
    Form1& f = w.open();
    // Each call moves its button to the front and leaves the rest in order. Of these three the
    // order becomes Sizes; Colours, Sizes; Reversals, Colours, Sizes; and at last Sizes,
    // Reversals, Colours. Sizes comes twice to show that a button moved before can be moved again,
    // and this is why Reversals follows it in the check after the loop.
    for (QPushButton* b : {f.button(Control::SizesButton), f.button(Control::ColoursButton),
                           f.button(Control::ReversalsButton), f.button(Control::SizesButton)}) {
        SCOPED_TRACE(b->objectName().toStdString());
        f.setTabPositionOne(b);
        EXPECT_EQ(firstInFocusOrder(f), b);
    }
    // The others keep their order after it.
    EXPECT_EQ(f.button(Control::SizesButton)->nextInFocusChain(),
              f.button(Control::ReversalsButton));
}

} // namespace
} // namespace weftora
