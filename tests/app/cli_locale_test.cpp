// The commands with units start in the locale's, as the windows do: centimetres outside the inch
// countries, inches in the US; --units decides whenever it is given.
#include "cli_support.h"

namespace weftora::cli {
namespace {

using cli_test::runProgram;
using cli_test::writeDesign;

// A locale, any further words for the command line, and the unit the JSON must then name.
struct LocaleCase {
    const char* locale;
    std::vector<const char*> extra;
    const char* units;
};
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.locale << " " << c.units;
}

TEST(CommandUnits, FollowTheLocaleUnlessGiven) {
    QTemporaryDir dir;
    const std::string path = writeDesign(dir, "zz", kZigZag);
    // The child process takes its LC_ALL from this one, so the loop changes the test's own
    // environment and the old value is put back at the end.
    const QByteArray kept = qgetenv("LC_ALL");
    // The last two cases set the locale against the option, so they fail if the locale wins over
    // --units.
    for (const LocaleCase& c :
         {LocaleCase{"sv_SE.UTF-8", {}, "cm"}, LocaleCase{"de_DE.UTF-8", {}, "cm"},
          LocaleCase{"en_US.UTF-8", {}, "in"}, LocaleCase{"C", {}, "in"},
          LocaleCase{"sv_SE.UTF-8", {"--units", "in"}, "in"},
          LocaleCase{"en_US.UTF-8", {"--units", "cm"}, "cm"}}) {
        SCOPED_TRACE(::testing::PrintToString(c));
        qputenv("LC_ALL", c.locale);
        for (const char* command : {"drift", "guide"}) {
            QStringList args{QString::fromLatin1(command), QString::fromStdString(path),
                             QStringLiteral("--format"), QStringLiteral("json")};
            // guide refuses to run without a pick; drift is run without one.
            if (std::string(command) == "guide")
                args << QStringLiteral("--pick") << QStringLiteral("1");
            for (const char* e : c.extra)
                args << QString::fromLatin1(e);
            const cli_test::Process p = runProgram(args);
            // EXPECT and not ASSERT, so that a failure still reaches the line that restores
            // LC_ALL.
            EXPECT_EQ(p.status, kOk) << p.err.toStdString();
            EXPECT_TRUE(p.out.contains(QByteArray("\"units\": \"") + c.units + "\""))
                << command << ": " << p.out.toStdString();
        }
    }
    // If LC_ALL was not set before, it is now set but empty, which the locale lookup treats as not
    // set.
    qputenv("LC_ALL", kept);
}

} // namespace
} // namespace weftora::cli
