// Speed of the drift preview and the ratio explorer for the start-up design: the preview's
// three rugs against one RedrawDesign of the main window (the target: within three of them),
// and the explorer's twelve small rugs with their labels (the target: within 20 ms).
#include "ui/drift_preview.h"
#include "ui/form1.h"
#include "support/scripted_platform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace weftora;

void BM_OneRedrawDesign(benchmark::State& state) {
    ScriptedPlatform platform(1024, 768);
    Form1 form(platform);
    for (auto _ : state)
        form.RedrawDesign();
}
BENCHMARK(BM_OneRedrawDesign)->Unit(benchmark::kMillisecond);

void BM_DriftPreviewThreeRugs(benchmark::State& state) {
    ScriptedPlatform platform(1024, 768);
    Form1 form(platform);
    DriftPreview& preview = showDriftPreview(form);
    for (auto _ : state)
        preview.refresh();
}
BENCHMARK(BM_DriftPreviewThreeRugs)->Unit(benchmark::kMillisecond);

void BM_ExplorerTwelveRugs(benchmark::State& state) {
    ScriptedPlatform platform(1024, 768);
    Form1 form(platform);
    RatioExplorer& explorer = showRatioExplorer(form);
    for (auto _ : state)
        explorer.refresh();
    state.counters["rugs"] = static_cast<double>(explorer.rugs().size());
}
BENCHMARK(BM_ExplorerTwelveRugs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
