// Time of DrawRug on the window's canvas: the start-up design and the worst design the editors
// accept (400 segments of 0.25 percent, ratio 0.51, 30 inches wide, one pixel per pick) on a
// 1024 x 768 and a 3840 x 2160 screen. The same walks on a surface that draws nothing show the
// drawing's share, and one QPainter::fillRect per run shows what the direct canvas saves.
//
// Medians: rug_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/qt/canvas_surface.h"
#include "render/rug_image.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace weftora {
namespace {

struct Screen {
    int width, height;
    float scaleX, scaleY;
};
constexpr Screen kSmall{1024, 768, 15.0f, 15.0f};
constexpr Screen kLarge{3840, 2160, 1024 * 15.0f / 3840, 768 * 15.0f / 2160};

State startupDesign(const Screen& screen) {
    State s = startupState();
    s.layout.ScaleX = screen.scaleX;
    s.layout.ScaleY = screen.scaleY;
    computeDerived(s.design, s.derived);
    return s;
}

// As many picks as the screen has rows for the image (553 on 1024 x 768, 1556 on 3840 x 2160),
// so PixelsPerPick is 1 and every pick holds some 785 runs.
State worstDesign(const Screen& screen) {
    State s = startupState();
    s.layout.ScaleX = screen.scaleX;
    s.layout.ScaleY = screen.scaleY;
    const int rows = static_cast<int>(8300 / static_cast<double>(screen.scaleY));
    s.design.RugWidth = Value::whole(30);
    s.design.RugLength = Value::whole(rows);
    s.design.PicksPerInch = Value::whole(1);
    s.design.RepeatRatio = Value::dbl(0.51);
    s.design.SegmentCount = kMaxSegments;
    for (int i = 1; i <= kMaxSegments; ++i) {
        s.design.SegmentSizes[i] = Value::dbl(0.25);
        s.design.SegmentColors[i] = Value::whole((i - 1) % 90 + 1);
    }
    computeDerived(s.design, s.derived);
    return s;
}

// The same as a Shwoosh, whose repeat grows, and so its segment lengths change, every repeat.
State worstShwoosh(const Screen& screen) {
    State s = worstDesign(screen);
    s.design.PatternKind = kShwoosh;
    return s;
}

// Takes every call and draws nothing: the bare walk.
class NullSurface : public Surface {
  public:
    void clear() override {}
    double textWidth(const std::string&) const override { return 0; }
    double lineHeight() const override { return 0; }
    long boxes = 0;

  protected:
    void drawLine(double, double, double, double) override {}
    void drawBox(double, double, double, double) override {}
    void drawFilledBox(double, double, double, double, Rgb) override { ++boxes; }
    void drawFilledBoxes(const FilledBoxItem*, std::size_t count) override {
        boxes += static_cast<long>(count);
    }
    void drawText(double, double, const std::string&) override {}
};

// The plain way, for comparison: one QPainter::fillRect per box into a QImage.
class FillRectSurface : public NullSurface {
  public:
    FillRectSurface(int w, int h) : image_(w, h, QImage::Format_RGB32), painter_(&image_) {}

  protected:
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb c) override {
        painter_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(),
                          QColor(c.r, c.g, c.b));
    }
    void drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) override {
        for (std::size_t i = 0; i < count; ++i)
            drawFilledBox(boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2, boxes[i].colour);
    }

  private:
    QImage image_;
    QPainter painter_;
};

void reportRuns(benchmark::State& bm, State& s) {
    NullSurface counter;
    DrawRug(s, counter, nullptr);
    bm.counters["runs"] = static_cast<double>(counter.boxes);
    bm.counters["pixelsPerPick"] = static_cast<double>(s.PixelsPerPick);
}

template <State (*Design)(const Screen&), const Screen* Where> void canvas(benchmark::State& bm) {
    State s = Design(*Where);
    CanvasSurface surface(Where->width, Where->height, Rgb{255, 255, 255});
    for (auto _ : bm) {
        DrawRug(s, surface, nullptr);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    reportRuns(bm, s);
}

template <State (*Design)(const Screen&), const Screen* Where> void bareWalk(benchmark::State& bm) {
    State s = Design(*Where);
    NullSurface surface;
    for (auto _ : bm) {
        DrawRug(s, surface, nullptr);
        benchmark::DoNotOptimize(surface.boxes);
    }
    reportRuns(bm, s);
}

template <State (*Design)(const Screen&), const Screen* Where> void fillRect(benchmark::State& bm) {
    State s = Design(*Where);
    FillRectSurface surface(Where->width, Where->height);
    for (auto _ : bm)
        DrawRug(s, surface, nullptr);
    reportRuns(bm, s);
}

BENCHMARK(canvas<startupDesign, &kSmall>)
    ->Name("StartUp/1024x768/Canvas")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bareWalk<startupDesign, &kSmall>)
    ->Name("StartUp/1024x768/BareWalk")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(canvas<worstDesign, &kSmall>)
    ->Name("Worst/1024x768/Canvas")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bareWalk<worstDesign, &kSmall>)
    ->Name("Worst/1024x768/BareWalk")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fillRect<worstDesign, &kSmall>)
    ->Name("Worst/1024x768/FillRectPerRun")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(canvas<worstShwoosh, &kSmall>)
    ->Name("WorstShwoosh/1024x768/Canvas")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(canvas<worstShwoosh, &kLarge>)
    ->Name("WorstShwoosh/3840x2160/Canvas")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(canvas<worstDesign, &kLarge>)
    ->Name("Worst/3840x2160/Canvas")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bareWalk<worstDesign, &kLarge>)
    ->Name("Worst/3840x2160/BareWalk")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fillRect<worstDesign, &kLarge>)
    ->Name("Worst/3840x2160/FillRectPerRun")
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace weftora

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
