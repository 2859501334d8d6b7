#include "render/summary.h"

#include "model/calculations.h"
#include "render/rug_image.h"
#include "render/title_line.h"

#include <algorithm>

namespace weftora {

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

class SummaryWriter {
  public:
    SummaryWriter(State& state, Surface& window) : s_(state), w_(window) {}

    void write();

  private:
    // Window coordinates are single precision.
    double x(double ref) const { return static_cast<float>(ref / s_.layout.ScaleX); }
    double y(double ref) const { return static_cast<float>(ref / s_.layout.ScaleY); }
    void at(double refX, double refY) { w_.moveTo(x(refX), y(refY)); }

    void heading();
    void fixedParameter(double refY, const Value& value, const char* caption);
    void zigZagLines();
    void segmentStrip();
    void totals();

    State& s_;
    Surface& w_;
};

void SummaryWriter::write() {
    w_.clear();
    heading();

    w_.setForeColor(kBlack);
    fixedParameter(400, s_.design.RugWidth, "Width in inches");
    fixedParameter(900, s_.design.RugLength, "Length in inches");
    fixedParameter(1400, s_.design.PicksPerInch, "picks/inch");
    fixedParameter(6440, s_.design.UnwovenWidth, "Width of unwoven weft");

    // The ratio is what defines a Diamond, so it is marked red there.
    w_.setForeColor(s_.design.PatternKind == kDiamond ? kRed : kBlack);
    at(600, 1900);
    w_.print(s_.design.RepeatRatio.printed());
    w_.setCurrentX(x(1400));
    w_.printLine("Ratio of");
    at(1400, 2200);
    w_.printLine("first repeat to width");

    w_.setForeColor(kRed);
    if (s_.design.PatternKind == kShwoosh) {
        at(600, 2900);
        w_.print(s_.design.ShwooshIncrement.printed());
        w_.setCurrentX(x(1400));
        w_.print("Shwoosh");
    }

    w_.setForeColor(kBlack);
    if (s_.design.PatternKind == kZigZag)
        zigZagLines();

    w_.setForeColor(kBlack);
    w_.setFontItalic(true);
    at(800, 4500);
    w_.printLine("Segment sizes (percent)");
    segmentStrip();
    at(800, 5700);
    w_.printLine("Color numbers");
    w_.setFontItalic(false);

    clearReversalsAboveCount(s_.design);

    totals();
    w_.setForeColor(kBlack);
}

void SummaryWriter::heading() {
    w_.setForeColor(kRed);
    at(200, 30);
    for (const std::string& item : titleLineItems(s_.design.PatternKind, s_.file.DesignName))
        w_.print(item);
    w_.endLine();
}

void SummaryWriter::fixedParameter(double refY, const Value& value, const char* caption) {
    at(600, refY);
    w_.print(value.printed());
    w_.setCurrentX(x(1400));
    w_.printLine(caption);
}

void SummaryWriter::zigZagLines() {
    const DesignRecord& d = s_.design;
    Derived& r = s_.derived;
    w_.setForeColor(kRed);
    at(600, 2900);
    w_.printLine(printedNumber(d.ReversalCount));
    at(1400, 2900);
    w_.printLine("Reversals");

    computeZigZagRatios(d, r);
    if (d.ReversalCount > 0) {
        at(200, 8000);
        w_.print("Starting at ");
        w_.print(joinedAsNumber(r.FirstRatio));
        w_.print(", ratio goes to ");
        w_.print(printedNumber(r.SecondRatio));
        at(200, 8300);
        w_.print("at first ");
        w_.printLine("reversal point and back to");
        at(200, 8600);
        w_.print(r.FirstRatio.printed());
        w_.printLine(" at next reversal");
    }

    at(600, 8900);
    if (d.ReversalCount <= 0) {
        w_.printLine("No reversals requested");
        return;
    }
    w_.print(d.ReversalCount > 1 ? "Reversals at: " : "Reversal at: ");
    const int shown = std::min(d.ReversalCount, kMaxReversals);
    for (int i = 1; i <= shown; ++i)
        w_.print(printedNumber(d.ReversalPoints[i], true));
}

void SummaryWriter::segmentStrip() {
    const DesignRecord& d = s_.design;
    const double sx = s_.layout.ScaleX;
    const int count = std::clamp(d.SegmentCount, 0, kMaxSegments);
    double total = 0;
    for (int k = 1; k <= count; ++k) {
        const double size = d.SegmentSizes[k].number();
        total += size;
        const double mid = (total + (total - size)) / 2 - 5;
        const double labelX = static_cast<float>(600 / sx + 35 * mid / sx);
        w_.moveTo(labelX, y(4800));
        w_.printLine(d.SegmentSizes[k].printed());
        w_.moveTo(labelX, y(5400));
        w_.printLine(d.SegmentColors[k].printed());
        w_.filledBox(static_cast<float>(600 / sx + ((total - size) / sx) * 35), y(5050),
                     static_cast<float>(600 / sx + total * 35 / sx), y(5350),
                     s_.palette.colour(d.SegmentColors[k].number()));
    }
}

void SummaryWriter::totals() {
    const DesignRecord& d = s_.design;
    const Derived& r = s_.derived;
    const bool reversals = d.PatternKind == kZigZag && d.ReversalCount > 0;
    w_.setForeColor(kRed);
    at(600, 7149);
    switch (d.PatternKind) {
    case kShwoosh:
        w_.print(printedNumber(r.ShwooshRepeatCount));
        w_.printLine("repeats");
        break;
    case kZigZag:
        w_.print(printedNumber(r.FirstRatioRepeats));
        w_.printLine(reversals ? "repeats for first ratio" : "repeats");
        break;
    default:
        w_.print(printedNumber(r.RepeatCount));
        w_.printLine("repeats");
        break;
    }
    w_.moveTo(x(600), static_cast<float>(w_.currentY() + 100 / s_.layout.ScaleY));
    if (reversals) {
        w_.print(printedNumber(r.SecondRatioRepeats));
        w_.printLine("repeats for second ratio");
    }
}

} // namespace

void PrintSummary(State& state, Surface& window) {
    SummaryWriter(state, window).write();
}

void RedrawDesign(State& state, Surface& window, Surface* printer) {
    // Dropping reversal points changes the walk that counted the repeats (the points after a
    // dropped one took part in it, and with none left the counts are those of no reversals), so
    // the quantities are computed again until the count holds. Otherwise the same design would
    // show other totals the next time it is redrawn unchanged. The count only goes down, so this
    // ends.
    int reversals = 0;
    do {
        reversals = state.design.ReversalCount;
        computeDerived(state.design, state.derived);
    } while (state.design.ReversalCount < reversals);
    // The summary begins by clearing the window, which is the clearing of the first stage too.
    PrintSummary(state, window);
    DrawRug(state, window, printer);
}

} // namespace weftora
