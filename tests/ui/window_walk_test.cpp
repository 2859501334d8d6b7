// Every window beside the designed one, walked at 1024x768, 1920x1080, twice the pixels
// (the screen's own ratio and the desktop's 192 dpi) and under qt6ct's "darker", in inches and
// centimetres, with the start-up design and designs of 40 and 400 segments, and at 1024x768
// and 800x600 under the pseudo-translation and each translation: none may leave
// the screen, clip a text, lay a caption over a drawing or put a control outside itself, and
// the weaving guide keeps one size whatever the pick, the units and a measurement. The screen and
// the theme are set before the application starts, so each is walked in a child of this program.
#include "render/pick_card.h"
#include "tests/support/pseudo_translator.h"
#include "tests/ui/form1_test_support.h"
#include "tests/ui/tool_windows_support.h"
#include "tests/ui/window_walker.h"
#include "ui/translations.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace weftora {
namespace {

constexpr const char* kChildSwitch = "WEFTORA_WINDOW_WALK_CHILD";
constexpr const char* kLanguageSwitch = "WEFTORA_WINDOW_WALK_LANGUAGE";
constexpr const char* kDarker = "/usr/share/qt6ct/colors/darker.conf";
// Milliseconds for a real desktop's window manager to place and frame a new window.
constexpr int kSettle = 150;

struct Screen {
    const char* name;
    int width, height;
    double dpr, dpi;
    bool darker;
    bool guideOnly; // the small screens the guide must fit as well
    // The texts the windows show: English, a translation's language, or "pseudo" (every text
    // 40 percent longer, with accents).
    const char* language = "";
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

const Screen kScreens[] = {
    {"Light1024x768", 1024, 768, 1, 96, false, false},
    {"Light1920x1080", 1920, 1080, 1, 96, false, false},
    {"TwiceThePixels1024x768", 1024, 768, 2, 96, false, false},
    {"Dpi192On2048x1536", 2048, 1536, 1, 192, false, false},
    {"Darker1024x768", 1024, 768, 1, 96, true, false},
    {"Darker1920x1080", 1920, 1080, 1, 96, true, false},
    {"Light800x600", 800, 600, 1, 96, false, true},
    {"TwiceThePixels800x600", 800, 600, 2, 96, false, true},
    {"Dpi192On1600x1200", 1600, 1200, 1, 192, false, true},
    {"Pseudo1024x768", 1024, 768, 1, 96, false, false, "pseudo"},
    {"Swedish1024x768", 1024, 768, 1, 96, false, false, "sv"},
    {"Finnish1024x768", 1024, 768, 1, 96, false, false, "fi"},
    {"Norwegian1024x768", 1024, 768, 1, 96, false, false, "nb"},
    {"Danish1024x768", 1024, 768, 1, 96, false, false, "da"},
    {"German1024x768", 1024, 768, 1, 96, false, false, "de"},
    {"GermanTwiceThePixels1024x768", 1024, 768, 2, 96, false, false, "de"},
    {"Pseudo800x600", 800, 600, 1, 96, false, false, "pseudo"},
    {"Swedish800x600", 800, 600, 1, 96, false, false, "sv"},
    {"Finnish800x600", 800, 600, 1, 96, false, false, "fi"},
    {"Norwegian800x600", 800, 600, 1, 96, false, false, "nb"},
    {"Danish800x600", 800, 600, 1, 96, false, false, "da"},
    {"German800x600", 800, 600, 1, 96, false, false, "de"},
};

class WindowWalk : public ::testing::TestWithParam<Screen> {};

TEST_P(WindowWalk, EveryWindowFitsAndClipsNothing) {
    const Screen& s = GetParam();
    if (s.darker && !QFile::exists(QString::fromLatin1(kDarker)))
        GTEST_SKIP() << "qt6ct is not installed (scripts/setup.sh --test installs it)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString screenFile = dir.filePath(QStringLiteral("screen.json"));
    QFile json(screenFile);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1,)"
                              R"( "height": %2, "logicalDpi": %3, "logicalBaseDpi": 96,)"
                              R"( "dpr": %4}]})")
                   .arg(s.width)
                   .arg(s.height)
                   .arg(s.dpi)
                   .arg(s.dpr)
                   .toUtf8());
    json.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=") + screenFile);
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (s.darker) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("qt6ct")));
        QFile conf(dir.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QByteArray("[Appearance]\ncolor_scheme_path=") + kDarker +
                   "\ncustom_palette=true\nstyle=Fusion\n");
        conf.close();
        env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    }
    env.insert(QString::fromLatin1(kChildSwitch), s.guideOnly ? "guide" : "all");
    env.insert(QString::fromLatin1(kLanguageSwitch), QString::fromLatin1(s.language));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WindowWalkChild.*")});
    ASSERT_TRUE(child.waitForFinished(240000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowWalk, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// A design of `segments` segments of equal width in colours that go round the chart.
void giveSegments(Form1& f, int segments) {
    DesignRecord& d = f.state().design;
    d.SegmentCount = segments;
    for (int i = 1; i <= segments; ++i) {
        d.SegmentSizes[static_cast<std::size_t>(i)] = Value::dbl(100.0 / segments);
        d.SegmentColors[static_cast<std::size_t>(i)] = Value::whole(1 + (i * 7) % 90);
    }
    f.RedrawDesign();
}

void chooseUnits(QWidget* window, int index) {
    if (auto* box = window->findChild<QComboBox*>(QStringLiteral("units"))) {
        box->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
}

TEST(WindowWalkChild, EveryWindowInEveryDesignAndUnit) {
    const QString which = qEnvironmentVariable(kChildSwitch);
    if (which.isEmpty())
        GTEST_SKIP() << "runs inside WindowWalk.EveryWindowFitsAndClipsNothing";
    const QString language = qEnvironmentVariable(kLanguageSwitch);
    test::PseudoTranslator pseudo;
    if (language == QLatin1String("pseudo")) {
        QCoreApplication::installTranslator(&pseudo);
        installTranslateHook();
    } else if (!language.isEmpty()) {
        ASSERT_TRUE(installTranslations(QLocale(language)));
    }
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    const QScreen* screen = QGuiApplication::primaryScreen();
    test::Window w(screen->geometry().width(), screen->geometry().height());
    w.platform.setStateFolder(state.path().toStdString());
    Form1& f = w.open();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    std::vector<std::string> faults;
    for (const int segments : {0, 40, 400}) {
        if (segments)
            giveSegments(f, segments);
        const std::string design =
            segments ? std::to_string(segments) + " segments" : std::string("start-up design");
        for (const test::ToolWindowCase& c : test::toolWindowCases()) {
            if (which == "guide" && c.name != "WeavingGuide")
                continue;
            for (int units : {0, 1}) {
                QWidget* window = c.open(f);
                ASSERT_TRUE(window) << c.name;
                chooseUnits(window, units);
                // What the window system does to a new window (its frame, its place) lands.
                EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << c.name;
                QTest::qWait(kSettle);
                QCoreApplication::processEvents();
                for (const std::string& fault : test::windowFaults(*window))
                    faults.push_back(design + (units ? ", cm, " : ", in, ") + fault);
                window->close();
            }
        }
        // The guide: one size at the first and the last pick, in either unit.
        auto& guide = showWeavingGuide(f);
        const QSize size = guide.size();
        for (int units : {0, 1})
            for (std::int64_t pick : {std::int64_t{1}, std::int64_t{1} << 40}) {
                chooseUnits(&guide, units);
                guide.setPick(pick);
                QCoreApplication::processEvents();
                if (guide.size() != size)
                    faults.push_back(design + ": the guide is " + test::rectText(guide.geometry()) +
                                     " at pick " + std::to_string(guide.pick()) +
                                     (units ? " in cm" : " in inches") + ", not " +
                                     test::rectText(QRect(QPoint(), size)));
            }
        // With a measurement the plan's lines and the prediction show, in either kind.
        guide.setPick(9);
        const PickCard card = pickCard(f.state(), 9);
        const double before = 8 * f.state().design.RugWidth.number();
        if (card.changes.size() > 1 &&
            guide.measure(1, 1.018 * (before + card.changes[1].at) - before)) {
            for (int kind : {0, 1}) {
                guide.correctionKind()->setCurrentIndex(kind);
                QCoreApplication::processEvents();
                for (const std::string& fault : test::windowFaults(guide))
                    faults.push_back(design + ", measured, correction " + std::to_string(kind) +
                                     ", " + fault);
                if (guide.size() != size)
                    faults.push_back(design + ": the guide is " + test::rectText(guide.geometry()) +
                                     " with a measurement, not " +
                                     test::rectText(QRect(QPoint(), size)));
            }
            guide.clearMeasurements();
        } else {
            faults.push_back(design + ": no measurement taken on pick 9");
        }
        guide.setPick(1);
        guide.close();
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

} // namespace
} // namespace weftora
