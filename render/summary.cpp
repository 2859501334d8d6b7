// The summary written once for the window and the paper: they differ only in the values of
// their SummaryTarget.
#include "render/summary.h"

#include "model/number.h"
#include "render/reference_layout.h"
#include "render/rug_image.h"
#include "render/title_line.h"

#include <algorithm>

namespace weftora {

namespace {

// Turns a design and its derived figures into text and coloured boxes on a Surface, at positions
// read from a SummaryTarget. One of the two builders at the end fills the target, and drawSummary
// hands it to a short-lived SummaryWriter whose write() runs the parts in order. Reference
// positions are divided by the target's scales and then rounded or left as they are. The parts
// share the surface's pen colour, font and current position, so a part that sets no colour of its
// own depends on the one before it.
double toSingle(double v) {
    return static_cast<float>(v);
}
double asComputed(double v) {
    return v;
}

// Holds references only, so the state, surface and target must outlive it.
class SummaryWriter {
  public:
    // hand_ is chosen from t_, which works because t_ is declared before it and so is initialised
    // first.
    SummaryWriter(const State& state, Surface& out, const SummaryTarget& target)
        : s_(state), out_(out), t_(target), hand_(t_.singlePrecision ? toSingle : asComputed) {}

    void write();

  private:
    // The scales are divisors and must not be zero. At a scale of 10, reference 1400 becomes 140
    // surface units.
    double px(double ref) const { return ref / t_.scaleX; }
    double py(double ref) const { return ref / t_.scaleY; }
    double hand(double v) const { return hand_(v); }
    void at(double refX, double refY) { out_.moveTo(hand(px(refX)), hand(py(refY))); }
    // Moves across only, keeping the line's height, so a caption lands in its column however wide
    // the value before it was.
    void atX(double refX) { out_.setCurrentX(hand(px(refX))); }

    void valueAndCaption(double refY, const Value& value, const char* caption);
    void title();
    void unwoven();
    void zigZagBlock();
    void segmentBar();
    void repeats();

