// A window whose device pixel ratio changes (moved to a screen of another ratio) draws its view
// again at the new ratio: the canvas ends as a canvas of that ratio drawing the same view from
// the start, never the old image scaled.
#include "form1_test_support.h"

#include "render/palette_chart.h"
#include "render/window_view.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

namespace weftora::test {
namespace {

// A blank canvas of `ratio` with the pen and font `like` has now.
std::unique_ptr<CanvasSurface> blankLike(CanvasSurface& like, Rgb background, double ratio) {
    const QSize size = like.logicalSize();
    auto s = std::make_unique<CanvasSurface>(size.width(), size.height(), background, ratio);
    s->setForeColor(like.foreColor());
    s->setDrawWidth(like.drawWidth());
    s->setFontName(like.fontName());
    s->setFontSize(like.fontSize());
    s->setFontBold(like.fontBold());
    s->setFontItalic(like.fontItalic());
    return s;
}

// The device pixels that differ between two images of one size (all of them when sizes differ).
long long differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return static_cast<long long>(a.width()) * a.height();
    long long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(CanvasRatio, AChangedRatioRedrawsTheViewOnShowAtTheNewRatio) {
    // Rug: the start-up rug; Typed: the rug while the colour editor holds a list not yet
    // confirmed, which the rug on show does not have.
    enum class Shown { Rug, Typed, Plan, Chart };
    struct Case {
        const char* name;
        Shown shown;
        double ratio;
        std::optional<Control> pattern;
    };
    const Case cases[] = {
        {"rug at 2", Shown::Rug, 2, std::nullopt},
        {"rug at 1.5", Shown::Rug, 1.5, std::nullopt},
        {"rug with an edit not yet confirmed", Shown::Typed, 2, std::nullopt},
        {"plan at 2", Shown::Plan, 2, std::nullopt},
        {"tapered plan at 2", Shown::Plan, 2, Control::ShwooshItem},
        {"chart at 2", Shown::Chart, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        Form1& f = w.open();
        if (c.pattern)
            f.menuItem(*c.pattern)->trigger();
        if (c.shown == Shown::Plan)
            f.menuItem(Control::FabricItem)->trigger();
        if (c.shown == Shown::Chart || c.shown == Shown::Typed)
            f.button(Control::ColoursButton)->click();
        CanvasWidget* widget = c.shown == Shown::Chart ? f.chartWidget() : f.clientWidget();
        CanvasSurface& canvas = widget->surface();
        // The window and the picture box share one background colour.
        const Rgb background = kWindowBackground;

        // The reference: a canvas of the new ratio, from the same state and pen.
        State state = f.state();
        std::unique_ptr<CanvasSurface> fresh = blankLike(canvas, background, c.ratio);
        if (c.shown == Shown::Chart)
            DrawPaletteChart(*fresh, state.palette, state.layout);
        else
            drawWindowView(state, *fresh,
                           c.shown == Shown::Plan ? WindowView::Plan : WindowView::Rug);

        if (c.shown == Shown::Typed) {
            f.textBox(Control::ColourBox)->setText(QStringLiteral("9 9 9 9"));
            ASSERT_EQ(f.state().design.SegmentColors[1].number(), 9);
        }

        widget->followDevicePixelRatio(c.ratio);
        const QImage& got = canvas.image();
        EXPECT_EQ(got.devicePixelRatio(), c.ratio);
        EXPECT_EQ(got.size(), fresh->image().size());
        EXPECT_EQ(differing(got, fresh->image()), 0);
        // The view stays the view: the plan is not replaced by the rug.
        EXPECT_EQ(f.state().view.FabricShown, c.shown == Shown::Plan);
    }
}

// The same change as a weaver makes it: the window moved from a screen of one device pixel
// to the pixel to one of two. The offscreen platform is given both screens before the
// application starts, so the second half runs in a child process.
constexpr const char* kChildSwitch = "WEFTORA_CANVAS_RATIO_CHILD";

TEST(CanvasRatio, AWindowMovedToAScreenOfAnotherRatioRedrawsItsCanvas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString screens = dir.filePath(QStringLiteral("screens.json"));
    QFile json(screens);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"screens": [)"
               R"({"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},)"
               R"({"name": "two", "x": 1024, "y": 0, "width": 1024, "height": 768,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    json.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=") + screens);
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.insert(QString::fromLatin1(kChildSwitch), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CanvasRatioChild.*")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

TEST(CanvasRatioChild, TheCanvasFollowsTheWindowToTheSecondScreen) {
    if (qEnvironmentVariableIsEmpty(kChildSwitch))
        GTEST_SKIP() << "runs inside CanvasRatio.AWindowMovedToAScreenOfAnotherRatioRedraws...";
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    Window w;
    Form1& f = w.open();
    f.menuItem(Control::FabricItem)
        ->trigger(); // the plan on show, which a redraw of the rug would replace
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_EQ(f.clientWidget()->surface().devicePixelRatio(), 1);

    State state = f.state();
    std::unique_ptr<CanvasSurface> fresh = blankLike(f.canvas(), kWindowBackground, 2);
    drawWindowView(state, *fresh, WindowView::Plan);

    f.windowHandle()->setScreen(screens[1]);
    for (int i = 0; i < 100 && f.clientWidget()->surface().devicePixelRatio() != 2; ++i)
        QTest::qWait(50);
    ASSERT_EQ(f.clientWidget()->surface().devicePixelRatio(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(differing(f.canvas().image(), fresh->image()), 0);
    // What the window shows is that image, device pixel for device pixel.
    const QImage shown = f.clientWidget()->grab(QRect(0, 0, 600, 600)).toImage();
    EXPECT_EQ(shown.devicePixelRatio(), 2);
    EXPECT_EQ(differing(shown.convertToFormat(QImage::Format_RGB32),
                        fresh->image().copy(0, 0, 1200, 1200)),
              0);
}

} // namespace
} // namespace weftora::test
