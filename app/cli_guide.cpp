// The pick card from a design file: the same card the weaving guide shows.
#include "app/cli_guide.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_options.h"
#include "model/drift.h"
#include "model/number.h"
#include "model/translation.h"
#include "render/pick_card.h"

#include <cmath>
#include <ostream>
#include <sstream>

namespace weftora::cli {

// Only --pick is marked required, so the reader refuses a line without it before runGuide looks at
// the number. The default of --units is text for the help alone: when the option is not given,
// unitsOption gets an empty string.
const CommandAbout kGuideCommand{
    "guide",
    "DESIGN.dmd",
    1,
    WEFTORA_TRANSLATE_NOOP(
        "CommandLine",
        "Prints the weaving guide's card for one pick of a design: its colour, where it lies and "
        "what comes next."),
    {
        {"--pick", "N",
         WEFTORA_TRANSLATE_NOOP("CommandLine", "the pick, counted from 1 at the start of the rug"),
         "", "", true},
        {"--units", "in|cm", WEFTORA_TRANSLATE_NOOP("CommandLine", "the units of the figures"), "",
         kLocaleUnitsText},
        {"--format", "text|json", WEFTORA_TRANSLATE_NOOP("CommandLine", "the form of the card"),
         "text"},
        {"--output", "FILE",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "where the card goes: a file, or - for standard output"),
         "-"},
    }};

int runGuide(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadWords read = readWords(kGuideCommand, args, out, err);
    if (!read.words)
        return read.status;
    const Words& words = *read.words;
    if (const int refused = checkTextOutput(words, kGuideCommand, err))
        return refused;
    const std::string& pickWord = words.get("--pick");
    const std::optional<double> pick = parseNumber(pickWord);
    // Comparing with the floor refuses 2.5, and a NaN too, since it equals nothing. The 1e15 limit
    // refuses infinity and keeps the later cast to a 64-bit integer in range and exact, as a
    // double holds each whole number up to that size.
    if (!pick || *pick != std::floor(*pick) || *pick < 1 || *pick > 1e15)
        return badOption(
            withArgs(translate("CommandLine", "--pick must be a whole number from 1, not '%1'"),
                     {pickWord}),
            kGuideCommand, err);
    const Units units = unitsOption(words.get("--units"));
    const std::optional<State> s = readDesignState(words.files.front(), err);
    if (!s)
        return kBadFile;
    const std::int64_t picks = rugPicks(s->design);
    // This limit needs the design, so it can't be checked with the others above. The last pick is
    // allowed: with 1200 picks, 1200 passes and 1201 is refused. A rug of 0 picks refuses every
    // number.
    if (*pick > static_cast<double>(picks))
        return badOption(
            withArgs(translate("CommandLine", "the rug has %1 picks; --pick %2 is beyond it"),
                     {std::to_string(picks), pickWord}),
            kGuideCommand, err);
    const PickCard card = pickCard(*s, static_cast<std::int64_t>(*pick));
    // The card is built whole in memory, so writeOutput gets it in one piece whatever its form.
    std::ostringstream text;
    if (words.get("--format") == "json") {
        text << pickCardJson(card, units);
    } else {
        for (const std::string& line : pickCardLines(card, units))
            text << line << "\n";
    }
    return writeOutput(words.get("--output"), text.str(), out, err);
}

} // namespace weftora::cli
