#include "ui/units_choice.h"

#include "ui/platform.h"

namespace weftora {

namespace {
constexpr const char* kUnitsKey = "units";
}

Units localeUnits(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return Units::Inches;
    return locale.measurementSystem() == QLocale::MetricSystem ? Units::Centimetres : Units::Inches;
}

Units startingUnits(const Platform& platform, const QLocale& locale) {
    const std::string remembered = platform.setting(kUnitsKey);
    if (remembered == "cm")
        return Units::Centimetres;
    if (remembered == "in")
        return Units::Inches;
    return localeUnits(locale);
}

void rememberUnits(Platform& platform, Units units) {
    platform.setSetting(kUnitsKey, unitsWord(units));
}

const char* unitsWord(Units units) {
    return units == Units::Centimetres ? "cm" : "in";
}

} // namespace weftora
