/*
 * Keeps the units choice as a word in the platform's settings; keptUnits accepts exactly the two
 * spellings unitsSettingWord writes and answers nothing for any other word, leaving the default to
 * its caller.
 */
#include "window/units_setting.h"

#include "window/platform.h"

namespace weftora {

namespace {
constexpr const char* kUnitsKey = "units";
}

std::optional<Units> keptUnits(const Platform& platform) {
    const std::string remembered = platform.setting(kUnitsKey);
    if (remembered == "cm")
        return Units::Centimetres;
    if (remembered == "in")
        return Units::Inches;
    return std::nullopt;
}

void keepUnits(Platform& platform, Units units) {
    platform.setSetting(kUnitsKey, unitsSettingWord(units));
}

const char* unitsSettingWord(Units units) {
    return units == Units::Centimetres ? "cm" : "in";
}

} // namespace weftora
