// The fabric plan: the banner (or banners) to sew, drawn to scale with the panel table, the
// banner's size, the repeats and the strip width. One drawing serves the window and the paper;
// what differs between them is held in a PlanTarget.
#pragma once

#include "model/design.h"
#include "render/surface.h"

#include <string>
#include <vector>

namespace weftora {

// A text placed at a reference x on a line whose y the drawing chooses.
struct PlacedText {
    double x = 0;
    std::string text;
};

// Where the plan goes. Positions are reference numbers; a position N becomes N / scaleX (or
// N / scaleY) surface units, so the window divides by its layout scales and paper uses 1.
struct PlanTarget {
    double scaleX = 1;
    double scaleY = 1;
    // The window takes single-precision coordinates; paper takes them as computed.
    bool singlePrecision = false;
    // Each panel gets a hairline edge in the pen's colour (paper, where a panel of the paper's
    // colour would otherwise vanish; on screen the window's own colour stands around it).
    bool panelEdges = false;

    // Drawing area that a banner (or the pair) is fitted into, in reference numbers, and its
    // width over its height. A banner is drawn on one scale across and down; it fills the width
    // when its width over its length is at least the area's shape in surface units
    // (fitThreshold x scaleY / scaleX), and the height otherwise.
    double areaLeft = 0, areaRight = 0, areaTop = 0, areaBottom = 0;
    float fitThreshold = 1;

    // Common part.
    double parameterLabelX = 0;
    // Rows below the last panel's row where the total widths stand.
    double totalRowOffset = 1;
    // Rows below the last panel's row where the underline of the two-column tables stands.
    double columnUnderlineRow = 0;

    // Uniform banner.
    std::string uniformUnderline;
    // True: the underline stands on the last panel's row; false: on the line after it.
    bool uniformUnderlineOnLastRow = true;
    double uniformUnwovenMove = 200;

    // Tapered banner.
    std::string taperedMiddleLabelSuffix;
    std::string taperedUnderline;
    std::vector<PlacedText> taperedHeads;
    // First move of the note in surface units (the window's is a whole-number quotient).
    double noteFirstMove = 0;
    double noteSecondMove = 0;
    std::string noteSecondText;
    // The note is printed for a negative increment too (otherwise only for a positive one).
    bool noteForNegativeIncrement = false;
    std::string topWidthUnit;

    // Two banners.
    double noReversalsX = 0, noReversalsY = 0;
    double reversalLineX = 0, reversalLineY = 0;
    std::string reversalOne, reversalMany;
    std::vector<PlacedText> pairHeads;
    double leftRepeatsMove = 0;
    bool leftRepeatsEnded = true;
    double rightRepeatsMove = 0;
    std::string leftBannerWidthLabel;
    double lengthColumnOffset = 0;
};

// The window in pixels at the given layout scales.
PlanTarget screenPlanTarget(const Layout& layout);
// The printed page in twips.
PlanTarget paperPlanTarget();

// A banner's frame in surface units. drawable is false when the banner cannot be drawn to scale
// (a width or length of 0, or values that are not finite); the frame then lies flat on the
// bottom edge across the whole area, so the texts around it still have their places.
struct BannerFrame {
    double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
    bool drawable = false;
};
BannerFrame fitBanner(double width, double length, double bottom, const PlanTarget& target);

// The ZigZag pair in surface units, fitted like one banner of width 1.1 x (left + right) and
// the greater of the two lengths. drawable is false as for a banner, e.g. when both lengths are 0.
struct PairFrame {
    double L0 = 0, L1 = 0, R0 = 0, R1 = 0, TL = 0, TR = 0, Y1 = 0;
    bool drawable = false;
};
PairFrame fitPair(double leftWidth, double rightWidth, double leftLength, double rightLength,
                  double bottom, const PlanTarget& target);

// Title line, parameter block and the banner of the design's pattern kind, from the derived
// quantities of the last redraw. Neither clears the surface nor ends a printed document.
void drawFabricPlan(const State& state, Surface& surface, const PlanTarget& target);

} // namespace weftora
