// The cutting and sewing plan as a list: the fabric plan's banners and panel widths, in inches or
// centimetres, with the seam allowances and the length of fabric to buy of every colour. A pure
// computation; the command line and the Cutting list window only present it.
#pragma once

#include "model/design.h"
#include "model/units.h"

#include <optional>
#include <string>
#include <vector>

namespace weftora {

struct CuttingOptions {
    Units units = Units::Inches;
    // In the chosen units; unset gives 44 in (112 cm) of fabric and 1/4 in (0.6 cm) of seam.
    std::optional<double> fabricWidth;
    std::optional<double> seam;
};

// The defaults of the options in a unit.
double defaultFabricWidth(Units units);
double defaultSeam(Units units);

struct CutPanel {
    int segment = 0;
    double colour = 0;
    double width = 0;
    bool tapered = false;
    double topWidth = 0; // tapered panel only
};

struct CutBanner {
    std::string name; // "banner", "left" or "right"
    double length = 0;
    double repeats = 0;
    std::vector<CutPanel> panels;
};

struct FabricToBuy {
    double colour = 0;
    double area = 0;        // square units: (panel widths + seams) x banner length, all banners
    double lengthToBuy = 0; // area / fabric width
};

// Every length in the chosen unit, rounded to two decimals.
struct CuttingList {
    Units units = Units::Inches;
    std::string pattern; // "diamond", "shwoosh" or "zigzag"
    std::string designName;
    double stripWidth = 0;
    double fabricWidth = 0;
    double seam = 0;
    std::vector<CutBanner> banners;
    std::vector<FabricToBuy> fabric; // in the order the colours first appear
};

// The list of the design, from the derived quantities of its last computation. Every panel has
// two sewn edges (its neighbours, or the strip before and after it once the strips are joined),
// so it takes two seam allowances; a tapered panel counts at its mean width.
CuttingList cuttingList(const DesignRecord& design, const Derived& derived,
                        const std::string& designName, const CuttingOptions& options = {});

// Presentations: a table for people, CSV (one row per panel, then one per colour) and JSON.
std::string cuttingListText(const CuttingList& list);
std::string cuttingListCsv(const CuttingList& list);
std::string cuttingListJson(const CuttingList& list);

} // namespace weftora
