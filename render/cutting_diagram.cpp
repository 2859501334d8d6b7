/*
 * Draws the cutting list's fabrics to scale, on one sheet or over printed pages. cuttingSheet
 * measures first, giving one scale for all fabrics, the heading's height and a height for each
 * block. The drawing functions then take that sheet and a top edge y, and the caller moves y down
 * by those heights. The sheet must therefore come from the same list, and from a surface whose
 * font measures as the drawing one does, or blocks overlap and the block index no longer matches.
 */
#include "render/cutting_diagram.h"

#include "model/figures.h"
#include "model/translation.h"
#include "model/value.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace weftora {

namespace {

constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kTrim{200, 200, 200};
constexpr Rgb kFabric{245, 245, 240};

// A label stands out on a piece of the colour: white on dark colours, black on light ones.
Rgb inkOn(Rgb c) {
    // The weights give a brightness from 0 to 255. Red (200, 0, 0) comes to 59.8 and gets white
    // text; yellow (255, 255, 0) comes to about 226 and gets black.
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b < 128 ? kWhite : kInk;
}

// A piece of a split panel gets its strip number after the panel's name, counted from 1 though
// strip counts from 0: strip 0 ends in ".1". A panel that is not among the splits keeps its plain
// name.
std::string pieceName(const CuttingLayout& layout, const CutPiece& p) {
    std::string name = cutPanelName(p.banner, p.segment);
    for (const CuttingLayout::Split& s : layout.splits)
        if (s.banner == p.banner && s.segment == p.segment)
            return name + "." + std::to_string(p.strip + 1);
    return name;
}

double textLines(double line) {
    // The block's two lines of text and the room between them and the diagram.
    return 2.5 * line;
}

void printAt(Surface& s, double x, double y, const std::string& text) {
    s.moveTo(x, y);
    s.print(text);
}

} // namespace

void prepareCuttingSheetFont(Surface& surface) {
    surface.setFontName("Arial");
    surface.setFontSize(9);
    surface.setFontBold(false);
    surface.setFontItalic(false);
}

CuttingSheet cuttingSheet(const CuttingList& list, Surface& metrics, double width,
                          double tallestDiagram, double allDiagrams) {
    // The font must be set before lineHeight() is asked, since every height on the sheet is built
    // from that line.
    prepareCuttingSheetFont(metrics);
    CuttingSheet sheet;
    sheet.width = width;
    sheet.line = metrics.lineHeight();
    sheet.margin = sheet.line;
    double longest = 0, total = 0;
    for (const FabricToBuy& f : list.fabric) {
        longest = std::max(longest, f.lengthNeeded);
        total += f.lengthNeeded;
    }
    // The scale starts as the one that fills the width between the margins, and the two limits
    // below can only lower it. With 600 units of room and fabric 60 wide it is 10; a longest piece
    // of 100 and a tallest diagram of 800 bring it to 8. A width smaller than the margins gives 0,
    // not a negative scale.
    sheet.scale = std::max(0.0, width - 2 * sheet.margin) / list.fabricWidth;
    if (longest * sheet.scale > tallestDiagram && longest > 0)
        sheet.scale = tallestDiagram / longest;
    if (total * sheet.scale > allDiagrams && total > 0)
        sheet.scale = allDiagrams / total;
    // Must agree with drawCuttingSheetHeading: a margin, the title line, the fabric line, then one
    // line for each note.
    sheet.headingHeight =
        sheet.margin + 2 * sheet.line + static_cast<double>(list.noteTexts.size()) * sheet.line;
    sheet.height = sheet.headingHeight;
    for (const FabricToBuy& f : list.fabric) {
        // The closing margin is the gap before the next block.
        const double h = textLines(sheet.line) + f.lengthNeeded * sheet.scale + sheet.margin;
        sheet.blockHeights.push_back(h);
        sheet.height += h;
    }
    return sheet;
}

void drawCuttingSheetHeading(const CuttingList& l, const CuttingSheet& sheet, Surface& s,
                             double y) {
    // The font is set again here and in each block, so neither depends on what was drawn before
    // it.
    prepareCuttingSheetFont(s);
    s.setForeColor(kInk);
    const Units u = l.units;
    s.setFontBold(true);
    printAt(s, sheet.margin, y + sheet.margin, cuttingTitle(l, true));
    s.setFontBold(false);
    printAt(s, sheet.margin, y + sheet.margin + sheet.line,
            withArgs(translate("CuttingList", "Fabric %1 wide, %2 between the selvedge trims "
                                              "(grey); seams %3, joins %4"),
                     {cuttingLength(l.fabricWidth, u), cuttingLength(l.usableWidth, u),
                      cuttingLength(l.seam, u), cuttingLength(l.join, u)}));
    for (std::size_t i = 0; i < l.noteTexts.size(); ++i)
        printAt(s, sheet.margin, y + sheet.margin + (2 + static_cast<double>(i)) * sheet.line,
                cuttingNote(l.noteTexts[i]));
}

