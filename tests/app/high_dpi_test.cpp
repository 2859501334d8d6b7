// The program on a screen of two device pixels to the pixel: the same window as on a 1x screen
// of the same size, drawn at the screen's own resolution. Runs the real program in its picture
// mode on the offscreen platform, given one screen of each kind.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The window's picture on a 1024 x 768 screen of `ratio` device pixels to the pixel.
QImage windowOn(const QTemporaryDir& dir, int ratio) {
    const QString screen = dir.filePath(QStringLiteral("screen%1.json").arg(ratio));
    QFile json(screen);
    EXPECT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1024,)"
                              R"( "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96,)"
                              R"( "dpr": %1}]})")
                   .arg(ratio)
                   .toUtf8());
    json.close();
    const QString picture = dir.filePath(QStringLiteral("window%1.png").arg(ratio));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen);
    env.insert(QStringLiteral("WEFTORA_SCREENSHOT"), picture);
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(WEFTORA_BINARY), {});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QImage(picture).convertToFormat(QImage::Format_RGB32);
}

TEST(HighDpi, The2xWindowIsThe1xLayoutAtDeviceResolution) {
    QTemporaryDir dir;
    const QImage one = windowOn(dir, 1), two = windowOn(dir, 2);
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(two.isNull());
    ASSERT_EQ(two.size(), one.size() * 2);
    // Each logical pixel: its 1x colour among its four device pixels (the same layout), and,
    // inside the start-up rug (367 to 607 across, rows 86 to 566 of the canvas, under the menu
    // bar), whether those four differ: run ends between device pixel centres, which a canvas
    // drawn at 1x and enlarged never shows.
    const QRect insideRug(380, 150, 210, 350);
    int same = 0, finer = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb want = one.pixel(x, y);
            const QRgb block[] = {two.pixel(2 * x, 2 * y), two.pixel(2 * x + 1, 2 * y),
                                  two.pixel(2 * x, 2 * y + 1), two.pixel(2 * x + 1, 2 * y + 1)};
            bool found = false, mixed = false;
            for (QRgb p : block) {
                found = found || p == want;
                mixed = mixed || p != block[0];
            }
            same += found;
            finer += mixed && insideRug.contains(x, y);
        }
    const double pixels = static_cast<double>(one.width()) * one.height();
    EXPECT_GT(same / pixels, 0.97) << "the layout moved";
    EXPECT_GT(finer, 100) << "the rug drawn at 1x and enlarged";
}

} // namespace
