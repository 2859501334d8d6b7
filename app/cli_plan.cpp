/*
 * Runs the plan command: words become cutting options, the design becomes a cutting list, and the
 * list is written as text, CSV or JSON, with a picture of it if asked for. The checks of the words
 * come before the design is read, and the list must be computable before anything is written. The
 * picture and the plan are made from the same list, so they can't differ. Each stage that fails
 * reports and ends the command with its own exit status.
 */
#include "app/cli_plan.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_export.h"
#include "app/cli_options.h"
#include "io/atomic_save.h"
#include "model/cutting_list.h"
#include "model/translation.h"
#include "model/value.h"
#include "render/qt/cutting_sheet_picture.h"

#include <cctype>
#include <ostream>
#include <sstream>

namespace weftora::cli {

// Most figures have an empty fallback and a text for the help, because their default depends on
// the units or on another figure. runPlan hands on only the figures that were given, so even the
// "0" of --extra is just what the help shows; changing it here would not change the plan.
const CommandAbout kPlanCommand{
    "plan",
    "DESIGN.dmd",
    1,
    WEFTORA_TRANSLATE_NOOP(
        "CommandLine",
        "Prints the cutting and sewing plan of a design: the panels of each banner and, for each "
        "colour, the pieces to cut laid out on its fabric and the length to buy, as the Cutting "
        "list window shows it."),
    {
        {"--units", "in|cm", WEFTORA_TRANSLATE_NOOP("CommandLine", "the units of the figures"), "",
         kLocaleUnitsText},
        {"--fabric-width", "F",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "the width of the fabric, selvedge to selvedge, in the units"),
         "", WEFTORA_TRANSLATE_NOOP("CommandLine", "44 in or 112 cm")},
        {"--selvedge", "T",
         WEFTORA_TRANSLATE_NOOP("CommandLine", "the trim cut off each selvedge, in the units"), "",
         WEFTORA_TRANSLATE_NOOP("CommandLine", "1/2 in or 1 cm")},
        {"--seam", "S",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "the seam allowance on each sewn edge of a panel, in the units"),
         "", WEFTORA_TRANSLATE_NOOP("CommandLine", "1/4 in or 0.6 cm")},
        {"--join", "J",
         WEFTORA_TRANSLATE_NOOP(
             "CommandLine", "the allowance on each end of a piece joined to another, in the units"),
         "", WEFTORA_TRANSLATE_NOOP("CommandLine", "the seam allowance")},
        {"--extra", "E",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "percent added to each length for shrinking and straightening"),
         "0"},
        {"--step", "P",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "the shop sells multiples of this length, in the units"),
         "", WEFTORA_TRANSLATE_NOOP("CommandLine", "4.5 in (1/8 yd) or 10 cm")},
        {"--format", "text|csv|json", WEFTORA_TRANSLATE_NOOP("CommandLine", "the form of the plan"),
         "text"},
        {"--diagram", "OUT",
         WEFTORA_TRANSLATE_NOOP(
             "CommandLine", "also writes the cutting diagrams as a picture, OUT.svg or OUT.png"),
         "", WEFTORA_TRANSLATE_NOOP("CommandLine", "no picture")},
        {"--output", "FILE",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "where the plan goes: a file, or - for standard output"),
         "-"},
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
    // Each row ties an option to the member it fills and to its limits, so a new figure needs a
    // row here and an entry in the command's table. The third bound refuses 0 itself: a fabric
    // width or a step of 0 is an error, while a seam, join or selvedge of 0 is allowed.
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
        // A figure not given keeps what CuttingOptions starts with. Without this, numberOption
        // would be handed the empty fallback and refuse it.
        if (!words.given(f.name))
            continue;
        // An empty result means numberOption has already printed the message and the usage line,
        // so only the status is left to return.
        options.*f.field = numberOption(words, f.name, f.bounds, kPlanCommand, err);
        if (!(options.*f.field))
            return kUsage;
    }
    // Comes after the loop because it judges the options together, once each figure has passed its
    // own limits.
    if (const std::string problem = cuttingOptionsProblem(options); !problem.empty())
        return badOption(problem, kPlanCommand, err);
    const std::string diagram = words.get("--diagram");
    // The length test keeps the unsigned subtraction from wrapping round on a name shorter than
    // four characters. Lower case lets "sheet.SVG" count as ".svg", both in the check below and
    // when the kind of picture is chosen.
    std::string ext = diagram.size() >= 4 ? diagram.substr(diagram.size() - 4) : "";
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (words.given("--diagram")) {
        if (ext != ".svg" && ext != ".png")
            return badOption(
                withArgs(translate("CommandLine", "the diagram must end in .svg or .png: '%1'"),
                         {diagram}),
                kPlanCommand, err);
        // The same rule as every other output: never the design itself, by any name.
        if (const std::string refused =
                outputRefusal(diagram, words.files.front(), {".svg", ".png"});
            !refused.empty())
            return badOption(refused, kPlanCommand, err);
    }
    const std::string& format = words.get("--format");

    // A wrong option is reported as bad usage even when the design can't be read either, since the
    // words are dealt with first.
    const std::optional<State> s = readDesignState(words.files.front(), err);
    if (!s)
        return kBadFile;
    const CuttingList list = cuttingList(*s, options);
    // A list with a hole in it is no list: refused as an unreadable design is.
    if (!list.computable) {
        err << "weftora: "
            << withArgs(translate("CommandLine",
                                  "Cannot plan %1: a length of the design is too large to cut "
                                  "from fabric."),
                        {s->file.DesignName})
            << "\n";
        return kBadFile;
    }
    if (words.given("--diagram")) {
        // The application must have a name here, so that it lives to the end of the block; an
        // unnamed result would be gone before the picture is drawn.
        const auto app = guiForDrawing();
        // Made whole, then put in place: a failed write leaves what was there.
        const std::string picture = ext == ".svg" ? cuttingSheetSvg(list) : cuttingSheetPng(list);
        // An empty picture means the drawing failed. Stopping here keeps an empty file from
        // replacing an earlier diagram.
        if (picture.empty()) {
            err << "weftora: "
                << withArgs(translate("CommandLine",
                                      "could not write %1: the picture could not be made"),
                            {diagram})
                << "\n";
            return kWriteFailed;
        }
        // The diagram goes first, and a failure ends the command before the plan is written. The
        // other way round does not hold: if the plan can't be written, the diagram is already in
        // place.
        if (const int written = writeOutput(diagram, picture, out, err); written != kOk)
            return written;
    }
    // The reader has checked --format against its three values and "text" is the fallback, so the
    // last branch is reached for text alone.
    return writeOutput(words.get("--output"),
                       format == "json"  ? cuttingListJson(list)
                       : format == "csv" ? cuttingListCsv(list)
                                         : cuttingListText(list),
                       out, err);
}

} // namespace weftora::cli
