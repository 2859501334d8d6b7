// The colour check on the command line: the same pairs and the same lines as the window's
// "Colour check..." shows, for the design as the window would hold it after opening the file.
#include "app/cli_colours.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_options.h"
#include "model/colour_check.h"
#include "model/translation.h"

#include <ostream>
#include <sstream>

namespace weftora::cli {

const CommandAbout kColoursCommand{
    "colours",
    "DESIGN.dmd",
    1,
    WEFTORA_TRANSLATE_NOOP("CommandLine", "Prints the colour check of a design: the neighbouring "
                                          "colours that are hard to tell apart, "
                                          "as the Colour check window shows them."),
    {
        {"--format", "text|json", WEFTORA_TRANSLATE_NOOP("CommandLine", "the form of the check"),
         "text"},
        {"--output", "FILE",
         WEFTORA_TRANSLATE_NOOP("CommandLine",
                                "where the check goes: a file, or - for standard output"),
         "-"},
    }};

int runColours(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadWords read = readWords(kColoursCommand, args, out, err);
    if (!read.words)
        return read.status;
    const Words& words = *read.words;
    if (const int refused = checkTextOutput(words, kColoursCommand, err))
        return refused;
    const std::optional<State> s = readDesignState(words.files.front(), err);
    if (!s)
        return kBadFile;
    const std::vector<NeighbourPair> pairs = checkColours(s->design, s->palette);
    std::ostringstream text;
    if (words.get("--format") == "json") {
        text << colourCheckJson(pairs);
    } else {
        for (const std::string& line : colourCheckLines(pairs))
            text << line << "\n";
    }
    return writeOutput(words.get("--output"), text.str(), out, err);
}

} // namespace weftora::cli
