// The figures of the fabric plan: which banners are sewn, their widths, lengths and repeats, and
// every panel's width as the plan's table gives it. The plan drawing and the cutting list both
// take them from here, so the two can never disagree.
#pragma once

#include "model/design.h"

#include <vector>

namespace weftora {

enum class BannerRole { Banner, Left, Right };

struct PanelFigure {
    int segment = 0;   // 1 to SegmentCount
    double colour = 0; // the segment's colour number
    double width = 0;  // inches, truncated to two decimals (the bottom width of a tapered panel)
    bool tapered = false;
    double topWidth = 0; // inches, truncated to two decimals; the width again unless tapered
};

struct BannerFigure {
    BannerRole role = BannerRole::Banner;
    double width = 0;    // inches, untruncated: the repeat length (the bottom end when tapered)
    double topWidth = 0; // inches, untruncated: the top end (the width again unless tapered)
    double length = 0;   // inches, untruncated
    double repeats = 0;
    std::vector<PanelFigure> panels;
};

struct FabricFigures {
    std::vector<BannerFigure> banners; // one, or left and right for a ZigZag with reversals
};

// A panel's width in the plan's table: Int(size x (banner width x 100) / 100) / 100.
double planPanelWidth(double sizePercent, double bannerWidth);

// The figures of the plan of the design, from the derived quantities of its last computation.
FabricFigures fabricFigures(const DesignRecord& design, const Derived& derived);

} // namespace weftora
