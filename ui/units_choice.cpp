#include "ui/units_choice.h"

#include "ui/platform.h"
#include "window/units_setting.h"

namespace weftora {

Units localeUnits(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return Units::Inches;
    return locale.measurementSystem() == QLocale::MetricSystem ? Units::Centimetres : Units::Inches;
}

Units startingUnits(const Platform& platform, const QLocale& locale) {
    return keptUnits(platform).value_or(localeUnits(locale));
}

void rememberUnits(Platform& platform, Units units) {
    keepUnits(platform, units);
}

const char* unitsWord(Units units) {
    return unitsSettingWord(units);
}

} // namespace weftora
