// What every command shares as a command line: --help with each option's meaning and default,
// "--" ending the options, "-" as standard input and output, the four exit statuses, and the
// window refused in one line when there is no display. Run through the real program where the
// streams and the display are the point.
#include "app/cli_options.h"
#include "cli_support.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace weftora::cli_test {
namespace {

const QString kStartup = QStringLiteral(WEFTORA_FIXTURES "/startup.dmd");

// A file that cannot be opened gives an empty array, just as an empty file does; the caller cannot
// tell the two apart.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CommandHelp, EveryCommandSaysWhatItDoesAndEachOptionsMeaningAndDefault) {
    for (const cli::Command& c : cli::commands()) {
        SCOPED_TRACE(c.about.name);
        // --help wins over everything else on the line, even a design that is not there.
        const Ran r = runCli({c.about.name, "no_such.dmd", "--no-such-option", "--help"});
        EXPECT_EQ(r.status, cli::kOk) << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
        // rfind from position 0 can match only at the very start, so this asks that the help
        // begins with the command's own usage line.
        EXPECT_EQ(r.out.rfind("Usage: weftora " + c.about.name + " ", 0), 0u) << r.out;
        // Twenty characters are enough to know the summary by, and short enough that the wrapping
        // of the help is unlikely to split them.
        EXPECT_NE(r.out.find(c.about.summary.substr(0, 20)), std::string::npos) << r.out;
        for (const cli::Option& o : c.about.options) {
            // The option's entry runs from its name at the start of a line to the next entry.
            const std::size_t at = r.out.find("\n  " + o.name + " ");
            // Stops the test here, since substr below would throw if it were given npos as its
            // start.
            ASSERT_NE(at, std::string::npos) << o.name << " missing from\n" << r.out;
            // After the last entry there is no next one and this is npos; npos - at is then larger
            // than what is left, and substr simply runs to the end of the help.
            const std::size_t next = r.out.find("\n  -", at + 1);
            // As one line: the help wraps its texts.
            const std::string entry =
                QString::fromStdString(r.out.substr(at, next - at)).simplified().toStdString();
            EXPECT_NE(entry.find(o.meaning.substr(0, 12)), std::string::npos) << entry;
            EXPECT_TRUE(entry.find("(default: ") != std::string::npos ||
                        entry.find("(required)") != std::string::npos)
                << "no default for " << o.name << ":" << entry;
        }
        for (const char* line :
             {"\n  --  ", "\n  0  done", "\n  1  bad usage", "\n  2  the design could not be read",
              "\n  3  the output could not be written"})
            EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
}

// One run of the real program. An empty outIs means standard output is not compared, and an empty
// errHas matches whatever standard error holds. A null stdoutTo reads standard output through a
// pipe; a path there sends it to that file, so such a case leaves outIs empty.
struct LineCase {
    const char* name;
    QStringList args; // "DIR" is the case's temporary folder
    QByteArray in;    // standard input
    int status;
    QByteArray outIs;     // standard output exactly, when not empty
    std::string errHas;   // in standard error
    const char* stdoutTo; // standard output sent to this file instead of a pipe
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) {
    return os << c.name;
}

// The expected bytes come from an in-process run of the same command, so the cases that use them
// show that the program, a dashed name and standard input all give one result. They do not judge
// the figures themselves.
QByteArray colourCheckOfStartup() {
    return QByteArray::fromStdString(runCli({"colours", kStartup.toStdString()}).out);
}

QByteArray planOfStartup() {
    return QByteArray::fromStdString(runCli({"plan", kStartup.toStdString()}).out);
}

class CommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLine, GivesItsStatusAndStreams) {
    const LineCase& c = GetParam();
    QTemporaryDir dir;
    // A design whose name starts with a dash, for "--".
    ASSERT_TRUE(QFile::copy(kStartup, dir.filePath("-odd.dmd")));
    QStringList args = c.args;
    // "DIR/none.dmd" becomes a path inside this case's own folder, so the file is sure to be
    // missing. "-odd.dmd" has no such prefix because its leading dash is the point; it is found by
    // running the program in that folder.
    for (QString& a : args)
        a.replace(QStringLiteral("DIR"), dir.path());
    Process p;
    // A redirected standard output needs a process of its own, set up before start. The three
    // variables are removed so that this run has no display either. Nothing is fed to standard
    // input here, and p.out stays empty because the output went to the file.
    if (c.stdoutTo) {
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        proc.setProcessEnvironment(env);
        proc.setStandardOutputFile(QString::fromUtf8(c.stdoutTo));
        proc.start(QStringLiteral(WEFTORA_BINARY), args);
        // The exit code means nothing until the process has ended, so a program that does not
        // start or hangs for 30 seconds stops the test here.
        ASSERT_TRUE(proc.waitForFinished(30000));
        p = {proc.exitCode(), {}, proc.readAllStandardError()};
    } else {
        p = runProgram(args, c.in, dir.path());
    }
    EXPECT_EQ(p.status, c.status) << p.err.toStdString();
    if (!c.outIs.isEmpty()) {
        EXPECT_EQ(p.out, c.outIs);
    }
    EXPECT_NE(p.err.toStdString().find(c.errHas), std::string::npos) << p.err.toStdString();
}

