// The drift preview's and the explorer's rugs, drawn by DrawRug through an offset.
#include "render/rug_views.h"

#include "model/calculations.h"
#include "model/drift.h"
#include "model/translation.h"
#include "render/offset_surface.h"
#include "render/reference_layout.h"

#include <cmath>

namespace weftora {

namespace {

// Pixels kept clear around each small rug; half of it separates rug from labels and narrows the
// hit area in ratioRowHit.
constexpr double kMargin = 8;

} // namespace

bool drawsReversalMarks(const DesignRecord& design) {
    return design.PatternKind == kZigZag && design.ReversalCount > 0;
}

RugBounds RugPixelBounds(const State& state, bool withMarks) {
    const RugBounds b = RugImageBounds(state);
    if (b.width <= 0 || b.height <= 0)
        return {};
    // Edges round outward so partly covered pixels count: left 10.4 and width 20.3 give 10 and 21,
    // since the right edge 30.7 becomes 31. With marks only the left edge moves.
    const double left = std::floor(
        withMarks ? rug_area::kArrowTail / static_cast<double>(state.layout.ScaleX) : b.left);
    const double top = std::floor(b.top);
    return {left, top, std::ceil(b.left + b.width) - left, std::ceil(b.top + b.height) - top};
}

void DrawRugAt(const State& state, Surface& target, double x, double y, bool withMarks) {
    const RugBounds b = RugPixelBounds(state, withMarks);
    // The bounds start on whole pixels, so the shift is whole only if x and y are.
    OffsetSurface moved(target, x - b.left, y - b.top);
    DrawRug(state, moved, nullptr);
}

State driftedState(const State& state, double factor) {
    State s = state;
    s.derived = stretchedStrip(state.derived, factor);
    return s;
}

RatioRowLayout ratioRowLayout(const State& state, int count, double lineHeight) {
    RatioRowLayout l;
    l.small = state;
    // The coarsest layout that still gives the rug a whole pixel per pick.
    ComputePixelsPerPick(l.small);
    const Layout base = state.layout;
    // Tries the largest multiple first, at most 64, and steps down while rounding leaves no whole
    // pixel. Each try scales the base layout, so factors never compound. If the rug starts with no
    // whole pixel per pick, the loop is skipped.
    for (std::int64_t m = std::min<std::int64_t>(l.small.PixelsPerPick, 64); m >= 1; --m) {
        l.small.layout.ScaleX = base.ScaleX * static_cast<float>(m);
        l.small.layout.ScaleY = base.ScaleY * static_cast<float>(m);
        ComputePixelsPerPick(l.small);
        if (l.small.PixelsPerPick >= 1)
            break;
    }
    l.rug = RugPixelBounds(l.small);
    l.count = count;
    l.cellWidth = l.rug.width + 2 * kMargin;
    l.labelTop = kMargin + l.rug.height + kMargin / 2;
    l.width = l.cellWidth * count;
    l.height = std::ceil(l.labelTop + 2 * lineHeight + kMargin);
    return l;
}

void DrawRatioRow(const RatioRowLayout& layout, const std::vector<ExplorerRug>& rugs,
                  Surface& target) {
    target.setForeColor(kBlack);
    for (std::size_t i = 0; i < rugs.size() && static_cast<int>(i) < layout.count; ++i) {
        // A fresh copy per rug; the derived values must be recomputed after the ratio changes,
        // before drawing.
        State s = layout.small;
        s.design.RepeatRatio = Value::text(rugs[i].ratioText);
        computeDerivedSettled(s.design, s.derived);
        const double left = layout.cellWidth * static_cast<double>(i) + kMargin;
        DrawRugAt(s, target, left, kMargin);
        target.moveTo(left, layout.labelTop);
        // The label is read; the text stays the prompt's, with its point.
        target.printLine(localeDecimals(rugs[i].ratioText));
        target.moveTo(left, layout.labelTop + target.lineHeight());
        target.print(rugs[i].repeatsText);
    }
}

int ratioRowHit(const RatioRowLayout& layout, double x, double y) {
    // Negative x must be rejected here, because truncation would turn -0.5 into rug 0.
    if (layout.cellWidth <= 0 || x < 0 || y < 0 || y >= layout.height)
        return -1;
    const int i = static_cast<int>(x / layout.cellWidth);
    if (i >= layout.count)
        return -1;
    const double inside = x - layout.cellWidth * i;
    // With cells 116 wide, x = 230 falls 114 into cell 1, past the limit of 112, and gives -1.
    return inside >= kMargin / 2 && inside < layout.cellWidth - kMargin / 2 ? i : -1;
}

} // namespace weftora