    const State& s_;
    Surface& out_;
    const SummaryTarget& t_;
    double (*hand_)(double);
};

void SummaryWriter::write() {
    const DesignRecord& d = s_.design;
    if (t_.clearsFirst)
        out_.clear();
    title();

    // The title left the pen red; the parameters, including those in unwoven(), which sets no
    // colour, need black.
    out_.setForeColor(kBlack);
    valueAndCaption(t_.widthY, d.RugWidth, t_.widthCaption.c_str());
    valueAndCaption(t_.lengthY, d.RugLength, "Length in inches");
    valueAndCaption(t_.picksY, d.PicksPerInch, "picks/inch");
    unwoven();

    // The ratio is what defines a Diamond, so it is marked red there.
    out_.setForeColor(d.PatternKind == kDiamond ? kRed : kBlack);
    valueAndCaption(t_.ratioY, d.RepeatRatio, "Ratio of");
    // printLine sent x back to 0, so the caption's second line needs a full position of its own.
    at(t_.captionX, t_.ratioSecondY);
    out_.printLine("first repeat to width");

    if (t_.segmentCountY != 0) {
        out_.setForeColor(kBlack);
        valueAndCaption(t_.segmentCountY, Value::whole(d.SegmentCount), "Colored segments");
    }

    if (d.PatternKind == kShwoosh) {
        out_.setForeColor(kRed);
        at(t_.valueX, t_.shwooshY);
        out_.print(d.ShwooshIncrement.printed());
        atX(t_.captionX);
        out_.print("Shwoosh");
    }
    if (d.PatternKind == kZigZag)
        zigZagBlock();

    segmentBar();
    repeats();
    out_.setForeColor(kBlack);
}

void SummaryWriter::valueAndCaption(double refY, const Value& value, const char* caption) {
    at(t_.valueX, refY);
    out_.print(value.printed());
    atX(t_.captionX);
    out_.printLine(caption);
}

void SummaryWriter::title() {
    out_.setForeColor(kRed);
    at(200, t_.titleY);
    printTitleLine(out_, s_.design.PatternKind, s_.file.DesignName);
}

void SummaryWriter::unwoven() {
    const Value& value = s_.design.UnwovenWidth;
    at(t_.unwovenX, t_.unwovenY);
    // With the caption first, the value follows directly where the caption's text ended; otherwise
    // the caption gets its usual column.
    if (t_.unwovenCaptionFirst) {
        out_.print(t_.unwovenCaption);
        out_.printLine(value.printed());
    } else {
        out_.print(value.printed());
        atX(t_.captionX);
        out_.printLine(t_.unwovenCaption);
    }
}

void SummaryWriter::zigZagBlock() {
    const DesignRecord& d = s_.design;
    const Derived& r = s_.derived;
    out_.setForeColor(kRed);
    if (t_.reversalCountY != 0) {
        at(t_.valueX, t_.reversalCountY);
        out_.printLine(printedNumber(d.ReversalCount));
        // printLine has already moved down a line, so the caption goes back to the height of its
        // count.
        at(t_.reversalCaptionX, t_.reversalCountY);
        out_.printLine("Reversals");
    }

    if (d.ReversalCount > 0) {
        // Each line starts from its own position, while the items within it run on from one
        // another.
        for (const NoteLine& line : t_.ratioNote) {
            at(line.x, line.y);
            for (const NoteItem& item : line.items) {
                switch (item.kind) {
                case NoteItem::Kind::Text:
                    out_.print(item.text);
                    break;
                case NoteItem::Kind::FirstRatioJoined:
                    out_.print(joinedAsNumber(r.FirstRatio));
                    break;
                case NoteItem::Kind::SecondRatio:
                    out_.print(printedNumber(r.SecondRatio));
                    break;
                case NoteItem::Kind::FirstRatio:
                    out_.print(r.FirstRatio.printed());
                    break;
                }
            }
            if (line.ended)
                out_.endLine();
        }
    }

    at(t_.valueX, t_.reversalListY);
    // A zero or negative count ends the block here, with the pen still red; segmentBar() sets its
    // own colour next.
    if (d.ReversalCount <= 0) {
        out_.printLine("No reversals requested");
        return;
    }
    out_.print(d.ReversalCount > 1 ? "Reversals at: " : "Reversal at: ");
    // The cap keeps the loop within the reversal points, which are read from index 1.
    const int shown = std::min(d.ReversalCount, kMaxReversals);
    for (int i = 1; i <= shown; ++i)
        out_.print(printedNumber(d.ReversalPoints[i], true));
}

void SummaryWriter::segmentBar() {
    const DesignRecord& d = s_.design;
    const double sx = t_.scaleX;
    out_.setForeColor(kBlack);
    out_.setFontItalic(true);
    at(800, t_.segmentHeadingY);
    out_.printLine("Segment sizes (percent)");
    // A negative count becomes 0, which leaves the headings without a bar; a large one stops at
    // kMaxSegments.
    const int count = std::clamp(d.SegmentCount, 0, kMaxSegments);
    double total = 0;
    for (int k = 1; k <= count; ++k) {
        const double size = d.SegmentSizes[k].number();
        total += size;
        // Halfway between the segment's start and end in percent, less 5 to shift the label left.
        // Sizes 40 and 60 give 15 and 65.
        const double mid = (total + (total - size)) / 2 - 5;
        // One percent is 35 reference units from a left edge at 600, so a mid of 15 puts the label
        // at 1125 before scaling. Rounding comes last, on the finished sum.
        const double labelX = hand(600 / sx + 35 * mid / sx);
        out_.moveTo(labelX, hand(py(t_.segmentSizesY)));
        out_.printLine(d.SegmentSizes[k].printed());
        out_.moveTo(labelX, hand(py(t_.segmentColorsY)));
        out_.printLine(d.SegmentColors[k].printed());
        // The left edge is the total before this segment, so boxes adjoin. Sizes 40 and 60 span
        // 600 to 2000 and 2000 to 4100 before scaling.
        out_.filledBox(hand(600 / sx + ((total - size) / sx) * 35), hand(py(t_.barTop)),
                       hand(600 / sx + total * 35 / sx), hand(py(t_.barBottom)),
                       s_.palette.colour(d.SegmentColors[k].number()));
    }
    at(800, t_.segmentFootingY);
    out_.printLine("Color numbers");
    out_.setFontItalic(false);
}

void SummaryWriter::repeats() {
    const DesignRecord& d = s_.design;
    const Derived& r = s_.derived;
    // Only a ZigZag with reversals has a second ratio to count; without them it gets the plain
    // "repeats" wording.
    const bool reversals = d.PatternKind == kZigZag && d.ReversalCount > 0;
    out_.setForeColor(kRed);
    at(t_.totalsX, t_.totalsY);
    switch (d.PatternKind) {
    case kShwoosh:
        out_.print(printedNumber(r.ShwooshRepeatCount));
        out_.printLine("repeats");
        break;
    case kZigZag:
        out_.print(printedNumber(r.FirstRatioRepeats));
        out_.printLine(reversals ? "repeats for first ratio" : "repeats");
        break;
    default:
        out_.print(printedNumber(r.RepeatCount));
        out_.printLine("repeats");
        break;
    }
    // The window moves by a single-precision step.
    out_.moveTo(hand(px(t_.totalsX)), hand(out_.currentY() + hand(py(100))));
    // The second count stands one text line plus 100 scaled reference units below the first, since
    // printLine had already moved down.
    if (reversals) {
        out_.print(printedNumber(r.SecondRatioRepeats));
        out_.printLine("repeats for second ratio");
    }
}

NoteItem text(const char* t) {
    return {NoteItem::Kind::Text, t};
}
// The text stays empty because zigZagBlock() takes the printed ratio from the derived values.
NoteItem ratio(NoteItem::Kind kind) {
    return {kind, {}};
}

} // namespace

// Fields not set here, such as valueX, keep the defaults of SummaryTarget.
SummaryTarget screenSummaryTarget(const Layout& layout) {
    using K = NoteItem::Kind;
    SummaryTarget t;
    t.scaleX = layout.ScaleX;
    t.scaleY = layout.ScaleY;
    t.singlePrecision = true;
    t.clearsFirst = true;
    t.titleY = 30;
    t.captionX = 1400;
    t.widthY = 400, t.lengthY = 900, t.picksY = 1400;
    t.widthCaption = "Width in inches";
    t.unwovenX = 600, t.unwovenY = 6440;
    t.unwovenCaption = "Width of unwoven weft";
    t.unwovenCaptionFirst = false;
    t.ratioY = 1900, t.ratioSecondY = 2200;
    t.segmentCountY = 0;
    // Shwoosh and the reversal count can share a height because a design has one pattern kind.
    t.shwooshY = 2900;
    t.reversalCountY = 2900;
    t.reversalCaptionX = 1400;
    t.ratioNote = {
        {200,
         8000,
         {text("Starting at "), ratio(K::FirstRatioJoined), text(", ratio goes to "),
          ratio(K::SecondRatio)},
         false},
        {200, 8300, {text("at first "), text("reversal point and back to")}, true},
        {200, 8600, {ratio(K::FirstRatio), text(" at next reversal")}, true},
    };
    t.reversalListY = 8900;
    t.segmentHeadingY = 4500, t.segmentSizesY = 4800, t.barTop = 5050, t.barBottom = 5350;
    t.segmentColorsY = 5400, t.segmentFootingY = 5700;
    t.totalsX = 600, t.totalsY = 7149;
    return t;
}

// The scales stay 1 and both flags false by default, so positions pass through unchanged and
// nothing is cleared.
SummaryTarget paperSummaryTarget() {
    using K = NoteItem::Kind;
    SummaryTarget t;
    t.titleY = 8700;
    t.captionX = 1200;
    t.widthY = 9100, t.lengthY = 9600, t.picksY = 10100;
    t.widthCaption = "Width of rug in inches";
    t.unwovenX = 6000, t.unwovenY = 13600;
    t.unwovenCaption = "Width of unwoven weft (inches) =";
    t.unwovenCaptionFirst = true;
    t.ratioY = 10600, t.ratioSecondY = 10900;
    t.segmentCountY = 12800;
    t.shwooshY = 11600;
    // With the count hidden, reversalCaptionX is not read and can stay unset.
    t.reversalCountY = 0;
    // The same note in two longer lines, starting at 5000 to stand right of the parameters.
    t.ratioNote = {
        {5000,
         9000,
         {text("  Starting at "), ratio(K::FirstRatioJoined), text(",  ratio goes to "),
          ratio(K::SecondRatio), text("at first ")},
         false},
        {5000,
         9300,
         {text("reversal point, back to "), ratio(K::FirstRatio), text(" at next reversal, etc.")},
         true},
    };
    t.reversalListY = 11900;
    t.segmentHeadingY = 13200, t.segmentSizesY = 13500, t.barTop = 13700, t.barBottom = 14050;
    t.segmentColorsY = 14100, t.segmentFootingY = 14400;
    t.totalsX = 6000, t.totalsY = 10149;
    return t;
}

void drawSummary(const State& state, Surface& surface, const SummaryTarget& target) {
    // The writer lasts for this one statement, so a temporary target passed by the caller is still
    // alive throughout.
    SummaryWriter(state, surface, target).write();
}

void PrintSummary(const State& state, Surface& window) {
    // The target is rebuilt on each call, so changed layout scales take effect at the next
    // drawing.
    drawSummary(state, window, screenSummaryTarget(state.layout));
}

void RedrawDesign(const State& state, Surface& window, Surface* printer) {
    // The summary begins by clearing the window, which is the clearing of the first stage too.
    PrintSummary(state, window);
    // The rug must come after the summary, whose clearing would otherwise wipe it from the window.
    DrawRug(state, window, printer);
}

} // namespace weftora
