#include "render/palette_chart.h"

#include "model/value.h"

namespace weftora {

Rgb paletteNumberColour(Rgb cell) {
    const double sum = cell.r + cell.g + cell.b;
    return sum <= 382.5 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
}

void DrawPaletteChart(Surface& picture, const Palette& palette, const Layout& layout) {
    // The picture box works in single precision, so every coordinate is made as a float.
    const float sx = layout.ScaleX, sy = layout.ScaleY;
    for (int r = 1; r <= 10; ++r) {
        for (int k = 1; k <= 9; ++k) {
            const int n = 9 * (r - 1) + k;
            const Rgb colour = palette.entries[n];
            // The cell's corners in single precision, as the window takes them.
            const auto fk = static_cast<float>(k), fr = static_cast<float>(r);
            const float left = 400.0f * (fk - 1) / sx;
            const float top = (400.0f * fr - 400.0f) / sy;
            picture.filledBox(left, top, 400.0f * fk / sx, 400.0f * fr / sy, colour);
            picture.setForeColor(paletteNumberColour(colour));
            // Two-digit numbers start further left so that they stay centred in the cell.
            float x = left + 100.0f / sx;
            if (n > 9)
                x -= 80.0f / sx;
            picture.setCurrentX(x);
            picture.setCurrentY(top + 50.0f / sy);
            picture.printLine(Value::whole(n).printed());
        }
    }
}

} // namespace weftora
