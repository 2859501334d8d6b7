// The rug image: the weft strip followed segment by segment as it crosses the rug once per pick,
// turning at the selvedges; one filled box per run on the window and, while printing, on paper.
#include "render/rug_image.h"

#include "render/reference_layout.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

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

// More rows per pick than any screen has; the quotient is held here so that it fits a whole
// number when the rug has almost no picks at all.
constexpr double kMaxPixelsPerPick = 2147483647.0;

// A coordinate as the window takes it: rounded to single precision. The empty asm keeps the
// rounding: GCC 12 at -O2 drops it when its SLP vectorizer pairs two such round trips (the
// box corners x2, y2), handing the window the unrounded double.
inline double toSingle(double v) {
    // Beyond single range the conversion is undefined (a hand-made file with huge negative
    // segments can send the weft that far); such a point lies off any screen anyway.
    constexpr double kLargest = std::numeric_limits<float>::max();
    v = v < kLargest ? v : kLargest;
    v = v > -kLargest ? v : -kLargest;
    float f = static_cast<float>(v);
    double d = f;
#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
    // The second keeps GCC from pairing the widenings through memory, which stalls.
    asm("" : "+x"(f));
    d = f;
    asm("" : "+x"(d));
#elif defined(__GNUC__) && !defined(__clang__) && defined(__aarch64__)
    asm("" : "+w"(f));
    d = f;
    asm("" : "+w"(d));
#endif
    return d;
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

// Int of a pixel count. Whatever a design file holds, a quotient that is not a finite number
// (no picks at all, no scale) or below one pixel counts as no pixel, so that every caller sees
// the rug as too small for the screen.
std::int64_t wholePixels(double v) {
    if (!(v >= 1.0) || !std::isfinite(v))
        return 0;
    if (v > kMaxPixelsPerPick)
        v = kMaxPixelsPerPick;
    return static_cast<std::int64_t>(std::floor(v));
}

// The size of the image and of a pick, shared so that the prompts and the drawing agree.
Geometry imageSize(const State& s) {
    const double width = s.design.RugWidth.number();
    const double length = s.design.RugLength.number();
    const double picks = s.design.PicksPerInch.number();
    const double scaleX = s.layout.ScaleX;
    const double scaleY = s.layout.ScaleY;

    Geometry g;
    const double box = static_cast<double>(static_cast<float>(rug_area::kWidth) /
                                           static_cast<float>(rug_area::kHeight));
    g.wide = width / length >= box;
    // On screen the box is 9000 / ScaleX by 8300 / ScaleY pixels, which is not the reference
    // box's shape when the scales differ: a rug fills its width only if its height then fits.
    // Scales that make no shape leave the choice to the reference box (and the drawing then
    // finds no whole pixel).
    const double shape = scaleY / scaleX;
    const bool fillsWidth =
        std::isfinite(shape) && shape > 0 ? width / length >= box * shape : g.wide;
    double provisional = 0;
    if (fillsWidth) {
        g.imageWidth = std::floor(rug_area::kWidth / scaleX);
        provisional = std::floor(length * g.imageWidth / width);
    } else {
        provisional = std::floor(rug_area::kHeight / scaleY);
        g.imageWidth = provisional * width / length;
    }
    g.pixelsPerPick = wholePixels(provisional / (length * picks));
    return g;
}

// Where the walk draws, on the window and on paper.
class RugPainter {
  public:
    static constexpr std::size_t kBatch = 256;
    // What the walk hands each run with: the colour the segment is drawn in.
    using Colour = Rgb;
    static Rgb colourOf(int /*segment*/, Rgb drawn) { return drawn; }

    RugPainter(const State& s, const Geometry& g, Surface& window, Surface* paper,
               FilledBoxItem* windowBoxes, FilledBoxItem* paperBoxes)
        : window_(window), paper_(paper), windowBoxes_(windowBoxes), paperBoxes_(paperBoxes),
          pixelsPerPick_(static_cast<double>(g.pixelsPerPick)), pixelsPerInch_(g.pixelsPerInch),
          scaleX_(s.layout.ScaleX), scaleY_(s.layout.ScaleY), left_(rug_area::kLeft / scaleX_),
          imageBottom_(g.imageBottom) {
        if (paper_) {
            printScale_ = g.wide ? paper_rug::kWideWidth / (g.imageWidth * scaleY_)
                                 : paper_rug::kTallHeight / (g.imageHeight * scaleY_);
        }
    }

    bool usable() const {
        return std::isfinite(left_) && std::isfinite(pixelsPerInch_) &&
               std::isfinite(imageBottom_) && (!paper_ || std::isfinite(printScale_));
    }

    // The weft is one continuous strip: every run starts where the one before ended, at the
    // same figure, so a run gives only its end. The strip starts at `inches` in the pick whose
    // lower edge is row `row`.
    void startAt(double inches, double row) {
        endX_ = toSingle(left_ + pixelsPerInch_ * inches);
        if (paper_)
            paperEndX_ = paperX(endX_);
        nextPick(row);
    }

    // A new pick whose lower edge is row `row`.
    void nextPick(double row) {
        bottom_ = toSingle(row);
        top_ = toSingle(row - pixelsPerPick_);
        if (paper_) {
            paperBottom_ = paperY(bottom_);
            paperTop_ = paperY(top_);
        }
    }

    // A run from the end of the last one to b inches, in the current pick. Runs are handed to
    // the surfaces many at a time (flush), which spares a call per run.
    void runTo(double b, Rgb colour) {
        const double xa = endX_, paperXa = paperEndX_;
        endX_ = toSingle(left_ + pixelsPerInch_ * b);
        put(windowBoxes_[pending_], xa, bottom_, endX_, top_, colour);
        if (paper_) {
            paperEndX_ = paperX(endX_);
            put(paperBoxes_[pending_], paperXa, paperBottom_, paperEndX_, paperTop_, colour);
        }
        if (++pending_ == kBatch)
            flush();
    }

    // Draws the runs not yet handed over.
    void flush() {
        window_.filledBoxes(windowBoxes_, pending_);
        if (paper_)
            paper_->filledBoxes(paperBoxes_, pending_);
        flushed_ += static_cast<std::int64_t>(pending_);
        pending_ = 0;
    }

    // The red arrow beside the image at the pick where the repeat length switches.
    void reversalMark(double row) {
        flush();
        window_.setForeColor(kRed);
        if (paper_) {
            paper_->setForeColor(kRed);
            paper_->setDrawWidth(4);
            const double y = paperY(row);
            using namespace paper_rug;
            paper_->line(kArrowTail, y, kArrowTip, y);
            paper_->line(kArrowBarb, paperY(row - 3), kArrowTip, y);
            paper_->line(kArrowBarb, paperY(row + 3), kArrowTip, y);
            paper_->setDrawWidth(1);
        } else {
            const double tail = toSingle(rug_area::kArrowTail / scaleX_);
            const double barb = toSingle(rug_area::kArrowBarb / scaleX_);
            const double tip = toSingle(rug_area::kArrowTip / scaleX_), y = toSingle(row);
            window_.line(tail, y, tip, y);
            window_.line(barb, toSingle(row - 3), tip, y);
            window_.line(barb, toSingle(row + 3), tip, y);
        }
        window_.setForeColor(kBlack);
        if (paper_)
            paper_->setForeColor(kBlack);
    }

    std::int64_t runs() const { return flushed_ + static_cast<std::int64_t>(pending_); }

  private:
    // Field by field: built as one aggregate, GCC assembles the box on the stack and copies it
    // in wide moves that wait for the narrow stores, several times slower.
    static void put(FilledBoxItem& box, double x1, double y1, double x2, double y2, Rgb c) {
        box.x1 = x1;
        box.y1 = y1;
        box.x2 = x2;
        box.y2 = y2;
        box.colour = c;
    }
    // Across the rug the paper takes the vertical scale too, so the rug keeps its proportions
    // on screens whose pixels are not those of a 4:3 layout; with equal scales this is
    // 1000 + (x * ScaleX - 5500) * PrintScale.
    double paperX(double x) const { return paper_rug::kLeft + (x - left_) * scaleY_ * printScale_; }
    double paperY(double y) const {
        return scaleY_ * imageBottom_ - printScale_ * (scaleY_ * imageBottom_ - scaleY_ * y);
    }

    Surface& window_;
    Surface* paper_;
    // Kept outside the painter, so that its own figures can stay in registers.
    FilledBoxItem* windowBoxes_;
    FilledBoxItem* paperBoxes_;
    double pixelsPerPick_;
    double pixelsPerInch_;
    double scaleX_;
    double scaleY_;
    double left_;
    double imageBottom_;
    double printScale_ = 0;
    // The rows of the current pick and the end of the last run, on window and paper.
    double bottom_ = 0, top_ = 0, paperBottom_ = 0, paperTop_ = 0;
    double endX_ = 0, paperEndX_ = 0;
    std::int64_t flushed_ = 0;
    std::size_t pending_ = 0;
};

// The walk itself. It ends, as woven, when a new pick would begin above the image, and besides
// that when it can no longer get there:
// - a repeat (current repeat length times the segment sizes' total) that does not carry the
//   weft forward by more than kLeastAdvance of the rug width: a Shwoosh shrunk to nothing, a
//   ZigZag whose second length is negative, segment sizes totalling 0 or less;
// - kMaxRuns runs drawn, for a repeat so short that the picks would take for ever.
// PixelsPerPick below 1 and unusable geometry are refused by the caller, which draws nothing.
// The painter is RugPainter when drawing, RunCollector when the runs themselves are wanted.
template <class Painter> void walk(const State& s, const Geometry& g, Painter& painter) {
    const DesignRecord& d = s.design;
    const int count = d.SegmentCount > kMaxSegments ? kMaxSegments : d.SegmentCount;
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
    double position = 0;
    bool rightward = true;
    int segment = 0;
    double repeatsDone = 0;
    int nextReversal = 1;
    double pickRow = g.imageBottom;
    double rowsUsed = ppp;

    if (!advances(repeat))
        return;
    measure(repeat);
    painter.startAt(position, pickRow);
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
                painter.reversalMark(pickRow);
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

        // The segment ends inside the pick, or runs up to a selvedge.
        double carry = 0;
        bool atRight = false;
        if (rightward) {
            if (position + length - width < 0) {
                painter.runTo(position + length, colour);
                position += length;
                continue;
            }
            painter.runTo(width, colour);
            carry = length - (width - position);
            atRight = true;
        } else {
            if (position - length > 0) {
                painter.runTo(position - length, colour);
                position -= length;
                continue;
            }
            painter.runTo(0, colour);
            carry = length - position;
            atRight = false;
        }

        // Turns: the rest of the segment goes on from the selvedge, filling whole
        // picks while it is at least as long as the rug is wide.
        for (;;) {
            pickRow -= ppp;
            rowsUsed += ppp;
            if (rowsUsed > g.imageHeight || painter.runs() >= kMaxRuns)
                return;
            painter.nextPick(pickRow);
            if (atRight) {
                position = width;
                if (carry - width < 0) {
                    painter.runTo(width - carry, colour);
                    position = width - carry;
                    rightward = false;
                    break;
                }
                painter.runTo(0, colour);
            } else {
                position = 0;
                if (carry - width < 0) {
                    painter.runTo(carry, colour);
                    position = carry;
                    rightward = true;
                    break;
                }
                painter.runTo(width, colour);
            }
            carry = carry - width;
            atRight = !atRight;
        }
    }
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

void ComputePixelsPerPick(State& state) {
    state.PixelsPerPick = imageSize(state).pixelsPerPick;
}

void DrawRug(State& state, Surface& window, Surface* printer) {
    Geometry g = imageSize(state);
    state.PixelsPerPick = g.pixelsPerPick;
    Surface* paper = state.view.ToPrinter == 1 ? printer : nullptr;

    if (g.pixelsPerPick >= 1 && state.design.SegmentCount >= 1) {
        const double length = state.design.RugLength.number();
        g.imageBottom = std::floor(rug_area::kBottom / static_cast<double>(state.layout.ScaleY));
        g.imageHeight =
            length * state.design.PicksPerInch.number() * static_cast<double>(g.pixelsPerPick);
        g.pixelsPerInch = g.imageHeight / length;
        std::array<FilledBoxItem, RugPainter::kBatch> windowBoxes, paperBoxes;
        RugPainter painter(state, g, window, paper, windowBoxes.data(), paperBoxes.data());
        if (painter.usable()) {
            window.beginBoxes();
            if (paper)
                paper->beginBoxes();
            walk(state, g, painter);
            painter.flush();
            if (paper)
                paper->endBoxes();
            window.endBoxes();
        }
    }

    state.derived.RepeatLength = state.derived.FirstRepeatLength;
    state.view.ToPrinter = 0;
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
