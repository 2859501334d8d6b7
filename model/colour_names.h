// Names for colours, so that a chart cell or a segment can be told by more than its number: the
// nearest of the CSS/X11 named colours by CIEDE2000.
#pragma once

#include "model/design.h"

#include <span>
#include <string>
#include <vector>

namespace weftora {

struct NamedColour {
    const char* name; // in words, "dark slate blue"; its CSS name is the words run together
    Rgb rgb;
};

// The named colours, one name for each colour ("cyan" for aqua, "magenta" for fuchsia).
std::span<const NamedColour> namedColours();

// A colour's name (NamedColour::name, always English, as files and scripts keep it) in the
// reader's language.
std::string colourNameText(const char* name);

// The named colour nearest to the colour; of two at the same distance the first in the table.
const NamedColour& nearestNamedColour(Rgb colour);

// "Colour 46: dark slate blue, RGB 72, 61, 139": a chart cell's tooltip and accessible text, in
// the reader's language.
std::string describePaletteColour(int number, Rgb colour);

// A name for each of the palette's colours 1 to 90 (entry 0 is empty) that no other colour of
// the chart shares, so a reader can tell two cells apart by ear: the nearest name, and where
// several colours share it the one nearest the named colour keeps it and the others are counted
// in chart order ("yellow", "yellow 2"). In the reader's language, counted in it, so two names
// that one word translates are still told apart.
std::vector<std::string> paletteColourNames(const Palette& palette);

} // namespace weftora
