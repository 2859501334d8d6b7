// The Fabric command on the real main window: the view flags and controls it changes, and the
// plan it leaves on the window's canvas in place of the rug.
#include "form1_test_support.h"
#include "model/value.h"
#include "support/pixel_check.h"
#include "window/fabric_command.h"

#include <QAction>
#include <QImage>
#include <gtest/gtest.h>

namespace weftora {
namespace {

using test::Window;

const QColor kWindowColour(192, 255, 255);

// Pixels left of the banner in the blue, green or yellow of the start-up segments: the summary's
// colour bar has them, the plan's text column has none.
int segmentColouredPixelsOnTheLeft(Form1& f) {
    const QImage& image = f.canvas().image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 340; ++x) {
            const QColor c = image.pixelColor(x, y);
            count +=
                c == QColor(50, 50, 205) || c == QColor(50, 205, 50) || c == QColor(255, 255, 0);
        }
    return count;
}

TEST(FabricCommand, ReplacesTheRugViewWithThePlan) {
    Window w;
    Form1& f = w.open();
    ASSERT_GT(segmentColouredPixelsOnTheLeft(f), 0) << "the summary's colour bar at start-up";

    f.menuItem(Control::FabricItem)->trigger();

    EXPECT_TRUE(f.state().view.FabricShown);
    EXPECT_TRUE(f.label(Control::WelcomeLine)->isHidden());
    EXPECT_TRUE(f.label(Control::MessageLine)->isHidden());
    EXPECT_FALSE(f.menuItem(Control::FabricItem)->isEnabled());
    EXPECT_TRUE(test::shownParameterButtons(f).empty());
    // The window was cleared, and the Diamond banner (x 5500 to about 9133, y 1000 to 8500)
    // is filled with the segment colours from left to right.
    EXPECT_EQ(segmentColouredPixelsOnTheLeft(f), 0);
    test::PixelCheck check(f.canvas().image(), "window");
    const int y = 300;
    check.expect(test::px(5900 / 15.0), y, QColor(50, 50, 205));
    check.expect(test::px(7000 / 15.0), y, QColor(50, 205, 50));
    check.expect(test::px(8300 / 15.0), y, QColor(255, 0, 0));
    check.expect(test::px(9000 / 15.0), y, QColor(255, 255, 0));
    // The design itself is untouched.
    EXPECT_EQ(f.state().design.PatternKind, kDiamond);
}

TEST(FabricCommand, PatternCommandBringsTheRugBack) {
    Window w;
    Form1& f = w.open();
    f.menuItem(Control::FabricItem)->trigger();
    f.menuItem(Control::ShwooshItem)->trigger();
    EXPECT_FALSE(f.state().view.FabricShown);
    EXPECT_TRUE(f.menuItem(Control::FabricItem)->isEnabled());
    EXPECT_GT(segmentColouredPixelsOnTheLeft(f), 0);

    // The Shwoosh plan of the start-up increment (0.02): the frame fills the height and is
    // about 3721 units wide; panel 1 runs from its slanted edge (x 5500 at the top, about 5588
    // at the bottom) to about x 6496, and panel 2 follows it.
    f.menuItem(Control::FabricItem)->trigger();
    EXPECT_TRUE(f.state().view.FabricShown);
    EXPECT_EQ(segmentColouredPixelsOnTheLeft(f), 0);
    test::PixelCheck check(f.canvas().image(), "window");
    check.expect(test::px(6000 / 15.0), 300, QColor(50, 50, 205));
    check.expect(test::px(7000 / 15.0), 300, QColor(50, 205, 50));
    check.expect(test::px(5530 / 15.0), 540, kWindowColour);
}

TEST(FabricCommand, EdgeDesignsNeverFail) {
    struct Case {
        const char* name;
        Pattern kind;
        void (*change)(DesignRecord&);
    };
    const Case cases[] = {
        {"banner length 0", kDiamond, [](DesignRecord& d) { d.UnwovenWidth = Value::whole(0); }},
        {"single tapered segment", kShwoosh,
         [](DesignRecord& d) {
             d.SegmentCount = 1;
             d.SegmentSizes[1] = Value::whole(100);
             d.ShwooshIncrement = Value::whole(2);
         }},
        {"equal taper widths", kShwoosh,
         [](DesignRecord& d) { d.ShwooshIncrement = Value::dbl(1e-18); }},
        {"both zigzag lengths 0", kZigZag,
         [](DesignRecord& d) { d.UnwovenWidth = Value::whole(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        Form1& f = w.open();
        f.state().design.PatternKind = c.kind;
        c.change(f.state().design);
        f.RedrawDesign();
        onFabricClicked(f.window());
        EXPECT_TRUE(f.state().view.FabricShown);
        EXPECT_FALSE(f.menuItem(Control::FabricItem)->isEnabled());
    }
}

} // namespace
} // namespace weftora
