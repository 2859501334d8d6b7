// Whole-process time of the command line: `weftora export` of the worst design (400 segments,
// one pixel per pick) to PNG, and `weftora plan` of it, from launch to exit, with no display.
// Targets: export under 300 ms, plan under 50 ms (median_ms).
#include "io/design_file.h"
#include "model/defaults.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace weftora;

// The program beside this benchmark in the build tree, or the one WEFTORA_BINARY names.
std::string programPath() {
    if (const char* given = std::getenv("WEFTORA_BINARY"))
        return given;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path().parent_path() / "app" / "weftora").string();
}

// 400 segments of 0.25 percent at ratio 0.51 on a 30-inch rug, 60 inches at 9 picks per inch:
// one pixel per pick on 1024 x 768.
std::string writeWorstDesign(const QTemporaryDir& dir) {
    State s = startupState();
    DesignRecord& d = s.design;
    d.RugWidth = Value::whole(30);
    d.RugLength = Value::whole(60);
    d.PicksPerInch = Value::whole(9);
    d.RepeatRatio = Value::dbl(0.51);
    d.SegmentCount = kMaxSegments;
    for (int i = 1; i <= kMaxSegments; ++i) {
        d.SegmentSizes[i] = Value::dbl(0.25);
        d.SegmentColors[i] = Value::whole(1 + (i * 7) % 90);
    }
    const std::string path = dir.filePath("worst.dmd").toStdString();
    // An unwritten design would time the program's refusal instead: no path then.
    if (!saveDesignFile(path, d, s.labels).ok)
        return {};
    return path;
}

void runProgram(benchmark::State& state, std::vector<std::string> args) {
    const std::string program = programPath();
    if (access(program.c_str(), X_OK) != 0) {
        state.SkipWithError(("no program at " + program + "; build the weftora target").c_str());
        return;
    }
    // No display and no platform named: the program must find its own way.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0 &&
            entry.rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &quiet, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("could not start the program");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end cleanly");
            break;
        }
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::sort(seconds.begin(), seconds.end());
    if (!seconds.empty())
        state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
}

void BM_ExportWorstPng(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string design = writeWorstDesign(dir);
    if (design.empty()) {
        state.SkipWithError("could not write the design to time");
        return;
    }
    runProgram(state, {"export", design, dir.filePath("worst.png").toStdString()});
}
BENCHMARK(BM_ExportWorstPng)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_PlanWorst(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string design = writeWorstDesign(dir);
    if (design.empty()) {
        state.SkipWithError("could not write the design to time");
        return;
    }
    runProgram(state, {"plan", design, "--format", "json"});
}
BENCHMARK(BM_PlanWorst)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
