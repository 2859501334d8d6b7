#include "app/cli_plan.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "model/cutting_list.h"
#include "model/value.h"

#include <cmath>
#include <ostream>

namespace weftora::cli {

const char* const kPlanUsage = "plan DESIGN.dmd [--units in|cm] [--fabric-width W] [--seam S] "
                               "[--format text|csv|json]";

namespace {

// A finite number, at least `least` (and above it when `strictly`), or nothing.
std::optional<double> figure(const std::string& text, double least, bool strictly) {
    const std::optional<double> v = parseNumber(text);
    if (!v || !std::isfinite(*v) || *v < least || (strictly && *v == least))
        return std::nullopt;
    return v;
}

} // namespace

int runPlan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto words =
        splitWords(args, {"--units", "--fabric-width", "--seam", "--format"}, 1, kPlanUsage, err);
    if (!words)
        return kUsage;
    const auto& o = words->options;
    CuttingOptions options;
    const std::optional<Units> units = unitsOption(*words, kPlanUsage, err);
    if (!units)
        return kUsage;
    options.units = *units;
    if (auto w = o.find("--fabric-width"); w != o.end()) {
        options.fabricWidth = figure(w->second, 0, true);
        if (!options.fabricWidth)
            return badOption("--fabric-width must be a number above 0, not '" + w->second + "'",
                             kPlanUsage, err);
    }
    if (auto s = o.find("--seam"); s != o.end()) {
        options.seam = figure(s->second, 0, false);
        if (!options.seam)
            return badOption("--seam must be a number of 0 or more, not '" + s->second + "'",
                             kPlanUsage, err);
    }
    const std::optional<std::string> formatGiven =
        formatOption(*words, {"text", "csv", "json"}, kPlanUsage, err);
    if (!formatGiven)
        return kUsage;
    const std::string format = *formatGiven;

    const std::optional<State> s = readDesignState(words->files.front(), err);
    if (!s)
        return kBadFile;
    const CuttingList list = cuttingList(s->design, s->derived, s->file.DesignName, options);
    out << (format == "json"  ? cuttingListJson(list)
            : format == "csv" ? cuttingListCsv(list)
                              : cuttingListText(list));
    return kOk;
}

} // namespace weftora::cli
