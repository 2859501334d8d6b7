// The cutting sheet: for each colour of a cutting list a swatch, its number and name, the length
// to buy in the shop's terms and its cutting diagram, the fabric drawn to scale with every piece
// where it is cut, labelled with its panel and size. Drawn against Surface from the list alone,
// so the Cutting list window, its printed pages and `weftora plan --diagram` show one drawing.
#pragma once

#include "model/cutting_list.h"
#include "render/surface.h"

#include <string>
#include <vector>

namespace weftora {

// Where the sheet's parts go, in the surface's units.
struct CuttingSheet {
    double width = 0;                 // of the sheet
    double margin = 0;                // around it and between its blocks
    double scale = 0;                 // surface units per unit of length (inch or centimetre)
    double line = 0;                  // height of a line of text
    std::vector<double> blockHeights; // one block a colour, in the list's order
    double headingHeight = 0;
    double height = 0; // heading and every block
};

// The sheet of `width` for the list, its text measured on `metrics` in the font the sheet is
// drawn in (set by drawing it, or by prepareCuttingSheetFont). The fabric spans the width less
// the margins, unless the longest diagram would then pass `tallestDiagram` or all of them
// together `allDiagrams` (a design of ninety colours stays a picture that can be held).
CuttingSheet cuttingSheet(const CuttingList& list, Surface& metrics, double width,
                          double tallestDiagram, double allDiagrams = 1e300);

// The font of the sheet, in points for the surface.
void prepareCuttingSheetFont(Surface& surface);

// The heading ("Cutting diagrams: DIAMOND rug, file sunset" and the fabric) with its top at y.
void drawCuttingSheetHeading(const CuttingList& list, const CuttingSheet& sheet, Surface& surface,
                             double y);
// The block of colour `index` of the list with its top at y.
void drawCuttingBlock(const CuttingList& list, std::size_t index, const CuttingSheet& sheet,
                      Surface& surface, double y);
// The heading and every block one below the other, from y 0.
void drawCuttingSheet(const CuttingList& list, const CuttingSheet& sheet, Surface& surface);

// The sheet on paper, in twips: the list as text on pages of its own, then the diagrams, a new
// page wherever the next part does not fit. pageWidth x pageHeight is the printable page.
void printCuttingList(const CuttingList& list, Surface& paper, double pageWidth, double pageHeight);

} // namespace weftora
