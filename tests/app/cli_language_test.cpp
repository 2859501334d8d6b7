// The command line in the reader's language, through the real program and its translations: a
// Swedish locale changes every text a person reads and none that a script reads.
#include "cli_support.h"

#include <QFile>
#include <QImage>

namespace weftora::cli {
namespace {

using cli_test::runProgram;

const QString kStartup = QStringLiteral(WEFTORA_FIXTURES "/startup.dmd");

// Runs the real program with LC_ALL set, which takes precedence over LANG and the other LC_
// variables, so the result does not hang on the locale of whoever runs the tests.
cli_test::Process inLocale(const char* locale, const QStringList& args) {
    return runProgram(args, {}, {}, {QStringLiteral("LC_ALL=") + QLatin1String(locale)});
}

// One command line and the words its Swedish output must hold. The words are compared as the UTF-8
// bytes of this source, so the program has to write UTF-8 too.
struct Said {
    const char* name;
    QStringList args;
    std::vector<const char*> swedish; // in the Swedish text
    bool onError = false;             // the words go to standard error
};
// GoogleTest finds this by the argument's type and uses it for PrintToString, so a failure is
// traced by the case's name and not by a dump of the struct.
void PrintTo(const Said& s, std::ostream* os) {
    *os << s.name;
}

TEST(CommandLanguage, EachTextOutputIsTheReadersAndItsFiguresTakeTheLocalesDecimals) {
    const Said cases[] = {
        {"plan",
         {"plan", kStartup, "--units", "cm"},
         {"Klipplista: DIAMANTMATTA", "2,5 cm", "blå"}},
        {"colours", {"colours", kStartup}, {"Avsnitt ", "79,2", "VARNING under 10:"}},
        {"help", {"--help"}, {"Användning: weftora", "Slutstatus:"}},
        {"a command's help", {"plan", "--help"}, {"Flaggor:", "(förval: text)"}},
        {"a refused option", {"plan", kStartup, "--nope"}, {"okänd flagga '--nope'"}, true},
        {"a bad figure", {"plan", kStartup, "--extra", "x"}, {"ett tal från 0 till 1000"}, true},
        {"an unreadable design", {"colours", "/no/such.dmd"}, {"weftora: "}, true},
    };
    // The run in the C locale is the yardstick: the language may change the words but not the exit
    // status.
    for (const Said& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        const cli_test::Process english = inLocale("C", c.args);
        const cli_test::Process swedish = inLocale("sv_SE.UTF-8", c.args);
        EXPECT_EQ(swedish.status, english.status);
        const QByteArray& said = c.onError ? swedish.err : swedish.out;
        // The whole stream must differ from the English one, besides holding the listed words.
        EXPECT_NE(said, c.onError ? english.err : english.out);
        for (const char* words : c.swedish)
            EXPECT_TRUE(said.contains(words)) << words << " in\n" << said.toStdString();
    }
}

TEST(CommandLanguage, ScriptsReadTheSameJsonAndCsvInEveryLanguage) {
    // Each command with units names them, because the default follows the locale: without --units
    // the C run would give inches and the Swedish one centimetres, and the outputs would differ
    // for that reason alone.
    const QStringList commands[] = {
        {"plan", kStartup, "--units", "cm", "--format", "json"},
        {"plan", kStartup, "--units", "in", "--format", "csv"},
        {"colours", kStartup, "--format", "json"},
        {"drift", kStartup, "--units", "cm", "--format", "json"},
        {"guide", kStartup, "--pick", "7", "--units", "cm", "--format", "json"},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const cli_test::Process english = inLocale("C", args);
        // Has to hold before the comparison, since two failed runs with empty output would count
        // as equal.
        ASSERT_EQ(english.status, kOk) << english.err.toStdString();
        // All three locales write a decimal comma, which would break a JSON number and split a CSV
        // field in two.
        for (const char* locale : {"sv_SE.UTF-8", "de_DE.UTF-8", "fi_FI.UTF-8"})
            EXPECT_EQ(inLocale(locale, args).out, english.out) << locale;
    }
}

TEST(CommandLanguage, PicturesWithWordsAreDrawnInTheLanguage) {
    QTemporaryDir dir;
    // Runs the command and returns the bytes of the file it wrote; the name in file must be the
    // one the arguments write to. The checks are EXPECT because ASSERT needs a function returning
    // void. A file that does not open gives empty bytes.
    const auto made = [&](const char* locale, const QStringList& args, const QString& file) {
        const cli_test::Process p = inLocale(locale, args);
        EXPECT_EQ(p.status, kOk) << p.err.toStdString();
        QFile f(dir.filePath(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QString svg = dir.filePath(QStringLiteral("sheet.svg"));
    const QByteArray english = made("C", {"plan", kStartup, "--units", "cm", "--diagram", svg},
                                    QStringLiteral("sheet.svg"));
    // Writes over the English sheet at the same path, which is fine because made has already read
    // that one into memory.
    const QByteArray swedish =
        made("sv_SE.UTF-8", {"plan", kStartup, "--units", "cm", "--diagram", svg},
             QStringLiteral("sheet.svg"));
    EXPECT_TRUE(english.contains("Cutting diagrams: DIAMOND rug"));
    EXPECT_TRUE(swedish.contains("Klippskisser: DIAMANTMATTA"));
    EXPECT_TRUE(swedish.contains("3 bitar ur 116,2 cm tyg")) << "a block's pieces";

    // The explorer's labels ("1,97", "31 rapporter") are drawn: the picture differs, not its size.
    const QString png = dir.filePath(QStringLiteral("row.png"));
    const QByteArray row = made("C", {"explore", kStartup, png}, QStringLiteral("row.png"));
    const QByteArray rad =
        made("sv_SE.UTF-8", {"explore", kStartup, png}, QStringLiteral("row.png"));
    // Words in a PNG are pixels and cannot be searched for as in the SVG, so the test can only ask
    // that the bytes differ.
    EXPECT_NE(rad, row);
    EXPECT_EQ(QImage::fromData(rad).size(), QImage::fromData(row).size());
}

} // namespace
} // namespace weftora::cli
