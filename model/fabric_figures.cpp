/*
 * Works out the banners of the fabric plan and their panels from a design and its derived
 * quantities. fabricFigures picks the banners by pattern kind, and rectangular builds each one
 * with straight sides and a panel per segment. A Shwoosh banner is then altered to carry its
 * taper. Banner sizes stay untruncated while panel widths are cut to hundredths, so the panels may
 * add up to slightly less than the banner.
 */
#include "model/fabric_figures.h"

#include "model/value.h"

#include <algorithm>

namespace weftora {

namespace {

double trunc2(double x) {
    return intFloor(x * 100) / 100;
}

BannerFigure rectangular(const DesignRecord& d, int count, BannerRole role, double width,
                         double length, double repeats) {
    BannerFigure b{role, width, width, length, repeats, {}};
    for (int k = 1; k <= count; ++k) {
        const double w = planPanelWidth(d.SegmentSizes[k].number(), width);
        b.panels.push_back({k, d.SegmentColors[k].number(), w, false, w});
    }
    return b;
}

} // namespace

double planPanelWidth(double sizePercent, double bannerWidth) {
    // For a size of 35 and a banner 59.1 wide, 35 x 5910 / 100 is 2068.5, cut to 2068, giving
    // 20.68.
    return intFloor(sizePercent * (bannerWidth * 100) / 100) / 100;
}

FabricFigures fabricFigures(const DesignRecord& d, const Derived& q) {
    // Keeps the loop inside the segment arrays; a negative count gives banners without panels.
    const int count = std::clamp(d.SegmentCount, 0, kMaxSegments);
    FabricFigures f;
    switch (d.PatternKind) {
    case kShwoosh: {
        BannerFigure b = rectangular(d, count, BannerRole::Banner, q.BannerWidth,
                                     q.TaperBannerLength, q.ShwooshRepeatCount);
        b.topWidth = q.TaperTopWidth;
        // All of the taper goes into panel 1, which is as wide at the top as at the bottom plus
        // the whole difference of the two ends.
        if (d.ShwooshIncrement.number() != 0 && count >= 1) {
            PanelFigure& p = b.panels.front();
            p.tapered = true;
            // Truncated once, after the sum. With ends of 62 and 60, a banner width of 60 and a
            // first size of 25, the top is 2 + 15 = 17.
            p.topWidth = trunc2((q.TaperTopWidth - q.TaperBottomWidth) +
                                d.SegmentSizes[1].number() * q.BannerWidth / 100);
        }
        f.banners.push_back(std::move(b));
        break;
    }
    case kZigZag:
        if (std::min(d.ReversalCount, kMaxReversals) > 0) {
            f.banners.push_back(rectangular(d, count, BannerRole::Left, q.LeftBannerWidth,
                                            q.LeftBannerLength, q.FirstRatioRepeats));
            f.banners.push_back(rectangular(d, count, BannerRole::Right, q.RightBannerWidth,
                                            q.RightBannerLength, q.SecondRatioRepeats));
            break;
        }
        // A ZigZag without reversals is sewn as one plain banner, like a Diamond.
        [[fallthrough]];
    default:
        f.banners.push_back(rectangular(d, count, BannerRole::Banner, q.BannerWidth, q.BannerLength,
                                        q.RepeatCount));
        break;
    }
    return f;
}

} // namespace weftora
