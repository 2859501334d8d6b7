/*
 * Converts figures between the point form that parseNumber reads and the separator a locale shows,
 * and reads and stores the units choice. shownFigure and typedFigure run in opposite directions
 * through replaceAll. startingUnits compares against the very words that rememberUnits stores
 * through unitsWord, so the spellings must change together.
 */
#include "window/tool_figures.h"

#include "model/number.h"
#include "window/platform.h"

namespace weftora {

namespace {

constexpr const char* kUnitsKey = "units";

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty())
        return;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::string shownFigure(const std::string& figure, const std::string& decimalPoint) {
    std::string shown = figure;
    if (decimalPoint != ".")
        replaceAll(shown, ".", decimalPoint);
    return shown;
}

std::optional<double> typedFigure(const std::string& typed, const std::string& decimalPoint) {
    std::string text = trimmed(typed);
    // One separator only: "1,5" is one and a half, "1,5.2" is no figure at all.
    if (text.find(',') != std::string::npos && text.find('.') != std::string::npos)
        return std::nullopt;
    if (decimalPoint != "." && decimalPoint != ",")
        replaceAll(text, decimalPoint, ".");
    // Follows the step for the locale's own separator, so "1,5" reaches parseNumber as "1.5".
    replaceAll(text, ",", ".");
    return parseNumber(text);
}

Units startingUnits(const Platform& platform, Units localeUnits) {
    const std::string remembered = platform.setting(kUnitsKey);
    if (remembered == "cm")
        return Units::Centimetres;
    if (remembered == "in")
        return Units::Inches;
    // Reached when nothing is kept and also when the kept word is neither spelling.
    return localeUnits;
}

void rememberUnits(Platform& platform, Units units) {
    platform.setSetting(kUnitsKey, unitsWord(units));
}

const char* unitsWord(Units units) {
    return units == Units::Centimetres ? "cm" : "in";
}

} // namespace weftora
