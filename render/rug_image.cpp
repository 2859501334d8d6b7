// The rug image: the weft strip followed segment by segment as it crosses the rug once per pick,
// turning at the selvedges; each run drawn on the window and, while printing, on paper, as a
// filled box or, where the surface lends its pixels, straight into them (RasterRuns).
#include "render/rug_image.h"

#include "render/reference_layout.h"
#include "render/run_raster.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace weftora {

namespace {

// Last guard of the walk: no design can ask for more runs than this. The worst design the
// editors accept (400 segments of 0.25 percent at ratio 0.51, one pixel per pick) needs about
// 1.2 million runs on a 3840 x 2160 screen; beyond 10 million only a hand-made file can go,
// and it is cut off there instead of holding the window for seconds or for ever.
constexpr std::int64_t kMaxRuns = 10'000'000;

// A repeat that carries the weft forward by no more than this share of the rug width is taken
// as carrying it nowhere: segment sizes that total a rounding residue (only a file can hold
// such) would otherwise lay millions of invisible runs before kMaxRuns stops them.
constexpr double kLeastAdvance = 1e-9;

// A coordinate as the window takes it: rounded to single precision.
inline double toSingle(double v) {
    // Beyond single range the conversion is undefined (a hand-made file with huge negative
    // segments can send the weft that far); such a point lies off any screen anyway.
    constexpr double kLargest = std::numeric_limits<float>::max();
    v = v < kLargest ? v : kLargest;
    v = v > -kLargest ? v : -kLargest;
    return static_cast<float>(v);
}

struct Geometry {
    // Wide on paper: printed 6.25 inches wide rather than 5.8 inches long.
    bool wide = false;
    // The width in pixels that the image is fitted to; the paper's scale of a wide rug.
    double imageWidth = 0;
    std::int64_t pixelsPerPick = 0;
    double imageBottom = 0;
    double imageHeight = 0;
    double pixelsPerInch = 0;
};

// Code run before the walk, and between its runs (a surface taking boxes), may leave the upper
// halves of the AVX registers in use: Qt's drawing does. The walk's scalar arithmetic then
// waits on them, up to three times slower (rug_bench's bare walk timed between canvas drawings
// shows it). Clearing them keeps the walk at its own speed, on whatever ran before.
inline void clearUpperVectorHalves() {
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        asm volatile("vzeroupper");
#endif
}

// Runs handed to a surface at a time as filled boxes.
constexpr std::size_t kRunBatch = 256;

// Segments the walk takes: the design's count, held to what the record holds.
int segmentsDrawn(const DesignRecord& d) {
    return d.SegmentCount > kMaxSegments ? kMaxSegments : d.SegmentCount;
}

// The size of the image and of a pick, shared so that the prompts and the drawing agree.
Geometry imageSize(const State& s) {
    const RugImageSize size = rugImageSize(s.design, s.layout);
    Geometry g;
    g.wide = size.wide;
    g.imageWidth = size.imageWidth;
    g.pixelsPerPick = size.pixelsPerPick;
    return g;
}

// How the runs reach one surface. The weft is one continuous strip: every run starts where the
// one before ended, at the same figure, so a run gives only its end, in inches across the rug,
// and its colour; a Map (below, with the placement) puts that end on the surface.

// As filled boxes, handed over many at a time (flush), which spares a call per run.
template <class Map> class BoxRuns {
  public:
    static constexpr bool kDraws = true;

    BoxRuns(Surface& surface, const Map& map, FilledBoxItem* boxes)
        : surface_(surface), map_(map), boxes_(boxes) {}
    void startAt(double inches) { end_ = map_(inches); }
    void pick(double bottom, double top) { bottom_ = bottom, top_ = top; }
    void run(double inches, Rgb colour) {
        const double x = map_(inches);
        // Field by field: built as one aggregate, GCC assembles the box on the stack and copies
        // it in wide moves that wait for the narrow stores, several times slower.
        FilledBoxItem& box = boxes_[pending_];
        box.x1 = end_;
        box.y1 = bottom_;
        box.x2 = x;
        box.y2 = top_;
        box.colour = colour;
        end_ = x;
        if (++pending_ == kRunBatch)
            flush();
    }
    // Draws the runs not yet handed over.
    void flush() {
        surface_.filledBoxes(boxes_, pending_);
        pending_ = 0;
        clearUpperVectorHalves();
    }
    void finish() { flush(); }

  private:
    Surface& surface_;
    const Map map_;
    // Kept outside, so that the figures of the walk can stay in registers.
    FilledBoxItem* boxes_;
    double end_ = 0, bottom_ = 0, top_ = 0;
    std::size_t pending_ = 0;
};

// A pixel column and a span of inches, low to high, whose every figure maps to it.
struct ColumnSpan {
    double low, high;
    int column;
};

// Straight into the pixels the surface lends (RunRaster), by the pixel rule its filledBox()
// follows. Within a pick the runs tile the rug once, so a run covers the pixel centres from the
// last run's end to its own. A run that ends inside the span of inches known to keep to the
// pixel column where the last one ended covers none, and costs two comparisons; the others (a
// few a pixel crossed) are put on the raster exactly. Putting every run's end on the raster
// would make the walk wait on a long chain of roundings and conversions for each.
template <class Map> class RasterRuns {
  public:
    static constexpr bool kDraws = true;
    using Span = ColumnSpan;

    // `spans` receives the spans of the columns that runs from 0 to rugWidth inches reach, so
    // that a run crossing into the next column finds it without the exact placement.
    RasterRuns(Surface& surface, const Map& map, RunRaster& raster, double rugWidth,
               std::vector<Span>& spans)
        : surface_(surface), map_(map), raster_(&raster), unit_(1 / raster.pixelsPerUnit) {
        const int a = raster.column(map(0)), b = raster.column(map(rugWidth));
        first_ = a < b ? a : b;
        spans.clear();
        for (int c = first_; c <= (a < b ? b : a); ++c)
            spans.push_back(spanOf(raster, map, unit_, c));
        spans_ = spans.data() - first_;
        last_ = first_ + static_cast<int>(spans.size()) - 1;
    }
    void startAt(double inches) { span_ = spanAt(raster_->column(map_(inches))); }
    void pick(double bottom, double top) {
        top_ = raster_->row(top < bottom ? top : bottom);
        bottom_ = raster_->row(top < bottom ? bottom : top);
    }
    void run(double inches, Rgb colour) {
        if (inches > span_.low && inches < span_.high)
            return;
        cross(inches, colour);
    }
    void flush() {}
    void finish() { surface_.endRunRaster(); }

  private:
    // The span of column c: its edges (the centres of c - 1 and c) taken inside by the map's
    // tolerance, beyond any rounding on the way to the raster, and mapped back. Empty at the
    // raster's edges, where every run is placed exactly.
    static Span spanOf(const RunRaster& r, const Map& map, double unit, int c) {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        const double from = (c - 0.5 + r.firstColumn) * unit;
        const double to = (c + 0.5 + r.firstColumn) * unit;
        const double tolerance = map.tolerance(from) + map.tolerance(to) + 1e-9 * (to - from);
        const double a = map.inverse(from + tolerance), b = map.inverse(to - tolerance);
        if (c <= 0 || c >= r.width || !(from + tolerance < to - tolerance) || !(a == a) ||
            !(b == b))
            return {kInfinity, -kInfinity, c};
        return {a < b ? a : b, a < b ? b : a, c};
    }
    Span spanAt(int c) const {
        return c >= first_ && c <= last_ ? spans_[c] : spanOf(*raster_, map_, unit_, c);
    }
    // A run from the last run's column to `inches`: its pixels take the colour. Mostly the
    // next column over, found in its span; else placed exactly.
    void cross(double inches, Rgb colour) {
        const int last = span_.column;
        int c = last + 1;
        if (!(c <= last_ && inches > spans_[c].low && inches < spans_[c].high)) {
            c = last - 1;
            if (!(c >= first_ && inches > spans_[c].low && inches < spans_[c].high))
                c = raster_->column(map_(inches));
        }
        raster_->fill(c < last ? c : last, c < last ? last : c, top_, bottom_, colour);
        span_ = spanAt(c);
    }

    Surface& surface_;
    const Map map_;
    RunRaster* raster_;
    double unit_;                 // surface units to a pixel
    const Span* spans_ = nullptr; // indexed by column, first_ to last_
    int first_ = 0, last_ = -1;
    int top_ = 0, bottom_ = 0;
    Span span_{};
};

// The paper when not printing.
struct NoRuns {
    static constexpr bool kDraws = false;
    void startAt(double) {}
    void pick(double, double) {}
    void run(double, Rgb) {}
    void flush() {}
    void finish() {}
};

// Where the image lies on the window and on paper: its figures checked once, shared by the
// painter and by the area the surfaces are told the runs keep to.
struct Placement {
    double pixelsPerPick = 0;
    double pixelsPerInch = 0;
    double scaleX = 0, scaleY = 0;
    double left = 0;
    double imageBottom = 0;
    double printScale = 0;
    bool printing = false;

