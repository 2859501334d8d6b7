// `weftora guide`: the card of the guide for the same pick, in both forms, and its faults.
#include "cli_support.h"
#include "model/figures.h"
#include "render/pick_card.h"

namespace weftora::cli {
namespace {

using cli_test::runCli;
using cli_test::writeDesign;

// The expected card is computed in this process from the start-up state with the same pattern
// kind, and the command's JSON must equal it byte for byte. The fixed texts further down catch
// what this cannot, a mistake in the card code that both sides share.
TEST(GuideCommand, PrintsTheGuidesCard) {
    QTemporaryDir dir;
    for (Pattern kind : kPatterns) {
        SCOPED_TRACE(patternKindName(kind));
        const std::string path = writeDesign(dir, "k" + std::string(patternKindName(kind)), kind);
        State s = startupState();
        s.design.PatternKind = kind;
        // Has to follow the change of PatternKind, as the derived values are worked out from the
        // design.
        computeDerivedSettled(s.design, s.derived);
        // The first and the last of the 240 picks, and one in between.
        for (const char* pick : {"1", "30", "240"}) {
            const auto json = runCli({"guide", path, "--pick", pick, "--format", "json"});
            EXPECT_EQ(json.status, kOk) << json.err;
            // The card is expected in inches although the command is given no --units.
            EXPECT_EQ(json.out, pickCardJson(pickCard(s, std::stoi(pick)), Units::Inches));
        }
    }
    const std::string startup = writeDesign(dir, "startup", kDiamond);
    // Pick 2 stands at 0.50 in woven, so one pick is 0.25 in. That is 0.635 cm, which the next
    // check sees rounded to 0.64 as the height of pick 1. The two picks also show the side
    // changing: pick 1 starts from the left, pick 2 from the right.
    EXPECT_EQ(runCli({"guide", startup, "--pick=2"}).out,
              "pick 2 of 240, 0.50 in woven\nfrom the right selvedge\ncolour 39 at 0.00 in\n"
              "colour 6 at 5.46 in\ncolour 9 at 20.24 in\ncolour 46 at 29.10 in\n");
    EXPECT_EQ(runCli({"guide", startup, "--pick", "1", "--units", "cm", "--format", "json"}).out,
              "{\"pick\": 1, \"picks\": 240, \"height\": 0.64, \"from\": \"left\", \"changes\": "
              "[{\"at\": 0, \"colour\": 46}, {\"at\": 37.53, \"colour\": 39}], \"units\": "
              "\"cm\"}\n");
}

// Text and JSON give one figure, the nearest hundredth: colour 77 of sunset's pick 28 begins a
// hair before 9 in, which flooring made 8.99 in the text while the JSON said 9.
TEST(GuideCommand, TextAndJsonGiveTheSameFigure) {
    const std::string sunset = WEFTORA_FIXTURES "/../../docs/sunset.dmd";
    const auto text = runCli({"guide", sunset, "--pick", "28"});
    ASSERT_EQ(text.status, kOk) << text.err;
    EXPECT_NE(text.out.find("colour 77 at 9.00 in\n"), std::string::npos) << text.out;
    const auto json = runCli({"guide", sunset, "--pick", "28", "--format", "json"});
    // Every change of the text, as the JSON has it.
    std::istringstream lines(text.out);
    int changes = 0;
    for (std::string line; std::getline(lines, line);) {
        std::string colour, at;
        std::istringstream words(line);
        std::string word;
        // Takes a line such as "colour 77 at 9.00 in" apart: colour becomes "77", word ends as
        // "at" and at becomes "9.00". The heading lines start with other words and are passed
        // over.
        if (!(words >> word) || word != "colour" || !(words >> colour >> word >> at))
            continue;
        ++changes;
        // The text writes all its decimals ("9.00"), the JSON none it does not need ("9").
        EXPECT_NE(json.out.find("{\"at\": " + scriptFigure(std::stod(at)) +
                                ", \"colour\": " + colour + "}"),
                  std::string::npos)
            << line << "\n"
            << json.out;
    }
    // Guards the loop above, which would pass without checking anything if the text no longer had
    // lines of this shape.
    EXPECT_GE(changes, 3);
}

TEST(GuideCommand, FaultsOfWordsAndFiles) {
    QTemporaryDir dir;
    const std::string path = writeDesign(dir, "d", kDiamond);
    struct Case {
        std::vector<std::string> words;
        int status;
        const char* errHas;
    };
    // Zero and a fraction are refused with the option's name, while 241, one past the end, is
    // refused with the design's own count of picks. A missing design has a status of its own,
    // apart from the faults of usage.
    for (const Case& c : {
             Case{{"guide", path}, kUsage, "--pick"},
             Case{{"guide", path, "--pick", "0"}, kUsage, "--pick"},
             Case{{"guide", path, "--pick", "2.5"}, kUsage, "--pick"},
             Case{{"guide", path, "--pick", "241"}, kUsage, "240 picks"},
             Case{{"guide", path, "--pick", "3", "--format", "xml"}, kUsage, "--format"},
             Case{{"guide", path, "--pick", "3", "--units", "ft"}, kUsage, "--units"},
             Case{{"guide", dir.filePath("none.dmd").toStdString(), "--pick", "3"},
                  kBadFile,
                  "none.dmd"},
         }) {
        SCOPED_TRACE(c.words.back());
        const auto r = runCli(c.words);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        // A fault writes to standard error alone, so a script reading the output never gets part
        // of a card.
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
} // namespace weftora::cli
