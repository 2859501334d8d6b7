/*
 * Works out how many pattern repeats the weft of a rug holds, and the banner sizes that follow,
 * for the Diamond, Shwoosh and ZigZag kinds. The steps hand figures on through the shared Derived
 * record, so their order in computeDerived matters: the lengths come first, and later steps reuse
 * earlier counts. prepareRedraw is the full path: it settles the counts, then prepares the ratios
 * and the pixel scale for drawing. The design is changed on the way, since reversal points past
 * the weft are dropped and their entries zeroed.
 */
#include "model/calculations.h"

#include "model/rug_image_size.h"

#include <algorithm>
#include <cmath>

namespace weftora {

namespace {
// Bounds the loops below, which would not end by themselves with a repeat length of zero.
constexpr int kLoopLast = 9999;
} // namespace

// With a ratio of 2.5, a width of 20, a length of 30 and 8 picks per inch, the repeat is 50 and
// the weft 4800.
void computeLengths(const DesignRecord& d, Derived& q) {
    const double width = d.RugWidth.number();
    q.RepeatLength = d.RepeatRatio.number() * width;
    q.FirstRepeatLength = q.RepeatLength;
    q.WeftLength = d.RugLength.number() * (d.PicksPerInch.number() * width);
}

void computeDiamondCounts(const DesignRecord& d, Derived& q) {
    // The smallest j >= 2 whose j repeats reach the weft, capped.
    const double rl = q.RepeatLength;
    // The first repeat is already in the sum, so j counts it too: repeats of 50 reach 4800 at j =
    // 96. If the cap runs out, j is left at 10000.
    double sum = rl;
    int j = 2;
    for (; j <= kLoopLast; ++j) {
        sum += rl;
        if (sum >= q.WeftLength)
            break;
    }
    q.RepeatCount = j;
    q.BannerWidth = rl;
    q.BannerLength = d.UnwovenWidth.number() * q.RepeatCount;
}

// With a repeat of 50 and an increment of 10 (percent), each later repeat is 55; a weft of 4800 is
// reached at 88, as 50 + 87 * 55 = 4835.
void computeShwooshCount(const DesignRecord& d, Derived& q) {
    // Every repeat after the first lengthened by the same amount.
    const double rl = q.RepeatLength;
    const double increment = d.ShwooshIncrement.number();
    double sum = rl;
    int j = 2;
    for (; j <= kLoopLast; ++j) {
        sum = sum + rl + (increment * rl) / 100;
        if (sum >= q.WeftLength)
            break;
    }
    q.ShwooshRepeatCount = j;
}

// Each pass is wider than the last, the first one included: 50 with an increment of 10 gives 55,
// 60, 65 and so on. A weft of 4800 takes 35 passes, which sum to 4900, and the top width ends at
// 225. The sum must exceed the weft here, not just reach it.
void computeShwooshTaper(const DesignRecord& d, Derived& q) {
    // Here the increments accumulate.
    const double rl = q.RepeatLength;
    const double increment = d.ShwooshIncrement.number();
    q.TaperBottomWidth = rl;
    q.TaperTopWidth = rl;
    double sum = 0;
    const double weft = d.PicksPerInch.number() * (d.RugLength.number() * d.RugWidth.number());
    int j = 1;
    for (; j <= kLoopLast; ++j) {
        q.TaperTopWidth = q.TaperTopWidth + (increment * rl) / 100;
        sum += q.TaperTopWidth;
        if (sum > weft)
            break;
    }
    // A loop that runs out leaves j one above the passes really made.
    q.TaperPasses = std::min(j, kLoopLast);
    // Uses the count from computeShwooshCount, which must have run before.
    q.TaperBannerLength = d.UnwovenWidth.number() * q.ShwooshRepeatCount;
}

void computeZigZagCounts(const DesignRecord& d, Derived& q) {
    const double rl = q.RepeatLength;
    const double width = d.RugWidth.number();
    const double ratio = d.RepeatRatio.number();
    const int count = std::clamp(d.ReversalCount, 0, kMaxReversals);
    q.FirstRatioRepeats = 0;
    q.SecondRatioRepeats = 0;
    double current = rl;
    double sum = 0;
    int side = 1;
    // The shift mirrors the ratio about its nearest whole number: at width 20, ratio 2.25 shifts
    // by 10 (repeat 45 becomes 35, ratio 1.75), and 2.75 shifts by -10 (55 becomes 65, ratio
    // 3.25). A fraction of exactly 0.5 goes upwards.
    const double frac = ratio - intFloor(ratio);
    if (frac < 0.5)
        q.ReversalShift = width * (frac * 2);
    else
        q.ReversalShift = width * ((1 - frac) * -2);
    // Repeats are numbered from 0, and a point takes effect before its own repeat is counted. With
    // points 3 and 7, repeats 0 to 2 go to the first side, 3 to 6 to the second, and the rest to
    // the first again.
    for (int j = 0; j <= kLoopLast; ++j) {
        for (int i = 1; i <= count; ++i) {
            if (static_cast<double>(d.ReversalPoints[i]) == static_cast<double>(j)) {
                current = (i % 2 == 1) ? rl - q.ReversalShift : rl;
                side = -side;
                break;
            }
        }
        if (side == 1)
            q.FirstRatioRepeats += 1;
        else
            q.SecondRatioRepeats += 1;
        sum += current;
        if (sum >= q.WeftLength)
            break;
    }
    const double unwoven = d.UnwovenWidth.number();
    q.LeftBannerWidth = rl;
    q.LeftBannerLength = unwoven * q.FirstRatioRepeats;
    q.RightBannerWidth = rl - q.ReversalShift;
    q.RightBannerLength = unwoven * q.SecondRatioRepeats;
}

// With 96 repeats, numbered 0 to 95, a point at 96 is beyond the weft. The first such point ends
// the list, so those after it go as well, whatever their values.
void trimReversalsBeyondWeft(DesignRecord& d, const Derived& q) {
    const int count = std::clamp(d.ReversalCount, 0, kMaxReversals);
    for (int k = 1; k <= count; ++k) {
        if (static_cast<double>(d.ReversalPoints[k]) - q.FirstRatioRepeats - q.SecondRatioRepeats >=
            0) {
            d.ReversalCount = k - 1;
            break;
        }
    }
}

void useDiamondBannerOnBothSides(Derived& q) {
    q.FirstRatioRepeats = q.RepeatCount;
    q.SecondRatioRepeats = q.RepeatCount;
    q.LeftBannerWidth = q.RightBannerWidth = q.BannerWidth;
    q.LeftBannerLength = q.RightBannerLength = q.BannerLength;
}

void computeDerived(DesignRecord& d, Derived& q) {
    computeLengths(d, q);
    computeDiamondCounts(d, q);
    computeShwooshCount(d, q);
    computeShwooshTaper(d, q);
    if (d.ReversalCount > 0) {
        computeZigZagCounts(d, q);
        trimReversalsBeyondWeft(d, q);
    } else {
        useDiamondBannerOnBothSides(q);
    }
}

// Applies the same mirroring as ReversalShift, as a ratio: 2.25 pairs with 1.75, and 2.75 with
// 3.25. A whole ratio pairs with itself.
void computeZigZagRatios(const DesignRecord& d, Derived& q) {
    q.FirstRatio = d.RepeatRatio;
    const double ratio = d.RepeatRatio.number();
    const double frac = ratio - intFloor(ratio);
    if (frac < 0.5)
        q.SecondRatio = ratio - frac * 2;
    else
        q.SecondRatio = ratio + ((intFloor(ratio) + 1) - ratio) * 2;
}

void clearReversalsAboveCount(DesignRecord& d) {
    // Entries are used from 1; the max keeps a negative count from starting below that.
    for (int i = std::max(d.ReversalCount, 0) + 1; i <= kMaxReversals; ++i)
        d.ReversalPoints[i] = 0.0f;
}

// If every point is dropped, the next round takes the Diamond banner branch of computeDerived.
void computeDerivedSettled(DesignRecord& design, Derived& derived) {
    // The count only goes down, so this ends.
    int reversals = 0;
    do {
        reversals = design.ReversalCount;
        computeDerived(design, derived);
    } while (design.ReversalCount < reversals);
}

void prepareDrawing(State& state) {
    // The ratios are shown for a ZigZag only; other kinds keep the figures of the last one.
    if (state.design.PatternKind == kZigZag)
        computeZigZagRatios(state.design, state.derived);
    clearReversalsAboveCount(state.design);
    ComputePixelsPerPick(state);
}

// Settling comes first because clearing depends on the final ReversalCount; that is how the
// entries of trimmed points become 0.
void prepareRedraw(State& state) {
    computeDerivedSettled(state.design, state.derived);
    prepareDrawing(state);
}

} // namespace weftora
