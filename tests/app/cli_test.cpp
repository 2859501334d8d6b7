// The command line's own words: --help, --version, and what is not a command.
#include "app/cli.h"

#include <gtest/gtest.h>
#include <sstream>

namespace weftora::cli {
namespace {

// Passes lists of command-line words to the program in-process and compares the outcome with a
// table. Each row is first put to isCommandLine; only words taken as a command go on to run, whose
// status and two output streams are then compared with the row.
struct WordsCase {
    const char* name;
    std::vector<std::string> args;
    bool isCommand;
    int status;
    const char* outHas; // in standard output
    const char* errHas; // in standard error
};

// GoogleTest prints a parameter through this operator, so a failing row shows its name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const WordsCase& c) {
    return os << c.name;
}

class Words : public ::testing::TestWithParam<WordsCase> {};

TEST_P(Words, GiveTheirStatusAndText) {
    const WordsCase& c = GetParam();
    EXPECT_EQ(isCommandLine(c.args), c.isCommand);
    // A design to open, or no words at all, ends here: run is not called, so those rows' status
    // and texts are never compared.
    if (!c.isCommand)
        return;
    std::ostringstream out, err;
    EXPECT_EQ(run(c.args, out, err), c.status);
    EXPECT_NE(out.str().find(c.outHas), std::string::npos) << out.str();
    EXPECT_NE(err.str().find(c.errHas), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Words,
    ::testing::Values(
        WordsCase{"Help", {"--help"}, true, kOk, "Usage: weftora", ""},
        WordsCase{"Version", {"--version"}, true, kOk, "weftora 1.", ""},
        WordsCase{"UnknownOption", {"--colour"}, true, kUsage, "", "unknown command or option"},
        WordsCase{"MistypedCommand",
                  {"exprot", "sunset.dmd", "out.png"},
                  true,
                  kUsage,
                  "",
                  "unknown command or option 'exprot'"},
        WordsCase{"TwoDesigns", {"a.dmd", "b.dmd"}, true, kUsage, "", "Usage: weftora"},
        WordsCase{"DesignToOpen", {"sunset.dmd"}, false, 0, "", ""},
        WordsCase{"NoWords", {}, false, 0, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace weftora::cli
