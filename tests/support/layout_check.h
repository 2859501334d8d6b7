// Checks that a cutting layout can really be cut: every piece inside the usable width and the
// length reported, no two pieces overlapping, the whole cut by straight cuts from edge to edge,
// and each panel's pieces as wide as the panel and, less their join allowances, as long.
#pragma once

#include "model/cutting_layout.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace weftora::test {

inline std::string pieceName(const CutPiece& p) {
    return p.banner + " #" + std::to_string(p.segment) + "." + std::to_string(p.strip) + " at (" +
           std::to_string(p.x) + ", " + std::to_string(p.y) + ") " + std::to_string(p.width) +
           " x " + std::to_string(p.length);
}

// Whether the rectangles can be parted by a cut straight across the region (along y) or along
// it (along x) that crosses none of them, again and again until each stands alone.
inline bool guillotine(std::vector<const CutPiece*> pieces, double eps) {
    if (pieces.size() <= 1)
        return true;
    for (const bool alongX : {true, false}) {
        const auto lo = [&](const CutPiece* p) { return alongX ? p->x : p->y; };
        const auto hi = [&](const CutPiece* p) {
            return alongX ? p->x + p->width : p->y + p->length;
        };
        std::sort(pieces.begin(), pieces.end(),
                  [&](const CutPiece* a, const CutPiece* b) { return lo(a) < lo(b); });
        double reach = hi(pieces[0]);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            if (lo(pieces[i]) >= reach - eps)
                return guillotine({pieces.begin(), pieces.begin() + static_cast<long>(i)}, eps) &&
                       guillotine({pieces.begin() + static_cast<long>(i), pieces.end()}, eps);
            reach = std::max(reach, hi(pieces[i]));
        }
    }
    return false;
}

// The panels as they were asked for; panels of no width or length need no piece.
inline void expectCuttable(const CuttingLayout& layout, const std::vector<LayoutPanel>& panels,
                           const LayoutSettings& s) {
    const double eps = 1e-7 * std::max({1.0, s.usableWidth, layout.length});
    for (const CutPiece& p : layout.pieces) {
        SCOPED_TRACE(pieceName(p));
        EXPECT_GT(p.width, 0);
        EXPECT_GT(p.length, 0);
        EXPECT_GE(p.x, -eps);
        EXPECT_GE(p.y, -eps);
        EXPECT_LE(p.x + p.width, s.usableWidth + eps);
        EXPECT_LE(p.y + p.length, layout.length + eps);
    }
    // No overlap: the pieces in order along the bolt, each against those that reach past it.
    std::vector<const CutPiece*> byY;
    for (const CutPiece& p : layout.pieces)
        byY.push_back(&p);
    std::sort(byY.begin(), byY.end(), [](auto a, auto b) { return a->y < b->y; });
    for (std::size_t i = 0; i < byY.size(); ++i)
        for (std::size_t k = i + 1; k < byY.size() && byY[k]->y < byY[i]->y + byY[i]->length - eps;
             ++k) {
            const bool apart = byY[k]->x >= byY[i]->x + byY[i]->width - eps ||
                               byY[i]->x >= byY[k]->x + byY[k]->width - eps;
            EXPECT_TRUE(apart) << pieceName(*byY[i]) << " overlaps " << pieceName(*byY[k]);
        }
    EXPECT_TRUE(guillotine(byY, eps)) << "not cut by straight cuts from edge to edge";

    // Each panel: its lengthwise strips, each covered end to end.
    for (const LayoutPanel& panel : panels) {
        if (!(panel.width > 0) || !(panel.length > 0))
            continue;
        SCOPED_TRACE(panel.banner + " panel " + std::to_string(panel.segment));
        const int strips = stripsNeeded(panel.width, s);
        ASSERT_GE(strips, 1);
        for (int k = 0; k < strips; ++k) {
            double covered = 0;
            int pieces = 0, joinedEnds = 0;
            for (const CutPiece& p : layout.pieces) {
                if (p.banner != panel.banner || p.segment != panel.segment || p.strip != k)
                    continue;
                ++pieces;
                joinedEnds += p.joinedEnds;
                // Across the bolt the panel's length runs across the fabric.
                EXPECT_GE(p.across ? p.length : p.width, panel.width / strips + 2 * s.seam - eps);
                covered += (p.across ? p.width : p.length) - p.joinedEnds * s.join;
            }
            EXPECT_GE(pieces, 1) << "strip " << k;
            EXPECT_EQ(joinedEnds, 2 * (pieces - 1)) << "strip " << k;
            EXPECT_GE(covered, panel.length - eps) << "strip " << k;
        }
    }
}

// The two plain ways of cutting the panels and the least any way can take: every panel in one
// piece along the bolt; every panel from pieces selvedge to selvedge, each in a row of its own;
// the panels' area over the usable width.
struct PlainWays {
    double along = 0, across = 0, area = 0;
};
inline PlainWays plainWays(const std::vector<LayoutPanel>& panels, const LayoutSettings& s) {
    PlainWays w;
    for (const LayoutPanel& p : panels) {
        if (!(p.width > 0) || !(p.length > 0))
            continue;
        const int strips = stripsNeeded(p.width, s);
        const double cut = p.width / strips + 2 * s.seam;
        w.along += strips * p.length;
        const double pieces =
            p.length <= s.usableWidth
                ? 1
                : std::ceil((p.length - 2 * s.join) / (s.usableWidth - 2 * s.join));
        w.across += strips * pieces * cut;
        w.area += strips * cut * p.length / s.usableWidth;
    }
    return w;
}

// No longer than the better plain way, no shorter than the area allows.
inline void expectNoWorseThanThePlainWays(const CuttingLayout& layout,
                                          const std::vector<LayoutPanel>& panels,
                                          const LayoutSettings& s) {
    const PlainWays w = plainWays(panels, s);
    const double eps = 1e-9 * std::max(1.0, layout.length);
    EXPECT_LE(layout.length, std::min(w.along, w.across) + eps);
    EXPECT_GE(layout.length, w.area - eps);
}

} // namespace weftora::test
