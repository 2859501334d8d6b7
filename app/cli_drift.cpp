// The drift figures from a design file, with the window's own computations.
#include "app/cli_drift.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_options.h"
#include "model/drift.h"
#include "model/translation.h"

#include <ostream>
#include <sstream>

namespace weftora::cli {

// The defaults are words, read by the same code as typed ones: "2" goes through numberOption like
// any other percentage. The empty default of --units makes unitsOption ask the locale.
const CommandAbout kDriftCommand{
    "drift",
    "DESIGN.dmd",
    1,
    WEFTORA_TRANSLATE_NOOP(
        "CommandLine",
        "Prints where the colours of a design stand away from their places when the strip is cut "
        "some percent short and some percent long."),
    {
        {"--percent", "D",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "how much shorter and longer the strip is, in percent"),
         "2"},
        {"--units", "in|cm", WEFTORA_TRANSLATE_NOOP("CommandLine", "the units of the figures"), "",
         kLocaleUnitsText},
        {"--format", "text|json", WEFTORA_TRANSLATE_NOOP("CommandLine", "the form of the figures"),
         "text"},
        {"--output", "FILE",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "where the figures goes: a file, or - for standard output"),
         "-"},
    }};

// All the words are checked before the design is read, so a bad option gives kUsage even when the
// file is missing too.
int runDrift(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadWords read = readWords(kDriftCommand, args, out, err);
    if (!read.words)
        return read.status;
    const Words& words = *read.words;
    if (const int refused = checkTextOutput(words, kDriftCommand, err))
        return refused;
    // Nothing comes back for a value outside 0 to 100, and the run ends with kUsage.
    const std::optional<double> percent =
        numberOption(words, "--percent", {0, 100, true, true}, kDriftCommand, err);
    if (!percent)
        return kUsage;
    const Units units = unitsOption(words.get("--units"));
    const std::optional<State> s = readDesignState(words.files.front(), err);
    if (!s)
        return kBadFile;
    // One call gives both sides: minus for the strip cut short, plus for it cut long. At the
    // default 2 the text has a line for 2 percent short, then one for 2 percent long; the JSON is
    // made from the same figures.
    const DriftFigures f = driftFigures(s->design, s->derived, *percent);
    // Collected in memory first, so that writeOutput gets the whole text at once.
    std::ostringstream text;
    if (words.get("--format") == "json")
        text << driftJson(f, units);
    else
        text << driftSideText(*percent, -1, f.minus, units) << "\n"
             << driftSideText(*percent, +1, f.plus, units) << "\n";
    return writeOutput(words.get("--output"), text.str(), out, err);
}

} // namespace weftora::cli
