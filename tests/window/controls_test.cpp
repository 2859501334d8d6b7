// The main window's controls as designed, on the window layer: captions, places on screens of
// two densities, visibility at start, and the focus order that tab position 1 changes.
#include "window_test_support.h"

#include <algorithm>
#include <cmath>

namespace weftora::test {
namespace {

// lround rounds halves away from zero, where a plain cast would cut the fraction off: 262 twips at
// 12 a pixel is 21.83, which gives 22 and not 21.
int px(double v) {
    return static_cast<int>(std::lround(v));
}

// One expected control. The four measures are in design-time twips, not pixels, so the same row
// serves both screens once it is divided by their twips per pixel.
struct ControlCase {
    Control role;
    const char* caption; // nullptr: no caption to compare
    double left, top, width, height;
    bool shown;
    bool stretched; // the welcome line and the chart follow the screen width
};

// Visibility here is that of a freshly opened window, before any command has run: of these rows,
// just the welcome line and the image are on show.
const ControlCase kControls[] = {
    {Control::DisplayFileButton, "Read and diplay this file", 3600, 120, 3735, 495, false, false},
    {Control::ColoursOkButton, "OK", 5760, 2160, 495, 375, false, false},
    {Control::ColoursCancelButton, "Cancel", 7800, 2160, 975, 375, false, false},
    {Control::SizesOkButton, "OK", 5760, 2640, 495, 375, false, false},
    {Control::SizesCancelButton, "Cancel", 7800, 2640, 975, 375, false, false},
    {Control::ReversalsOkButton, "OK", 1200, 2760, 495, 375, false, false},
    {Control::ReversalsCancelButton, "Cancel", 3360, 2760, 975, 375, false, false},
    {Control::ColourBox, "ColorText", 7080, 1680, 2055, 285, false, false},
    {Control::SizeBox, "SizeText", 7080, 1800, 2055, 285, false, false},
    {Control::ReversalBox, "RevText", 2880, 1920, 1815, 285, false, false},
    {Control::WelcomeLine, nullptr, 5160, 120, 4815, 2175, true, true},
    {Control::MessageLine, " ", 1080, 360, 2775, 2265, false, false},
    {Control::ReversalFrame, " ", 840, 1680, 3975, 1575, false, false},
    {Control::ReversalPrompt, "Enter numbers", 960, 1920, 1815, 615, false, false},
    {Control::SizeFrame, " ", 5160, 1560, 4215, 1695, false, false},
    {Control::SizePrompt, "enter data", 5250, 1680, 1575, 855, false, false},
    {Control::ColourFrame, " ", 5160, 1200, 4215, 1575, false, false},
    {Control::ColourPrompt, "Label8", 5400, 1440, 1575, 615, false, false},
    {Control::ColourChart, nullptr, 4560, 3720, 5895, 6375, false, true},
    {Control::Image, nullptr, 5520, 3720, 615, 495, true, false},
};

using Controls = WindowTest;

TEST_F(Controls, CaptionsPlacesAndVisibilityOnScreensOfTwoDensities) {
    // 96 dpi and 120 dpi screens: design-time twips become pixels at the screen's twips.
    struct Screen {
        // Width and height are in pixels; twips is the number of twips to one pixel, 1440 to the
        // inch over the dpi: 1440 / 96 = 15 and 1440 / 120 = 12.
        int width, height;
        double twips;
    };
    for (const Screen& screen : {Screen{1024, 768, 15}, Screen{1280, 960, 12}}) {
        SCOPED_TRACE(screen.twips);
        open(screen.width, screen.height, screen.twips);
        // The design is measured against a screen 1024 pixels wide, so the first screen gives 1
        // and the second 1280 / 1024 = 1.25.
        const double stretch = screen.width / 1024.0;
        for (const ControlCase& c : kControls) {
            SCOPED_TRACE(designOf(c.role).objectName);
            const ControlState& shown = w().control(c.role);
            // The null check has to come first, as comparing a string with a null pointer is
            // undefined.
            if (c.caption) {
                EXPECT_EQ(shown.text, c.caption);
            }
            const double k = c.stretched ? stretch : 1.0;
            const double t = screen.twips;
            // The rounding is done twice, to whole pixels and again after stretching, and the
            // order shows. The welcome line's 4815 twips at 12 are 401.25, so 401, and 401 * 1.25
            // = 501.25 gives 501; rounding just once would give 502.
            EXPECT_EQ(shown.geometry,
                      (PixelRect{px(px(c.left / t) * k), px(px(c.top / t) * k),
                                 px(px(c.width / t) * k), px(px(c.height / t) * k)}));
            EXPECT_EQ(shown.visible, c.shown);
        }
        // These buttons share one size, 20 by 17 pixels on the first screen and 25 by 22 on the
        // second. Their places are not compared here.
        for (Control b : kParameterButtons) {
            SCOPED_TRACE(designOf(b).objectName);
            EXPECT_EQ(w().control(b).text, " ");
            EXPECT_EQ(w().control(b).geometry.width, px(301 / screen.twips));
            EXPECT_EQ(w().control(b).geometry.height, px(262 / screen.twips));
        }
    }
}

TEST_F(Controls, TheMessageLineIsLargerAndTheMenuItemsAreEnabled) {
    EXPECT_DOUBLE_EQ(w().control(Control::MessageLine).fontPoints, 12);
    EXPECT_DOUBLE_EQ(w().control(Control::ReversalPrompt).fontPoints, 8.25);
    for (Control item :
         {Control::ExitItem, Control::DiamondItem, Control::ShwooshItem, Control::ZigZagItem,
          Control::FabricItem, Control::GetFileItem, Control::SaveFileItem, Control::PrintItem}) {
        SCOPED_TRACE(designOf(item).objectName);
        EXPECT_TRUE(w().control(item).enabled);
    }
}

TEST_F(Controls, TabPositionOneGoesFirstAndTheOthersKeepTheirOrder) {
    // This must be a copy: the moves below change the window's order, and the start order is still
    // needed at the end.
    const std::vector<Control> before = w().tabOrder();
    // The sizes button comes twice on purpose. After three moves it stands third, behind reversals
    // and colours, and its second move must take it out of that place rather than list it again,
    // which the size check would catch.
    for (Control b : {Control::SizesButton, Control::ColoursButton, Control::ReversalsButton,
                      Control::SizesButton}) {
        SCOPED_TRACE(designOf(b).objectName);
        w().setTabPositionOne(b);
        // An assertion that stops the test, since front() on an empty vector is undefined.
        ASSERT_FALSE(w().tabOrder().empty());
        EXPECT_EQ(w().tabOrder().front(), b);
        EXPECT_EQ(w().tabOrder().size(), before.size());
    }
    // Each one moved first pushes the others back a place, keeping their order: the last three
    // moved, newest first, then the rest as at start.
    std::vector<Control> expected{Control::SizesButton, Control::ReversalsButton,
                                  Control::ColoursButton};
    // Appends the controls that were not moved, in their start order, and skips the three already
    // placed.
    for (Control c : before)
        if (std::find(expected.begin(), expected.end(), c) == expected.end())
            expected.push_back(c);
    EXPECT_EQ(w().tabOrder(), expected);
}

} // namespace
} // namespace weftora::test
