/*
 * Converts lengths to and from inches, names the unit and cuts figures to hundredths; with Inches
 * a figure passes through unchanged.
 */
#include "model/units.h"

#include "model/value.h"

namespace weftora {

double inUnits(double inches, Units units) {
    return units == Units::Centimetres ? inches * kCentimetresPerInch : inches;
}

double inchesFrom(double figure, Units units) {
    return units == Units::Centimetres ? figure / kCentimetresPerInch : figure;
}

const char* unitName(Units units) {
    return units == Units::Centimetres ? "cm" : "in";
}

std::string truncatedHundredths(double x) {
    // 2.999 becomes 299 / 100 = 2.99; the floor goes downward, so -1.234 becomes -1.24.
    return Value::dbl(intFloor(x * 100) / 100).plain();
}

} // namespace weftora
