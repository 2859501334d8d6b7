// The manual page stays true to the program: every option each command's --help lists is in that
// command's part of weftora(1), and so are the exit statuses.
#include "app/cli_options.h"
#include "cli_support.h"

#include <fstream>
#include <regex>

namespace weftora::cli_test {
namespace {

std::string manual() {
    std::ifstream in(WEFTORA_MANUAL);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    // As a reader sees it: roff's escaped dashes are dashes.
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;)
        text.replace(at, 2, "-");
    return text;
}

// The options a --help lists: the words at the start of its option lines.
std::vector<std::string> helpOptions(const std::string& help) {
    std::vector<std::string> names;
    static const std::regex line("\n  (--[a-z-]+)");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), line);
         it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

TEST(Manual, HasEveryOptionOfEveryCommandsHelp) {
    const std::string page = manual();
    ASSERT_FALSE(page.empty()) << WEFTORA_MANUAL;
    for (const cli::Command& c : cli::commands()) {
        SCOPED_TRACE(c.about.name);
        const std::size_t start = page.find("\n.SS \"" + c.about.name + " ");
        ASSERT_NE(start, std::string::npos) << "no part for the command";
        const std::size_t end =
            std::min(page.find("\n.SS ", start + 1), page.find("\n.SH ", start));
        const std::string part = page.substr(start, end - start);
        const std::vector<std::string> options = helpOptions(runCli({c.about.name, "--help"}).out);
        EXPECT_GE(options.size(), c.about.options.size());
        for (const std::string& o : options) {
            if (o == "--help")
                continue;
            const bool listed = part.find("\n.BR " + o + " ") != std::string::npos ||
                                part.find("\n.BI " + o + " ") != std::string::npos ||
                                part.find("\n.B " + o + "\n") != std::string::npos;
            EXPECT_TRUE(listed) << o << " is not in the manual's part for " << c.about.name;
        }
    }
    for (const char* status : {"\n.B 0\n", "\n.B 1\n", "\n.B 2\n", "\n.B 3\n"})
        EXPECT_NE(page.find(status), std::string::npos) << status;
}

} // namespace
} // namespace weftora::cli_test
