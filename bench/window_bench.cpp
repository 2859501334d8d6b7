// Speed of the main window: one redraw of the start-up design with the window's repaint, and
// the program's start from process launch to its first painted frame, with its peak memory.
#include "support/scripted_platform.h"
#include "ui/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Two measurements share this program. The redraw benchmark runs inside the process: it shows a
// form on a scripted platform, then times redraws while an event filter adds up the paint events
// they cause. The start benchmark spawns the built program anew for each iteration with an edited
// copy of this environment, and takes its time and peak memory once the child has been reaped.
// Neither passes state to the other.
extern char** environ;

namespace {

using namespace weftora;

// Counts the paint events of a widget.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    double area = 0;

  protected:
    // Passes the event on to the base filter, which returns false, so the widget still paints. The
    // area is that of each event's bounding rectangle, in logical pixels, and overlapping paints
    // count again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            const QRect r = static_cast<QPaintEvent*>(event)->rect();
            area += static_cast<double>(r.width()) * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

void BM_RedrawDesign(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    ScriptedPlatform platform(width, height);
    Form1 form(platform);
    form.resize(width, height);
    form.show();
    QElapsedTimer wait;
    wait.start();
    // Gives up after 2 seconds, so a platform that never exposes the window cannot hang the
    // benchmark.
    while (!form.windowHandle()->isExposed() && wait.elapsed() < 2000)
        QCoreApplication::processEvents();
    // Runs paints still pending from the first show before the counter is installed, so they don't
    // enter the per-redraw averages.
    QCoreApplication::processEvents();
    PaintCounter counter;
    form.clientWidget()->installEventFilter(&counter);
    for (auto _ : state) {
        form.RedrawDesign();
        // The repaint the event loop makes of what the redraw changed.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    state.counters["painted_px"] = counter.area / static_cast<double>(state.iterations());
    state.counters["paints_per_redraw"] =
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RedrawDesign)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The program beside this benchmark in the build tree, or the one WEFTORA_BINARY names.
std::string programPath() {
    if (const char* given = std::getenv("WEFTORA_BINARY"))
        return given;
    // If the link can't be read, self stays empty and the result is the relative path app/weftora,
    // which the caller tests with access. Otherwise build/bench/window_bench gives
    // build/app/weftora.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path().parent_path() / "app" / "weftora").string();
}

void BM_StartToFirstPaint(benchmark::State& state) {
    const std::string program = programPath();
    if (access(program.c_str(), X_OK) != 0) {
        state.SkipWithError(("no program at " + program + "; build the weftora target").c_str());
        return;
    }
    std::vector<std::string> env;
    // Drops the inherited platform setting, which main may have set itself, so the child sees just
    // the offscreen entry added below.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("WEFTORA_EXIT_AFTER_FIRST_PAINT=1");
    // These pointers aim into the strings of env, so env must not grow or change from here until
    // the last spawn.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};

    std::vector<double> seconds;
    long peakKb = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("could not start the program");
            return;
        }
        int status = 0;
        rusage usage{};
        // Reaps this child and yields its own resource usage. The clock is read afterwards, so the
        // time includes the program's exit.
        wait4(child, &status, 0, &usage);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end cleanly");
            return;
        }
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    // With all 15 runs done, index 7 is the eighth smallest time, the median.
    std::sort(seconds.begin(), seconds.end());
    if (!seconds.empty())
        state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin on construction. A value already
    // set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
