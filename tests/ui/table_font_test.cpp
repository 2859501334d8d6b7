// The colour check and the cutting list line their figures up in columns of text, so their font
// must be monospaced even where the desktop's fixed font is not: qt6ct with no fixed font set
// hands out a proportional one. The theme must be in place before the application starts, so
// the test runs its second half in a child process.
#include "tests/ui/form1_test_support.h"
#include "tests/ui/qt6ct_child.h"
#include "ui/colour_check_window.h"
#include "ui/cutting_list_window.h"
#include "ui/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace weftora {
namespace {

constexpr const char* kChildSwitch = "WEFTORA_TABLE_FONT_CHILD";

// Narrow and wide letters take the same room only in a monospaced face.
bool linesUp(const QFont& font) {
    const QFontMetricsF m(font);
    return m.horizontalAdvance(QStringLiteral("iiiiii")) ==
           m.horizontalAdvance(QStringLiteral("WWWWWW"));
}

TEST(TableFont, ColumnsLineUpUnderADesktopWithoutAFixedFont) {
    if (!QFile::exists(QStringLiteral("/usr/share/qt6ct/colors/darker.conf")))
        GTEST_SKIP() << "qt6ct is not installed (scripts/setup.sh installs it)";
    test::runUnderQt6ct("style=Fusion\n", kChildSwitch, QStringLiteral("TableFontChild.*"));
}

TEST(TableFontChild, BothWindowsUseAMonospacedFace) {
    if (qEnvironmentVariableIsEmpty(kChildSwitch))
        GTEST_SKIP() << "runs inside TableFont.ColumnsLineUpUnderADesktopWithoutAFixedFont";
    // The desktop's own fixed font is proportional here, or this case shows nothing.
    ASSERT_FALSE(linesUp(QFontDatabase::systemFont(QFontDatabase::FixedFont)));

    test::Window w;
    Form1& f = w.open();
    EXPECT_TRUE(linesUp(showCuttingList(f).text->font()));
    showColourCheck(f);
    auto* window = f.findChild<QWidget*>("colourCheckWindow");
    ASSERT_TRUE(window);
    // The pairs are columns of figures; the segments are a list of swatches and names.
    for (const char* name : {"pairs"}) {
        SCOPED_TRACE(name);
        auto* text = window->findChild<QPlainTextEdit*>(name);
        ASSERT_TRUE(text);
        EXPECT_TRUE(linesUp(text->font()));
    }
}

} // namespace
} // namespace weftora
