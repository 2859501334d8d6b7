// Bounds for the fuzz targets that draw: a surface that counts its calls and aborts
// past a limit, and a CPU-time watchdog that aborts a call that runs too long even when it
// draws nothing. Both abort, so libFuzzer keeps the input that broke the bound.
#pragma once

#include "model/calculations.h"
#include "model/design.h"
#include "render/rug_image.h"
#include "render/summary.h"
#include "render/surface.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/time.h>
#include <unistd.h>

namespace weftora::fuzzsupport {

// The rug image stops its walk at 10 million runs, drawn on the window and, while printing, on
// paper as well; the texts and plans around it add far less than the last million.
inline constexpr long kCallLimit = 21'000'000;
// Seconds of CPU time one drawing may take under the sanitizers (a rug cut off at its last run
// takes about 4 on the recording surfaces).
inline constexpr unsigned kSecondsLimit = 20;

inline const char*& currentStep() {
    static const char* step = "";
    return step;
}

[[noreturn]] inline void overBound(const char* what) {
    std::fprintf(stderr, "fuzz bound broken: %s during %s\n", what, currentStep());
    std::abort();
}

extern "C" inline void onAlarm(int) {
    static const char msg[] = "fuzz bound broken: the call ran past its time limit\n";
    (void)!write(2, msg, sizeof msg - 1);
    std::abort();
}

// Arms a timer of the process's CPU time for one step of a target; disarmed when it goes out of
// scope. CPU time, not the wall clock, because libFuzzer keeps the real-time timer (SIGALRM) for
// its own -timeout, which must go on guarding the code between the steps.
inline void setCpuTimer(unsigned seconds) {
    itimerval t{};
    t.it_value.tv_sec = seconds;
    setitimer(ITIMER_VIRTUAL, &t, nullptr);
}

class Watchdog {
  public:
    explicit Watchdog(const char* step) {
        static const bool installed = [] {
            std::signal(SIGVTALRM, onAlarm);
            return true;
        }();
        (void)installed;
        currentStep() = step;
        start_ = seconds();
        // FUZZ_STEP_SECONDS lowers the limit, to see the watchdog bite on a replayed input.
        static const unsigned limit = [] {
            const char* v = std::getenv("FUZZ_STEP_SECONDS");
            return v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : kSecondsLimit;
        }();
        setCpuTimer(limit);
    }
    ~Watchdog() {
        setCpuTimer(0);
        // FUZZ_VERBOSE=1 shows how long each step of a replayed input took.
        static const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;
        if (verbose)
            std::fprintf(stderr, "%s: %.3f s\n", currentStep(), seconds() - start_);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    static double seconds() {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    double start_ = 0;
};

// A surface with the fixed metrics of RecordingSurface that keeps no calls: it counts them,
// aborting past the limit, and folds each into a digest so that two drawings can be compared.
class BoundedSurface : public Surface {
  public:
    BoundedSurface(double charWidth, double lineHeight)
        : charWidth_(charWidth), lineHeight_(lineHeight) {}
    ~BoundedSurface() override {
        if (verbose())
            std::fprintf(stderr, "surface: %ld calls since the last restart\n", calls_);
    }

    long calls() const { return calls_; }
    // Every call with its arguments; kept only under FUZZ_VERBOSE, to show what differs.
    const std::string& log() const { return log_; }
    static bool verbose() {
        static const bool on = std::getenv("FUZZ_VERBOSE") != nullptr;
        return on;
    }
    std::uint64_t digest() const { return digest_; }
    // Starts a new count for the next bounded step; the digest goes on.
    void restartCount() { calls_ = 0; }

    void clear() override {
        tick(1);
        moveTo(0, 0);
    }
    void setForeColor(Rgb c) override {
        tick(2, c.r, c.g, c.b);
        Surface::setForeColor(c);
    }
    void setDrawWidth(int w) override {
        tick(3, w);
        Surface::setDrawWidth(w);
    }
    void fontChanged(FontSetting setting) override {
        switch (setting) {
        case FontSetting::Name:
            tick(4);
            mixText(fontName());
            if (verbose())
                log_ += "  font " + fontName() + "\n";
            break;
        case FontSetting::Size:
            tick(5, fontSize());
            break;
        case FontSetting::Bold:
            tick(6, fontBold());
            break;
        case FontSetting::Italic:
            tick(7, fontItalic());
            break;
        }
    }
    void endDoc() override { tick(8); }
    double textWidth(const std::string& text) const override {
        return charWidth_ * static_cast<double>(text.size());
    }
    double lineHeight() const override { return lineHeight_; }

  protected:
    void drawLine(double x1, double y1, double x2, double y2) override { tick(9, x1, y1, x2, y2); }
    void drawBox(double x1, double y1, double x2, double y2) override { tick(10, x1, y1, x2, y2); }
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb c) override {
        tick(11, x1, y1, x2, y2);
        mix(static_cast<std::uint64_t>(c.r) << 16 | static_cast<std::uint64_t>(c.g) << 8 |
            static_cast<std::uint64_t>(c.b));
        if (verbose())
            log_ += "  fill " + std::to_string(c.r) + " " + std::to_string(c.g) + " " +
                    std::to_string(c.b) + "\n";
    }
    void drawText(double x, double y, const std::string& t) override {
        tick(12, x, y);
        mixText(t);
        if (verbose())
            log_ += "[" + t + "]\n";
    }

  private:
    template <typename... Args> void tick(std::uint64_t kind, Args... args) {
        if (++calls_ > kCallLimit)
            overBound("too many surface calls");
        mix(kind);
        (mix(bitsOf(static_cast<double>(args))), ...);
        if (verbose()) {
            log_ += std::to_string(kind);
            ((log_ += " " + exact(static_cast<double>(args))), ...);
            log_ += "\n";
        }
    }
    // Compared as bits: a NaN coordinate equals itself here, as it should for a drawing drawn
    // twice.
    static std::string exact(double x) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g/%llx", x, static_cast<unsigned long long>(bitsOf(x)));
        return buf;
    }
    static std::uint64_t bitsOf(double x) {
        std::uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    }
    void mix(std::uint64_t v) { digest_ = (digest_ ^ v) * 0x100000001b3ull + (v >> 29); }
    void mixText(const std::string& t) {
        for (unsigned char c : t)
            mix(c);
    }

