// The colour check on the command line: the same pairs and the same lines as the window's
// "Colour check..." shows, from a design file and the start-up palette.
#include "app/cli_colours.h"

#include "app/cli.h"
#include "io/design_file.h"
#include "model/colour_check.h"
#include "model/defaults.h"

#include <ostream>

namespace weftora::cli {

int runColours(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string path, format = "text";
    bool havePath = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--format") {
            format = i + 1 < args.size() ? args[++i] : "";
        } else if (a.rfind("--format=", 0) == 0) {
            format = a.substr(9);
        } else if (!a.empty() && a[0] == '-') {
            err << "weftora colours: unknown option '" << a << "'\n";
            return kUsage;
        } else if (havePath) {
            err << "weftora colours: one design only\n";
            return kUsage;
        } else {
            path = a;
            havePath = true;
        }
    }
    if (!havePath) {
        err << "weftora colours: which design? Usage: weftora colours DESIGN.dmd "
               "[--format text|json]\n";
        return kUsage;
    }
    if (format != "text" && format != "json") {
        err << "weftora colours: --format is text or json, not '" << format << "'\n";
        return kUsage;
    }
    const DesignReadResult read = readDesignFile(path);
    if (!read.file) {
        err << "weftora colours: " << readErrorMessage(path, read.error) << "\n";
        return kBadFile;
    }
    const std::vector<NeighbourPair> pairs = checkColours(read.file->design, startupPalette());
    if (format == "json") {
        out << colourCheckJson(pairs);
    } else {
        for (const std::string& line : colourCheckLines(pairs))
            out << line << "\n";
    }
    return kOk;
}

} // namespace weftora::cli
