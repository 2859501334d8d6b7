// The pick card from a design file: the same card the weaving guide shows.
#include "app/cli_guide.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "model/drift.h"
#include "render/pick_card.h"

#include <cmath>
#include <ostream>

namespace weftora::cli {

const char* const kGuideUsage = "guide DESIGN.dmd --pick N [--units in|cm] [--format text|json]";

int runGuide(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto words = splitWords(args, {"--pick", "--units", "--format"}, 1, kGuideUsage, err);
    if (!words)
        return kUsage;
    const auto& o = words->options;
    const auto pickWord = o.find("--pick");
    if (pickWord == o.end())
        return badOption("which pick? --pick N is needed", kGuideUsage, err);
    const std::optional<double> pick = parseNumber(pickWord->second);
    if (!pick || *pick != std::floor(*pick) || *pick < 1 || *pick > 1e15)
        return badOption("--pick must be a whole number from 1, not '" + pickWord->second + "'",
                         kGuideUsage, err);
    const std::optional<Units> unitsGiven = unitsOption(*words, kGuideUsage, err);
    if (!unitsGiven)
        return kUsage;
    const std::optional<std::string> formatGiven =
        formatOption(*words, {"text", "json"}, kGuideUsage, err);
    if (!formatGiven)
        return kUsage;
    const Units units = *unitsGiven;
    const std::string format = *formatGiven;
    const std::optional<State> s = readDesignState(words->files.front(), err);
    if (!s)
        return kBadFile;
    const std::int64_t picks = rugPicks(s->design);
    if (*pick > static_cast<double>(picks))
        return badOption("the rug has " + std::to_string(picks) + " picks; --pick " +
                             pickWord->second + " is beyond it",
                         kGuideUsage, err);
    const PickCard card = pickCard(*s, static_cast<std::int64_t>(*pick));
    if (format == "json") {
        out << pickCardJson(card, units);
    } else {
        for (const std::string& line : pickCardLines(card, units))
            out << line << "\n";
    }
    return kOk;
}

} // namespace weftora::cli
