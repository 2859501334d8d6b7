/*
 * Turns a rug design and its derived figures into one paragraph of translated sentences, either as
 * a summary of the design or as a description of its fabric plan. Both entry points fill a list of
 * finished sentences, title first and then the shared parameters, and join it with single blanks,
 * so the order of the pushes is the order heard. Numbers pass through the printed forms and lose
 * their surrounding blanks before they go into a sentence. The caller's state is only read.
 */
#include "render/design_text.h"

#include "model/calculations.h"
#include "model/fabric_figures.h"
#include "model/number.h"
#include "model/translation.h"
#include "model/value.h"

#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

// A printed form as the window shows it, without the blanks around a number.
std::string shown(const std::string& printed) {
    // Only spaces count as blanks here. A form that is empty or all spaces gives an empty string,
    // and past that test the search from the end is sure to find a character.
    const auto first = printed.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return printed.substr(first, printed.find_last_not_of(' ') - first + 1);
}
std::string shown(const Value& v) {
    return shown(v.printed());
}
std::string number(double x, bool single = false) {
    return shown(printedNumber(x, single));
}

// The separator goes before each item but the first, so an empty list gives an empty string and a
// single item stands bare.
std::string join(const std::vector<std::string>& items, const char* between = ", ") {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? between : "") + items[i];
    return out;
}

// The kind of rug by itself and as the plan names it: languages that inflect say each whole.
std::string kindSaid(Pattern kind) {
    // Any kind other than Shwoosh and ZigZag is said as Diamond, so an unexpected value still gets
    // a title.
    switch (kind) {
    case kShwoosh:
        return translate("DesignText", "Shwoosh rug");
    case kZigZag:
        return translate("DesignText", "ZigZag rug");
    default:
        return translate("DesignText", "Diamond rug");
    }
}
std::string planKindSaid(Pattern kind) {
    switch (kind) {
    case kShwoosh:
        return translate("DesignText", "Fabric plan of the Shwoosh rug");
    case kZigZag:
        return translate("DesignText", "Fabric plan of the ZigZag rug");
    default:
        return translate("DesignText", "Fabric plan of the Diamond rug");
    }
}

// Without a design name the title is the kind and a full stop; with one, the translated pattern
// decides where kind and name stand.
std::string title(const State& s, const std::string& kind) {
    if (s.file.DesignName.empty())
        return kind + ".";
    return withArgs(translate("DesignText", "%1, file %2."), {kind, s.file.DesignName});
}

// Adds the name only when the colour is a whole number that indexes the list: with 5 entries, 1 to
// 4 can be named, while 0, 5 and 2.5 are said as numbers alone. The range tests come before the
// casts, so a negative, huge or NaN value never becomes an index. Entry 0 is never used.
std::string colourSaid(const Value& colour, const std::vector<std::string>& names) {
    std::string said = shown(colour);
    const double n = colour.number();
    if (n >= 1 && n < static_cast<double>(names.size()) && n == std::floor(n) &&
        !names[static_cast<std::size_t>(n)].empty())
        said += " " + names[static_cast<std::size_t>(n)];
    return said;
}

// Keeps loops from 1 to the count within the segment arrays, whatever count the record holds; a
// negative count becomes 0 and the loops do nothing.
int segmentCount(const DesignRecord& d) {
    return std::clamp(d.SegmentCount, 0, kMaxSegments);
}

// The sentence for one when the count is said "1", the other for every other count.
std::string counted(const std::string& count, const char* one, const char* many) {
    // Here translate gets a variable, not a literal, so callers mark both sentences with
    // WEFTORA_TRANSLATE_NOOP.
    return withArgs(translate("DesignText", count == "1" ? one : many), {count});
}

std::string repeats(const std::string& count) {
    return withArgs(translate("DesignText", "%1 repeats."), {count});
}