    Placement(const State& s, const Geometry& g, bool toPaper)
        : pixelsPerPick(static_cast<double>(g.pixelsPerPick)), pixelsPerInch(g.pixelsPerInch),
          scaleX(s.layout.ScaleX), scaleY(s.layout.ScaleY), left(rug_area::kLeft / scaleX),
          imageBottom(g.imageBottom), printing(toPaper) {
        if (printing) {
            printScale = g.wide ? paper_rug::kWideWidth / (g.imageWidth * scaleY)
                                : paper_rug::kTallHeight / (g.imageHeight * scaleY);
        }
    }

    bool usable() const {
        return std::isfinite(left) && std::isfinite(pixelsPerInch) && std::isfinite(imageBottom) &&
               (!printing || std::isfinite(printScale));
    }

    // A position across the rug on the window, as the window takes it (as WindowMap).
    double windowX(double inches) const { return toSingle(left + pixelsPerInch * inches); }
    // Across the rug the paper takes the vertical scale too, so the rug keeps its proportions
    // on screens whose pixels are not those of a 4:3 layout; with equal scales this is
    // 1000 + (x * ScaleX - 5500) * PrintScale.
    double paperX(double x) const { return paper_rug::kLeft + (x - left) * scaleY * printScale; }
    double paperY(double y) const {
        return scaleY * imageBottom - printScale * (scaleY * imageBottom - scaleY * y);
    }
};

// A run's end, in inches across the rug, on the window (as the window takes it, rounded to
// single precision) and on paper. inverse() goes back, roughly, and tolerance() bounds how far the
// figure may stray from the exact image of the inches near x by the roundings on the way (single
// precision, 6e-8 of the figure, dominates), so that RasterRuns' spans keep clear of them.
struct WindowMap {
    double left, pixelsPerInch, inchesPerPixel, rugWidth;
    WindowMap(const Placement& p, double rugWidth)
        : left(p.left), pixelsPerInch(p.pixelsPerInch), inchesPerPixel(1 / p.pixelsPerInch),
          rugWidth(rugWidth) {}
    double operator()(double inches) const { return toSingle(left + pixelsPerInch * inches); }
    double inverse(double x) const { return (x - left) * inchesPerPixel; }
    double tolerance(double x) const { return 1e-6 * (std::fabs(x) + std::fabs(left)); }
};
struct PaperMap {
    WindowMap window;
    double scaleY, printScale, rugWidth, inchesPerTwip;
    PaperMap(const Placement& p, double rugWidth)
        : window(p, rugWidth), scaleY(p.scaleY), printScale(p.printScale), rugWidth(rugWidth),
          inchesPerTwip(1 / (p.scaleY * p.printScale * p.pixelsPerInch)) {}
    // As Placement::paperX().
    double operator()(double inches) const {
        return paper_rug::kLeft + (window(inches) - window.left) * scaleY * printScale;
    }
    double inverse(double x) const { return (x - paper_rug::kLeft) * inchesPerTwip; }
    // The window's rounding, carried to paper.
    double tolerance(double x) const {
        return 1e-6 *
               (std::fabs(x) + paper_rug::kLeft + std::fabs(scaleY * printScale * window.left));
    }
};

// Where the walk draws, on the window and on paper.
template <class WindowRuns, class PaperRuns> class RugPainter {
  public:
    // What the walk hands each run with: the colour the segment is drawn in.
    using Colour = Rgb;
    static Rgb colourOf(int /*segment*/, Rgb drawn) { return drawn; }

    RugPainter(const Placement& p, Surface& window, Surface* paper, WindowRuns windowRuns,
               PaperRuns paperRuns)
        : window_(window), paper_(paper), windowRuns_(windowRuns), paperRuns_(paperRuns), p_(p) {}

    // The strip starts at `inches` in the pick whose lower edge is row `row`.
    void startAt(double inches, double row) {
        windowRuns_.startAt(inches);
        paperRuns_.startAt(inches);
        nextPick(row);
    }

    // A new pick whose lower edge is row `row`.
    void nextPick(double row) {
        const double bottom = toSingle(row), top = toSingle(row - p_.pixelsPerPick);
        windowRuns_.pick(bottom, top);
        if constexpr (PaperRuns::kDraws)
            paperRuns_.pick(p_.paperY(bottom), p_.paperY(top));
    }

    // A run from the end of the last one to b inches, in the current pick.
    void runTo(double b, Rgb colour) {
        windowRuns_.run(b, colour);
        paperRuns_.run(b, colour);
        ++runs_;
    }

    // The red arrow beside the image at the pick where the repeat length switches.
    void reversalMark(double row) {
        windowRuns_.flush();
        paperRuns_.flush();
        window_.setForeColor(kRed);
        if (paper_) {
            paper_->setForeColor(kRed);
            paper_->setDrawWidth(4);
            const double y = p_.paperY(row);
            using namespace paper_rug;
            paper_->line(kArrowTail, y, kArrowTip, y);
            paper_->line(kArrowBarb, p_.paperY(row - 3), kArrowTip, y);
            paper_->line(kArrowBarb, p_.paperY(row + 3), kArrowTip, y);
            paper_->setDrawWidth(1);
        } else {
            const double tail = toSingle(rug_area::kArrowTail / p_.scaleX);
            const double barb = toSingle(rug_area::kArrowBarb / p_.scaleX);
            const double tip = toSingle(rug_area::kArrowTip / p_.scaleX), y = toSingle(row);
            window_.line(tail, y, tip, y);
            window_.line(barb, toSingle(row - 3), tip, y);
            window_.line(barb, toSingle(row + 3), tip, y);
        }
        window_.setForeColor(kBlack);
        if (paper_)
            paper_->setForeColor(kBlack);
        clearUpperVectorHalves();
    }

    // Hands over what is still held, and the window's and paper's rasters.
    void finish() {
        windowRuns_.finish();
        paperRuns_.finish();
    }

    std::int64_t runs() const { return runs_; }

  private:
    Surface& window_;
    Surface* paper_;
    WindowRuns windowRuns_;
    PaperRuns paperRuns_;
    const Placement p_;
    std::int64_t runs_ = 0;
};

// The weft as the walk carries it: across the rug, and up the image pick by pick.
struct Weft {
    double position = 0;
    bool rightward = true;
    double pickRow = 0;  // lower edge of the current pick
    double rowsUsed = 0; // rows of the image taken so far, the current pick's included
};

// The turn at a selvedge: the rest (`carry`) of a segment that has just reached the selvedge
// the weft was heading for goes on from there in the picks above, filling whole picks while
// it is at least as long as the rug is wide, and ends inside a pick, the weft now heading the
// other way. False when the walk ends on the way (the image is full, or kMaxRuns reached).
template <class Painter, class Colour>
inline bool turnAtSelvedge(Weft& weft, double carry, Colour colour, double width, double ppp,
                           double imageHeight, Painter& painter) {
    bool atRight = weft.rightward;
    for (;;) {
        weft.pickRow -= ppp;
        weft.rowsUsed += ppp;
        if (weft.rowsUsed > imageHeight || painter.runs() >= kMaxRuns)
            return false;
        painter.nextPick(weft.pickRow);
        if (carry - width < 0) {
            weft.position = atRight ? width - carry : carry;
            weft.rightward = !atRight;
            painter.runTo(weft.position, colour);
            return true;
        }
        painter.runTo(atRight ? 0 : width, colour);
        carry = carry - width;
        atRight = !atRight;
    }
}

// The walk itself. It ends, as woven, when a new pick would begin above the image, and besides
// that when it can no longer get there:
// - a repeat (current repeat length times the segment sizes' total) that does not carry the
//   weft forward by more than kLeastAdvance of the rug width: a Shwoosh shrunk to nothing, a
//   ZigZag whose second length is negative, segment sizes totalling 0 or less;
// - kMaxRuns runs drawn, for a repeat so short that the picks would take for ever.
// PixelsPerPick below 1 and unusable geometry are refused by the caller, which draws nothing.
// The painter is RugPainter when drawing, RunCollector when the runs themselves are wanted.
// Inlined where the painter is made, so that the painter's figures are the walk's own locals.
template <class Painter>
[[gnu::always_inline]] inline void walk(const State& s, const Geometry& g, Painter& painter) {
    const DesignRecord& d = s.design;
    const int count = segmentsDrawn(d);
    std::array<double, kMaxSegments + 1> sizes{};
    std::array<typename Painter::Colour, kMaxSegments + 1> colours{};
    double sizeTotal = 0;
    for (int i = 1; i <= count; ++i) {
        sizes[i] = d.SegmentSizes[i].number();
        colours[i] = Painter::colourOf(i, s.palette.colour(d.SegmentColors[i].number()));
        sizeTotal += sizes[i];
    }
    const double width = d.RugWidth.number();
    const double increment = d.ShwooshIncrement.number();
    const double first = s.derived.FirstRepeatLength;
    const double shift = s.derived.ReversalShift;
    const int reversals = d.ReversalCount > kMaxReversals ? kMaxReversals : d.ReversalCount;
    const double least = kLeastAdvance * std::fabs(width);
    const auto advances = [&](double repeat) { return repeat * sizeTotal / 100 > least; };
    // Segment lengths of the current repeat, worked out again only when the repeat length
    // changes: a division per run is a tenth of the whole walk.
    std::array<double, kMaxSegments + 1> lengths{};
    const auto measure = [&](double repeat) {
        for (int i = 1; i <= count; ++i)
            lengths[i] = sizes[i] * repeat / 100;
    };

    const double ppp = static_cast<double>(g.pixelsPerPick);
    double repeat = s.derived.RepeatLength;
    int segment = 0;
    double repeatsDone = 0;
    int nextReversal = 1;
    Weft weft;
    weft.pickRow = g.imageBottom;
    weft.rowsUsed = ppp;

    if (!advances(repeat))
        return;
    measure(repeat);
    painter.startAt(weft.position, weft.pickRow);
    for (;;) {
        if (painter.runs() >= kMaxRuns)
            return;
        // Next segment; at the end of a repeat the Shwoosh grows and the ZigZag may turn.
        if (segment == count) {
            const double previous = repeat;
            if (d.PatternKind == kShwoosh)
                repeat = repeat + increment * first / 100;
            repeatsDone += 1;
            if (d.PatternKind == kZigZag && d.ReversalCount != 0 && nextReversal <= reversals &&
                static_cast<double>(d.ReversalPoints[nextReversal]) == repeatsDone) {
                if (nextReversal % 2 == 0)
                    repeat = repeat + shift;
                else
                    repeat = repeat - shift;
                painter.reversalMark(weft.pickRow);
                ++nextReversal;
            }
            if (repeat != previous) {
                if (!advances(repeat))
                    return;
                measure(repeat);
            }
        }
        segment = segment == count ? 1 : segment + 1;
        const double length = lengths[segment];
        const auto colour = colours[segment];

        // The segment ends inside the pick, or runs up to a selvedge and turns there.
        double carry = 0;
        if (weft.rightward) {
            if (weft.position + length - width < 0) {
                weft.position += length;
                painter.runTo(weft.position, colour);
                continue;
            }
            painter.runTo(width, colour);
            carry = length - (width - weft.position);
        } else {
            if (weft.position - length > 0) {
                weft.position -= length;
                painter.runTo(weft.position, colour);
                continue;
            }
            painter.runTo(0, colour);
            carry = length - weft.position;
        }
        if (!turnAtSelvedge(weft, carry, colour, width, ppp, g.imageHeight, painter))
            return;
    }
}

// True when every run the walk can make lies across the rug, from one selvedge to the other:
// the surfaces may then be told where the runs keep to. Segment sizes below zero (only a file
// can hold such) send the weft beyond a selvedge.
bool runsKeepToTheRug(const State& s) {
    const DesignRecord& d = s.design;
    const double width = d.RugWidth.number();
    if (!(width > 0) || !std::isfinite(width))
        return false;
    for (int i = 1; i <= segmentsDrawn(d); ++i) {
        const double size = d.SegmentSizes[i].number();
        if (!(size >= 0) || !std::isfinite(size))
            return false;
    }
    return true;
}

// The runs of one surface: straight into its pixels when it lends them and the runs are
// known to keep to the area, else as filled boxes; `draw` is called with the one chosen.
template <class Map, class Draw>
void withRuns(Surface& surface, const Map& map, bool keepToArea, double x1, double y1, double x2,
              double y2, FilledBoxItem* boxes, Draw&& draw) {
    if (RunRaster* raster = keepToArea ? surface.beginRunRaster(x1, y1, x2, y2) : nullptr) {
        std::vector<ColumnSpan> spans;
        draw(RasterRuns<Map>(surface, map, *raster, map.rugWidth, spans));
    } else
        draw(BoxRuns<Map>(surface, map, boxes));
}

// The walk with its painter, made here so that the painter is the walk's own local.
template <class WindowRuns, class PaperRuns>
void paintRuns(const State& s, const Geometry& g, const Placement& p, Surface& window,
               Surface* paper, WindowRuns windowRuns, PaperRuns paperRuns) {
    RugPainter painter(p, window, paper, windowRuns, paperRuns);
    clearUpperVectorHalves();
    walk(s, g, painter);
    painter.finish();
}

void drawRuns(const State& s, const Geometry& g, Surface& window, Surface* paper) {
    const Placement p(s, g, paper != nullptr);
    if (!p.usable())
        return;
    // The area every run keeps to, as the window takes it.
    const bool keep = runsKeepToTheRug(s);
    const double width = s.design.RugWidth.number();
    const double x1 = p.windowX(0), x2 = p.windowX(width);
    const double y1 = toSingle(g.imageBottom - g.imageHeight), y2 = toSingle(g.imageBottom);
    std::array<FilledBoxItem, kRunBatch> windowBoxes, paperBoxes;
    window.beginBoxes();
    if (paper)
        paper->beginBoxes();
    withRuns(window, WindowMap(p, width), keep, x1, y1, x2, y2, windowBoxes.data(),
             [&](auto windowRuns) {
                 if (!paper)
                     return paintRuns(s, g, p, window, nullptr, windowRuns, NoRuns{});
                 withRuns(*paper, PaperMap(p, width), keep, p.paperX(x1), p.paperY(y1),
                          p.paperX(x2), p.paperY(y2), paperBoxes.data(), [&](auto paperRuns) {
                              paintRuns(s, g, p, window, paper, windowRuns, paperRuns);
                          });
             });
    if (paper)
        paper->endBoxes();
    window.endBoxes();
}

// Keeps the runs of some picks instead of drawing them, in inches, with the segment laid, and
// stops the walk once the last of them is complete.
class RunCollector {
  public:
    using Colour = int;
    static int colourOf(int segment, Rgb) { return segment; }

