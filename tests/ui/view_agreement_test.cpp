// The view flag and the window agree: whatever brings the rug back onto the window over the
// Fabric plan also makes Print print the rug sheet and lets the Fabric command be asked for
// again. The list editors stay open (and usable) while the plan is shown, so their OK and
// Cancel are where the two can part.
#include "form1_test_support.h"

#include <QAction>
#include <QImage>
#include <gtest/gtest.h>

namespace weftora::test {
namespace {

// Pixels in the left part of the window in colours of the start-up segments: the summary's colour
// bar has them, the plan's text column has none.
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

TEST(ViewAgreement, AnEditorClosedOverTheFabricPlanLeavesPrintAndWindowAgreeing) {
    struct Case {
        const char* name;
        Control pattern;
        Control open;
        Control close;
    };
    const Case cases[] = {
        {"sizes OK", Control::DiamondItem, Control::SizesButton, Control::SizesOkButton},
        {"sizes Cancel", Control::DiamondItem, Control::SizesButton, Control::SizesCancelButton},
        {"colours OK", Control::DiamondItem, Control::ColoursButton, Control::ColoursOkButton},
        {"colours Cancel", Control::DiamondItem, Control::ColoursButton,
         Control::ColoursCancelButton},
        {"reversals OK", Control::ZigZagItem, Control::ReversalsButton, Control::ReversalsOkButton},
        {"reversals Cancel", Control::ZigZagItem, Control::ReversalsButton,
         Control::ReversalsCancelButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        Form1& f = w.open();
        f.menuItem(c.pattern)->trigger();
        f.button(c.open)->click();
        f.menuItem(Control::FabricItem)->trigger();
        ASSERT_EQ(segmentColouredPixelsOnTheLeft(f), 0) << "the plan is on the window";
        f.button(c.close)->click();

        const bool rugShown = segmentColouredPixelsOnTheLeft(f) > 0;
        EXPECT_EQ(f.state().view.FabricShown, !rugShown);
        EXPECT_EQ(f.menuItem(Control::FabricItem)->isEnabled(), rugShown);
        EXPECT_EQ(shownParameterButtons(f).empty(), !rugShown);
        w.platform.recordingPrinter().reset();
        f.menuItem(Control::PrintItem)->trigger();
        const bool planPrinted =
            w.platform.recordingPrinter().findText("PANEL WIDTHS (from left) ") != nullptr;
        EXPECT_EQ(planPrinted, !rugShown)
            << (rugShown ? "the rug is on the window" : "the plan is on the window");
    }
}

} // namespace
} // namespace weftora::test
