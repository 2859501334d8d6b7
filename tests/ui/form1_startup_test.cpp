// The load sequence of the main window on screens of several sizes: layout scales, fonts, the
// scaled welcome label and picture box, the parameter buttons, and the state it leaves.
#include "tests/ui/form1_test_support.h"

#include <QAction>
#include <gtest/gtest.h>

namespace weftora {
namespace {

using test::px;

// One screen size with the layout expected on it. The scales are in twips per pixel, and
// buttonsResized tells whether the parameter buttons leave their designed size.
struct ScreenCase {
    int width, height;
    float scaleX, scaleY; // 0: 15 x 1024 / width and 15 x 768 / height
    double fontSize;
    double welcomeSize;
    bool buttonsResized;
};

// GoogleTest uses this to print the parameter of a failing case, for instance as 800x600.
std::ostream& operator<<(std::ostream& os, const ScreenCase& c) {
    return os << c.width << "x" << c.height;
}

// The parameterised cases run under the suite name Screens/Startup, apart from the plain Startup
// tests below.
class Startup : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Startup, ScalesFontsAndPlaces) {
    const ScreenCase& c = GetParam();
    test::Window w(c.width, c.height);
    Form1& f = w.open();
    const Layout& l = f.state().layout;

    // A zero in the row selects the formula, worked in double and then narrowed to float: a width
    // of 899 gives 15360 / 899, about 17.09.
    const float scaleX = c.scaleX ? c.scaleX : static_cast<float>(15.0 * 1024 / c.width);
    const float scaleY = c.scaleY ? c.scaleY : static_cast<float>(15.0 * 768 / c.height);
    EXPECT_FLOAT_EQ(l.ScaleX, scaleX);
    EXPECT_FLOAT_EQ(l.ScaleY, scaleY);
    EXPECT_FLOAT_EQ(l.ScreenPixelsX, static_cast<float>(c.width));

    // Form1's text font: Times New Roman at the chosen size, bold off.
    EXPECT_EQ(f.canvas().fontName(), "Times New Roman");
    // The size goes by steps of the screen width, not in proportion: 8 at 899, 12 from 900 to 1579
    // and 16 at 1580 in the rows below.
    EXPECT_DOUBLE_EQ(f.canvas().fontSize(), c.fontSize);
    EXPECT_FALSE(f.canvas().fontBold());
    EXPECT_DOUBLE_EQ(f.label(Control::WelcomeLine)->font().pointSizeF(), c.welcomeSize);

    // Label1 and Picture1 stretch with the screen width, from their designed pixels.
    const double factor = c.width / 1024.0;
    // The width's factor also scales the tops and heights. At 1920 x 1080 it is 1.875, so the
    // label is expected at 645, 15 with a size of 602 x 272.
    EXPECT_EQ(f.label(Control::WelcomeLine)->geometry(),
              QRect(px(344 * factor), px(8 * factor), px(321 * factor), px(145 * factor)));
    EXPECT_EQ(f.chartWidget()->geometry(),
              QRect(px(304 * factor), px(248 * factor), px(393 * factor), px(425 * factor)));

