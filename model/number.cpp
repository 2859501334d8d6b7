#include "model/number.h"

#include "model/number_conversion.h"

#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

// The given number of significant digits in the program's form: no zero before the point, no
// trailing zeros, "E" exponents, whatever the desktop's locale.
std::string significantDigits(double x, int precision) {
    std::string s = conversion::generalDigitsOf(x, precision);
    std::string expo;
    if (const std::size_t e = s.find('e'); e != std::string::npos) {
        // Appended: "E" + s.substr() trips GCC 12's false -Wrestrict at -O3 (GCC bug 105329).
        expo = "E";
        expo.append(s, e + 1);
        s.resize(e);
    }
    // Drop trailing zeros of the mantissa, also in an exponent form.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s + expo;
}

bool readsBackAs(const std::string& digits, double x, bool single) {
    const std::optional<double> back = parseNumber(digits);
    return back && (single ? static_cast<float>(*back) == static_cast<float>(x) : *back == x);
}

// Converts a text already scanned in the full form, whatever the locale. Nothing when it does
// not fit a finite double (1E+999, 1E-999).
std::optional<double> convertScanned(std::string_view t) {
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    const conversion::Reading r = conversion::readDecimal(t);
    if (r.status != conversion::ReadStatus::Ok || r.length != t.size() || !std::isfinite(r.value))
        return std::nullopt;
    return negative ? -r.value : r.value;
}

std::string_view trimmedOfBlanks(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

} // namespace

std::string numberDigits(double x, bool single) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Inf" : "Inf";
    if (single)
        x = static_cast<double>(static_cast<float>(x));
    if (x == 0.0)
        return "0";
    return significantDigits(x, single ? 7 : 15);
}

std::string exactNumberDigits(double x, bool single) {
    // Most numbers come back whole from 15 significant digits (7 for single precision); the few
    // that do not get the one or two digits more that they need, so that a saved design reads
    // back value for value and sizes that totalled 100 still do.
    const std::string usual = numberDigits(x, single);
    if (!std::isfinite(x) || readsBackAs(usual, x, single))
        return usual;
    const int most = single ? 9 : 17;
    for (int precision = single ? 8 : 16;; ++precision) {
        const std::string d =
            significantDigits(single ? static_cast<double>(static_cast<float>(x)) : x, precision);
        if (precision == most || readsBackAs(d, x, single))
            return d;
    }
}

std::string withSignPlace(const std::string& digits) {
    return !digits.empty() && digits[0] == '-' ? digits : " " + digits;
}

std::string joinedNumber(double x, bool single) {
    return withSignPlace(numberDigits(x, single));
}

std::string printedNumber(double x, bool single) {
    return joinedNumber(x, single) + " ";
}

std::string printedExactNumber(double x, bool single) {
    return withSignPlace(exactNumberDigits(x, single)) + " ";
}

std::string plainNumber(double x, bool single) {
    const std::string d = numberDigits(x, single);
    if (d.rfind('.', 0) == 0)
        return "0" + d;
    if (d.rfind("-.", 0) == 0)
        return "-0" + d.substr(1);
    return d;
}

std::string roundedDecimal(double x, int decimals) {
    if (!std::isfinite(x))
        return std::isnan(x) ? "nan" : x > 0 ? "inf" : "-inf";
    decimals = std::clamp(decimals, 0, 9);
    // The point stays a point whatever the desktop's locale.
    const std::optional<std::string> fixed = conversion::fixedDigitsOf(x, decimals);
    if (!fixed)
        return "0";
    std::string text = *fixed;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string fixedDigits(double x, int decimals) {
    // A text too long for the buffer it was made in is no text, never the buffer's leftovers.
    return conversion::fixedDigitsOf(x, decimals).value_or(std::string());
}

std::string generalDigits(double x, int precision) {
    return conversion::generalDigitsOf(x, precision);
}

std::string generalDigitsTiesAway(double x, int precision) {
    if (!std::isfinite(x) || x == 0)
        return generalDigits(x, precision);
    // Every finite double's exact value has at most 767 significant digits, but a tie at
    // `precision` digits has exactly one more, the last a 5: 40 show whether it is one.
    const std::string exact = conversion::generalDigitsOf(x, 40);
    const std::size_t end = std::min(exact.find('e'), exact.size());
    int digits = 0;
    bool leading = true;
    for (std::size_t i = 0; i < end; ++i) {
        if (!isDigitCharacter(exact[i]) || (leading && exact[i] == '0'))
            continue;
        leading = false;
        ++digits;
    }
    if (digits != precision + 1 || exact[end - 1] != '5')
        return generalDigits(x, precision);
    // The next double away from zero lies past the tie and rounds away from it.
    return generalDigits(std::nextafter(x, x > 0 ? HUGE_VAL : -HUGE_VAL), precision);
}

bool isDigitCharacter(char c) {
    for (int d = 0; d <= 9; ++d)
        if (c == static_cast<char>('0' + d))
            return true;
    return false;
}

bool onlyBlanksAndDigits(std::string_view text, bool pointsAllowed) {
    for (char c : text)
        if (c != ' ' && !(pointsAllowed && c == '.') && !isDigitCharacter(c))
            return false;
    return true;
}

NumberSpan scanNumber(std::string_view t, NumberForm form) {
    const bool full = form == NumberForm::Full;
    std::size_t i = 0;
    if (full && i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigitCharacter(t[i]))
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigitCharacter(t[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return {};
    if (full && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        std::size_t exponentDigits = 0;
        while (j < t.size() && isDigitCharacter(t[j]))
            ++j, ++exponentDigits;
        if (exponentDigits > 0)
            i = j;
    }
    return {i, digits};
}

std::optional<double> parseNumber(std::string_view text) {
    const std::string_view t = trimmedOfBlanks(text);
    const NumberSpan span = scanNumber(t, NumberForm::Full);
    if (span.digits == 0 || span.length != t.size())
        return std::nullopt;
    return convertScanned(t);
}

bool spellsNumberOutOfRange(std::string_view t) {
    const NumberSpan span = scanNumber(t, NumberForm::Full);
    if (span.digits == 0 || span.length != t.size())
        return false;
    if (t.front() == '+' || t.front() == '-')
        t.remove_prefix(1);
    return conversion::readDecimal(t).status == conversion::ReadStatus::OutOfRange;
}

double leadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    const std::string_view t = text.substr(start);
    const NumberSpan span = scanNumber(t, NumberForm::Full);
    if (span.digits == 0)
        return 0.0;
    return convertScanned(t.substr(0, span.length)).value_or(0.0);
}

double listItemNumber(std::string_view item) {
    const NumberSpan span = scanNumber(item, NumberForm::List);
    if (span.digits == 0)
        return 0.0;
    // An item beyond double range reads as HUGE_VAL, which callers treat as too large; one too
    // small for a double reads as 0.
    const std::string_view prefix = item.substr(0, span.length);
    const conversion::Reading r = conversion::readDecimal(prefix);
    if (r.status == conversion::ReadStatus::OutOfRange) {
        const std::string_view whole = prefix.substr(0, prefix.find('.'));
        return whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : HUGE_VAL;
    }
    return r.value;
}

} // namespace weftora
