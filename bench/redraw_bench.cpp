// Time of the window's whole redraw on its canvas (the summary and the rug, RedrawDesign) of the
// worst design the editors accept (400 segments of 0.25 percent, ratio 0.51, 30 inches wide, one
// pixel per pick) on a 1024 x 768 screen: the desktop's figure beside which the browser edition's
// redraw is timed (web/bench/bench.js runs this in the same run).
#include "model/calculations.h"
#include "model/defaults.h"
#include "model/screen_layout.h"
#include "render/qt/canvas_surface.h"
#include "render/qt/screen_fonts.h"
#include "render/qt/window_picture.h"
#include "render/summary.h"
#include "render/window_view.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace weftora {
namespace {

State worstDesign() {
    State s = startupState();
    s.layout = startupLayout(15, 15, 1024 * 15, 768 * 15);
    s.design.RugWidth = Value::whole(30);
    s.design.RugLength = Value::whole(553);
    s.design.PicksPerInch = Value::whole(1);
    s.design.RepeatRatio = Value::dbl(0.51);
    s.design.SegmentCount = kMaxSegments;
    for (int i = 1; i <= kMaxSegments; ++i) {
        s.design.SegmentSizes[i] = Value::dbl(0.25);
        s.design.SegmentColors[i] = Value::whole((i - 1) % 90 + 1);
    }
    computeDerivedSettled(s.design, s.derived);
    return s;
}

void WorstRedraw(benchmark::State& bs) {
    State s = worstDesign();
    CanvasSurface canvas(1024, 768, kWindowBackground);
    setWindowDesignFont(canvas);
    if (hasTimesNewRoman(screenFontFamilies()))
        canvas.setFontName("Times New Roman");
    canvas.setFontSize(windowFontSize(s.layout.ScreenPixelsX));
    canvas.setFontBold(false);
    for (auto _ : bs) {
        RedrawDesign(s, canvas, nullptr);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(WorstRedraw)->Name("Worst/1024x768/Redraw")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace weftora

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