// The cases go through the four exit statuses and the ways in and out. The dashed name is tried
// twice, refused as an option and then accepted after "--", so the pair shows what "--" changes.
// /dev/full opens normally but fails each write for lack of space, which tests that a failed write
// is reported, even for --help, instead of ending with status 0. The last function names each test
// after its case, so the names must be unique and hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cli, CommandLine,
    ::testing::Values(
        LineCase{"Done", {"colours", kStartup}, {}, cli::kOk, colourCheckOfStartup(), "", nullptr},
        LineCase{"DashNameIsAnOption",
                 {"colours", "-odd.dmd"},
                 {},
                 cli::kUsage,
                 {},
                 "unknown option '-odd.dmd'",
                 nullptr},
        LineCase{"DoubleDashEndsTheOptions",
                 {"colours", "--", "-odd.dmd"},
                 {},
                 cli::kOk,
                 colourCheckOfStartup(),
                 "",
                 nullptr},
        LineCase{"DesignFromStandardInput",
                 {"colours", "-"},
                 fileBytes(kStartup),
                 cli::kOk,
                 colourCheckOfStartup(),
                 "",
                 nullptr},
        LineCase{"BadDesignFromStandardInput",
                 {"plan", "-"},
                 "not a design\n",
                 cli::kBadFile,
                 {},
                 "standard input",
                 nullptr},
        LineCase{"PlanToStandardOutputByName",
                 {"plan", kStartup, "--output", "-"},
                 {},
                 cli::kOk,
                 planOfStartup(),
                 "",
                 nullptr},
        LineCase{"BadUsage",
                 {"plan", kStartup, "--units", "ft"},
                 {},
                 cli::kUsage,
                 {},
                 "--units",
                 nullptr},
        LineCase{"DesignUnreadable",
                 {"plan", "DIR/none.dmd"},
                 {},
                 cli::kBadFile,
                 {},
                 "none.dmd",
                 nullptr},
        LineCase{"OutputNotWritable",
                 {"explore", kStartup, "DIR/no/folder.png"},
                 {},
                 cli::kWriteFailed,
                 {},
                 "no/folder.png: cannot create: No such file or directory",
                 nullptr},
        LineCase{"StandardOutputFull",
                 {"plan", kStartup},
                 {},
                 cli::kWriteFailed,
                 {},
                 "could not write standard output: No space left on device",
                 "/dev/full"},
        LineCase{"HelpToAFullStandardOutput",
                 {"--help"},
                 {},
                 cli::kWriteFailed,
                 {},
                 "No space left on device",
                 "/dev/full"},
        LineCase{"WindowWithoutADisplay",
                 {},
                 {},
                 cli::kUsage,
                 {},
                 "weftora: the design window needs a display; the commands work without one",
                 nullptr},
        LineCase{"DesignWindowWithoutADisplay",
                 {kStartup},
                 {},
                 cli::kUsage,
                 {},
                 "needs a display",
                 nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, TheWindowsRefusalIsOneLine) {
    // A display named but not there is no display either (Qt would abort on it).
    const Process gone = runProgram({kStartup}, {}, {}, {"DISPLAY=:98765"});
    EXPECT_EQ(gone.status, cli::kUsage) << gone.err.toStdString();
    EXPECT_TRUE(gone.err.contains("needs a display")) << gone.err.toStdString();
    for (const QStringList& args :
         {QStringList{}, QStringList{kStartup}, QStringList{"--", kStartup}}) {
        const Process p = runProgram(args);
        EXPECT_EQ(p.status, cli::kUsage);
        // One newline in the whole of standard error means that nothing else, such as a message
        // from Qt, was printed beside the refusal.
        EXPECT_EQ(p.err.count('\n'), 1) << p.err.toStdString();
        EXPECT_TRUE(p.err.endsWith("(weftora --help lists them)\n")) << p.err.toStdString();
    }
}

TEST(CommandLine, PicturesGoToStandardOutput) {
    QTemporaryDir dir;
    const QString png = dir.filePath("rug.png");
    // The file written here is the reference for the comparison below, so there is no point in
    // going on without it.
    ASSERT_EQ(runProgram({"export", kStartup, png}).status, 0);
    const Process exported = runProgram({"export", kStartup, "-"});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    // Compared byte for byte, so the PNG must come out the same on each run; anything that varies
    // between runs, such as a time stamp, would break this.
    EXPECT_EQ(exported.out, fileBytes(png)) << "the same picture as the file";

    const Process svg = runProgram({"export", kStartup, "-", "--format", "svg"});
    EXPECT_EQ(svg.status, 0) << svg.err.toStdString();
    EXPECT_TRUE(svg.out.startsWith("<?xml")) << svg.out.left(40).toStdString();

    const Process row = runProgram({"explore", kStartup, "-", "--steps", "3"});
    EXPECT_EQ(row.status, 0) << row.err.toStdString();
    // The format is named so that the bytes must decode as PNG; any stray text written before the
    // picture would leave the image null.
    EXPECT_FALSE(QImage::fromData(row.out, "PNG").isNull());
}

} // namespace
} // namespace weftora::cli_test
