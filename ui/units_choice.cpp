/*
 * Picks the starting units from a locale, testing for the C locale before asking its measurement
 * system, and passes them on as the fallback.
 */
#include "ui/units_choice.h"

#include "ui/platform.h"
#include "window/tool_figures.h"

namespace weftora {

Units localeUnits(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return Units::Inches;
    return locale.measurementSystem() == QLocale::MetricSystem ? Units::Centimetres : Units::Inches;
}

Units startingUnits(const Platform& platform, const QLocale& locale) {
    return startingUnits(platform, localeUnits(locale));
}

} // namespace weftora
