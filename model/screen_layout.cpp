/*
 * Turns a screen's size into layout scales and a font size; the state gets its new layout before
 * prepareRedraw runs on it.
 */
#include "model/screen_layout.h"

#include "model/calculations.h"

namespace weftora {

namespace {
constexpr double kTwipsPerPixel = 15;
} // namespace

Layout startupLayout(double tppX, double tppY, double widthTwips, double heightTwips) {
    Layout layout;
    // Held in single precision at every step, as the window has always held them.
    layout.ScaleX = static_cast<float>(tppX);
    layout.ScaleY = static_cast<float>(tppY);
    // At 1920 pixels and 15 twips per pixel the screen is 28800 twips wide, so ScaleX becomes
    // 15360 * 15 / 28800 = 8; at 1024 pixels it stays 15.
    layout.ScaleX = static_cast<float>(15360.0 * layout.ScaleX / widthTwips);
    layout.ScaleY = static_cast<float>(11520.0 * layout.ScaleY / heightTwips);
    layout.ScreenPixelsX = static_cast<float>(widthTwips / tppX);
    return layout;
}

void layOutForScreen(State& state, int width, int height) {
    state.layout = startupLayout(kTwipsPerPixel, kTwipsPerPixel, width * kTwipsPerPixel,
                                 height * kTwipsPerPixel);
    prepareRedraw(state);
}

double windowFontSize(float screenPixelsX) {
    return screenPixelsX < 900 ? 8 : screenPixelsX < 1580 ? 12 : 16;
}

} // namespace weftora
