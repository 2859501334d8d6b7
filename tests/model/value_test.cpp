// The value type: how each kind of value prints, joins and offers itself as a default, and how
// texts turn into numbers.
#include "model/list_reading.h"
#include "model/value.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace weftora {
namespace {

struct FormCase {
    const char* name;
    Value value;
    // A number has a blank or a minus in front and a blank behind; text is left as it is.
    std::string printed;
    // As printed, but without the blank behind.
    std::string joined;
    // No blanks are added, and a fraction below one gets its zero before the point: 0.02 where the
    // other two forms have .02.
    std::string plain;
};

// Doubles are rounded to 15 significant digits and singles to 7, which hides binary residue: 0.1 +
// 0.2 is stored as 0.30000000000000004 and prints as .3. Whole numbers follow the same limit, so
// 1234567890123456789 turns to exponent form. A negative zero loses its sign.
TEST(ValueForms, PrintedJoinedAndPlain) {
    const FormCase cases[] = {
        {"whole", Value::whole(30), " 30 ", " 30", "30"},
        {"negative whole", Value::whole(-7), "-7 ", "-7", "-7"},
        {"zero", Value::whole(0), " 0 ", " 0", "0"},
        {"fraction below one", Value::dbl(0.02), " .02 ", " .02", "0.02"},
        {"ratio", Value::dbl(1.97), " 1.97 ", " 1.97", "1.97"},
        {"rounded to 15 digits", Value::dbl(2.0300000000000002), " 2.03 ", " 2.03", "2.03"},
        {"sum with binary residue", Value::dbl(0.1 + 0.2), " .3 ", " .3", "0.3"},
        {"negative fraction", Value::dbl(-0.5), "-.5 ", "-.5", "-0.5"},
        {"negative zero", Value::dbl(-0.0), " 0 ", " 0", "0"},
        {"whole-valued double keeps its zeros", Value::dbl(100.0), " 100 ", " 100", "100"},
        {"15 digits exactly", Value::dbl(999999999999999.0), " 999999999999999 ",
         " 999999999999999", "999999999999999"},
        {"large", Value::dbl(123456789012345678.0), " 1.23456789012346E+17 ",
         " 1.23456789012346E+17", "1.23456789012346E+17"},
        {"huge", Value::dbl(1e300), " 1E+300 ", " 1E+300", "1E+300"},
        {"tiny", Value::dbl(1.5e-7), " 1.5E-07 ", " 1.5E-07", "1.5E-07"},
        {"whole beyond 15 digits", Value::whole(1234567890123456789), " 1.23456789012346E+18 ",
         " 1.23456789012346E+18", "1.23456789012346E+18"},
        {"single point", Value::single(15.0f), " 15 ", " 15", "15"},
        {"single fraction", Value::single(15.5f), " 15.5 ", " 15.5", "15.5"},
        {"single tenth, 7 digits", Value::single(0.1f), " .1 ", " .1", "0.1"},
        {"single rounded to 7 digits", Value::single(1234.5678f), " 1234.568 ", " 1234.568",
         "1234.568"},
        {"single third", Value::single(1.0f / 3.0f), " .3333333 ", " .3333333", "0.3333333"},
        {"negative single", Value::single(-2.25f), "-2.25 ", "-2.25", "-2.25"},
        {"text unchanged", Value::text(" 46"), " 46", " 46", " 46"},
        {"text keeps its zeros", Value::text("1.50"), "1.50", "1.50", "1.50"},
        {"empty", Value(), "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.printed(), c.printed);
        EXPECT_EQ(c.value.joined(), c.joined);
        EXPECT_EQ(c.value.plain(), c.plain);
    }
}

TEST(ValueForms, SingleFlagRoundsADoubleToSevenDigits) {
    // Reversal points are kept as floats and printed through the free functions.
    EXPECT_EQ(printedNumber(static_cast<double>(0.1f), true), " .1 ");
    // The same double as above, now at 15 digits: the flag and not the value picks the precision,
    // and the error of the float 0.1 comes into view.
    EXPECT_EQ(printedNumber(static_cast<double>(0.1f), false), " .100000001490116 ");
    // Seven digits leave no room for the decimal, so 1234567.8 rounds up to 1234568, and the minus
    // takes the place of the leading blank.
    EXPECT_EQ(joinedNumber(-1234567.8, true), "-1234568");
    // The bare digits have no blanks and, unlike the plain form, no zero before the point.
    EXPECT_EQ(numberDigits(0.75), ".75");
}

TEST(ValueNumber, EveryKindGivesItsNumber) {
    EXPECT_EQ(Value::whole(4).number(), 4.0);
    EXPECT_EQ(Value::dbl(1.97).number(), 1.97);
    // Compared with the widened float, because 0.1f as a double is about 0.1000000015 and would
    // not equal 0.1.
    EXPECT_EQ(Value::single(0.1f).number(), static_cast<double>(0.1f));
    EXPECT_EQ(Value::text("12.5").number(), 12.5);
    EXPECT_EQ(Value::text(" 46").number(), 46.0);
    // Text that spells no number counts as 0, as does an empty value, so a caller can't tell
    // either from a real zero by number() alone.
    EXPECT_EQ(Value::text("abc").number(), 0.0);
    EXPECT_EQ(Value().number(), 0.0);
}

TEST(ValueNumber, TextAndNumberOfTheSameFigureAreDifferentValues) {
    // The form is part of the value: a file must write what the user typed.
    EXPECT_NE(Value::text("30"), Value::whole(30));
    // Equality looks at the kind too: both sides give 30 from number() and still differ.
    EXPECT_NE(Value::dbl(30), Value::whole(30));
    EXPECT_EQ(Value::text("30"), Value::text("30"));
}

// Blanks around the number are allowed, a tab or a blank inside is not. Words and forms that
// strtod would take, such as inf, nan and 0x10, give no value, and neither does 1e999, which
// overflows.
TEST(ParseNumber, WholeTextMustBeOneFiniteNumber) {
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"12.5", 12.5}, {" .5 ", 0.5}, {"3e2", 300.0}, {"3E-1", 0.3}, {"-4", -4.0}, {"+4", 4.0},
        {"5.", 5.0},    {"007", 7.0},  {"", {}},       {"   ", {}},   {".", {}},    {"-", {}},
        {"1.2.3", {}},  {"1 2", {}},   {"1,5", {}},    {"inf", {}},   {"nan", {}},  {"1e", {}},
        {"e5", {}},     {"--1", {}},   {"0x10", {}},   {"1e999", {}}, {"12a", {}},  {"\t1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(parseNumber(c.text), c.expected);
    }
}

// Reading stops where the number ends and there is no failure result: abc gives 0. An exponent
// counts only with digits after it, so 1e+ is 1 while 1e3x is 1000. An overflowing 1e999 gives 0,
// not infinity.
TEST(LeadingNumber, TakesWhatTheStartSpells) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12abc", 12.0}, {"  7.5 inches", 7.5}, {"abc", 0.0},     {"", 0.0},      {"-3", -3.0},
        {".5", 0.5},     {"+.5", 0.5},          {"1e3x", 1000.0}, {"1e", 1.0},    {"1e+", 1.0},
        {"1,5", 1.0},    {"- 5", 0.0},          {"1e999", 0.0},   {"2.5.1", 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(leadingNumber(c.text), c.expected);
    }
}

