// What the commands share: their words split into files and options, and a design read from a
// file with its name, as opening it in the window would give.
#pragma once

#include "model/design.h"
#include "model/units.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace weftora::cli {

struct Words {
    std::vector<std::string> files;
    std::map<std::string, std::string> options; // "--units" -> "cm"
};

// Splits the words after a command's name. Every option takes a value, as "--name value" or
// "--name=value"; one not in `known`, one without its value, or a wrong number of files (other
// than `files`) is reported with the command's usage line and gives nothing.
std::optional<Words> splitWords(const std::vector<std::string>& args,
                                const std::vector<std::string>& known, std::size_t files,
                                const char* usage, std::ostream& err);

// A bad value of an option: the message, then the usage line. Returns kUsage.
int badOption(const std::string& message, const char* usage, std::ostream& err);

// The --units option: inches when it is not given, "in" or "cm" when it is; any other value is
// reported as badOption reports it and gives nothing.
std::optional<Units> unitsOption(const Words& words, const char* usage, std::ostream& err);

// The --format option: the first of `formats` when it is not given, else one of them; any other
// value is reported as badOption reports it and gives nothing.
std::optional<std::string> formatOption(const Words& words, const std::vector<std::string>& formats,
                                        const char* usage, std::ostream& err);

// The design in the file, in the state the window would hold after opening it at start-up on
// the given layout: its record and labels, its name (the file name less ".dmd"), its derived
// quantities. On a missing or bad file the reader's message goes to err and nothing comes back.
std::optional<State> readDesignState(const std::string& path, std::ostream& err);

} // namespace weftora::cli
