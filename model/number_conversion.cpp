/*
 * Converts doubles to digits and back the same way under every desktop locale, by one of two
 * routes chosen at compile time. One route runs snprintf and strtod while the calling thread is
 * switched to the C locale; the other uses to_chars and from_chars, which never consult a locale.
 * The public functions at the end only forward to the chosen route. Neither reader takes a leading
 * plus, so callers strip it first, and both report how much text they used so that a caller can
 * tell a partial reading from a whole one.
 */
#include "model/number_conversion.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#if defined(__cpp_lib_to_chars)
#include <charconv>
#include <system_error>
#endif

namespace weftora::conversion {

namespace {

// The largest double has 309 digits before the point, so even with a sign and 9 decimals it takes
// 320 characters and fits.
constexpr std::size_t kFixedLimit = 400;

// The C locale for the time of one call: Qt sets the process's locale from the environment, and
// a German desktop must not turn 1.5 into "1,5" nor read "1.5" as 1.
class CLocaleScope {
  public:
    CLocaleScope() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        // uselocale switches only the calling thread and returns the locale it replaces. When
        // newlocale failed, previous_ is null and the destructor restores nothing.
        previous_ = c ? uselocale(c) : nullptr;
    }
    ~CLocaleScope() {
        if (previous_)
            uselocale(previous_);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    locale_t previous_;
};

std::string printed(const char* format, int digits, double x) {
    const CLocaleScope c;
    char small[64];
    // snprintf returns the full length even when it cuts the text short, so a second call can use
    // a buffer of the right size: 1e300 with 2 decimals needs 304 characters.
    const int n = std::snprintf(small, sizeof small, format, digits, x);
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) < sizeof small)
        return std::string(small, static_cast<std::size_t>(n));
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format, digits, x);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// How far from_chars's decimal form reaches in t, and whether a mantissa digit is not zero.
struct DecimalSpan {
    std::size_t length = 0;
    bool nonZero = false;
};
DecimalSpan decimalSpan(std::string_view t) {
    DecimalSpan span;
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    std::size_t digits = 0;
    auto takeDigits = [&] {
        while (i < t.size() && isDigit(t[i])) {
            span.nonZero = span.nonZero || t[i] != '0';
            ++i, ++digits;
        }
    };
    takeDigits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        takeDigits();
    }
    if (digits == 0)
        return {};
    // An exponent without digits is left out of the span: "2.5e+" gives length 3.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        const std::size_t exponentStart = j;
        while (j < t.size() && isDigit(t[j]))
            ++j;
        if (j > exponentStart)
            i = j;
    }
    span.length = i;
    return span;
}

} // namespace

namespace portable {

std::string generalDigitsOf(double x, int precision) {
    return printed("%.*g", precision, x);
}

std::optional<std::string> fixedDigitsOf(double x, int decimals) {
    std::string s = printed("%.*f", decimals, x);
    // Same limit as the buffer of the standard route, so both refuse overlong texts.
    if (s.size() > kFixedLimit)
        return std::nullopt;
    return s;
}

Reading readDecimal(std::string_view text) {
    const DecimalSpan span = decimalSpan(text);
    if (span.length == 0)
        return {};
    // strtod reads more forms (hex, "inf", blanks); it is given only the span checked above.
    const std::string copy(text.substr(0, span.length));
    const CLocaleScope c;
    errno = 0;
    char* end = nullptr;
    const double x = std::strtod(copy.c_str(), &end);
    Reading r;
    r.length = span.length;
    // Underflow to a subnormal is a number (strtod may still set ERANGE); only infinity and a
    // non-zero text read as zero are out of range.
    if (std::isinf(x) || (x == 0.0 && span.nonZero)) {
        // "1e-999" reads as 0 with a non-zero mantissa and lands here, while "0.000" is a plain 0.
        r.status = ReadStatus::OutOfRange;
        return r;
    }
    r.status = ReadStatus::Ok;
    r.value = x;
    return r;
}

} // namespace portable

#if defined(__cpp_lib_to_chars)
namespace standard {

std::string generalDigitsOf(double x, int precision) {
    // Roomy for the 40 digits generalDigitsTiesAway asks for, which take at most 47 characters
    // with sign, point and exponent.
    char buffer[128];
    const auto res =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, precision);
    return std::string(buffer, res.ptr);
}

std::optional<std::string> fixedDigitsOf(double x, int decimals) {
    char buffer[kFixedLimit];
    const auto res =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    // After a failure the buffer's contents are unspecified, so none of it is returned.
    if (res.ec != std::errc())
        return std::nullopt;
    return std::string(buffer, res.ptr);
}

Reading readDecimal(std::string_view text) {
    double x = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), x);
    Reading r;
    if (res.ec == std::errc::invalid_argument)
        return r;
    // Set before the range check, since from_chars also reports the end of a number that is out of
    // range.
    r.length = static_cast<std::size_t>(res.ptr - text.data());
    if (res.ec == std::errc::result_out_of_range) {
        r.status = ReadStatus::OutOfRange;
        return r;
    }
    r.status = ReadStatus::Ok;
    r.value = x;
    return r;
}

} // namespace standard
#endif

#if defined(__cpp_lib_to_chars) && !defined(WEFTORA_PORTABLE_NUMBERS)
namespace chosen = standard;
#else
namespace chosen = portable;
#endif

std::string generalDigitsOf(double x, int precision) {
    return chosen::generalDigitsOf(x, precision);
}
std::optional<std::string> fixedDigitsOf(double x, int decimals) {
    return chosen::fixedDigitsOf(x, decimals);
}
Reading readDecimal(std::string_view text) {
    return chosen::readDecimal(text);
}
// Its condition must stay the same as that of the chosen alias, or the answer would name the wrong
// route.
bool usesStandardConversions() {
#if defined(__cpp_lib_to_chars) && !defined(WEFTORA_PORTABLE_NUMBERS)
    return true;
#else
    return false;
#endif
}

} // namespace weftora::conversion