    double charWidth_;
    double lineHeight_;
    std::string log_;
    long calls_ = 0;
    std::uint64_t digest_ = 14695981039346656037ull;
};

// The window's surface and the paper's, with the fixed metrics the tests use.
struct Surfaces {
    BoundedSurface window{7, 16};
    BoundedSurface printer{100, 200};
};

// Checks the parts of the state every later command indexes by.
inline void checkCounts(const State& s, const char* target) {
    const DesignRecord& d = s.design;
    if (d.SegmentCount < 0 || d.SegmentCount > kMaxSegments || d.ReversalCount < 0 ||
        d.ReversalCount > kMaxReversals) {
        std::fprintf(stderr, "%s: counts out of range (segments %d, reversals %d)\n", target,
                     d.SegmentCount, d.ReversalCount);
        std::abort();
    }
}

// RedrawDesign on bounded surfaces, then once more: the first redraw may lower the reversal
// count, after which the same design must draw the same picture again.
inline void redrawWithinBound(State& s, const char* target) {
    Surfaces first, second;
    {
        Watchdog w("the first redraw");
        prepareRedraw(s);
        RedrawDesign(s, first.window, nullptr);
    }
    checkCounts(s, target);
    {
        Watchdog w("the second redraw");
        prepareRedraw(s);
        RedrawDesign(s, second.window, nullptr);
    }
    checkCounts(s, target);
    if (first.window.digest() != second.window.digest()) {
        std::fprintf(stderr, "%s: a second redraw of the same design drew another picture\n",
                     target);
        std::abort();
    }
}

} // namespace weftora::fuzzsupport
