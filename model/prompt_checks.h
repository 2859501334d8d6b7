// The checks an answer to a numeric prompt goes through before it may enter the design: the
// character check, then that it spells a number the calculations can use.
#pragma once

#include "model/translation.h"

#include <string_view>

namespace weftora {

// Shown when a rug width, length or pick count of 0 is typed; the rug image needs all three.
inline constexpr std::string_view kMsgZeroNotAllowed =
    WEFTORA_TRANSLATE_NOOP("Messages", "Zero is not allowed here.  Enter a number greater than 0.");

// The parameters that have a prompt, one per button.
enum class PromptParameter {
    RugWidth,         // Command1
    RugLength,        // Command2
    PicksPerInch,     // Command3
    UnwovenWidth,     // Command4
    RepeatRatio,      // Command5
    ShwooshIncrement, // Command7
};

enum class AnswerVerdict {
    Accepted,
    BadCharacter, // something other than a blank, a point or a digit
    NotANumber,   // passes the character check, or has none, but spells no number
    Zero,         // a rug width, length or pick count of 0
    RatioTooLow,  // a ratio at or below 0.5
};

// Blanks, points and the digits 0 to 9 pass; any other character fails.
bool passesCharacterCheck(std::string_view answer);

// The verdict on a non-empty answer for the given parameter. The screen-pixel check needs the
// whole design and is made by the caller after an Accepted verdict.
AnswerVerdict checkAnswer(PromptParameter parameter, std::string_view answer);

} // namespace weftora