    // At 800 x 600 a resized button is 180 / 19.2 = 9.375, so 9 pixels each way. At 1023 x 767 it
    // is already 12 x 12, against 20 x 17 one pixel wider.
    const QSize buttonSize = c.buttonsResized ? QSize(px(180 / l.ScaleX), px(180 / l.ScaleY))
                                              : QSize(20, 17); // 301 x 262 twips as designed
    struct Place {
        QPushButton* button;
        double top;
    };
    // Tops are in twips before scaling. The Shwoosh and Reversals buttons share 2900, so both are
    // expected at the same spot.
    for (const Place& p : {Place{f.button(Control::RugWidthButton), 400},
                           Place{f.button(Control::RugLengthButton), 900},
                           Place{f.button(Control::PicksPerInchButton), 1400},
                           Place{f.button(Control::RepeatRatioButton), 1900},
                           Place{f.button(Control::ShwooshButton), 2900},
                           Place{f.button(Control::SizesButton), 4500},
                           Place{f.button(Control::ColoursButton), 5700},
                           Place{f.button(Control::UnwovenWidthButton), 6440},
                           Place{f.button(Control::ReversalsButton), 2900}}) {
        SCOPED_TRACE(p.button->objectName().toStdString());
        // Left and top use their own scales, which differ when the screen is not 4:3: 1920 x 1080
        // has 8 across and about 10.67 down.
        EXPECT_EQ(p.button->pos(), QPoint(px(160 / l.ScaleX), px(p.top / l.ScaleY)));
        EXPECT_EQ(p.button->size(), buttonSize);
    }
    // The canvas covers the screen, so nothing of the first drawing falls outside it.
    EXPECT_GE(f.canvas().image().width(), c.width);
    EXPECT_GE(f.canvas().image().height(), c.height);
}

// Neighbouring sizes pin each limit from both sides: 899 and 900, 1579 and 1580 for the fonts,
// 1023 and 1024 for the buttons. The last row has a different aspect ratio.
INSTANTIATE_TEST_SUITE_P(Screens, Startup,
                         ::testing::Values(ScreenCase{1024, 768, 15, 15, 12, 15, false},
                                           ScreenCase{800, 600, 19.2f, 19.2f, 8, 11, true},
                                           ScreenCase{1600, 1200, 9.6f, 9.6f, 16, 19, false},
                                           ScreenCase{899, 674, 0, 0, 8, 11, true},
                                           ScreenCase{900, 675, 0, 0, 12, 15, true},
                                           ScreenCase{1579, 1184, 0, 0, 12, 15, false},
                                           ScreenCase{1580, 1185, 0, 0, 16, 19, false},
                                           ScreenCase{1023, 767, 0, 0, 12, 15, true},
                                           ScreenCase{1920, 1080, 0, 0, 16, 19, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique, so a repeated screen size would
                             // clash.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(Startup, CommandOneAtItsReferencePlaceOnTheDesignScreen) {
    test::Window w;
    Form1& f = w.open();
    // 160 / 15 and 400 / 15 pixels.
    EXPECT_EQ(f.button(Control::RugWidthButton)->pos(), QPoint(11, 27));
    // 6440 / 15 is 429.33, rounded to 429. Literal pixels keep this check independent of the
    // scaling arithmetic used in the parameterised test.
    EXPECT_EQ(f.button(Control::UnwovenWidthButton)->pos(), QPoint(11, 429));
}

TEST(Startup, LeavesTheDiamondViewWithTheWelcomeText) {
    test::Window w;
    // The folder has to be set before open(), which builds the form and runs the load sequence
    // that reads it.
    w.platform.setCurrentFolder("/home/weaver/rugs");
    Form1& f = w.open();
    const State& s = f.state();

    EXPECT_EQ(s.design.PatternKind, kDiamond);
    EXPECT_FALSE(s.view.FabricShown);
    EXPECT_FALSE(s.file.FileChosen);
    // The stored folder gains a closing slash that the platform's folder lacks.
    EXPECT_EQ(s.file.StartFolder, "/home/weaver/rugs/");
    EXPECT_EQ(s.messages.MsgSegmentSum, "Segments do not sum to 100.  Try again.");
    EXPECT_EQ(s.palette.colour(46), (Rgb{50, 50, 205}));
    // The first redraw ran: derived quantities are there.
    EXPECT_DOUBLE_EQ(s.derived.RepeatCount, 122);

    EXPECT_TRUE(f.menuItem(Control::FabricItem)->isEnabled());
    // The names follow the order of parameterButtons, not a sorted one; two of its nine buttons
    // are hidden in this view.
    EXPECT_EQ(test::shownParameterButtons(f),
              (std::vector<std::string>{"Command1", "Command2", "Command3", "Command4", "Command5",
                                        "Command8", "Command9"}));
    // isHidden() is used because the form itself is not shown in this test: isVisible() would be
    // false for every child, whatever the load sequence did.
    EXPECT_TRUE(f.label(Control::MessageLine)->isHidden());
    EXPECT_FALSE(f.label(Control::WelcomeLine)->isHidden());
    EXPECT_EQ(f.label(Control::WelcomeLine)->text().toStdString(),
              "Welcome!    Use buttons on left to edit this design Or Use any available item "
              "from menu along top of screen");
    EXPECT_TRUE(f.label(Control::WelcomeLine)->wordWrap());
    EXPECT_EQ(f.defaultButton(), f.button(Control::ColoursOkButton));
    EXPECT_EQ(w.platform.beeps(), 0);
    // Loading must neither beep nor ask anything, as a prompt would hold up the start.
    EXPECT_TRUE(w.platform.inputBoxCalls().empty());
}

// The screen's list decides the canvas font and the printer's list the printer font, each without
// regard to the other.
TEST(Startup, TimesNewRomanIsTakenOnlyByItsExactName) {
    struct Case {
        const char* name;
        std::vector<std::string> screen, printer;
        std::string canvasFont, printerFont;
    };
    const std::string kept = RecordingSurface().fontName(); // a surface's font before any change
    // The near misses differ in case, by an added word, by missing words and by a trailing blank;
    // none may count as a match. Without one, the canvas has "System" and the printer keeps its
    // initial font.
    const Case cases[] = {
        {"both lists",
         {"Arial", "Times New Roman", "Courier"},
         {"Times New Roman"},
         "Times New Roman",
         "Times New Roman"},
        {"printer only", {"Arial"}, {"Arial", "Times New Roman"}, "System", "Times New Roman"},
        {"no exact match",
         {"times new roman", "Times New Roman Bold", "Times"},
         {"Times New Roman "},
         "System",
         kept},
        {"empty lists", {}, {}, "System", kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case keeps a font set in one from carrying over into the next.
        test::Window w;
        // Both lists must be in place before open(), since the fonts are chosen while the form
        // loads.
        w.platform.setScreenFonts(c.screen);
        w.platform.setPrinterFonts(c.printer);
        Form1& f = w.open();
        EXPECT_EQ(f.canvas().fontName(), c.canvasFont);
        EXPECT_EQ(w.platform.printer().fontName(), c.printerFont);
        // Start-up completes either way.
        EXPECT_DOUBLE_EQ(f.state().derived.RepeatCount, 122);
        // The size follows from the default width of 1024 and is 12 even when the name was not
        // found.
        EXPECT_DOUBLE_EQ(f.canvas().fontSize(), 12);
    }
}

} // namespace
} // namespace weftora
