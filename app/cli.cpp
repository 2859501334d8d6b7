// The command table, --help and --version.
#include "app/cli.h"

#include "app/cli_colours.h"
#include "app/cli_drift.h"
#include "app/cli_explore.h"
#include "app/cli_export.h"
#include "app/cli_guide.h"
#include "app/cli_options.h"
#include "app/cli_plan.h"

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
        if (name == c.spec.name)
            return &c;
    return nullptr;
}

void usage(std::ostream& out) {
    out << "Usage: weftora [DESIGN.dmd]\n";
    for (const Command& c : commands())
        out << "       weftora " << usageLine(c.spec) << "\n";
    out << "       weftora COMMAND --help | --help | --version\n";
}

} // namespace

bool isCommandLine(const std::vector<std::string>& args) {
    if (args.empty())
        return false;
    const std::string& first = args.front();
    // The window opens one design at the most: more words are a command, if only a mistyped one,
    // which must not start the window and drop the rest.
    return find(first) != nullptr || (!first.empty() && first[0] == '-') || args.size() > 1;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        usage(err);
        return kUsage;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h") {
        usage(out);
        return kOk;
    }
    if (first == "--version") {
        out << "weftora " << WEFTORA_VERSION << "\n";
        return kOk;
    }
    if (const Command* c = find(first))
        return c->run({args.begin() + 1, args.end()}, out, err);
    err << "weftora: unknown command or option '" << first << "'\n";
    usage(err);
    return kUsage;
}

} // namespace weftora::cli
