// The colours and the reference figures that the drawings share. Reference figures are twips of
// the designed window (1024 x 768 pixels at 15 twips a pixel): the window divides them by its
// layout scales, so that every screen shows the same layout.
#pragma once

#include "model/design.h"
#include "model/rug_image_size.h"

namespace weftora {

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// The rug area of the window (rug_area::) is in model/rug_image_size.h: the prompts size the
// rug in it too.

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
