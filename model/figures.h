// One rule for the figures a weaver reads: lengths in inches to two decimals and in centimetres
// to one, areas in square yards or square metres, percentages to one decimal; scripts (JSON,
// CSV) get the full figure rounded to two decimals. Every window and the command line write
// their figures through these, so the same length never reads two ways.
#pragma once

#include "model/units.h"

#include <string>

namespace weftora {

// Decimals a length is shown with: 2 in inches, 1 in centimetres.
int lengthDecimals(Units units);

// A length given in `units`, rounded to the nearest of its decimals, all of them written:
// "14.77", "37.5", "44.00".
std::string lengthFigure(double length, Units units);
// The same with its unit: "14.77 in", "37.5 cm".
std::string lengthText(double length, Units units);

// An area in square `units` (square inches or square centimetres), said in square yards or
// square metres to two decimals: "1.44 sq yd", "0.93 sq m".
std::string areaText(double squareUnits, Units units);

// A percentage to one decimal, without the sign: "12.5", "0.0".
std::string percentFigure(double percent);

// The nearest hundredth, half away from zero: a value a hair below a hundredth (8.9999999) is
// that hundredth, not the one under it.
double nearestHundredth(double x);
// A figure for scripts: the nearest hundredth with no trailing zeros ("14.77", "0.6", "122").
std::string scriptFigure(double x);

} // namespace weftora