    RunCollector(double width, std::int64_t first, std::int64_t last, std::vector<RugRun>& out)
        : width_(width), first_(first), last_(last), out_(out) {}

    void startAt(double inches, double) {
        end_ = inches;
        pick_ = 1;
    }
    void nextPick(double) { ++pick_; }
    void runTo(double b, int segment) {
        if (pick_ >= first_)
            out_.push_back({pick_, end_, b, segment});
        end_ = b;
        ++runs_;
        // Odd picks run rightward: the pick is complete at the selvedge across.
        if (pick_ >= last_ && b == (pick_ % 2 == 1 ? width_ : 0.0))
            done_ = true;
    }
    void reversalMark(double) {}
    std::int64_t runs() const { return done_ ? kMaxRuns : runs_; }

  private:
    double width_;
    std::int64_t first_, last_;
    std::vector<RugRun>& out_;
    std::int64_t pick_ = 1;
    double end_ = 0;
    std::int64_t runs_ = 0;
    bool done_ = false;
};

} // namespace

namespace {

void drawRug(const State& state, Surface& window, Surface* paper) {
    Geometry g = imageSize(state);
    if (g.pixelsPerPick >= 1 && state.design.SegmentCount >= 1) {
        const double length = state.design.RugLength.number();
        g.imageBottom = std::floor(rug_area::kBottom / static_cast<double>(state.layout.ScaleY));
        g.imageHeight =
            length * state.design.PicksPerInch.number() * static_cast<double>(g.pixelsPerPick);
        g.pixelsPerInch = g.imageHeight / length;
        drawRuns(state, g, window, paper);
    }
}

} // namespace

