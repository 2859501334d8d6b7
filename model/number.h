// Numbers as text, both ways, in one place: the digits a number is printed with (on a surface,
// in a prompt, in a list, in a design file) and the scanning of typed or read text. No locale
// is consulted anywhere: a desktop with a decimal comma must not change a design.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace weftora {

// ---- formatting ----

// Number-to-text with 15 significant digits (7 when single) and no zero before the point,
// without the surrounding blanks: "30", ".02", "-.5", "1E+300".
std::string numberDigits(double x, bool single = false);
// The digits numberDigits gives when they read back as the same number (the same single, when
// single); otherwise the 16 or 17 digits (8 or 9) the number needs to read back exactly.
std::string exactNumberDigits(double x, bool single = false);
// The sign place before digits: a blank, unless they begin with a minus.
std::string withSignPlace(const std::string& digits);
// Joined form of a number: sign place and digits.
std::string joinedNumber(double x, bool single = false);
// Printed form of a number: sign place, digits, trailing blank.
std::string printedNumber(double x, bool single = false);
// Printed form with the digits that read back exactly, as a design file holds it.
std::string printedExactNumber(double x, bool single = false);
// The plain decimal text a prompt offers: the digits with a zero before a leading point
// ("0.02", "-0.5").
std::string plainNumber(double x, bool single = false);

// A figure for scripts and lists: rounded half away from zero to at most `decimals` places,
// with a zero before the point and no trailing zeros ("14.77", "0.6", "122", "-3.5").
std::string roundedDecimal(double x, int decimals = 2);
// Exactly `decimals` places, as printf's "%.*f" writes in the C locale ("12.30", "-0").
std::string fixedDigits(double x, int decimals);
// `precision` significant digits, as printf's "%.*g" writes in the C locale ("1.5", "1e+20").
std::string generalDigits(double x, int precision);
// As generalDigits, but a value exactly halfway between two such texts takes the one away from
// zero ("66.6563" for 66.65625 at 6 digits, where printf gives "66.6562"): the SVG drawings'
// numbers, written so since their first files.
std::string generalDigitsTiesAway(double x, int precision);

// ---- scanning ----

// A digit, compared with each digit made from its number, as the prompts and list editors
// always did; the result is the same as a range test but keeps the rule visible.
bool isDigitCharacter(char c);
// Whether the text holds only blanks and digits, and points when they are allowed.
bool onlyBlanksAndDigits(std::string_view text, bool pointsAllowed);

// How far the number spelt at the very start of a text reaches, and how many mantissa digits it
// has (0: no number there). Full form: [sign] digits [point digits] [exponent], an exponent
// counting only with digits of its own. List form: digits and at most one point, nothing else.
enum class NumberForm { Full, List };
struct NumberSpan {
    std::size_t length = 0;
    std::size_t digits = 0;
};
NumberSpan scanNumber(std::string_view text, NumberForm form);

// The number that a whole text spells (blanks around it allowed), or nothing when the text is
// not exactly one finite number: "12.5", " .5 ", "3e2" are numbers; "", ".", "1.2.3", "1 2",
// "1,5", "inf" are not.
std::optional<double> parseNumber(std::string_view text);
// Whether the whole text has the form of a number that only lies beyond double precision
// (1E+999, 1E-999): what parseNumber refuses for its size, not its spelling.
bool spellsNumberOutOfRange(std::string_view text);
// The number spelt by the leading characters of a text (blanks skipped first), 0 when none;
// never fails. This is how calculations take a value held as text.
double leadingNumber(std::string_view text);
// The number written by a list item's leading digits and at most one point; 0 when it has no
// digits. Huge items give infinity, never a failure; items too small for a double give 0.
double listItemNumber(std::string_view item);

} // namespace weftora
