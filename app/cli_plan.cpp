#include "app/cli_plan.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_export.h"
#include "app/cli_options.h"
#include "io/atomic_save.h"
#include "model/cutting_list.h"
#include "model/value.h"
#include "render/qt/cutting_sheet_picture.h"

#include <cctype>
#include <ostream>
#include <sstream>

namespace weftora::cli {

const CommandAbout kPlanCommand{
    "plan",
    "DESIGN.dmd",
    1,
    "Prints the cutting and sewing plan of a design: the panels of each banner and, for each "
    "colour, the pieces to cut laid out on its fabric and the length to buy, as the Cutting "
    "list window shows it.",
    {
        {"--units", "in|cm", "the units of the figures", "", kLocaleUnitsText},
        {"--fabric-width", "F", "the width of the fabric, selvedge to selvedge, in the units", "",
         "44 in or 112 cm"},
        {"--selvedge", "T", "the trim cut off each selvedge, in the units", "", "1/2 in or 1 cm"},
        {"--seam", "S", "the seam allowance on each sewn edge of a panel, in the units", "",
         "1/4 in or 0.6 cm"},
        {"--join", "J", "the allowance on each end of a piece joined to another, in the units", "",
         "the seam allowance"},
        {"--extra", "E", "percent added to each length for shrinking and straightening", "0"},
        {"--step", "P", "the shop sells multiples of this length, in the units", "",
         "4.5 in (1/8 yd) or 10 cm"},
        {"--format", "text|csv|json", "the form of the plan", "text"},
        {"--diagram", "OUT", "also writes the cutting diagrams as a picture, OUT.svg or OUT.png",
         "", "no picture"},
        {"--output", "FILE", "where the plan goes: a file, or - for standard output", "-"},
    }};

namespace {

// No fabric or allowance is wider than this in either unit; beyond it a figure is a typing slip.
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
    options.units = unitsOption(words.get("--units"));
    const struct {
        const char* name;
        std::optional<double> CuttingOptions::*field;
        Bounds bounds;
    } figures[] = {
        {"--fabric-width", &CuttingOptions::fabricWidth, {0, kWidest, true}},
        {"--selvedge", &CuttingOptions::selvedge, {0, kWidest}},
        {"--seam", &CuttingOptions::seam, {0, kWidest}},
        {"--join", &CuttingOptions::join, {0, kWidest}},
        {"--extra", &CuttingOptions::extra, {0, 1000}},
        {"--step", &CuttingOptions::step, {0, kWidest, true}},
    };
    for (const auto& f : figures) {
        if (!words.given(f.name))
            continue;
        options.*f.field = numberOption(words, f.name, f.bounds, kPlanCommand, err);
        if (!(options.*f.field))
            return kUsage;
    }
    if (const std::string problem = cuttingOptionsProblem(options); !problem.empty())
        return badOption(problem, kPlanCommand, err);
    const std::string diagram = words.get("--diagram");
    std::string ext = diagram.size() >= 4 ? diagram.substr(diagram.size() - 4) : "";
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (words.given("--diagram")) {
        if (ext != ".svg" && ext != ".png")
            return badOption("the diagram must end in .svg or .png: '" + diagram + "'",
                             kPlanCommand, err);
        // The same rule as every other output: never the design itself, by any name.
        if (const std::string refused =
                outputRefusal(diagram, words.files.front(), {".svg", ".png"});
            !refused.empty())
            return badOption(refused, kPlanCommand, err);
    }
    const std::string& format = words.get("--format");

    const std::optional<State> s = readDesignState(words.files.front(), err);
    if (!s)
        return kBadFile;
    const CuttingList list = cuttingList(*s, options);
    // A list with a hole in it is no list: refused as an unreadable design is.
    if (!list.computable) {
        err << "weftora: Cannot plan " << s->file.DesignName
            << ": a length of the design is too large to cut from fabric.\n";
        return kBadFile;
    }
    if (words.given("--diagram")) {
        const auto app = guiForDrawing();
        // Made whole, then put in place: a failed write leaves what was there.
        const std::string picture = ext == ".svg" ? cuttingSheetSvg(list) : cuttingSheetPng(list);
        if (picture.empty()) {
            err << "weftora: could not write " << diagram << ": the picture could not be made\n";
            return kWriteFailed;
        }
        if (const int written = writeOutput(diagram, picture, out, err); written != kOk)
            return written;
    }
    return writeOutput(words.get("--output"),
                       format == "json"  ? cuttingListJson(list)
                       : format == "csv" ? cuttingListCsv(list)
                                         : cuttingListText(list),
                       out, err);
}

} // namespace weftora::cli
