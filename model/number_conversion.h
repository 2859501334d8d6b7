// The three conversions under every number text: general and fixed digits as printf writes them
// in the C locale, and the reading of a decimal number as std::from_chars does it. Two ways to
// do each give the same characters: the standard library's floating-point to_chars/from_chars
// where it has them, and the C library's printf and strtod under the C locale where it does not
// (the WebAssembly build's libc++). Only model/number.cpp and its test use this.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <version>

namespace weftora::conversion {

enum class ReadStatus { Ok, NotANumber, OutOfRange };
struct Reading {
    ReadStatus status = ReadStatus::NotANumber;
    double value = 0.0;     // 0 unless Ok
    std::size_t length = 0; // how far the number reaches (also when out of range)
};

// The conversions that number.cpp uses: the standard library's where it has floating-point
// to_chars/from_chars (and WEFTORA_PORTABLE_NUMBERS is not defined), the portable ones otherwise.
// `precision` and `decimals` up to 40 and 20: what the program asks for and a little more.
std::string generalDigitsOf(double x, int precision);
// Nothing when the text is longer than 400 characters (a fixed form of a huge number).
std::optional<std::string> fixedDigitsOf(double x, int decimals);
// The number at the start of a text: digits with at most one point, then an exponent if it has
// digits; a minus may lead, no plus, no blanks. Out of range: beyond a double, or a non-zero
// number that would read as zero.
Reading readDecimal(std::string_view text);

// Whether number.cpp uses the standard library's conversions.
bool usesStandardConversions();

// Both ways, for the test that holds them equal.
namespace portable {
std::string generalDigitsOf(double x, int precision);
std::optional<std::string> fixedDigitsOf(double x, int decimals);
Reading readDecimal(std::string_view text);
} // namespace portable

#if defined(__cpp_lib_to_chars)
namespace standard {
std::string generalDigitsOf(double x, int precision);
std::optional<std::string> fixedDigitsOf(double x, int decimals);
Reading readDecimal(std::string_view text);
} // namespace standard
#endif

} // namespace weftora::conversion
