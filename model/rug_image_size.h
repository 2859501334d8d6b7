// Where the rug image goes on the window and how many rows a pick takes there: the rug area of
// the reference layout and the image's fit into it. Worked out before drawing (the prompts check
// it, a redraw keeps it in the state) and read by the drawing, so that both agree.
#pragma once

#include "model/design.h"

#include <cstdint>

namespace weftora {

// The rug area of the window, right of the summary, in twips of the designed 1024 x 768 window:
// the rug image and the fabric plan's banners are fitted into it.
namespace rug_area {
// Left edge of the image and of a banner.
inline constexpr double kLeft = 5500;
// Width a wide rug fills, and the right edge it reaches.
inline constexpr double kWidth = 9000;
inline constexpr double kRight = kLeft + kWidth;
// Height a tall rug fills; its lower edge.
inline constexpr double kHeight = 8300;
inline constexpr double kBottom = 8500;
// Top of the fabric plan's banner area (a banner is at most kBottom - kPlanTop long).
inline constexpr double kPlanTop = 1000;
// The arrow left of the image that marks a reversal: its tail, the start of its barbs, its tip.
inline constexpr double kArrowTail = 5100;
inline constexpr double kArrowBarb = 5350;
inline constexpr double kArrowTip = 5450;
} // namespace rug_area

struct RugImageSize {
    // Wide on paper: printed 6.25 inches wide rather than 5.8 inches long.
    bool wide = false;
    // The width in pixels that the image is fitted to.
    double imageWidth = 0;
    // Whole rows per pick; 0 when the rug leaves no whole pixel per pick (or no finite figure).
    std::int64_t pixelsPerPick = 0;
};

RugImageSize rugImageSize(const DesignRecord& design, const Layout& layout);

// Sets state.PixelsPerPick from the design and the layout scales.
void ComputePixelsPerPick(State& state);

} // namespace weftora
