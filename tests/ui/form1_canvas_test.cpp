// The retained canvas of the main window: a clear erases everything drawn since the last one,
// and what the window shows after a redraw is the canvas image, also where only part of the
// window was repainted.
#include "tests/ui/form1_test_support.h"

#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace weftora {
namespace {

const QColor kBackground(192, 255, 255);

// Places of an image that differ from the background.
int marked(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                ++n;
    return n;
}

TEST(Canvas, ClearErasesEveryKindOfDrawing) {
    test::Window w;
    Form1& f = w.open();
    CanvasSurface& c = f.canvas();
    struct Draw {
        const char* what;
        void (*draw)(CanvasSurface&);
    };
    const Draw draws[] = {
        {"summary and rug", [](CanvasSurface&) {}},
        {"text far right", [](CanvasSurface& s) { s.moveTo(900, 700), s.print("WWWW"); }},
        {"box at the corner",
         [](CanvasSurface& s) {
             s.filledBox(1010, 750, 1024, 768, {1, 2, 3});
         }},
        {"zero-width box",
         [](CanvasSurface& s) {
             s.filledBox(700, 10, 700, 30, {1, 2, 3});
         }},
        {"italic text at 16 points",
         [](CanvasSurface& s) {
             s.setFontSize(16);
             s.setFontItalic(true);
             s.moveTo(300, 650);
             s.print("fffjjj WWW");
             s.setFontItalic(false);
             s.setFontSize(12);
         }},
        {"line", [](CanvasSurface& s) { s.line(0, 767, 1023, 0); }},
        {"outline", [](CanvasSurface& s) { s.box(800, 100, 900, 200); }},
        {"box beyond the image",
         [](CanvasSurface& s) {
             s.filledBox(-50, -50, 5e9, 20, {9, 9, 9});
         }},
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.what);
        f.RedrawDesign();
        c.setForeColor({0, 0, 0});
        d.draw(c);
        ASSERT_GT(marked(c.image()), 0);
        c.clear();
        EXPECT_EQ(marked(c.image()), 0);
        EXPECT_EQ(c.currentX(), 0);
        EXPECT_EQ(c.currentY(), 0);
    }
}

TEST(Canvas, WindowShowsTheRedrawnImage) {
    test::Window w;
    Form1& f = w.open();
    f.resize(1024, 768);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.hideWelcome(); // as every command does first
    QCoreApplication::processEvents();

    // A narrower, shorter rug and a ZigZag: the new image and summary must reach the window,
    // and what the old ones covered must be erased there.
    f.state().design.RugLength = Value::whole(40);
    f.state().design.RugWidth = Value::whole(20);
    f.state().design.PatternKind = kZigZag;
    f.RedrawDesign();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    const QImage shown = f.screen()->grabWindow(f.winId()).toImage();
    const QImage& canvas = f.canvas().image();
    const QPoint origin = f.clientWidget()->mapTo(&f, QPoint(0, 0));
    int differing = 0;
    // Right of the parameter buttons, over the summary and the rug.
    for (int y = 0; y < 620; ++y)
        for (int x = 40; x < 700; ++x)
            if (shown.pixelColor(origin + QPoint(x, y)) != canvas.pixelColor(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace weftora
