#include "model/rug_image_size.h"

#include <cmath>

namespace weftora {

namespace {

// More rows per pick than any screen has; the quotient is held here so that it fits a whole
// number when the rug has almost no picks at all.
constexpr double kMaxPixelsPerPick = 2147483647.0;

// Int of a pixel count. Whatever a design file holds, a quotient that is not a finite number
// (no picks at all, no scale) or below one pixel counts as no pixel, so that every caller sees
// the rug as too small for the screen.
std::int64_t wholePixels(double v) {
    if (!(v >= 1.0) || !std::isfinite(v))
        return 0;
    if (v > kMaxPixelsPerPick)
        v = kMaxPixelsPerPick;
    return static_cast<std::int64_t>(std::floor(v));
}

} // namespace

RugImageSize rugImageSize(const DesignRecord& design, const Layout& layout) {
    const double width = design.RugWidth.number();
    const double length = design.RugLength.number();
    const double picks = design.PicksPerInch.number();
    const double scaleX = layout.ScaleX;
    const double scaleY = layout.ScaleY;

    RugImageSize g;
    const double box = static_cast<double>(static_cast<float>(rug_area::kWidth) /
                                           static_cast<float>(rug_area::kHeight));
    g.wide = width / length >= box;
    // On screen the box is 9000 / ScaleX by 8300 / ScaleY pixels, which is not the reference
    // box's shape when the scales differ: a rug fills its width only if its height then fits.
    // Scales that make no shape leave the choice to the reference box (and the drawing then
    // finds no whole pixel).
    const double shape = scaleY / scaleX;
    const bool fillsWidth =
        std::isfinite(shape) && shape > 0 ? width / length >= box * shape : g.wide;
    double provisional = 0;
    if (fillsWidth) {
        g.imageWidth = std::floor(rug_area::kWidth / scaleX);
        provisional = std::floor(length * g.imageWidth / width);
    } else {
        provisional = std::floor(rug_area::kHeight / scaleY);
        g.imageWidth = provisional * width / length;
    }
    g.pixelsPerPick = wholePixels(provisional / (length * picks));
    return g;
}

void ComputePixelsPerPick(State& state) {
    state.PixelsPerPick = rugImageSize(state.design, state.layout).pixelsPerPick;
}

} // namespace weftora
