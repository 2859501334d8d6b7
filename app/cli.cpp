// The command table, --help and --version.
#include "app/cli.h"

#include "app/cli_colours.h"
#include "app/cli_common.h"
#include "app/cli_drift.h"
#include "app/cli_explore.h"
#include "app/cli_export.h"
#include "app/cli_guide.h"
#include "app/cli_options.h"
#include "app/cli_plan.h"
#include "model/translation.h"

#include <algorithm>
#include <ostream>

#ifndef WEFTORA_VERSION
#define WEFTORA_VERSION "unknown"
#endif

namespace weftora::cli {

const std::vector<Command>& commands() {
    // Commands add one line each here.
    static const std::vector<Command> table{
        {kExportCommand, runExport}, {kPlanCommand, runPlan},       {kColoursCommand, runColours},
        {kDriftCommand, runDrift},   {kExploreCommand, runExplore}, {kGuideCommand, runGuide},
    };
    return table;
}

namespace {

const Command* find(const std::string& name) {
    for (const Command& c : commands())
        if (name == c.about.name)
            return &c;
    return nullptr;
}

void usage(std::ostream& out) {
    const std::string first = translate("CommandLine", "Usage: weftora ");
    // The other lines' "weftora " under the first's.
    const std::string under =
        std::string(textWidth(first) - std::min(textWidth(first), std::size_t{8}), ' ') +
        "weftora ";
    out << first << "[DESIGN.dmd]\n";
    for (const Command& c : commands())
        out << under << usageLine(c.about) << "\n";
    out << under << "COMMAND --help | --help | --version\n";
}

void help(std::ostream& out) {
    usage(out);
    out << "\n"
        << translate(
               "CommandLine",
               "Weftora designs rag rugs woven with one continuous strip of pieced fabric. "
               "With\n"
               "no command it opens the design window (on DESIGN.dmd when one is named); the\n"
               "window needs a display. The commands need none:\n")
        << "\n";
    for (const Command& c : commands()) {
        out << "  " << c.about.name << std::string(10 - c.about.name.size(), ' ');
        printWrapped(out, translate("CommandLine", c.about.summary.c_str()), 12, 12);
    }
    out << "\n"
        << translate("CommandLine",
                     "weftora COMMAND --help tells what each option means and its default.\n")
        << "\n"
        << translate("CommandLine", "Options:") << "\n"
        << "  -h, --help    " << translate("CommandLine", "print this help and exit") << "\n"
        << "  --version     " << translate("CommandLine", "print the version and exit") << "\n"
        << "  --            "
        << translate("CommandLine", "end the options: the word after it is the design to open")
        << "\n\n"
        << translate("CommandLine",
                     "Exit status:\n"
                     "  0  done\n"
                     "  1  bad usage: an unknown command or option, a bad value, a refused output\n"
                     "     name, or no display for the window\n"
                     "  2  the design could not be read or was refused\n"
                     "  3  the output could not be written (the system's reason is given)\n");
}

} // namespace

bool isCommandLine(const std::vector<std::string>& args) {
    if (args.empty())
        return false;
    const std::string& first = args.front();
    // "weftora -- DESIGN.dmd" opens a design whose name starts with a dash.
    if (args.size() == 2 && first == "--")
        return false;
    // The window opens one design at the most: more words are a command, if only a mistyped one,
    // which must not start the window and drop the rest.
    return find(first) != nullptr || (!first.empty() && first[0] == '-') || args.size() > 1;
}

namespace {

int runWords(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        usage(err);
        return kUsage;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h") {
        help(out);
        return kOk;
    }
    if (first == "--version") {
        out << "weftora " << WEFTORA_VERSION << "\n";
        return kOk;
    }
    if (const Command* c = find(first))
        return c->run({args.begin() + 1, args.end()}, out, err);
    err << "weftora: "
        << withArgs(translate("CommandLine", "unknown command or option '%1'"), {first}) << "\n";
    usage(err);
    return kUsage;
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const int status = runWords(args, out, err);
    // What went to standard output counts only once it is out: a full disk or a closed pipe
    // behind it is a failed write, not a success.
    if (status != kWriteFailed && !standardOutputWritten(out, err))
        return kWriteFailed;
    return status;
}

} // namespace weftora::cli
