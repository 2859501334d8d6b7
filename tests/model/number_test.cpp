// The digits a design file holds and the scanning rules that every reader of typed or read text
// shares.
#include "model/number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace weftora {
namespace {

TEST(ExactNumberDigits, FifteenDigitsUnlessTheNumberNeedsMore) {
    const struct {
        const char* name;
        double x;
        bool single;
        const char* digits;
    } cases[] = {
        {"reads back from 15", 0.3, false, ".3"},
        {"whole", 100, false, "100"},
        {"binary residue needs 17", 0.1 + 0.2, false, ".30000000000000004"},
        {"a third needs 16", 1.0 / 3, false, ".3333333333333333"},
        {"next after one", std::nextafter(1.0, 2.0), false, "1.0000000000000002"},
        {"exponent form", 1e23, false, "1E+23"},
        {"infinity as printed", std::numeric_limits<double>::infinity(), false, "Inf"},
        {"single from 7", static_cast<double>(0.1f), true, ".1"},
        {"single needs 8", static_cast<double>(1.0f / 3), true, ".33333334"},
        {"single whole needs 8", 16777215.0, true, "16777215"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exactNumberDigits(c.x, c.single), c.digits);
        // What it promises: the digits read back as the same number.
        if (std::isfinite(c.x)) {
            const std::optional<double> back = parseNumber(c.digits);
            ASSERT_TRUE(back);
            if (c.single)
                EXPECT_EQ(static_cast<float>(*back), static_cast<float>(c.x));
            else
                EXPECT_EQ(*back, c.x);
        }
    }
    EXPECT_EQ(printedExactNumber(-(0.1 + 0.2)), "-.30000000000000004 ");
    EXPECT_EQ(printedExactNumber(0.5), " .5 ");
}

// The same texts through the three readings: a whole typed number, the number a text starts
// with, and a list item (digits and one point, no sign, no exponent).
TEST(ScanNumber, OneScannerThreeReadings) {
    const double huge = HUGE_VAL;
    const struct {
        const char* text;
        std::optional<double> whole;
        double leading;
        double item;
        bool outOfRange;
    } cases[] = {
        {"12.5", 12.5, 12.5, 12.5, false}, {"5.", 5, 5, 5, false},    {".5", 0.5, 0.5, 0.5, false},
        {"1.2.3", {}, 1.2, 1.2, false},    {"-4", -4, -4, 0, false},  {"3e2", 300, 300, 3, false},
        {"1e", {}, 1, 1, false},           {"1e999", {}, 0, 1, true}, {"-1E-999", {}, 0, 0, true},
        {"1e400x", {}, 0, 1, false},       {".", {}, 0, 0, false},    {"", {}, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(parseNumber(c.text), c.whole);
        EXPECT_EQ(leadingNumber(c.text), c.leading);
        EXPECT_EQ(listItemNumber(c.text), c.item);
        EXPECT_EQ(spellsNumberOutOfRange(c.text), c.outOfRange);
    }
    // A list item beyond double range is infinite, one below it is 0.
    EXPECT_EQ(listItemNumber("1" + std::string(400, '0')), huge);
    EXPECT_EQ(listItemNumber("." + std::string(400, '0') + "1"), 0.0);
}

TEST(CharacterRules, BlanksDigitsAndPointsWhereAllowed) {
    EXPECT_TRUE(onlyBlanksAndDigits(" 0123456789 ", false));
    EXPECT_FALSE(onlyBlanksAndDigits("1.5", false));
    EXPECT_TRUE(onlyBlanksAndDigits("1.5 .", true));
    for (const char* bad : {"1,5", "-1", "1e5", "\t1", "\xc2\xbd"})
        EXPECT_FALSE(onlyBlanksAndDigits(bad, true)) << bad;
}

TEST(GeneralDigitsTiesAway, OnlyAnExactTieRoundsOtherwiseThanPrintf) {
    struct Case {
        double x;
        int precision;
        const char* printf;
        const char* tiesAway;
    };
    const Case cases[] = {
        {66.65625, 6, "66.6562", "66.6563"},    // exactly halfway: away from zero
        {-66.65625, 6, "-66.6562", "-66.6563"}, // and so below zero
        {1234565, 6, "1.23456e+06", "1.23457e+06"},
        {0.125, 2, "0.12", "0.13"},
        {66.65626, 6, "66.6563", "66.6563"},    // past the tie: as printf
        {0.1, 6, "0.1", "0.1"},                 // a tie in decimal, not in binary: as printf
        {1.0000005, 7, "1.000001", "1.000001"}, // just above the tie in binary
        {1e-7, 6, "1e-07", "1e-07"},
        {123456789, 6, "1.23457e+08", "1.23457e+08"},
        {0, 6, "0", "0"},
        {13.328125, 6, "13.3281", "13.3281"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printf);
        EXPECT_EQ(generalDigits(c.x, c.precision), c.printf);
        EXPECT_EQ(generalDigitsTiesAway(c.x, c.precision), c.tiesAway);
    }
}

} // namespace
} // namespace weftora
