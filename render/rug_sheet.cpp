#include "render/rug_sheet.h"

#include "model/calculations.h"
#include "render/rug_image.h"
#include "render/title_line.h"

#include <algorithm>

namespace weftora {

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

class SheetWriter {
  public:
    SheetWriter(State& state, Surface& paper) : s_(state), p_(paper) {}
    void write();

  private:
    void at(double x, double y) { p_.moveTo(x, y); }
    void valueAndCaption(double y, const Value& value, const char* caption);
    void title();
    void zigZagBlock();
    void segmentBar();
    void repeats();

    State& s_;
    Surface& p_;
};

void SheetWriter::write() {
    const DesignRecord& d = s_.design;
    title();

    p_.setForeColor(kBlack);
    valueAndCaption(9100, d.RugWidth, "Width of rug in inches");
    valueAndCaption(9600, d.RugLength, "Length in inches");
    valueAndCaption(10100, d.PicksPerInch, "picks/inch");
    at(6000, 13600);
    p_.print("Width of unwoven weft (inches) =");
    p_.printLine(d.UnwovenWidth.printed());

    // The ratio defines a Diamond, so there it is red.
    p_.setForeColor(d.PatternKind == kDiamond ? kRed : kBlack);
    valueAndCaption(10600, d.RepeatRatio, "Ratio of");
    at(1200, 10900);
    p_.printLine("first repeat to width");

    p_.setForeColor(kBlack);
    valueAndCaption(12800, Value::whole(d.SegmentCount), "Colored segments");

    if (d.PatternKind == kShwoosh) {
        p_.setForeColor(kRed);
        at(600, 11600);
        p_.print(d.ShwooshIncrement.printed());
        at(1200, 11600);
        p_.print("Shwoosh");
    }
    if (d.PatternKind == kZigZag)
        zigZagBlock();

    segmentBar();
    repeats();
    p_.setForeColor(kBlack);
}

void SheetWriter::valueAndCaption(double y, const Value& value, const char* caption) {
    at(600, y);
    p_.print(value.printed());
    at(1200, y);
    p_.printLine(caption);
}

void SheetWriter::title() {
    p_.setForeColor(kRed);
    at(200, 8700);
    for (const std::string& item : titleLineItems(s_.design.PatternKind, s_.file.DesignName))
        p_.print(item);
    p_.endLine();
}

void SheetWriter::zigZagBlock() {
    const DesignRecord& d = s_.design;
    Derived& r = s_.derived;
    p_.setForeColor(kRed);
    computeZigZagRatios(d, r);
    if (d.ReversalCount > 0) {
        at(5000, 9000);
        p_.print("  Starting at ");
        p_.print(joinedAsNumber(r.FirstRatio));
        p_.print(",  ratio goes to ");
        p_.print(printedNumber(r.SecondRatio));
        p_.print("at first ");
        at(5000, 9300);
        p_.print("reversal point, back to ");
        p_.print(r.FirstRatio.printed());
        p_.printLine(" at next reversal, etc.");
    }
    at(600, 11900);
    if (d.ReversalCount <= 0) {
        p_.printLine("No reversals requested");
        return;
    }
    p_.print(d.ReversalCount > 1 ? "Reversals at: " : "Reversal at: ");
    const int count = std::min(d.ReversalCount, kMaxReversals);
    for (int i = 1; i <= count; ++i)
        p_.print(printedNumber(d.ReversalPoints[i], true));
}

void SheetWriter::segmentBar() {
    const DesignRecord& d = s_.design;
    p_.setForeColor(kBlack);
    p_.setFontItalic(true);
    at(800, 13200);
    p_.printLine("Segment sizes (percent)");
    const int count = std::clamp(d.SegmentCount, 0, kMaxSegments);
    double s = 0;
    for (int i = 1; i <= count; ++i) {
        const double size = d.SegmentSizes[i].number();
        s += size;
        const double labelX = 600 + 35 * (((s + (s - size)) / 2) - 5);
        at(labelX, 13500);
        p_.printLine(d.SegmentSizes[i].printed());
        at(labelX, 14100);
        p_.printLine(d.SegmentColors[i].printed());
        p_.filledBox(600 + (s - size) * 35, 13700, 600 + s * 35, 14050,
                     s_.palette.colour(d.SegmentColors[i].number()));
    }
    at(800, 14400);
    p_.printLine("Color numbers");
    p_.setFontItalic(false);
    clearReversalsAboveCount(s_.design);
}

void SheetWriter::repeats() {
    const DesignRecord& d = s_.design;
    const Derived& r = s_.derived;
    const bool reversals = d.PatternKind == kZigZag && d.ReversalCount > 0;
    p_.setForeColor(kRed);
    at(6000, 10149);
    switch (d.PatternKind) {
    case kShwoosh:
        p_.print(printedNumber(r.ShwooshRepeatCount));
        p_.printLine("repeats");
        break;
    case kZigZag:
        p_.print(printedNumber(r.FirstRatioRepeats));
        p_.printLine(reversals ? "repeats for first ratio" : "repeats");
        break;
    default:
        p_.print(printedNumber(r.RepeatCount));
        p_.printLine("repeats");
        break;
    }
    at(6000, p_.currentY() + 100);
    if (reversals) {
        p_.print(printedNumber(r.SecondRatioRepeats));
        p_.printLine("repeats for second ratio");
    }
}

} // namespace

void PrintRugSheetSummary(State& state, Surface& printer) {
    SheetWriter(state, printer).write();
}

void PrintRugSheet(State& state, Surface& window, Surface& printer) {
    DrawRug(state, window, &printer);
    PrintRugSheetSummary(state, printer);
}

bool RugSheetHidesReversalButton(const DesignRecord& design) {
    return design.PatternKind == kZigZag && design.ReversalCount <= 0;
}

} // namespace weftora
