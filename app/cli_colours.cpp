// The colour check on the command line: the same pairs and the same lines as the window's
// "Colour check..." shows, for the design as the window would hold it after opening the file.
#include "app/cli_colours.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_options.h"
#include "model/colour_check.h"

#include <ostream>

namespace weftora::cli {

const CommandSpec kColoursCommand{
    "colours",
    "DESIGN.dmd",
    1,
    "Prints the colour check of a design: the neighbouring colours that are hard to tell apart, "
    "as the Colour check window shows them.",
    {
        {"--format", "text|json", "the form of the check", "text"},
    }};

int runColours(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadWords read = readWords(kColoursCommand, args, out, err);
    if (!read.words)
        return read.status;
    const Words& words = *read.words;
    const std::optional<State> s = readDesignState(words.files.front(), err);
    if (!s)
        return kBadFile;
    const std::vector<NeighbourPair> pairs = checkColours(s->design, s->palette);
    if (words.get("--format") == "json") {
        out << colourCheckJson(pairs);
    } else {
        for (const std::string& line : colourCheckLines(pairs))
            out << line << "\n";
    }
    return kOk;
}

} // namespace weftora::cli
