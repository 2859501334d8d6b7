#include "model/prompt_checks.h"

#include "model/value.h"

#include <string>

namespace weftora {

namespace {

// Each digit is compared with the number 0 to 9 turned into text, as the prompts always did;
// the result is the same as a range test but keeps the rule visible.
bool isDigit(char c) {
    for (int d = 0; d <= 9; ++d)
        if (c == std::to_string(d)[0])
            return true;
    return false;
}

bool hasCharacterCheck(PromptParameter p) {
    return p == PromptParameter::RugWidth || p == PromptParameter::RugLength ||
           p == PromptParameter::PicksPerInch || p == PromptParameter::UnwovenWidth;
}

bool mustNotBeZero(PromptParameter p) {
    return p == PromptParameter::RugWidth || p == PromptParameter::RugLength ||
           p == PromptParameter::PicksPerInch;
}

} // namespace

bool passesCharacterCheck(std::string_view answer) {
    for (char c : answer)
        if (c != ' ' && c != '.' && !isDigit(c))
            return false;
    return true;
}

AnswerVerdict checkAnswer(PromptParameter parameter, std::string_view answer) {
    if (hasCharacterCheck(parameter) && !passesCharacterCheck(answer))
        return AnswerVerdict::BadCharacter;
    // The calculations take a text by its leading number; only a text that is one whole
    // number means the same there as it does to the user.
    const std::optional<double> number = parseNumber(answer);
    if (!number)
        return AnswerVerdict::NotANumber;
    if (mustNotBeZero(parameter) && *number == 0.0)
        return AnswerVerdict::Zero;
    if (parameter == PromptParameter::RepeatRatio && !(*number > 0.5))
        return AnswerVerdict::RatioTooLow;
    return AnswerVerdict::Accepted;
}

} // namespace weftora