TEST(IntFloor, RoundsTowardMinusInfinity) {
    EXPECT_EQ(intFloor(1.97), 1.0);
    // Plain truncation would give -1 here.
    EXPECT_EQ(intFloor(-1.2), -2.0);
    EXPECT_EQ(intFloor(-3.0), -3.0);
}

// A desktop with a decimal comma must still read and write points: Qt sets the C locale from
// the environment, so printf- and strtod-style conversions would go wrong there.
TEST(ValueLocale, DecimalCommaLocaleChangesNothing) {
    // A null name only asks for the current locale. The answer is copied into a string because
    // later setlocale calls may overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        // setlocale returns null and changes nothing when a locale is not installed, so the loop
        // stops at the first name that takes effect and leaves it active for the checks below.
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    }
    // Under a locale with a decimal point the checks would pass without proving anything, so the
    // test is skipped.
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(Value::dbl(1.97).printed(), " 1.97 ");
    EXPECT_EQ(Value::single(15.5f).joined(), " 15.5");
    EXPECT_EQ(parseNumber("1.5"), 1.5);
    EXPECT_EQ(parseNumber("1,5"), std::nullopt);
    EXPECT_EQ(leadingNumber("2.25"), 2.25);
    const ListReading sizes = readSizes("12.5 87.5");
    // An ASSERT, since the lines below index both elements.
    ASSERT_EQ(sizes.values.size(), 2u);
    EXPECT_EQ(sizes.values[0].number(), 12.5);
    EXPECT_EQ(sizes.values[1].number(), 87.5);
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, before.c_str());
}

} // namespace
} // namespace weftora
