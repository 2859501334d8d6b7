// Fuzzes whole designs: arbitrary parameters, as a design file could hold them, through the
// redraw, the fabric plan on the window and both printed pages. Each drawing must end within
// the bounds of fuzz_support.h and leave a design that the next redraw can draw.
#include "fuzz_support.h"
#include "io/design_file.h"
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/fabric_plan.h"
#include "render/rug_image.h"
#include "render/rug_sheet.h"
#include "render/summary.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace weftora;
using namespace weftora::fuzzsupport;

// Takes values from the input bytes; past the end every value is 0.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

    std::uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | byte();
        return v;
    }
    // A number the design could hold: mostly the values where arithmetic turns (0, tiny, huge,
    // negative, the ratio's limit), else any finite double.
    double number() {
        static const double kSpecial[] = {
            0,       -0.0,     1,    0.5,   0.51,   2,    30,   60,    4,       1.97,
            100,     25,       -1,   -100,  1e-300, 1e-9, 1e9,  1e300, DBL_MAX, -DBL_MAX,
            DBL_MIN, 4.9e-324, 0.02, -0.02, 1000,   9999, 1e15, 33.3,  2.03,    0.1};
        const std::uint8_t sel = byte();
        if (sel < 200)
            return kSpecial[sel % (sizeof kSpecial / sizeof kSpecial[0])];
        std::uint64_t bits = (static_cast<std::uint64_t>(u32()) << 32) | u32();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return std::isfinite(x) ? x : 1;
    }
    // A short text of arbitrary bytes, or a number written as text as prompts and the colour
    // editor store them.
    std::string text() {
        const std::uint8_t n = byte() % 12;
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>(byte());
        return s;
    }
    Value value() {
        switch (byte() % 5) {
        case 0:
            return Value::dbl(number());
        case 1:
            return Value::whole(static_cast<std::int32_t>(u32()));
        case 2:
            return Value::single(static_cast<float>(number()));
        case 3:
            return Value::text(joinedNumber(number()));
        default:
            return Value::text(text());
        }
    }

  private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

void fill(Bytes& in, State& s) {
    DesignRecord& d = s.design;
    d.RugWidth = in.value();
    d.RugLength = in.value();
    d.PicksPerInch = in.value();
    d.UnwovenWidth = in.value();
    d.RepeatRatio = in.value();
    d.ShwooshIncrement = in.value();
    d.PatternKind = kPatterns[static_cast<std::size_t>(in.byte() % 3)];
    const int low = in.byte();
    const int high = in.byte();
    d.SegmentCount = (low | high << 8) % (kMaxSegments + 1);
    // Lists past the few given entries repeat them, so that long lists are cheap to reach.
    const int given = 1 + in.byte() % 8;
    for (int i = 1; i <= given && i <= kMaxSegments; ++i) {
        d.SegmentSizes[i] = in.value();
        d.SegmentColors[i] = in.value();
    }
    for (int i = given + 1; i <= kMaxSegments; ++i) {
        d.SegmentSizes[i] = d.SegmentSizes[1 + (i - 1) % given];
        d.SegmentColors[i] = d.SegmentColors[1 + (i - 1) % given];
    }
    d.ReversalCount = in.byte() % (kMaxReversals + 1);
    for (int i = 1; i <= kMaxReversals; ++i)
        d.ReversalPoints[i] =
            i <= 6 ? static_cast<float>(in.number()) : d.ReversalPoints[i - 6] + 7;
    // A screen from 640 x 480 to 4096 x 2160 pixels, as start-up measures it.
    const int wide = 640 + in.byte() * 14;
    const int tall = 480 + in.byte() * 7;
    s.layout.ScaleX = static_cast<float>(15.0 * 1024 / wide);
    s.layout.ScaleY = static_cast<float>(15.0 * 768 / tall);
    s.layout.ScreenPixelsX = static_cast<float>(wide);
    s.file.DesignName = in.text();
    s.file.FileChosen = in.byte() % 2 == 1;
}

// The redraw, the Fabric command's plan, both printed pages and then the next redraw, which
// must draw what the first one drew: printing changes nothing that the window shows.
void drawEverything(State& s) {
    Surfaces out;
    BoundedSurface firstWindow{7, 16};
    {
        Watchdog w("the redraw");
        prepareRedraw(s);
        RedrawDesign(s, firstWindow, nullptr);
    }
    checkCounts(s, "whole_design_fuzz");
    {
        Watchdog w("the fabric plan on the window");
        out.window.clear();
        drawFabricPlan(s, out.window, screenPlanTarget(s.layout));
    }
    {
        Watchdog w("the printed fabric plan");
        drawFabricPlan(s, out.printer, paperPlanTarget());
        out.printer.endDoc();
    }
    {
        Watchdog w("the printed rug sheet");
        out.window.restartCount();
        out.printer.restartCount();
        PrintRugSheet(s, out.window, out.printer);
        out.printer.endDoc();
    }
    checkCounts(s, "whole_design_fuzz");
    BoundedSurface nextWindow{7, 16};
    {
        Watchdog w("the next redraw");
        prepareRedraw(s);
        RedrawDesign(s, nextWindow, nullptr);
    }
    checkCounts(s, "whole_design_fuzz");
    if (firstWindow.digest() != nextWindow.digest()) {
        std::fprintf(stderr, "whole_design_fuzz: the next redraw drew another picture\n");
        if (BoundedSurface::verbose()) {
            std::fprintf(stderr, "first:\n");
            std::fwrite(firstWindow.log().data(), 1, firstWindow.log().size(), stderr);
            std::fprintf(stderr, "next:\n");
            std::fwrite(nextWindow.log().data(), 1, nextWindow.log().size(), stderr);
        }
        std::abort();
    }
}

} // namespace

// Input: byte 0 even, the parameters come straight from the bytes that follow (fill); odd, the
// bytes are a design file, taken as the Display command takes it: whole when it is sound.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    State s = startupState();
    if (data[0] % 2 == 0) {
        Bytes in(data + 1, size - 1);
        fill(in, s);
    } else {
        const DesignReadResult read =
            readDesignText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
        if (read.file) {
            s.design = read.file->design;
            s.labels = read.file->labels;
        }
    }
    drawEverything(s);
    return 0;
}
