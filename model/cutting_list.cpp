#include "model/cutting_list.h"

#include "model/fabric_figures.h"
#include "model/units.h"
#include "model/value.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace weftora {

namespace {

double round2(double x) {
    return std::isfinite(x) ? std::round(x * 100) / 100 : x;
}

const char* roleName(BannerRole role) {
    switch (role) {
    case BannerRole::Left:
        return "left";
    case BannerRole::Right:
        return "right";
    case BannerRole::Banner:
        break;
    }
    return "banner";
}

const char* patternName(Pattern kind) {
    return kind == kShwoosh ? "shwoosh" : kind == kZigZag ? "zigzag" : "diamond";
}

// JSON has no infinities or NaN; a figure a degenerate design leaves undefined is null.
std::string json(double x) {
    return std::isfinite(x) ? roundedDecimal(x) : "null";
}

std::string fixed2(double x) {
    const std::string t = roundedDecimal(x);
    if (!std::isfinite(x))
        return t;
    const std::size_t point = t.find('.');
    if (point == std::string::npos)
        return t + ".00";
    return t + std::string(2 - (t.size() - point - 1), '0');
}

std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

std::string leftPadded(const std::string& text, std::size_t width) {
    return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

std::string colourText(double colour) {
    return roundedDecimal(colour);
}

} // namespace

double defaultFabricWidth(Units units) {
    return units == Units::Centimetres ? 112 : 44;
}

double defaultSeam(Units units) {
    return units == Units::Centimetres ? 0.6 : 0.25;
}

CuttingList cuttingList(const DesignRecord& design, const Derived& derived,
                        const std::string& designName, const CuttingOptions& options) {
    const double toUnit = options.units == Units::Centimetres ? kCentimetresPerInch : 1.0;
    CuttingList list;
    list.units = options.units;
    list.pattern = patternName(design.PatternKind);
    list.designName = designName;
    list.stripWidth = round2(design.UnwovenWidth.number() * toUnit);
    const double fabricWidth = options.fabricWidth.value_or(defaultFabricWidth(options.units));
    const double seam = options.seam.value_or(defaultSeam(options.units));
    list.fabricWidth = round2(fabricWidth);
    list.seam = round2(seam);

    std::vector<double> colours, areas;
    for (const BannerFigure& b : fabricFigures(design, derived).banners) {
        CutBanner banner;
        banner.name = roleName(b.role);
        const double length = b.length * toUnit;
        banner.length = round2(length);
        banner.repeats = b.repeats;
        for (const PanelFigure& p : b.panels) {
            // The plan's own figures, converted.
            const double width = p.width * toUnit;
            const double top = p.topWidth * toUnit;
            banner.panels.push_back(
                {p.segment, p.colour, round2(width), p.tapered, p.tapered ? round2(top) : 0});
            const double cut = (p.tapered ? (width + top) / 2 : width) + 2 * seam;
            const auto at = std::find(colours.begin(), colours.end(), p.colour);
            if (at == colours.end()) {
                colours.push_back(p.colour);
                areas.push_back(cut * length);
            } else {
                areas[static_cast<std::size_t>(at - colours.begin())] += cut * length;
            }
        }
        list.banners.push_back(std::move(banner));
    }
    for (std::size_t i = 0; i < colours.size(); ++i)
        list.fabric.push_back({colours[i], round2(areas[i]), round2(areas[i] / fabricWidth)});
    return list;
}

std::string cuttingListText(const CuttingList& l) {
    const std::string u = unitName(l.units);
    std::ostringstream out;
    std::string pattern = l.pattern;
    for (char& c : pattern)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out << "Cutting list: " << pattern << " rug";
    if (!l.designName.empty())
        out << ", file " << l.designName;
    out << "\n";
    out << "Strips " << roundedDecimal(l.stripWidth) << " " << u << " wide; fabric "
        << roundedDecimal(l.fabricWidth) << " " << u << " wide; seam allowance "
        << roundedDecimal(l.seam) << " " << u << " on each sewn edge\n";
    for (const CutBanner& b : l.banners) {
        out << "\n";
        std::string name = b.name;
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (b.name != "banner")
            name += " banner";
        out << name << ": " << b.panels.size() << " panels, length " << fixed2(b.length) << " " << u
            << ", " << roundedDecimal(b.repeats) << " repeats\n";
        const bool tapered = std::any_of(b.panels.begin(), b.panels.end(),
                                         [](const CutPanel& p) { return p.tapered; });
        out << "  Panel  Colour" << leftPadded("Width", 10);
        if (tapered)
            out << leftPadded("Top", 10);
        out << "  (" << u << ", without seam allowances)\n";
        for (const CutPanel& p : b.panels) {
            out << "  " << padded(std::string("#").append(std::to_string(p.segment)), 5)
                << leftPadded(colourText(p.colour), 8) << leftPadded(fixed2(p.width), 10);
            if (p.tapered)
                out << leftPadded(fixed2(p.topWidth), 10);
            out << "\n";
        }
    }
    out << "\nFabric to buy (" << roundedDecimal(l.fabricWidth) << " " << u << " wide)\n";
    out << "  Colour" << leftPadded("Area (sq " + u + ")", 16)
        << leftPadded("Length (" + u + ")", 14) << "\n";
    for (const FabricToBuy& f : l.fabric)
        out << "  " << leftPadded(colourText(f.colour), 6) << leftPadded(fixed2(f.area), 16)
            << leftPadded(fixed2(f.lengthToBuy), 14) << "\n";
    return out.str();
}

std::string cuttingListCsv(const CuttingList& l) {
    std::ostringstream out;
    const std::string u = unitName(l.units);
    out << "kind,banner,segment,colour,width,top_width,length,repeats,area,length_to_buy,units\n";
    for (const CutBanner& b : l.banners)
        for (const CutPanel& p : b.panels)
            out << "panel," << b.name << "," << p.segment << "," << colourText(p.colour) << ","
                << json(p.width) << "," << (p.tapered ? json(p.topWidth) : "") << ","
                << json(b.length) << "," << json(b.repeats) << ",,," << u << "\n";
    for (const FabricToBuy& f : l.fabric)
        out << "fabric,,," << colourText(f.colour) << ",,,,," << json(f.area) << ","
            << json(f.lengthToBuy) << "," << u << "\n";
    return out.str();
}

std::string cuttingListJson(const CuttingList& l) {
    std::ostringstream out;
    out << "{\"units\": \"" << unitName(l.units) << "\", \"pattern\": \"" << l.pattern
        << "\", \"strip_width\": " << json(l.stripWidth)
        << ", \"fabric_width\": " << json(l.fabricWidth) << ", \"seam\": " << json(l.seam)
        << ",\n \"banners\": [";
    for (std::size_t i = 0; i < l.banners.size(); ++i) {
        const CutBanner& b = l.banners[i];
        out << (i ? ",\n  " : "\n  ") << "{\"name\": \"" << b.name
            << "\", \"length\": " << json(b.length) << ", \"repeats\": " << json(b.repeats)
            << ", \"panels\": [";
        for (std::size_t k = 0; k < b.panels.size(); ++k) {
            const CutPanel& p = b.panels[k];
            out << (k ? ",\n    " : "\n    ") << "{\"segment\": " << p.segment
                << ", \"colour\": " << json(p.colour) << ", \"width\": " << json(p.width);
            if (p.tapered)
                out << ", \"top_width\": " << json(p.topWidth);
            out << "}";
        }
        out << "]}";
    }
    out << "],\n \"fabric\": [";
    for (std::size_t i = 0; i < l.fabric.size(); ++i) {
        const FabricToBuy& f = l.fabric[i];
        out << (i ? ",\n  " : "\n  ") << "{\"colour\": " << json(f.colour)
            << ", \"area\": " << json(f.area) << ", \"length_to_buy\": " << json(f.lengthToBuy)
            << "}";
    }
    out << "]}\n";
    return out.str();
}

} // namespace weftora
