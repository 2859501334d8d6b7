// Inches and centimetres: the one conversion, the unit names and the truncated figures that the
// drift, the pick card, the weaving guide and the cutting list show, so that they cannot differ.
#pragma once

#include <string>

namespace weftora {

enum class Units { Inches, Centimetres };

inline constexpr double kCentimetresPerInch = 2.54;

// A length in inches given in the unit, and back.
double inUnits(double inches, Units units);
double inchesFrom(double figure, Units units);

// "cm" or "in".
const char* unitName(Units units);

// A figure truncated (not rounded) to hundredths, written as the window writes numbers.
std::string truncatedHundredths(double x);

} // namespace weftora