// The four parameters both views open with, and a Shwoosh's increment.
void parameters(const DesignRecord& d, std::vector<std::string>& parts) {
    parts.push_back(withArgs(translate("DesignText", "Width %1 inches."), {shown(d.RugWidth)}));
    parts.push_back(withArgs(translate("DesignText", "Length %1 inches."), {shown(d.RugLength)}));
    parts.push_back(
        withArgs(translate("DesignText", "%1 picks per inch."), {shown(d.PicksPerInch)}));
    parts.push_back(withArgs(translate("DesignText", "Ratio of first repeat to width %1."),
                             {shown(d.RepeatRatio)}));
    if (d.PatternKind == kShwoosh)
        parts.push_back(withArgs(translate("DesignText", "Shwoosh increment %1."),
                                 {shown(d.ShwooshIncrement)}));
}

} // namespace

std::string summaryText(const State& s, const std::vector<std::string>& names) {
    const DesignRecord& d = s.design;
    // A copy, because the state is const and the ratios for the reversal sentence are computed
    // into it further down.
    Derived r = s.derived;
    std::vector<std::string> parts{title(s, kindSaid(d.PatternKind))};
    parameters(d, parts);
    // Bounds the loop that reads the reversal points below.
    const int reversals = std::clamp(d.ReversalCount, 0, kMaxReversals);
    if (d.PatternKind == kZigZag)
        parts.push_back(counted(number(d.ReversalCount),
                                WEFTORA_TRANSLATE_NOOP("DesignText", "%1 reversal."),
                                WEFTORA_TRANSLATE_NOOP("DesignText", "%1 reversals.")));

    // Filled in step, so the nth size and the nth colour belong to the same segment.
    std::vector<std::string> sizes, colours;
    for (int k = 1; k <= segmentCount(d); ++k) {
        sizes.push_back(shown(d.SegmentSizes[k]));
        colours.push_back(colourSaid(d.SegmentColors[k], names));
    }
    parts.push_back(withArgs(translate("DesignText", "Segment sizes %1 percent; colours %2."),
                             {join(sizes), join(colours)}));
    parts.push_back(
        withArgs(translate("DesignText", "Width of unwoven weft %1."), {shown(d.UnwovenWidth)}));

    // Each kind keeps its repeats in a different derived field. A ZigZag has two counts only when
    // it has reversals; without them the first-ratio count stands for the whole rug.
    switch (d.PatternKind) {
    case kShwoosh:
        parts.push_back(repeats(number(r.ShwooshRepeatCount)));
        break;
    case kZigZag:
        if (d.ReversalCount > 0) {
            parts.push_back(withArgs(translate("DesignText", "%1 repeats for first ratio."),
                                     {number(r.FirstRatioRepeats)}));
            parts.push_back(withArgs(translate("DesignText", "%1 repeats for second ratio."),
                                     {number(r.SecondRatioRepeats)}));
        } else {
            parts.push_back(repeats(number(r.FirstRatioRepeats)));
        }
        break;
    default:
        parts.push_back(repeats(number(r.RepeatCount)));
        break;
    }

    if (d.PatternKind == kZigZag) {
        if (d.ReversalCount > 0) {
            // Must run before the next sentence is built, which reads both ratios from the copy.
            computeZigZagRatios(d, r);
            parts.push_back(
                withArgs(translate("DesignText", "Starting at %1, ratio goes to %2 at first "
                                                 "reversal point and back to %1 at next reversal."),
                         {shown(r.FirstRatio), number(r.SecondRatio)}));
            std::vector<std::string> points;
            // Points are stored from index 1. They are printed with the single flag set, as the
            // drawn plan prints them.
            for (int i = 1; i <= reversals; ++i)
                points.push_back(number(d.ReversalPoints[static_cast<std::size_t>(i)], true));
            parts.push_back(withArgs(reversals > 1 ? translate("DesignText", "Reversals at %1.")
                                                   : translate("DesignText", "Reversal at %1."),
                                     {join(points)}));
        } else {
            parts.push_back(translate("DesignText", "No reversals requested."));
        }
    }
    return join(parts, " ");
}

