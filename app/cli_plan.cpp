#include "app/cli_plan.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_options.h"
#include "model/cutting_list.h"
#include "model/value.h"

#include <ostream>
#include <sstream>

namespace weftora::cli {

const CommandSpec kPlanCommand{
    "plan",
    "DESIGN.dmd",
    1,
    "Prints the cutting and sewing plan of a design: the strips to cut from each fabric and how "
    "long to sew them, as the Cutting list window shows it.",
    {
        {"--units", "in|cm", "the units of the figures", "in"},
        {"--fabric-width", "W", "the width of the fabric the strips are cut from, in the units", "",
         "44 in or 112 cm"},
        {"--seam", "S", "the seam allowance of each join, in the units", "", "1/4 in or 0.6 cm"},
        {"--format", "text|csv|json", "the form of the plan", "text"},
        {"--output", "FILE", "where the plan goes: a file, or - for standard output", "-"},
    }};

namespace {

// No fabric or seam is wider than this in either unit; beyond it a figure is a typing slip.
constexpr double kWidest = 10000;

} // namespace

int runPlan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadWords read = readWords(kPlanCommand, args, out, err);
    if (!read.words)
        return read.status;
    const Words& words = *read.words;
    if (const int refused = checkTextOutput(words, kPlanCommand, err))
        return refused;
    CuttingOptions options;
    options.units = words.get("--units") == "cm" ? Units::Centimetres : Units::Inches;
    if (words.given("--fabric-width")) {
        options.fabricWidth =
            numberOption(words, "--fabric-width", {0, kWidest, true}, kPlanCommand, err);
        if (!options.fabricWidth)
            return kUsage;
    }
    if (words.given("--seam")) {
        options.seam = numberOption(words, "--seam", {0, kWidest}, kPlanCommand, err);
        if (!options.seam)
            return kUsage;
    }
    const std::string& format = words.get("--format");

    const std::optional<State> s = readDesignState(words.files.front(), err);
    if (!s)
        return kBadFile;
    const CuttingList list = cuttingList(s->design, s->derived, s->file.DesignName, options);
    return writeOutput(words.get("--output"),
                       format == "json"  ? cuttingListJson(list)
                       : format == "csv" ? cuttingListCsv(list)
                                         : cuttingListText(list),
                       out, err);
}

} // namespace weftora::cli
