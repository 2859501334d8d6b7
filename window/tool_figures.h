// Figures in the tool windows as the reader's locale writes them, and the units they start in,
// without Qt: the view gives the locale's decimal separator and units. The designed window and
// the files keep their point and inches and never come here.
#pragma once

#include "model/units.h"

#include <optional>
#include <string>

namespace weftora {

class Platform;

// A figure written with a point ("2.5"), shown with the separator given ("2,5" in Swedish).
std::string shownFigure(const std::string& figure, const std::string& decimalPoint);

// A typed figure with a point or a comma as its separator (or the locale's own), read as the
// window reads numbers; nothing when it is no figure.
std::optional<double> typedFigure(const std::string& typed, const std::string& decimalPoint);

// The choice remembered under the setting "units" ("cm" or "in"), else the locale's.
Units startingUnits(const Platform& platform, Units localeUnits);

// Remembers a choice made in any window, so every window and the next start follow it.
void rememberUnits(Platform& platform, Units units);

// The setting's spelling of a choice, shared with the command line's --units.
const char* unitsWord(Units units);

} // namespace weftora
