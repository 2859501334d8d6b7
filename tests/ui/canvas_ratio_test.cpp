// A window whose device pixel ratio changes (moved to a screen of another ratio) draws its view
// again at the new ratio: the canvas ends as a canvas of that ratio drawing the same view from
// the start, never the old image scaled.
#include "form1_test_support.h"

#include "render/palette_chart.h"
#include "render/window_view.h"

#include <QAction>
#include <QImage>
#include <gtest/gtest.h>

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
    enum class Shown { Rug, Plan, Chart };
    struct Case {
        const char* name;
        Shown shown;
        double ratio;
    };
    const Case cases[] = {
        {"rug at 2", Shown::Rug, 2},     {"rug at 1.5", Shown::Rug, 1.5},
        {"plan at 2", Shown::Plan, 2},   {"tapered plan at 2", Shown::Plan, 2},
        {"chart at 2", Shown::Chart, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        Form1& f = w.open();
        if (std::string(c.name).find("tapered") != std::string::npos)
            f.menu7->trigger();
        if (c.shown == Shown::Plan)
            f.menu9->trigger();
        if (c.shown == Shown::Chart)
            f.Command9->click();
        CanvasWidget* widget = c.shown == Shown::Chart ? f.Picture1 : f.client;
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

        widget->followDevicePixelRatio(c.ratio);
        const QImage& got = canvas.image();
        EXPECT_EQ(got.devicePixelRatio(), c.ratio);
        EXPECT_EQ(got.size(), fresh->image().size());
        EXPECT_EQ(differing(got, fresh->image()), 0);
        // The view stays the view: the plan is not replaced by the rug.
        EXPECT_EQ(f.state().view.FabricShown, c.shown == Shown::Plan ? 1 : 0);
    }
}

} // namespace
} // namespace weftora::test
