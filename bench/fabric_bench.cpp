// The Fabric command's drawing on the window's canvas at 1920 x 1080: the Shwoosh example (the
// start-up design with an increment of 2), whose tapered banner fills the height and is filled
// one pixel row at a time; the Diamond and ZigZag plans for comparison.
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/fabric_plan.h"
#include "render/qt/canvas_surface.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace weftora {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

State planOn1920(Pattern kind, Value increment) {
    State s = startupState();
    s.layout.ScaleX = static_cast<float>(15360.0 / kWidth);
    s.layout.ScaleY = static_cast<float>(11520.0 / kHeight);
    s.layout.ScreenPixelsX = kWidth;
    s.design.PatternKind = kind;
    s.design.ShwooshIncrement = increment;
    computeDerived(s.design, s.derived);
    return s;
}

// Clear and draw, as the command does, then flush the canvas so the painting is counted.
void drawPlan(benchmark::State& bench, const State& s) {
    CanvasSurface canvas(kWidth, kHeight, {192, 255, 255});
    canvas.setFontName("Times New Roman");
    canvas.setFontSize(16);
    canvas.setFontBold(false);
    const PlanTarget target = screenPlanTarget(s.layout);
    for (auto _ : bench) {
        canvas.clear();
        drawFabricPlan(s, canvas, target);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

void ShwooshFullHeight(benchmark::State& bench) {
    drawPlan(bench, planOn1920(kShwoosh, Value::whole(2)));
}
void Diamond(benchmark::State& bench) {
    drawPlan(bench, planOn1920(kDiamond, Value::dbl(0.02)));
}
void ZigZag(benchmark::State& bench) {
    drawPlan(bench, planOn1920(kZigZag, Value::dbl(0.02)));
}

BENCHMARK(ShwooshFullHeight)->Unit(benchmark::kMillisecond);
BENCHMARK(Diamond)->Unit(benchmark::kMillisecond);
BENCHMARK(ZigZag)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace weftora

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
