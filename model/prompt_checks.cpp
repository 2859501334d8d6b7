#include "model/prompt_checks.h"

#include "model/design.h"
#include "model/number.h"

namespace weftora {

namespace {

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
    return onlyBlanksAndDigits(answer, true);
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
    if (parameter == PromptParameter::RepeatRatio && !ratioAboveFloor(*number))
        return AnswerVerdict::RatioTooLow;
    return AnswerVerdict::Accepted;
}

} // namespace weftora
