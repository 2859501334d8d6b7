// Where every piece of a colour's panels is cut from its fabric: rectangles on the usable width
// of the bolt, laid out with guillotine cuts and no overlap, in the shortest length of fabric the
// search finds. A pure computation, in whatever unit its figures are given.
#pragma once

#include <string>
#include <vector>

namespace weftora {

// One panel to cut: finished width (at its widest, for a tapered panel) and length.
struct LayoutPanel {
    std::string banner; // the banner's name, as the cutting list gives it
    int segment = 0;
    double width = 0;
    double length = 0;
};

struct LayoutSettings {
    double usableWidth = 0; // selvedge to selvedge less the trim on both sides
    double seam = 0;        // on each long edge of every lengthwise piece
    double join = 0;        // on each end of a piece joined to another along the panel
};

struct CutPiece {
    std::string banner;
    int segment = 0;
    int strip = 0;       // of a panel cut as lengthwise pieces sewn side by side, from 0
    double x = 0;        // across the usable width, from its left edge
    double y = 0;        // along the bolt, from its cut end
    double width = 0;    // across the fabric
    double length = 0;   // along the fabric
    bool across = false; // the panel's length runs across the bolt (cut selvedge to selvedge)
    int joinedEnds = 0;  // 0, 1 or 2 ends that carry a join allowance
};

struct CuttingLayout {
    double length = 0; // of fabric the pieces take, from y 0
    std::vector<CutPiece> pieces;
    // Segments of panels wider than the usable width, each cut as `strips` pieces side by side.
    struct Split {
        std::string banner;
        int segment = 0;
        int strips = 0;
    };
    std::vector<Split> splits;
};

// How many lengthwise pieces a panel of finished width `width` needs: one when it fits with its
// two seams, else as many as keep each (with its own seams) within the usable width; 0 when the
// usable width leaves no room beside the seams.
int stripsNeeded(double width, const LayoutSettings& settings);

// The layout of one colour's panels. Panels of no width or length are left out. It is never
// longer than every panel cut in one piece along the bolt, nor than every panel cut from pieces
// selvedge to selvedge; stripsNeeded must be above 0 for every panel.
CuttingLayout cutLayout(const std::vector<LayoutPanel>& panels, const LayoutSettings& settings);

} // namespace weftora
