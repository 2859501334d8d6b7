// Time of DrawRug on the window's canvas: the start-up design and the worst design the editors
// accept (400 segments of 0.25 percent, ratio 0.51, 30 inches wide, one pixel per pick) on a
// 1024 x 768 and a 3840 x 2160 screen, and on the 2x canvas of a 1920 x 1080 screen. The same
// walks on a surface that takes every run and draws nothing (the bare walk) show the drawing's
// share, and one QPainter::fillRect per run shows what the direct canvas saves.
//
// The .../Ratios benchmarks time the canvas, the bare walk and the others in turn within each
// iteration and report their quotients as counters (canvas_per_walk, fillRect_per_canvas,
// canvas2x_per_canvas1x), so that one run gives them free of the machine's drift between
// benchmarks; their time is the canvas's.
//
// Medians: rug_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/qt/canvas_surface.h"
#include "render/rug_image.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>

namespace weftora {
namespace {

// A screen in logical pixels, its layout scales, and its device pixels to a logical pixel.
struct Screen {
    int width, height;
    float scaleX, scaleY;
    double ratio = 1;
};
constexpr Screen kSmall{1024, 768, 15.0f, 15.0f};
constexpr Screen kLarge{3840, 2160, 1024 * 15.0f / 3840, 768 * 15.0f / 2160};
constexpr Screen kFullHd{1920, 1080, 1024 * 15.0f / 1920, 768 * 15.0f / 1080};
constexpr Screen kFullHd2x{1920, 1080, 1024 * 15.0f / 1920, 768 * 15.0f / 1080, 2};

State startupDesign(const Screen& screen) {
    State s = startupState();
    s.layout.ScaleX = screen.scaleX;
    s.layout.ScaleY = screen.scaleY;
    computeDerived(s.design, s.derived);
    prepareDrawing(s);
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
    prepareDrawing(s);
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
    FillRectSurface(int w, int h, double ratio = 1)
        : image_(deviceImage(w, h, ratio)), painter_(&image_) {}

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
    static QImage deviceImage(int w, int h, double ratio) {
        QImage image(static_cast<int>(w * ratio), static_cast<int>(h * ratio),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        return image;
    }
    QImage image_;
    QPainter painter_;
};

void reportRuns(benchmark::State& bm, const State& s) {
    NullSurface counter;
    DrawRug(s, counter, nullptr);
    bm.counters["runs"] = static_cast<double>(counter.boxes);
    bm.counters["pixelsPerPick"] = static_cast<double>(s.PixelsPerPick);
}

template <State (*Design)(const Screen&), const Screen* Where> void canvas(benchmark::State& bm) {
    State s = Design(*Where);
    CanvasSurface surface(Where->width, Where->height, Rgb{255, 255, 255}, Where->ratio);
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
    FillRectSurface surface(Where->width, Where->height, Where->ratio);
    for (auto _ : bm)
        DrawRug(s, surface, nullptr);
    reportRuns(bm, s);
}

double secondsOf(State& s, Surface& surface) {
    const auto start = std::chrono::steady_clock::now();
    DrawRug(s, surface, nullptr);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The canvas, the bare walk and one fillRect per run in turn; on a 2x screen also the canvas
// of the same screen at 1x.
template <State (*Design)(const Screen&), const Screen* Where> void ratios(benchmark::State& bm) {
    State s = Design(*Where);
    CanvasSurface canvas(Where->width, Where->height, Rgb{255, 255, 255}, Where->ratio);
    CanvasSurface canvas1x(Where->width, Where->height, Rgb{255, 255, 255}, 1);
    NullSurface bare;
    FillRectSurface fillRect(Where->width, Where->height, Where->ratio);
    const bool scaled = Where->ratio != 1;
    double tCanvas = 0, tWalk = 0, tFillRect = 0, tCanvas1x = 0;
    for (auto _ : bm) {
        const double t = secondsOf(s, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
        tCanvas += t;
        tWalk += secondsOf(s, bare);
        tFillRect += secondsOf(s, fillRect);
        if (scaled)
            tCanvas1x += secondsOf(s, canvas1x);
        bm.SetIterationTime(t);
    }
    bm.counters["canvas_per_walk"] = tCanvas / tWalk;
    bm.counters["fillRect_per_canvas"] = tFillRect / tCanvas;
    if (scaled)
        bm.counters["canvas2x_per_canvas1x"] = tCanvas / tCanvas1x;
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
BENCHMARK(canvas<worstDesign, &kFullHd>)
    ->Name("Worst/1920x1080/Canvas")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(canvas<worstDesign, &kFullHd2x>)
    ->Name("Worst/1920x1080@2x/Canvas")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bareWalk<worstDesign, &kFullHd2x>)
    ->Name("Worst/1920x1080@2x/BareWalk")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ratios<worstDesign, &kSmall>)
    ->Name("Worst/1024x768/Ratios")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ratios<worstDesign, &kLarge>)
    ->Name("Worst/3840x2160/Ratios")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ratios<worstDesign, &kFullHd2x>)
    ->Name("Worst/1920x1080@2x/Ratios")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ratios<worstShwoosh, &kSmall>)
    ->Name("WorstShwoosh/1024x768/Ratios")
    ->UseManualTime()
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