void DrawRug(const State& state, Surface& window, Surface* printer) {
    drawRug(state, window, state.view.ToPrinter ? printer : nullptr);
}

void DrawRugOnPaper(const State& state, Surface& window, Surface& paper) {
    drawRug(state, window, &paper);
}

std::vector<RugRun> RugRuns(const State& state, std::int64_t first, std::int64_t last) {
    std::vector<RugRun> runs;
    if (state.design.SegmentCount < 1 || last < first)
        return runs;
    // One row per pick: the walk ends after the same picks whatever the rows, and so a rug too
    // large for the screen still has its runs.
    Geometry g;
    g.pixelsPerPick = 1;
    g.imageHeight = state.design.RugLength.number() * state.design.PicksPerInch.number();
    g.imageBottom = 0;
    if (!std::isfinite(g.imageHeight))
        return runs;
    RunCollector collector(state.design.RugWidth.number(), first, last, runs);
    walk(state, g, collector);
    return runs;
}

RugBounds RugImageBounds(const State& state) {
    const Geometry g = imageSize(state);
    if (g.pixelsPerPick < 1)
        return {};
    const double length = state.design.RugLength.number();
    const double height =
        length * state.design.PicksPerInch.number() * static_cast<double>(g.pixelsPerPick);
    const double bottom = std::floor(rug_area::kBottom / static_cast<double>(state.layout.ScaleY));
    const double width = height / length * state.design.RugWidth.number();
    if (!std::isfinite(width) || !std::isfinite(height))
        return {};
    return {rug_area::kLeft / static_cast<double>(state.layout.ScaleX), bottom - height, width,
            height};
}

} // namespace weftora
