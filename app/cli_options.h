// The one reader of a command's words: its files, its options and --help, from a table of the
// command's options.
//
// To add an option to a command, add one Option line to the command's table (in its
// cli_<name>.cpp): its name, its value's placeholder (fixed values as "a|b|c", which the reader
// then checks; empty for an option that takes no value), what it does and its default. The
// reader accepts it and --help and the usage line list it; the command reads it with
// Words::get (or numberOption). Then, by hand:
// - the manual page packaging/weftora.1: a ".TP" entry under the command's ".SS" with the
//   option, its meaning and its default (tests/app/cli_manual_test.cpp fails while an option of
//   a --help is missing from the page);
// - the completions in packaging/completions/: the command's line in _weftora_options (and its
//   fixed values in _weftora_values) in weftora.bash, its _arguments in _weftora (zsh), a
//   `complete` line in weftora.fish (tests/install/check_completion.sh, the shell_completion
//   test, fails while a shell's list differs from --help).
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace weftora::cli {

struct Option {
    std::string name;     // "--units"
    std::string value;    // "in|cm" (fixed values), "W" (any), "" (takes no value)
    std::string meaning;  // for --help: what it does
    std::string fallback; // the value when not given ("" when it has none)
    // For --help when the default is not a value the option can be given ("the design's").
    std::string fallbackText = {};
    bool required = false;
};

struct CommandAbout {
    std::string name;  // "plan"
    std::string files; // "DESIGN.dmd" or "DESIGN.dmd OUT.png"
    std::size_t fileCount = 1;
    std::string summary; // for --help: what the command does
    std::vector<Option> options;
};

// The fixed values of an option ("in|cm" gives in, cm); none when it takes any value.
std::vector<std::string> choicesOf(const Option& option);

// A text's width on a terminal, in characters: a translated "Användning:" is as wide as it reads.
std::size_t textWidth(const std::string& text);

// Text broken into lines of at most 79 characters, the first starting at column `at` (where
// the caller has already written), the others indented to `indent`; ends with a newline.
void printWrapped(std::ostream& out, const std::string& text, std::size_t at, std::size_t indent);

// "plan DESIGN.dmd [--units in|cm] ...": the command's usage after "weftora ".
std::string usageLine(const CommandAbout& about);
// The command's --help: usage, what it does, each option with its meaning and default, the
// files' "-" and the exit statuses.
void printHelp(const CommandAbout& about, std::ostream& out);

class Words {
  public:
    std::vector<std::string> files;

    // The option's value as given, else its fallback ("" when it has none).
    const std::string& get(const std::string& name) const;
    bool given(const std::string& name) const { return given_.count(name) != 0; }

  private:
    friend struct WordsReader;
    const CommandAbout* spec_ = nullptr;
    std::map<std::string, std::string> given_;
};

struct ReadWords {
    std::optional<Words> words; // nothing when the command is to end now with `status`
    int status = 0;
};

// Reads the words after a command's name. Options come as "--name value" or "--name=value",
// anywhere among the files; "--" ends them; "-" is a file (standard input or output). --help
// (or -h) anywhere before "--" prints the help and ends with 0. An unknown option, a missing value,
// a value outside the fixed ones, a missing required option or a wrong number of files is reported
// with the usage line and ends with 1.
ReadWords readWords(const CommandAbout& about, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err);

// A bad value of an option: the message, then the usage line. Returns 1.
int badOption(const std::string& message, const CommandAbout& about, std::ostream& err);

// The limits of a number option, which are also how its message reads: "a whole number from 1
// to 100", "a number above 0 and below 100", "a number above 0 and at most 1000".
struct Bounds {
    double least = 0;
    double most = 0;
    bool aboveLeast = false; // least itself refused
    bool belowMost = false;  // most itself refused
    bool whole = false;
};

// The option's value (or fallback) as a finite number within its bounds; anything else is
// reported as badOption reports it and gives nothing. For an option given or with a fallback.
std::optional<double> numberOption(const Words& words, const std::string& name, const Bounds& b,
                                   const CommandAbout& about, std::ostream& err);

} // namespace weftora::cli
