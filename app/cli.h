// The command line: `weftora COMMAND ...` runs without a window and without a display, over
// model/, io/ and render/ with the offscreen surfaces, so that every figure it prints is the
// window's own. `weftora DESIGN.dmd` (no command) still opens the window on that design.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

// Exit statuses: done is 0, a bad option or usage 1, a missing, unreadable or refused design 2,
// an output that could not be written 3.
constexpr int kOk = 0;
constexpr int kUsage = 1;
constexpr int kBadFile = 2;
constexpr int kWriteFailed = 3;

struct CommandAbout;

// One command: its words (name, files, options: cli_options.h) and what it runs with the words
// that follow its name.
struct Command {
    const CommandAbout& about;
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// Every command, in the order --help lists them. Each lives in a file of its own
// (cli_<name>.cpp) and is added to the table in cli.cpp.
const std::vector<Command>& commands();

// True when the words name a command (or --help / --version) rather than a design to open: no
// words, one design, or "--" and one design.
bool isCommandLine(const std::vector<std::string>& args);
// Runs the command the words name; args excludes the program's name.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
