/*
 * Runs typed answers through checkAnswer and compares the verdicts, then calls the character check
 * by itself. For rug width, picks and unwoven width a sign, comma or letter ends in BadCharacter,
 * before the text is judged as a number. The repeat ratio and the shwoosh increment take signs and
 * exponents, so there a comma gives NotANumber instead. A zero is judged last and by parameter: it
 * is refused for width, length and picks but accepted for the unwoven width.
 */
#include "model/prompt_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace weftora {
namespace {

using P = PromptParameter;
using V = AnswerVerdict;

// The answer is a std::string because two rows use digit strings built at run time.
struct AnswerCase {
    const char* name;
    P parameter;
    std::string answer;
    V verdict;
};

TEST(PromptChecks, AnswersGetTheirVerdict) {
    // Both strings hold digits only, so the character check lets them through and the verdict
    // rests on the conversion: doubles end near 1.8e308, so 1e300 fits and 1e400 does not.
    const std::string hugeDigits = "1" + std::string(300, '0');   // about 1e300, still finite
    const std::string beyondDouble = "1" + std::string(400, '0'); // no double holds it
    const AnswerCase cases[] = {
        {"decimal", P::RugWidth, "12.5", V::Accepted},
        {"leading point", P::RugWidth, ".5", V::Accepted},
        {"blanks around", P::RugLength, " 36 ", V::Accepted},
        {"comma", P::RugWidth, "1,5", V::BadCharacter},
        {"minus", P::PicksPerInch, "-3", V::BadCharacter},
        {"letter e", P::UnwovenWidth, "3e2", V::BadCharacter},
        {"plus", P::RugWidth, "+3", V::BadCharacter},
        {"blanks only", P::RugWidth, "   ", V::NotANumber},
        {"point alone", P::RugLength, ".", V::NotANumber},
        {"two points", P::PicksPerInch, "1.2.3", V::NotANumber},
        {"digits split by a blank", P::UnwovenWidth, "1 2", V::NotANumber},
        {"beyond double", P::RugWidth, beyondDouble, V::NotANumber},
        {"huge but finite", P::RugWidth, hugeDigits, V::Accepted},
        {"zero width", P::RugWidth, "0", V::Zero},
        {"zero length", P::RugLength, " 0.00 ", V::Zero},
        {"zero picks", P::PicksPerInch, ".0", V::Zero},
        {"zero unwoven width is usable", P::UnwovenWidth, "0", V::Accepted},
        {"ratio half", P::RepeatRatio, "0.5", V::RatioTooLow},
        {"ratio just above half", P::RepeatRatio, "0.51", V::Accepted},
        {"ratio negative", P::RepeatRatio, "-2", V::RatioTooLow},
        {"ratio with exponent", P::RepeatRatio, "3e2", V::Accepted},
        {"ratio with comma", P::RepeatRatio, "1,5", V::NotANumber},
        {"ratio blanks", P::RepeatRatio, "  ", V::NotANumber},
        {"shwoosh negative", P::ShwooshIncrement, "-0.5", V::Accepted},
        {"shwoosh zero", P::ShwooshIncrement, "0", V::Accepted},
        {"shwoosh huge", P::ShwooshIncrement, "1e300", V::Accepted},
        {"shwoosh word", P::ShwooshIncrement, "more", V::NotANumber},
        {"shwoosh comma", P::ShwooshIncrement, "0,02", V::NotANumber},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkAnswer(c.parameter, c.answer), c.verdict);
    }
}

TEST(PromptChecks, CharacterCheckLooksAtEveryCharacter) {
    EXPECT_TRUE(passesCharacterCheck(" 0123456789. "));
    // No character means no bad one, so empty text passes here; the blank answers in the table
    // above are turned down later, as NotANumber.
    EXPECT_TRUE(passesCharacterCheck(""));
    EXPECT_FALSE(passesCharacterCheck("12x"));  // a bad last character
    EXPECT_FALSE(passesCharacterCheck("\t12")); // a tab is no blank
}

} // namespace
} // namespace weftora
