// `weftora colours`: the check of a design file in both forms, the same figures as the model's
// check of the same design, and the faults of its words and files.
#include "app/cli.h"
#include "model/colour_check.h"
#include "model/defaults.h"

#include <gtest/gtest.h>
#include <sstream>

namespace weftora::cli {
namespace {

const std::string kStartup = std::string(WEFTORA_FIXTURES) + "/startup.dmd";

struct Ran {
    int status;
    std::string out, err;
};

// Runs the command in-process with both streams captured. The words are taken by value because the
// command's name is put in front of them, so a test passes just what follows it.
Ran colours(std::vector<std::string> words) {
    words.insert(words.begin(), "colours");
    std::ostringstream out, err;
    const int status = run(words, out, err);
    return {status, out.str(), err.str()};
}

// The expected text comes from the model's own check of startupState(), so this rests on
// startup.dmd holding that same design and palette. The two word lists put the option after and
// before the file and spell its value both ways.
TEST(ColoursCommand, JsonIsTheWindowsCheckOfTheSameDesign) {
    const State s = startupState();
    const std::string expected = colourCheckJson(checkColours(s.design, s.palette));
    for (const auto& words : {std::vector<std::string>{kStartup, "--format", "json"},
                              std::vector<std::string>{"--format=json", kStartup}}) {
        const Ran r = colours(words);
        EXPECT_EQ(r.status, kOk) << r.err;
        EXPECT_EQ(r.out, expected);
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}

TEST(ColoursCommand, TextIsTheDefault) {
    const Ran r = colours({kStartup});
    EXPECT_EQ(r.status, kOk) << r.err;
    EXPECT_NE(r.out.find("Segments  Colours   Normal  Protan  Deutan  Tritan\n"),
              std::string::npos);
    // Deutan at 9.5 is the one figure of this row under 10, so the warning names it alone; 79.2,
    // 32.4 and 69.1 stay clear of the limit.
    EXPECT_NE(r.out.find("2-3       39-6        79.2    32.4     9.5    69.1  WARNING below 10: "
                         "deutan\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(colours({kStartup, "--format", "text"}).out, r.out);
}

// Colour numbers that differ from the startup design's show that the file on the line is read. A
// rug of one segment has no pair to compare, which is a success with an empty list rather than a
// fault.
TEST(ColoursCommand, OtherDesignsAreReadNotAssumed) {
    const Ran r =
        colours({std::string(WEFTORA_FIXTURES) + "/three_colour_diamond.dmd", "--format", "json"});
    EXPECT_EQ(r.status, kOk) << r.err;
    EXPECT_NE(r.out.find("\"colours\": [62, 65]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"colours\": [48, 62]"), std::string::npos) << r.out;
    const Ran one = colours({std::string(WEFTORA_FIXTURES) + "/one_segment.dmd", "--format=json"});
    EXPECT_EQ(one.status, kOk) << one.err;
    EXPECT_EQ(one.out, "{\"pairs\": []}\n");
}

TEST(ColoursCommand, Faults) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        int status;
        const char* errHas;
    };
    for (const Case& c : {
             Case{"NoDesign", {}, kUsage, "too few files"},
             Case{"BadFormat", {kStartup, "--format", "xml"}, kUsage, "text or json, not 'xml'"},
             Case{"FormatWithoutValue", {kStartup, "--format"}, kUsage, "needs a value"},
             Case{"UnknownOption", {kStartup, "--colour"}, kUsage, "unknown option"},
             Case{"TwoDesigns", {kStartup, kStartup}, kUsage, "too many files"},
             Case{"Missing", {"/nonexistent/none.dmd"}, kBadFile, "none.dmd"},
             Case{"Unsound",
                  {std::string(WEFTORA_FIXTURES) + "/colour_out_of_range.dmd"},
                  kBadFile,
                  "colour_out_of_range.dmd"},
         }) {
        SCOPED_TRACE(c.name);
        const Ran r = colours(c.words);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        // Wrong words are answered with the command's usage as well as the message. For a file
        // that cannot be read, the test asks only that the message names it.
        if (c.status == kUsage) {
            EXPECT_NE(r.err.find("Usage: weftora colours DESIGN.dmd"), std::string::npos);
        }
    }
}

TEST(ColoursCommand, ListedInHelp) {
    std::ostringstream out, err;
    EXPECT_EQ(run({"--help"}, out, err), kOk);
    const std::string help = out.str();
    const std::size_t at =
        help.find("weftora colours DESIGN.dmd [--format text|json] [--output FILE]\n");
    ASSERT_NE(at, std::string::npos) << help;
    // The search restarts one character past the first hit, so it succeeds only if the command
    // stands in the help a second time.
    EXPECT_EQ(help.find("weftora colours", at + 1), std::string::npos) << "listed twice: " << help;
}

} // namespace
} // namespace weftora::cli
