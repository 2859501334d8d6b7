// The colours and the reference figures that the drawings share. Reference figures are twips of
// the designed window (1024 x 768 pixels at 15 twips a pixel): the window divides them by its
// layout scales, so that every screen shows the same layout.
#pragma once

#include "model/design.h"

namespace weftora {

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// The rug area of the window, right of the summary: the rug image and the fabric plan's
// banners are fitted into it.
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

// The rug on the printed sheet, in twips.
namespace paper_rug {
// Left edge of the printed image.
inline constexpr double kLeft = 1000;
// A wide rug is printed this wide, a tall one this long.
inline constexpr double kWideWidth = 6.25 * 1440;
inline constexpr double kTallHeight = 5.8 * 1440;
// The reversal arrow: tail, start of the barbs, tip.
inline constexpr double kArrowTail = 600;
inline constexpr double kArrowBarb = 850;
inline constexpr double kArrowTip = 950;
} // namespace paper_rug

} // namespace weftora
