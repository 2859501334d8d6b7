// The portable conversions (printf and strtod in the C locale) give the very characters and
// numbers of the standard library's to_chars/from_chars, over millions of numbers: the
// WebAssembly build, which has only the portable ones, writes and reads designs as the desktop.
#include "model/number_conversion.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace weftora::conversion {
namespace {

#if defined(__cpp_lib_to_chars)

// Stops a comparison after a few differences so a fault reads as a short list, not a flood.
struct Differences {
    int count = 0;
    bool more() const { return count < 5; }
};

// Fixed digits of a huge number run to hundreds of characters: `allFixed` says whether to write
// them (a sample of such numbers is enough, and keeps the test quick).
void compareWriting(double x, Differences& d, bool allFixed = true) {
    for (int precision : {1, 7, 8, 9, 15, 16, 17}) {
        const std::string a = standard::generalDigitsOf(x, precision);
        const std::string b = portable::generalDigitsOf(x, precision);
        if (a != b && d.more()) {
            ++d.count;
            ADD_FAILURE() << "general " << precision << " of " << std::bit_cast<std::uint64_t>(x)
                          << ": " << a << " against " << b;
        }
    }
    if (!allFixed && std::abs(x) > 1e17)
        return;
    for (int decimals : {0, 1, 2, 4, 9}) {
        const auto a = standard::fixedDigitsOf(x, decimals);
        const auto b = portable::fixedDigitsOf(x, decimals);
        if (a != b && d.more()) {
            ++d.count;
            ADD_FAILURE() << "fixed " << decimals << " of " << std::bit_cast<std::uint64_t>(x)
                          << ": " << a.value_or("(none)") << " against " << b.value_or("(none)");
        }
    }
}

void compareReading(const std::string& text, Differences& d) {
    const Reading a = standard::readDecimal(text);
    const Reading b = portable::readDecimal(text);
    const bool same =
        a.status == b.status && a.length == b.length &&
        std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
    if (!same && d.more()) {
        ++d.count;
        ADD_FAILURE() << "reading \"" << text << "\": " << static_cast<int>(a.status) << " "
                      << a.value << " (" << a.length << ") against " << static_cast<int>(b.status)
                      << " " << b.value << " (" << b.length << ")";
    }
}

// Every bit pattern is as likely: all exponents, subnormals, both signs, infinities.
TEST(PortableConversions, WriteAndReadBackAnyDoubleAsTheStandardLibrary) {
    std::mt19937_64 bits(20261225);
    Differences d;
    for (int i = 0; i < 1'000'000; ++i) {
        const double x = std::bit_cast<double>(bits());
        if (std::isnan(x))
            continue;
        compareWriting(x, d, i % 64 == 0);
        // The digits a design file holds, and one digit fewer, must read back alike.
        compareReading(standard::generalDigitsOf(x, 17), d);
        compareReading(standard::generalDigitsOf(x, 15), d);
    }
    for (double x : {0.0, -0.0, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::min(), 1e22, 1e23, 5e-324, 0.5, 2.5, 0.125})
        compareWriting(x, d);
}

// The numbers a weaver types: a few digits, a point, small exponents; halves at the last printed
// digit test the rounding.
TEST(PortableConversions, DesignSizedNumbersAndTiesAsTheStandardLibrary) {
    std::mt19937_64 random(7);
    Differences d;
    std::uniform_int_distribution<int> digitCount(1, 20), digit(0, 9), exponent(-30, 30);
    for (int i = 0; i < 1'000'000; ++i) {
        std::string text;
        const int n = digitCount(random);
        const int point = std::uniform_int_distribution<int>(0, n)(random);
        for (int k = 0; k < n; ++k) {
            if (k == point)
                text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        if (i % 4 == 0)
            text += (i % 8 ? "e" : "E-") + std::to_string(exponent(random));
        if (i % 16 == 1)
            text += "e"; // an exponent without digits does not count
        compareReading(text, d);
        const Reading r = standard::readDecimal(text);
        if (r.status == ReadStatus::Ok)
            compareWriting(r.value, d);
        // Halves: 2.5, 0.125, 1.0000000000000005 round to even only if the tie is exact.
        if (i % 4 == 0) {
            compareWriting(static_cast<double>(i) / 8.0 + 0.5, d);
            compareWriting(std::ldexp(static_cast<double>(i) * 2 + 1, -20), d);
        }
    }
}

// The edge of the range: texts that overflow, underflow to zero, land on subnormals or lie
// exactly halfway between two doubles (long double holds the midpoint exactly).
TEST(PortableConversions, RangeEdgesAndHalfwayTextsAsTheStandardLibrary) {
    Differences d;
    for (const char* text : {"1e309",
                             "1.7976931348623158e308",
                             "1.7976931348623159e308",
                             "1e-400",
                             "1e-320",
                             "2.4703282292062328e-324",
                             "2.4703282292062327e-324",
                             "0e-999",
                             "0.000e999",
                             "-0",
                             "-1e400",
                             "5.",
                             ".5",
                             ".",
                             "-",
                             "",
                             "e5",
                             "1e",
                             "1e+",
                             "1e-5x",
                             "00012.3400e+0002",
                             "123456789012345678901234567890",
                             "-.0000000000000000000000000000000001e-300"})
        compareReading(text, d);
#if LDBL_MANT_DIG >= 64
    std::mt19937_64 bits(99);
    for (int i = 0; i < 200'000; ++i) {
        const double x = std::abs(std::bit_cast<double>(bits()));
        if (!std::isfinite(x) || x == std::numeric_limits<double>::max())
            continue;
        const long double mid = (static_cast<long double>(x) + std::nextafter(x, HUGE_VAL)) / 2.0L;
        char text[900];
        std::snprintf(text, sizeof text, "%.800Lg", mid);
        compareReading(text, d);
    }
#endif
}

#endif

// printf and strtod follow the process's locale, which Qt sets from the desktop: the portable
// way keeps the point a point.
TEST(PortableConversions, PointWhateverTheLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    bool german = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (!german && std::setlocale(LC_ALL, name))
            german = true;
    EXPECT_EQ(portable::generalDigitsOf(1.5, 15), "1.5");
    EXPECT_EQ(portable::fixedDigitsOf(-2.25, 1), "-2.2");
    const Reading r = portable::readDecimal("1.5e1");
    EXPECT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.value, 15.0);
    std::setlocale(LC_ALL, before.c_str());
    if (!german)
        GTEST_SKIP() << "no comma locale on this machine: only the C locale was checked";
}

} // namespace
} // namespace weftora::conversion
