// The hook between the texts below the window and its translator, and the placing of figures in
// a translated text.
#include "model/translation.h"

#include <gtest/gtest.h>

namespace weftora {
namespace {

TEST(TranslationHook, EnglishWithoutATranslatorAndTheInstalledOnesAnswerOtherwise) {
    EXPECT_EQ(translate("Messages", "Try again"), "Try again");
    setTranslateFunction(
        [](const char* context, const char* text) { return std::string(context) + ":" + text; });
    EXPECT_EQ(translate("Messages", "Try again"), "Messages:Try again");
    setTranslateFunction(nullptr);
    EXPECT_EQ(translate("Messages", "Try again"), "Try again");
}

TEST(TranslationHook, WithArgsPutsEachValueWhereItsNumberStands) {
    EXPECT_EQ(withArgs("pick %1 of %2", {"3", "40"}), "pick 3 of 40");
    // A translation may turn the order round.
    EXPECT_EQ(withArgs("%2: %1", {"a", "b"}), "b: a");
    // A value that holds %2 is not read again, and a number without a value stays.
    EXPECT_EQ(withArgs("%1 and %2", {"%2", "x"}), "%2 and x");
    EXPECT_EQ(withArgs("%1 and %3", {"a"}), "a and %3");
    EXPECT_EQ(withArgs("100%", {"a"}), "100%");
}

TEST(TranslationHook, LocaleDecimalsChangeOnlyTheSeparator) {
    EXPECT_EQ(localeDecimals("2.54"), "2.54");
    setDecimalSeparator(",");
    EXPECT_EQ(localeDecimals("2.54"), "2,54");
    EXPECT_EQ(localeDecimals("120"), "120");
    EXPECT_EQ(localeDecimals("-0.5"), "-0,5");
    setDecimalSeparator("");
    EXPECT_EQ(localeDecimals("2.54"), "2.54");
}

} // namespace
} // namespace weftora
