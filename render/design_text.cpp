#include "render/design_text.h"

#include "model/calculations.h"
#include "model/fabric_figures.h"
#include "model/number.h"
#include "model/value.h"

#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

// A printed form as the window shows it, without the blanks around a number.
std::string shown(const std::string& printed) {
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

std::string join(const std::vector<std::string>& items, const char* between = ", ") {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? between : "") + items[i];
    return out;
}

std::string title(const State& s) {
    std::string t = patternKindName(s.design.PatternKind);
    t += " rug";
    if (!s.file.DesignName.empty())
        t += ", file " + s.file.DesignName;
    return t + ".";
}

std::string colourSaid(const Value& colour, const std::vector<std::string>& names) {
    std::string said = shown(colour);
    const double n = colour.number();
    if (n >= 1 && n < static_cast<double>(names.size()) && n == std::floor(n) &&
        !names[static_cast<std::size_t>(n)].empty())
        said += " " + names[static_cast<std::size_t>(n)];
    return said;
}

int segmentCount(const DesignRecord& d) {
    return std::clamp(d.SegmentCount, 0, kMaxSegments);
}

std::string plural(const std::string& count, const char* one, const char* many) {
    return count + (count == "1" ? one : many);
}

// The four parameters both views open with, and a Shwoosh's increment.
void parameters(const DesignRecord& d, std::vector<std::string>& parts) {
    parts.push_back("Width " + shown(d.RugWidth) + " inches.");
    parts.push_back("Length " + shown(d.RugLength) + " inches.");
    parts.push_back(shown(d.PicksPerInch) + " picks per inch.");
    parts.push_back("Ratio of first repeat to width " + shown(d.RepeatRatio) + ".");
    if (d.PatternKind == kShwoosh)
        parts.push_back("Shwoosh increment " + shown(d.ShwooshIncrement) + ".");
}

} // namespace

std::string summaryText(const State& s, const std::vector<std::string>& names) {
    const DesignRecord& d = s.design;
    Derived r = s.derived;
    std::vector<std::string> parts{title(s)};
    parameters(d, parts);
    const int reversals = std::clamp(d.ReversalCount, 0, kMaxReversals);
    if (d.PatternKind == kZigZag)
        parts.push_back(plural(number(d.ReversalCount), " reversal.", " reversals."));

    std::vector<std::string> sizes, colours;
    for (int k = 1; k <= segmentCount(d); ++k) {
        sizes.push_back(shown(d.SegmentSizes[k]));
        colours.push_back(colourSaid(d.SegmentColors[k], names));
    }
    parts.push_back("Segment sizes " + join(sizes) + " percent; colours " + join(colours) + ".");
    parts.push_back("Width of unwoven weft " + shown(d.UnwovenWidth) + ".");

    switch (d.PatternKind) {
    case kShwoosh:
        parts.push_back(number(r.ShwooshRepeatCount) + " repeats.");
        break;
    case kZigZag:
        if (d.ReversalCount > 0) {
            parts.push_back(number(r.FirstRatioRepeats) + " repeats for first ratio.");
            parts.push_back(number(r.SecondRatioRepeats) + " repeats for second ratio.");
        } else {
            parts.push_back(number(r.FirstRatioRepeats) + " repeats.");
        }
        break;
    default:
        parts.push_back(number(r.RepeatCount) + " repeats.");
        break;
    }

    if (d.PatternKind == kZigZag) {
        if (d.ReversalCount > 0) {
            computeZigZagRatios(d, r);
            parts.push_back("Starting at " + shown(r.FirstRatio) + ", ratio goes to " +
                            number(r.SecondRatio) + " at first reversal point and back to " +
                            shown(r.FirstRatio) + " at next reversal.");
            std::vector<std::string> points;
            for (int i = 1; i <= reversals; ++i)
                points.push_back(number(d.ReversalPoints[static_cast<std::size_t>(i)], true));
            parts.push_back(std::string(reversals > 1 ? "Reversals at " : "Reversal at ") +
                            join(points) + ".");
        } else {
            parts.push_back("No reversals requested.");
        }
    }
    return join(parts, " ");
}

std::string fabricPlanText(const State& s, const std::vector<std::string>& names) {
    const DesignRecord& d = s.design;
    const FabricFigures figures = fabricFigures(d, s.derived);
    const auto trunc1 = [](double x) { return number(std::floor(x * 10) / 10); };
    std::vector<std::string> parts{"Fabric plan of the " + title(s)};
    parameters(d, parts);
    const std::string panels = number(segmentCount(d));
    if (figures.banners.size() > 1)
        parts.push_back("Two banners with " + panels + " panels each.");
    for (const BannerFigure& b : figures.banners) {
        std::string which = b.role == BannerRole::Left    ? "Left banner"
                            : b.role == BannerRole::Right ? "Right banner"
                                                          : "Banner";
        const bool tapered = !b.panels.empty() && b.panels.front().tapered;
        if (b.role == BannerRole::Banner)
            which = (tapered ? "Tapered banner with " : "Banner with ") + panels + " panels";
        std::string line = which + ", ";
        if (tapered)
            line += "top width " + trunc1(b.topWidth) + " inches, bottom width " + trunc1(b.width) +
                    " inches";
        else
            line += trunc1(b.width) + " inches wide";
        line += " plus seam allowances, " + trunc1(b.length) + " inches long, " +
                number(b.repeats) + " repeats.";
        parts.push_back(line);
        const auto trunc2 = [](double x) { return number(std::floor(x * 100) / 100); };
        std::vector<std::string> widths;
        for (const PanelFigure& p : b.panels) {
            std::string panel = "panel " + std::to_string(p.segment) + ", colour " +
                                colourSaid(d.SegmentColors[static_cast<std::size_t>(
                                               std::clamp(p.segment, 0, kMaxSegments))],
                                           names) +
                                ", ";
            panel += p.tapered ? "bottom " + number(p.width) + ", top " + number(p.topWidth)
                               : number(p.width);
            widths.push_back(panel + " inches");
        }
        if (!widths.empty())
            parts.push_back("Panel widths from left, without seam allowances: " +
                            join(widths, "; ") + "; in all " +
                            (tapered ? "bottom " + trunc2(b.width) + ", top " + trunc2(b.topWidth)
                                     : trunc2(b.width)) +
                            " inches.");
    }
    parts.push_back("Width of unwoven weft " + shown(d.UnwovenWidth) +
                    (d.UnwovenWidth.number() > 1 ? " inches." : " inch."));
    return join(parts, " ");
}

} // namespace weftora
