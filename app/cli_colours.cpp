// The colour check on the command line: the same pairs and the same lines as the window's
// "Colour check..." shows, for the design as the window would hold it after opening the file.
#include "app/cli_colours.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "model/colour_check.h"

#include <ostream>

namespace weftora::cli {

const char* const kColoursUsage = "colours DESIGN.dmd [--format text|json]";

int runColours(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto words = splitWords(args, {"--format"}, 1, kColoursUsage, err);
    if (!words)
        return kUsage;
    const std::optional<std::string> formatGiven =
        formatOption(*words, {"text", "json"}, kColoursUsage, err);
    if (!formatGiven)
        return kUsage;
    const std::string format = *formatGiven;
    const std::optional<State> s = readDesignState(words->files.front(), err);
    if (!s)
        return kBadFile;
    const std::vector<NeighbourPair> pairs = checkColours(s->design, s->palette);
    if (format == "json") {
        out << colourCheckJson(pairs);
    } else {
        for (const std::string& line : colourCheckLines(pairs))
            out << line << "\n";
    }
    return kOk;
}

} // namespace weftora::cli
