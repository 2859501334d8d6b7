// Bad words on the command line: a table of cases with their exit status and message, run
// in-process; and the real program, with no display and no QT_QPA_PLATFORM, giving the same
// statuses.
#include "cli_support.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

namespace weftora::cli_test {
namespace {

const std::string kStartup = WEFTORA_FIXTURES "/startup.dmd";
const std::string kMissing = WEFTORA_FIXTURES "/no_such_design.dmd";
// Unlike kMissing this file can be opened but does not hold a sound design; both end in the same
// status, with different messages from the reader.
const std::string kBad = WEFTORA_FIXTURES "/not_a_number.dmd";

// One bad command line. The first word is the command's name, which the usage check relies on, and
// a word that starts with OUT stands for a file in the case's temporary folder. errHas is a part
// of the message, so it may stop before the end.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string errHas;
};

// GoogleTest prints the parameter of a failed case through this; without it the report would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const BadCase& c) {
    return os << c.name;
}

// Asks the reader itself for the message it gives for this path, so the expected text follows the
// reader's wording and the test checks only that the command passes it on whole.
std::string readerMessage(const std::string& path) {
    return readErrorMessage(path, readDesignFile(path).error);
}

class BadWords : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadWords, GiveTheirStatusAndMessage) {
    const BadCase& c = GetParam();
    QTemporaryDir dir;
    std::vector<std::string> args = c.args;
    // Only a word that begins with OUT is changed, so "OUT.png" becomes a path in the folder while
    // options and design paths stay as they are. The ending is kept, since many cases are about
    // the ending.
    for (std::string& a : args)
        if (a.rfind("OUT", 0) == 0)
            a = dir.filePath(QString::fromStdString(a)).toStdString();
    const Ran r = runCli(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
    // The usage must be that of the command on the line, not the general one, so "plan" has to be
    // answered with "Usage: weftora plan".
    if (c.status == cli::kUsage) {
        EXPECT_NE(r.err.find("Usage: weftora " + args.front()), std::string::npos) << r.err;
    }
    // Messages belong on standard error; a script that reads standard output must get nothing from
    // a command that failed.
    EXPECT_TRUE(r.out.empty()) << r.out;
    // The folder is new for each case and the OUT words point into it, so anything found there
    // means that the command created its output before it had checked its words or read its
    // design.
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "a picture was written";
}

// Where a limit is tested, the value lies outside the range the message gives: a seam of -1 where
// 0 is allowed, a fabric width of 0 where it must be above 0, a screen 8193 wide where 8192 is the
// most and 10 where 100 is the least. Other cases set two sound words against each other, such as
// --format svg with a .png name or --from 3 with --to 1. The unwritable path does not start with
// OUT, so it is used as written and its folder must not exist. Each case's name becomes the test's
// name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cli, BadWords,
    ::testing::Values(
        BadCase{"PlanNoFile", {"plan"}, cli::kUsage, "too few files"},
        BadCase{"PlanTwoFiles", {"plan", kStartup, kStartup}, cli::kUsage, "too many files"},
        BadCase{"PlanUnknownOption",
                {"plan", kStartup, "--colour", "3"},
                cli::kUsage,
                "unknown option '--colour'"},
        BadCase{"PlanOptionWithoutValue",
                {"plan", kStartup, "--units"},
                cli::kUsage,
                "'--units' needs a value"},
        BadCase{"PlanBadUnits",
                {"plan", kStartup, "--units", "mm"},
                cli::kUsage,
                "--units must be in or cm"},
        BadCase{"PlanZeroFabric",
                {"plan", kStartup, "--fabric-width", "0"},
                cli::kUsage,
                "--fabric-width must be a number above 0"},
        BadCase{"PlanWordyFabric",
                {"plan", kStartup, "--fabric-width=wide"},
                cli::kUsage,
                "--fabric-width must be a number above 0 and at most 10000, not 'wide'"},
        BadCase{"PlanNegativeSeam",
                {"plan", kStartup, "--seam", "-1"},
                cli::kUsage,
                "--seam must be a number from 0 to 10000"},
        // Numbers that are not finite or are beyond any rug.
        BadCase{"PlanHugeFabric",
                {"plan", kStartup, "--fabric-width", "1e308"},
                cli::kUsage,
                "--fabric-width must be a number above 0 and at most 10000, not '1e308'"},
        BadCase{"PlanHugeSeam",
                {"plan", kStartup, "--seam=1e300"},
                cli::kUsage,
                "--seam must be a number from 0 to 10000"},
        BadCase{"ExploreHugeRatio",
                {"explore", kStartup, "OUT.png", "--to", "1e308"},
                cli::kUsage,
                "--to must be a number above 0 and at most 1000"},
        BadCase{"ExploreFromAboveTo",
                {"explore", kStartup, "OUT.png", "--from", "3", "--to", "1"},
                cli::kUsage,
                "--from must not be above --to"},
        BadCase{"ExportScreenBeyond8192",
                {"export", kStartup, "OUT.png", "--screen", "8193x768"},
                cli::kUsage,
                "(100 to 8192 each), not '8193x768'"},
        // Output names that say no form.
        BadCase{"ExploreNoExtension",
                {"explore", kStartup, "OUT"},
                cli::kUsage,
                "the output must end in .png (or be - for standard output)"},
        BadCase{"PlanOutputWithoutExtension",
                {"plan", kStartup, "--output", "OUT"},
                cli::kUsage,
                "the output must end in .txt"},
        BadCase{"PlanOutputOfAnotherForm",
                {"plan", kStartup, "--format", "csv", "--output", "OUT.json"},
                cli::kUsage,
                "the output must end in .csv"},
        BadCase{"ExportFormatAgainstName",
                {"export", kStartup, "OUT.png", "--format", "svg"},
                cli::kUsage,
                "--format svg is not the form of"},
        BadCase{"PlanBadFormat",
                {"plan", kStartup, "--format", "xml"},
                cli::kUsage,
                "--format must be text, csv or json"},
        BadCase{"PlanMissingFile", {"plan", kMissing}, cli::kBadFile, readerMessage(kMissing)},
        BadCase{"PlanBadFile", {"plan", kBad}, cli::kBadFile, readerMessage(kBad)},
        BadCase{"ExportOneFile", {"export", kStartup}, cli::kUsage, "too few files"},
        BadCase{"ExportBadKind",
                {"export", kStartup, "OUT.jpg"},
                cli::kUsage,
                "must end in .png, .svg or .pdf"},
        BadCase{"ExportBadView",
                {"export", kStartup, "OUT.png", "--view", "side"},
                cli::kUsage,
                "--view must be rug, plan or sheet"},
        BadCase{"ExportSheetAsPng",
                {"export", kStartup, "OUT.png", "--view", "sheet"},
                cli::kUsage,
                "--view sheet is the printed page"},
        BadCase{"ExportBadScreen",
                {"export", kStartup, "OUT.png", "--screen", "1024by768"},
                cli::kUsage,
                "--screen must be WIDTHxHEIGHT"},
        BadCase{"ExportTinyScreen",
                {"export", kStartup, "OUT.png", "--screen", "10x10"},
                cli::kUsage,
                "--screen must be WIDTHxHEIGHT"},
        BadCase{"ExportHugeScreen",
                {"export", kStartup, "OUT.png", "--screen", "99999x768"},
                cli::kUsage,
                "--screen must be WIDTHxHEIGHT"},
        BadCase{"ExportScaledSvg",
                {"export", kStartup, "OUT.svg", "--scale", "2"},
                cli::kUsage,
                "--scale is for PNG"},
        BadCase{"ExportBadScale",
                {"export", kStartup, "OUT.png", "--scale", "3"},
                cli::kUsage,
                "--scale must be 1 or 2"},
        BadCase{"ExportMissingFile",
                {"export", kMissing, "OUT.png"},
                cli::kBadFile,
                readerMessage(kMissing)},
        BadCase{"ExportBadFile", {"export", kBad, "OUT.pdf"}, cli::kBadFile, readerMessage(kBad)},
        BadCase{"ExportUnwritable",
                {"export", kStartup, "/nonexistent/folder/out.png"},
                cli::kWriteFailed,
                "could not write /nonexistent/folder/out.png: cannot create: No such file or "
                "directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// The table above runs inside the test's own process; this starts the built program, so it also
// covers start-up and the exit status that a shell sees.
TEST(CliProgram, RunsWithoutADisplay) {
    QTemporaryDir dir;
    const QString startup = QStringLiteral(WEFTORA_FIXTURES "/startup.dmd");
    const QString png = dir.filePath("rug.png");
    const Process exported = runProgram({"export", startup, png});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    // With no --screen the picture has the reference size of 1024 x 768. A picture that could not
    // be loaded would have the size 0 x 0 and fail here too.
    EXPECT_EQ(QImage(png).size(), QSize(1024, 768));

    const Process plan = runProgram({"plan", startup, "--format", "csv"});
    EXPECT_EQ(plan.status, 0) << plan.err.toStdString();
    EXPECT_TRUE(plan.out.startsWith("kind,banner,segment")) << plan.out.toStdString();

    EXPECT_EQ(runProgram({"--help"}).status, 0);
    EXPECT_TRUE(runProgram({"--version"}).out.startsWith("weftora "));
    // The statuses are written as plain numbers from here on, because scripts depend on the
    // numbers: 1 for bad usage, 2 for a design that cannot be read. A new value for the named
    // constants would pass the table above but fail here.
    EXPECT_EQ(runProgram({"plan", startup, "--units", "feet"}).status, 1);
    EXPECT_EQ(runProgram({"export", QStringLiteral(WEFTORA_FIXTURES "/empty.dmd"), png}).status, 2);
    // An unknown option with no command before it is bad usage as well, and must not be taken for
    // a request to open the window.
    EXPECT_EQ(runProgram({"--frobnicate"}).status, 1);
}

} // namespace
} // namespace weftora::cli_test
