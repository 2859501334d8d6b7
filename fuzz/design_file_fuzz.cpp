// Feeds arbitrary bytes to the design file reader. Whatever it accepts must be a design the
// program can hold and compute, and must survive a save and a second read.
#include "io/design_file.h"
#include "model/calculations.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Aborts instead of using assert, which NDEBUG would compile out, so a broken rule always stops
// the run.
void check(bool condition) {
    if (!condition)
        std::abort();
}

// Stricter than a finite number(): a text value such as "12" fails even though it reads as 12.
bool finite(const weftora::Value& v) {
    return std::isfinite(v.number()) && !v.isText() && !v.isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace weftora;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DesignReadResult first = readDesignText(bytes);
    // Refusal is a normal result, but its message is still built so that the error path runs too.
    if (!first.file) {
        (void)readErrorMessage("fuzz.dmd", first.error);
        return 0;
    }
    const DesignRecord& d = first.file->design;
    // Both counts are checked before the loops below use them as array bounds.
    check(d.SegmentCount >= 0 && d.SegmentCount <= kMaxSegments);
    check(d.ReversalCount >= 0 && d.ReversalCount <= kMaxReversals);
    for (const Value* v : {&d.RugWidth, &d.RugLength, &d.PicksPerInch, &d.UnwovenWidth,
                           &d.RepeatRatio, &d.ShwooshIncrement})
        check(finite(*v));
    for (int i = 1; i <= d.SegmentCount; ++i) {
        check(finite(d.SegmentSizes[i]) && finite(d.SegmentColors[i]));
        // Wider than the 1 to 90 the colour list reading allows; 0 and 101 both pass here.
        check(d.SegmentColors[i].number() >= 0 && d.SegmentColors[i].number() <= 101);
    }
    for (int i = 1; i <= d.ReversalCount; ++i)
        check(std::isfinite(d.ReversalPoints[i]));

    const DesignReadResult second = readDesignText(designFileText(d, first.file->labels));
    // Must come first, since the checks below dereference the optional.
    check(second.file.has_value());
    check(second.file->labels == first.file->labels);
    check(second.file->design.SegmentCount == d.SegmentCount);
    check(second.file->design.ReversalCount == d.ReversalCount);
    check(second.file->design.PatternKind == d.PatternKind);

    // Works on a copy because d is const; nothing checks the results, the calculations only have
    // to finish.
    DesignRecord computed = d;
    Derived derived;
    computeDerived(computed, derived);
    computeZigZagRatios(computed, derived);
    return 0;
}
