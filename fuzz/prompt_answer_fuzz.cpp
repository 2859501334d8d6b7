// Fuzzes the answers to the six numeric prompts through their checks. An answer that the checks
// accept goes into the design as the prompt stores it (the typed text) and must mean there what
// it meant to the check; the design must then still compute and redraw within a bound.
// Input: byte 0 picks the prompt, the rest is the answer.
#include "fuzz_support.h"
#include "model/defaults.h"
#include "model/prompt_checks.h"
#include "model/value.h"
#include "render/rug_image.h"
#include "render/summary.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace weftora;

void check(bool ok, const char* what, std::string_view answer) {
    if (!ok) {
        std::fprintf(stderr, "prompt_answer_fuzz: %s for answer \"%.*s\"\n", what,
                     static_cast<int>(answer.size()), answer.data());
        std::abort();
    }
}

constexpr PromptParameter kParameters[] = {
    PromptParameter::RugWidth,     PromptParameter::RugLength,   PromptParameter::PicksPerInch,
    PromptParameter::UnwovenWidth, PromptParameter::RepeatRatio, PromptParameter::ShwooshIncrement,
};

Value DesignRecord::*field(PromptParameter p) {
    switch (p) {
    case PromptParameter::RugWidth:
        return &DesignRecord::RugWidth;
    case PromptParameter::RugLength:
        return &DesignRecord::RugLength;
    case PromptParameter::PicksPerInch:
        return &DesignRecord::PicksPerInch;
    case PromptParameter::UnwovenWidth:
        return &DesignRecord::UnwovenWidth;
    case PromptParameter::RepeatRatio:
        return &DesignRecord::RepeatRatio;
    case PromptParameter::ShwooshIncrement:
        break;
    }
    return &DesignRecord::ShwooshIncrement;
}

bool characterChecked(PromptParameter p) {
    return p == PromptParameter::RugWidth || p == PromptParameter::RugLength ||
           p == PromptParameter::PicksPerInch || p == PromptParameter::UnwovenWidth;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const PromptParameter p = kParameters[data[0] % 6];
    const std::string answer(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (answer.empty())
        return 0; // an empty answer never reaches the checks

    const AnswerVerdict verdict = checkAnswer(p, answer);
    if (characterChecked(p))
        check((verdict == AnswerVerdict::BadCharacter) == !passesCharacterCheck(answer),
              "character check and verdict disagree", answer);
    else
        check(verdict != AnswerVerdict::BadCharacter,
              "a prompt without character check refused a character", answer);
    if (verdict != AnswerVerdict::Accepted)
        return 0;

    // The prompt stores the typed text; calculations take its leading number. They must agree
    // with the number the check saw, or the check guarded a different value.
    const std::optional<double> seen = parseNumber(answer);
    check(seen.has_value() && std::isfinite(*seen), "accepted answer is not a finite number",
          answer);
    const Value stored = Value::text(answer);
    check(stored.number() == *seen, "the stored text means another number than the checked one",
          answer);
    if (p == PromptParameter::RepeatRatio)
        check(*seen > 0.5, "a ratio at or below 0.5 was accepted", answer);
    if (p == PromptParameter::RugWidth || p == PromptParameter::RugLength ||
        p == PromptParameter::PicksPerInch)
        check(*seen > 0, "a rug width, length or pick count of 0 was accepted", answer);

    // Into the start-up design of every pattern kind, as the prompt would store it; the prompts
    // with the pixel check refuse what leaves less than one pixel per pick.
    for (Pattern kind : kPatterns) {
        State s = startupState();
        s.design.PatternKind = kind;
        s.design.*field(p) = stored;
        ComputePixelsPerPick(s);
        const bool pixelChecked = p == PromptParameter::RugWidth ||
                                  p == PromptParameter::RugLength ||
                                  p == PromptParameter::PicksPerInch;
        if (pixelChecked && s.PixelsPerPick < 1)
            continue;
        fuzzsupport::redrawWithinBound(s, "prompt_answer_fuzz");
    }
    return 0;
}
