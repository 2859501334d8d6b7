#include "model/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace weftora {

namespace {

// The given number of significant digits in the program's form: no zero before the point, no
// trailing zeros, "E" exponents. to_chars, unlike printf, ignores the C locale, which Qt sets
// from the environment: a German desktop must not turn 1.5 into "1,5".
std::string significantDigits(double x, int precision) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, precision);
    std::string s(buf, res.ptr);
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
    double x = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), x);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(x))
        return std::nullopt;
    return negative ? -x : x;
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
    if (d.rfind(".", 0) == 0)
        return "0" + d;
    if (d.rfind("-.", 0) == 0)
        return "-0" + d.substr(1);
    return d;
}

std::string roundedDecimal(double x, int decimals) {
    if (!std::isfinite(x))
        return std::isnan(x) ? "nan" : x > 0 ? "inf" : "-inf";
    decimals = std::clamp(decimals, 0, 9);
    // to_chars, not printf: the point stays a point whatever the desktop's locale.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "0";
    std::string text(buffer, end);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string fixedDigits(double x, int decimals) {
    char buffer[400];
    const auto res =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    return std::string(buffer, res.ptr);
}

std::string generalDigits(double x, int precision) {
    char buffer[64];
    const auto res =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, precision);
    return std::string(buffer, res.ptr);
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
    double x = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
    return r.ec == std::errc::result_out_of_range;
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
    double x = 0.0;
    const auto res = std::from_chars(prefix.data(), prefix.data() + prefix.size(), x);
    if (res.ec == std::errc::result_out_of_range) {
        const std::string_view whole = prefix.substr(0, prefix.find('.'));
        return whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : HUGE_VAL;
    }
    return x;
}

} // namespace weftora
