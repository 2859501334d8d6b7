// Speed of the drift preview and the ratio explorer for the start-up design: the preview's
// three rugs against one RedrawDesign of the main window (the target: within three of them),
// and the explorer's twelve small rugs with their labels (the target: within 20 ms). The
// heaviest design the editors accept (400 segments of 0.25 percent at ratio 0.51, one pixel
// per pick) shows how the two scale.
#include "support/scripted_platform.h"
#include "ui/drift_preview.h"
#include "ui/form1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace weftora;

// Argument 1: the heaviest design the editors accept, 553 picks of some 785 runs each.
void useDesign(Form1& form, std::int64_t heaviest) {
    if (!heaviest)
        return;
    DesignRecord& d = form.state().design;
    d.RugLength = Value::whole(553);
    d.PicksPerInch = Value::whole(1);
    d.RepeatRatio = Value::dbl(0.51);
    d.SegmentCount = kMaxSegments;
    for (int i = 1; i <= kMaxSegments; ++i) {
        d.SegmentSizes[i] = Value::dbl(0.25);
        d.SegmentColors[i] = Value::whole((i - 1) % 90 + 1);
    }
    form.RedrawDesign();
}

void BM_OneRedrawDesign(benchmark::State& state) {
    ScriptedPlatform platform(1024, 768);
    Form1 form(platform);
    useDesign(form, state.range(0));
    for (auto _ : state)
        form.RedrawDesign();
}
BENCHMARK(BM_OneRedrawDesign)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DriftPreviewThreeRugs(benchmark::State& state) {
    ScriptedPlatform platform(1024, 768);
    Form1 form(platform);
    useDesign(form, state.range(0));
    DriftPreview& preview = showDriftPreview(form);
    for (auto _ : state)
        preview.refresh();
}
BENCHMARK(BM_DriftPreviewThreeRugs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExplorerTwelveRugs(benchmark::State& state) {
    ScriptedPlatform platform(1024, 768);
    Form1 form(platform);
    useDesign(form, state.range(0));
    RatioExplorer& explorer = showRatioExplorer(form);
    for (auto _ : state)
        explorer.refresh();
    state.counters["rugs"] = static_cast<double>(explorer.rugs().size());
}
BENCHMARK(BM_ExplorerTwelveRugs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