std::string fabricPlanText(const State& s, const std::vector<std::string>& names) {
    const DesignRecord& d = s.design;
    // The same figures the drawn plan uses, so the number of banners and the panel widths agree
    // with it.
    const FabricFigures figures = fabricFigures(d, s.derived);
    // Cuts down to tenths and does not round: 35.97 becomes 359.7, then 359, and is said as 35.9.
    const auto trunc1 = [](double x) { return number(std::floor(x * 10) / 10); };
    std::vector<std::string> parts{title(s, planKindSaid(d.PatternKind))};
    parameters(d, parts);
    const std::string panels = number(segmentCount(d));
    if (figures.banners.size() > 1)
        parts.push_back(
            withArgs(translate("DesignText", "Two banners with %1 panels each."), {panels}));
    // The same cut to hundredths, for the totals: 35.978 is said as 35.97.
    const auto trunc2 = [](double x) { return number(std::floor(x * 100) / 100); };
    for (const BannerFigure& b : figures.banners) {
        // The first panel decides for the whole banner; the empty test must come first, since
        // front() on an empty list is undefined.
        const bool tapered = !b.panels.empty() && b.panels.front().tapered;
        std::string which =
            b.role == BannerRole::Left    ? translate("DesignText", "Left banner")
            : b.role == BannerRole::Right ? translate("DesignText", "Right banner")
            : tapered ? withArgs(translate("DesignText", "Tapered banner with %1 panels"), {panels})
                      : withArgs(translate("DesignText", "Banner with %1 panels"), {panels});
        const std::string size =
            tapered
                ? withArgs(translate("DesignText", "top width %1 inches, bottom width %2 inches"),
                           {trunc1(b.topWidth), trunc1(b.width)})
                : withArgs(translate("DesignText", "%1 inches wide"), {trunc1(b.width)});
        parts.push_back(withArgs(
            translate("DesignText", "%1, %2 plus seam allowances, %3 inches long, %4 repeats."),
            {which, size, trunc1(b.length), number(b.repeats)}));
        // Panel widths are said uncut while their total is cut to hundredths, as in the plan's
        // table.
        std::vector<std::string> widths;
        for (const PanelFigure& p : b.panels) {
            const std::string segment = std::to_string(p.segment);
            // The clamp protects only the array lookup; the panel number said is the figure's own.
            const std::string colour = colourSaid(
                d.SegmentColors[static_cast<std::size_t>(std::clamp(p.segment, 0, kMaxSegments))],
                names);
            widths.push_back(
                p.tapered ? withArgs(translate("DesignText",
                                               "panel %1, colour %2, bottom %3, top %4 inches"),
                                     {segment, colour, number(p.width), number(p.topWidth)})
                          : withArgs(translate("DesignText", "panel %1, colour %2, %3 inches"),
                                     {segment, colour, number(p.width)}));
        }
        // A banner without panels gets no widths sentence. Items are joined with semicolons
        // because each has commas inside.
        if (!widths.empty())
            parts.push_back(
                tapered ? withArgs(translate("DesignText",
                                             "Panel widths from left, without seam allowances: "
                                             "%1; in all bottom %2, top %3 inches."),
                                   {join(widths, "; "), trunc2(b.width), trunc2(b.topWidth)})
                        : withArgs(translate("DesignText",
                                             "Panel widths from left, without seam allowances: "
                                             "%1; in all %2 inches."),
                                   {join(widths, "; "), trunc2(b.width)}));
    }
    // The unit follows the value, with the plan's own test: 1 and anything below, such as 0.5,
    // takes "inch", and 1.5 takes "inches".
    parts.push_back(withArgs(d.UnwovenWidth.number() > 1
                                 ? translate("DesignText", "Width of unwoven weft %1 inches.")
                                 : translate("DesignText", "Width of unwoven weft %1 inch."),
                             {shown(d.UnwovenWidth)}));
    return join(parts, " ");
}

} // namespace weftora
