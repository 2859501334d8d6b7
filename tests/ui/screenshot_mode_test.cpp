// The picture mode that scripts use: the window's picture after its first paint, optionally
// after one menu command, then the event loop ends with a code that says whether it worked.
#include "ui/screenshot_mode.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Swatch : public QWidget {
  public:
    QColor colour = Qt::red;

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

// Restores the variables whatever the test did with them.
struct ScopedEnv {
    ScopedEnv(const char* name, const QByteArray& value) : name_(name) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedEnv() { qunsetenv(name_); }
    const char* name_;
};

TEST(ScreenshotMode, DoesNothingWithoutTheVariable) {
    ScopedEnv path("WEFTORA_SCREENSHOT", QByteArray());
    Swatch window;
    EXPECT_FALSE(weftora::runScreenshotMode(window));
}

struct Case {
    const char* name;
    const char* suffix;
    const char* action; // object name to trigger, "" for none
    int exitCode;
    QColor expected; // invalid when no picture should be written
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ScreenshotModeCases : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenshotModeCases, WritesThePictureAndEnds) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("window.") + c.suffix);
    ScopedEnv path("WEFTORA_SCREENSHOT", file.toLocal8Bit());
    ScopedEnv action("WEFTORA_SCREENSHOT_ACTION", QByteArray(c.action));

    Swatch window;
    window.resize(40, 30);
    auto* recolour = new QAction(&window);
    recolour->setObjectName(QStringLiteral("menu9"));
    QObject::connect(recolour, &QAction::triggered, &window, [&window] {
        window.colour = Qt::blue;
        window.update();
    });
    window.show();
    ASSERT_TRUE(weftora::runScreenshotMode(window));
    EXPECT_EQ(QApplication::exec(), c.exitCode);

    const QImage image(file);
    if (!c.expected.isValid()) {
        EXPECT_TRUE(image.isNull());
        return;
    }
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(40, 30) * window.devicePixelRatio());
    EXPECT_EQ(image.pixelColor(20, 15), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Picture, ScreenshotModeCases,
    ::testing::Values(Case{"Png", "png", "", 0, QColor(Qt::red)},
                      Case{"PpmForScripts", "ppm", "", 0, QColor(Qt::red)},
                      Case{"AfterTheNamedCommand", "png", "menu9", 0, QColor(Qt::blue)},
                      Case{"UnknownCommand", "png", "menu99", 1, QColor()},
                      Case{"UnwritablePath", "nosuchformat", "", 1, QColor()}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
