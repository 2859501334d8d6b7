// Undo: the memory of 200 steps of the largest design (400 segments), and an undo's redraw
// beside a plain redraw of the same window, without and with the kept unsaved design.
#include "io/recovery_file.h"
#include "model/defaults.h"
#include "model/design_history.h"
#include "support/scripted_platform.h"
#include "ui/form1.h"
#include "ui/undo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <string>

namespace {

using namespace weftora;

// The largest design a file holds: 400 segments, the colours as the editor stores them (texts).
State largestDesign() {
    State s = startupState();
    s.design.SegmentCount = kMaxSegments;
    for (int i = 1; i <= kMaxSegments; ++i) {
        s.design.SegmentSizes[i] = Value::dbl(100.0 / kMaxSegments);
        s.design.SegmentColors[i] = Value::text(std::to_string(1 + i % 90));
    }
    return s;
}

std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_HistoryOfTheLargestDesign(benchmark::State& state) {
    State s = largestDesign();
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto history = std::make_unique<DesignHistory>(takeSnapshot(s));
        for (std::size_t step = 1; step <= kUndoSteps; ++step) {
            s.design.SegmentColors[1 + step % kMaxSegments] =
                Value::text(std::to_string(1 + step % 90));
            history->push("segment colors", takeSnapshot(s));
        }
        bytes = static_cast<double>(heapInUse() - before);
        benchmark::DoNotOptimize(history->undoSteps());
    }
    state.counters["history_MB"] = bytes / (1024.0 * 1024.0);
    state.counters["steps"] = static_cast<double>(kUndoSteps);
    if (bytes >= 16.0 * 1024 * 1024)
        state.SkipWithError("200 steps take 16 MB or more");
}
BENCHMARK(BM_HistoryOfTheLargestDesign)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window of the redraw benchmark, on the start-up or the largest design, with one step taken
// (the rug width) so that an undo and a redo draw the same amount; keeping the unsaved design in
// a state folder or not.
struct UndoWindow {
    UndoWindow(bool largest, bool keeping) {
        if (keeping)
            platform.setStateFolder(QFile::encodeName(tmp.path()).toStdString());
        form = std::make_unique<Form1>(platform);
        form->resize(1024, 768);
        form->show();
        QElapsedTimer wait;
        wait.start();
        while (!form->windowHandle()->isExposed() && wait.elapsed() < 2000)
            QCoreApplication::processEvents();
        if (largest) {
            form->state().design = largestDesign().design;
            form->RedrawDesign();
            recordDesignStep(*form, "the largest design");
        }
        platform.queueAnswer("31");
        form->button(Control::RugWidthButton)->click();
        settle();
    }
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QTemporaryDir tmp;
    ScriptedPlatform platform{1024, 768};
    std::unique_ptr<Form1> form;
};

// The plain redraw of the same window, to set an undo beside.
void BM_Redraw(benchmark::State& state) {
    UndoWindow w(state.range(0) == 1, false);
    for (auto _ : state) {
        w.form->RedrawDesign();
        UndoWindow::settle();
    }
}
BENCHMARK(BM_Redraw)
    ->ArgName("largest")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The redraw after a change of the design, as a command makes it: the rug width back and forth.
void BM_RedrawChangedWidth(benchmark::State& state) {
    UndoWindow w(state.range(0) == 1, false);
    const Value widths[] = {w.form->state().design.RugWidth, Value::text("30")};
    bool back = true;
    for (auto _ : state) {
        w.form->state().design.RugWidth = widths[back ? 1 : 0];
        back = !back;
        w.form->RedrawDesign();
        UndoWindow::settle();
    }
}
BENCHMARK(BM_RedrawChangedWidth)
    ->ArgName("largest")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each iteration is one undo or one redo, with the repaint it causes.
void BM_UndoRedraw(benchmark::State& state) {
    UndoWindow w(state.range(0) == 1, state.range(1) == 1);
    bool back = true;
    for (auto _ : state) {
        if (back)
            undoDesignStep(*w.form);
        else
            redoDesignStep(*w.form);
        back = !back;
        UndoWindow::settle();
    }
}
BENCHMARK(BM_UndoRedraw)
    ->ArgNames({"largest", "keeping"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Writing the kept design alone: the atomic save of the largest design, flushed to disk.
void BM_KeepLargestDesign(benchmark::State& state) {
    QTemporaryDir tmp;
    RecoveryFile kept(QFile::encodeName(tmp.path()).toStdString());
    const State s = largestDesign();
    for (auto _ : state)
        benchmark::DoNotOptimize(kept.keep(s.design, s.labels).ok);
}
BENCHMARK(BM_KeepLargestDesign)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
