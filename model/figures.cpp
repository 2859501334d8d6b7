#include "model/figures.h"

#include "model/number.h"

#include <cmath>

namespace weftora {

namespace {

// The nearest multiple of 10^-decimals, half away from zero, chosen on x x 10^decimals: the
// digits alone would round the binary value (8.995 is 8.99499...), and flooring after noise
// would lose a hundredth (8.99 x 100 is 898.99999999999989).
double rounded(double x, int decimals) {
    if (!std::isfinite(x))
        return x;
    const double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale;
}

} // namespace

int lengthDecimals(Units units) {
    return units == Units::Centimetres ? 1 : 2;
}

std::string lengthFigure(double length, Units units) {
    const int decimals = lengthDecimals(units);
    const std::string text = fixedDigits(rounded(length, decimals), decimals);
    return text.find_first_not_of("-0.") == std::string::npos ? text.substr(text[0] == '-') : text;
}

std::string lengthText(double length, Units units) {
    return lengthFigure(length, units) + " " + unitName(units);
}

std::string areaText(double squareUnits, Units units) {
    const double perBig = units == Units::Centimetres ? 100.0 * 100.0 : 36.0 * 36.0;
    return fixedDigits(nearestHundredth(squareUnits / perBig), 2) +
           (units == Units::Centimetres ? " sq m" : " sq yd");
}

std::string percentFigure(double percent) {
    const std::string text = fixedDigits(rounded(percent, 1), 1);
    return text == "-0.0" ? "0.0" : text;
}

double nearestHundredth(double x) {
    return rounded(x, 2);
}

std::string scriptFigure(double x) {
    return roundedDecimal(nearestHundredth(x), 2);
}

} // namespace weftora