void drawCuttingBlock(const CuttingList& l, std::size_t index, const CuttingSheet& sheet,
                      Surface& s, double y) {
    const FabricToBuy& f = l.fabric[index];
    const Units u = l.units;
    const double x0 = sheet.margin;
    const double line = sheet.line;
    prepareCuttingSheetFont(s);

    // Swatch, number, name, what to buy.
    s.filledBox(x0, y, x0 + line, y + line, f.rgb);
    s.setForeColor(kInk);
    s.box(x0, y, x0 + line, y + line);
    s.setFontBold(true);
    printAt(s, x0 + 1.5 * line, y,
            withArgs(translate("CuttingList", "Colour %1, %2: buy %3 (%4)"),
                     {roundedDecimal(f.colour), f.nameText, cuttingLength(f.lengthToBuy, u),
                      localeDecimals(shopLength(f.lengthToBuy, u))}));
    s.setFontBold(false);
    const std::size_t pieces = f.layout.pieces.size();
    printAt(s, x0 + 1.5 * line, y + line,
            withArgs(pieces == 1 ? translate("CuttingList", "%1 piece from %2 of fabric")
                                 : translate("CuttingList", "%1 pieces from %2 of fabric"),
                     {std::to_string(pieces), cuttingLength(f.lengthNeeded, u)}));

    // The fabric to scale: its trims grey, the pieces in the colour, each labelled where its
    // label fits.
    const double k = sheet.scale;
    // The same textLines() as in the block's height, so the diagram ends one margin above the next
    // block.
    const double top = y + textLines(line);
    const double bottom = top + f.lengthNeeded * k;
    const double right = x0 + l.fabricWidth * k;
    s.filledBox(x0, top, right, bottom, kFabric);
    s.filledBox(x0, top, x0 + l.selvedge * k, bottom, kTrim);
    s.filledBox(right - l.selvedge * k, top, right, bottom, kTrim);
    // Pieces are placed from the inner edge of the left trim, so a piece with x = 0 touches the
    // trim and does not cover it.
    const double left = x0 + l.selvedge * k;
    for (const CutPiece& p : f.layout.pieces) {
        const double px1 = left + p.x * k, py1 = top + p.y * k;
        const double px2 = left + (p.x + p.width) * k, py2 = top + (p.y + p.length) * k;
        s.filledBox(px1, py1, px2, py2, f.rgb);
        s.setForeColor(kInk);
        s.box(px1, py1, px2, py2);
        const std::string name = pieceName(f.layout, p);
        const std::string size = cuttingFigure(p.width, u) + " x " + cuttingFigure(p.length, u);
        // Half a line is kept free across the piece; the labels start a quarter line in, which
        // leaves as much on the right.
        const double room = px2 - px1 - 0.5 * line;
        s.setForeColor(inkOn(f.rgb));
        // With a line of 10, a piece needs 22 in height for name and size, and 11 for the name
        // alone. A piece too low or too narrow for its name stays unlabelled.
        if (py2 - py1 >= 2.2 * line && s.textWidth(name) <= room && s.textWidth(size) <= room) {
            printAt(s, px1 + 0.25 * line, py1 + 0.1 * line, name);
            printAt(s, px1 + 0.25 * line, py1 + 1.1 * line, size);
        } else if (py2 - py1 >= 1.1 * line && s.textWidth(name) <= room) {
            printAt(s, px1 + 0.25 * line, py1 + 0.05 * line, name);
        }
    }
    // The outline comes last because the fills of the trims and pieces would cover parts of it.
    s.setForeColor(kInk);
    s.box(x0, top, right, bottom);
}

void drawCuttingSheet(const CuttingList& list, const CuttingSheet& sheet, Surface& surface) {
    drawCuttingSheetHeading(list, sheet, surface, 0);
    // The heading was drawn at 0, so its height is where the first block begins.
    double y = sheet.headingHeight;
    for (std::size_t i = 0; i < list.fabric.size(); ++i) {
        drawCuttingBlock(list, i, sheet, surface, y);
        y += sheet.blockHeights[i];
    }
}

void printCuttingList(const CuttingList& list, Surface& paper, double pageWidth,
                      double pageHeight) {
    prepareCuttingSheetFont(paper);
    // Only the font's name changes; the size and the plain style set just before stay. The line
    // height is asked after this, so it is the fixed font's.
    paper.setFontName("Courier New");
    paper.setForeColor(kInk);
    // The list, line by line, in a fixed font so its columns hold.
    std::istringstream text(cuttingListText(list));
    const double line = paper.lineHeight();
    double y = 0;
    for (std::string row; std::getline(text, row);) {
        // The test comes before the row is printed, so a row that would cross the bottom edge
        // opens the next page.
        if (y + line > pageHeight) {
            paper.newPage();
            y = 0;
        }
        printAt(paper, 0, y, row);
        y += line;
    }
    // The diagrams from a page of their own; a block that does not fit goes on the next page.
    paper.newPage();
    // This also puts the proportional font back on the paper before it measures. Holding a diagram
    // to 0.8 of the page leaves a fifth for the block's text and margin, 3.5 lines together.
    const CuttingSheet sheet = cuttingSheet(list, paper, pageWidth, pageHeight * 0.8);
    drawCuttingSheetHeading(list, sheet, paper, 0);
    y = sheet.headingHeight;
    for (std::size_t i = 0; i < list.fabric.size(); ++i) {
        // The first block shares the page with the heading if it fits there. After a page break y
        // is 0, as the heading is not repeated.
        if (y + sheet.blockHeights[i] > pageHeight) {
            paper.newPage();
            y = 0;
        }
        drawCuttingBlock(list, i, sheet, paper, y);
        y += sheet.blockHeights[i];
    }
    paper.endDoc();
}

} // namespace weftora
