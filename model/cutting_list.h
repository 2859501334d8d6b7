// The cutting and sewing plan as a list: the fabric plan's banners and panel widths, in inches or
// centimetres, and for every colour the pieces to cut laid out on its fabric, the length they
// take and the length to buy in the shop's steps. A pure computation; the command line and the
// Cutting list window only present it.
#pragma once

#include "model/cutting_layout.h"
#include "model/design.h"
#include "model/units.h"

#include <optional>
#include <string>
#include <vector>

namespace weftora {

// Every figure in the chosen units; an unset one takes its default.
struct CuttingOptions {
    Units units = Units::Inches;
    std::optional<double> fabricWidth; // selvedge to selvedge: 44 in, 112 cm
    std::optional<double> selvedge;    // trimmed from each side: 0.5 in, 1 cm
    std::optional<double> seam;        // on each sewn edge of a panel: 0.25 in, 0.6 cm
    std::optional<double> join;        // on each joined end of a piece: the seam
    std::optional<double> extra;       // percent for shrinking and straightening: 0
    std::optional<double> step;        // the shop sells multiples of it: 4.5 in (1/8 yd), 10 cm
};

// The defaults of the options in a unit.
double defaultFabricWidth(Units units);
double defaultSelvedge(Units units);
double defaultSeam(Units units);
double defaultStep(Units units);

// What is wrong with the options, for a message; "" when they can be cut with. Names the
// figure at fault as the window's fields and the command line's options both can say it.
std::string cuttingOptionsProblem(const CuttingOptions& options);

// The length to buy: the length needed with `extra` percent on it, up to the next multiple of
// the step (a length already on a step stays, whatever noise its figure carries).
double lengthToBuy(double needed, double extraPercent, double step);
// A length to buy as the shop says it: inches in yards and eighths ("1 1/4 yd", "3/8 yd", up to
// the next eighth), centimetres in metres ("1.1 m").
std::string shopLength(double toBuy, Units units);

struct CutPanel {
    int segment = 0;
    double colour = 0;
    double width = 0; // inches: the Fabric plan's figure; centimetres: from the exact width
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
    std::string name;                // the colour's name in words, in English for the scripts
    std::string nameText;            // the same in the reader's language
    Rgb rgb;                         // as the palette draws it
    double area = 0;                 // (panel widths + seams) x banner length, all banners
    double lengthNeeded = 0;         // the layout's length
    double lengthToBuy = 0;          // with the extra, up to the shop's step
    std::vector<LayoutPanel> panels; // as cut: at the widest, exact
    CuttingLayout layout;
};

// Every length in the chosen unit, unrounded; presentations round them.
struct CuttingList {
    Units units = Units::Inches;
    std::string pattern; // "diamond", "shwoosh" or "zigzag"
    std::string designName;
    double stripWidth = 0;
    double fabricWidth = 0, selvedge = 0, seam = 0, join = 0, extra = 0, step = 0;
    double usableWidth = 0;
    std::vector<CutBanner> banners;
    std::vector<FabricToBuy> fabric;    // in the order the colours first appear
    std::vector<std::string> notes;     // the Shwoosh count, panels wider than the fabric
    std::vector<std::string> noteTexts; // the same notes in the reader's language
    // False when a figure of the design is beyond any number (a rug as wide as 1E+308), or a
    // panel would take more than a million pieces side by side: such a list is no list and is
    // refused, never written with holes.
    bool computable = true;
};

// The list of the design on show, from the derived quantities of its last computation; the
// options as cuttingOptionsProblem accepts them. Every panel has two sewn edges (its
// neighbours, or the strip before and after it once the strips are joined), so it takes two
// seam allowances, and is cut as a rectangle at its widest. A Shwoosh lists the strips the rug
// on screen weaves, which can differ from the Fabric plan's count; a note then says so.
CuttingList cuttingList(const State& state, const CuttingOptions& options = {});

// Texts of the sheet and the diagrams, in the reader's language with the locale's decimals:
// "left panel 2"; "Cutting list: DIAMOND rug, file sunset" (or "Cutting diagrams: ..."); a
// length's figure "14,77" and with its unit "14,77 in"; "Note: ...".
std::string cutPanelName(const std::string& banner, int segment);
std::string cuttingTitle(const CuttingList& list, bool diagrams);
std::string cuttingFigure(double length, Units units);
std::string cuttingLength(double length, Units units);
std::string cuttingNote(const std::string& noteText);

// Presentations: a sheet for people (in the reader's language; CSV and JSON never are), CSV (RFC
// 4180: one row per panel, per colour and per piece, CRLF line ends) and JSON.
std::string cuttingListText(const CuttingList& list);
std::string cuttingListCsv(const CuttingList& list);
std::string cuttingListJson(const CuttingList& list);

} // namespace weftora
