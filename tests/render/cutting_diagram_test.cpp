// The cutting sheet: every piece of every colour drawn where its layout cuts it, to the sheet's
// scale, in its colour and labelled; the heading and each colour's words; and the Shwoosh the
// list counts being the one the drawing walks.
#include "model/calculations.h"
#include "model/cutting_list.h"
#include "model/defaults.h"
#include "model/figures.h"
#include "model/woven_strips.h"
#include "render/cutting_diagram.h"
#include "render/qt/printer_surface.h"
#include "render/recording_surface.h"
#include "render/rug_image.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace weftora {
namespace {

State startup(Pattern kind, double increment = 0.02) {
    State s = startupState();
    s.design.PatternKind = kind;
    s.design.ShwooshIncrement = Value::dbl(increment);
    computeDerivedSettled(s.design, s.derived);
    return s;
}

bool printed(const RecordingSurface& rec, const std::string& text, double x, double y) {
    for (const RecordedOp& o : rec.texts())
        if (o.text == text && o.x1 == x && o.y1 == y)
            return true;
    return false;
}

TEST(CuttingDiagram, EveryPieceWhereItsLayoutCutsIt) {
    for (const Pattern kind : {kDiamond, kZigZag}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const CuttingList list = cuttingList(startup(kind));
        RecordingSurface rec;
        const CuttingSheet sheet = cuttingSheet(list, rec, 720, 3000);
        EXPECT_DOUBLE_EQ(sheet.scale, (720 - 2 * sheet.margin) / 44);
        drawCuttingSheet(list, sheet, rec);
        const std::vector<RecordedOp> boxes = rec.filledBoxes();
        double y = sheet.headingHeight;
        int labelled = 0;
        for (std::size_t i = 0; i < list.fabric.size(); ++i) {
            const FabricToBuy& f = list.fabric[i];
            SCOPED_TRACE(f.name);
            EXPECT_TRUE(printed(rec,
                                "Colour " + roundedDecimal(f.colour) + ", " + f.name + ": buy " +
                                    lengthFigure(f.lengthToBuy, Units::Inches) + " in (" +
                                    shopLength(f.lengthToBuy, Units::Inches) + ")",
                                sheet.margin + 1.5 * sheet.line, y));
            const double top = y + 2.5 * sheet.line;
            const double left = sheet.margin + 0.5 * sheet.scale; // past the half-inch trim
            for (const CutPiece& p : f.layout.pieces) {
                SCOPED_TRACE(p.segment);
                const double x1 = left + p.x * sheet.scale, y1 = top + p.y * sheet.scale;
                const bool drawn = std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) {
                    return std::fabs(b.x1 - x1) < 1e-9 && std::fabs(b.y1 - y1) < 1e-9 &&
                           std::fabs(b.x2 - (x1 + p.width * sheet.scale)) < 1e-9 &&
                           std::fabs(b.y2 - (y1 + p.length * sheet.scale)) < 1e-9 &&
                           b.colour == f.rgb;
                });
                EXPECT_TRUE(drawn);
                // The piece's panel and its size, where they fit.
                const std::string name = (p.banner == "banner" ? "" : p.banner + " ") + "panel " +
                                         std::to_string(p.segment);
                const std::string size = lengthFigure(p.width, Units::Inches) + " x " +
                                         lengthFigure(p.length, Units::Inches);
                const double room = p.width * sheet.scale - 0.5 * sheet.line;
                const bool fits = p.length * sheet.scale >= 2.2 * sheet.line &&
                                  rec.textWidth(name) <= room && rec.textWidth(size) <= room;
                EXPECT_EQ(printed(rec, name, x1 + 0.25 * sheet.line, y1 + 0.1 * sheet.line), fits);
                EXPECT_EQ(printed(rec, size, x1 + 0.25 * sheet.line, y1 + 1.1 * sheet.line), fits);
                labelled += fits;
            }
            y += sheet.blockHeights[i];
        }
        EXPECT_DOUBLE_EQ(y, sheet.height);
        EXPECT_GE(labelled, 8);
    }
}

// A long diagram, or many, take no more than the height they are given: the scale gives way.
TEST(CuttingDiagram, TallestDiagramAndAllOfThemBoundTheScale) {
    CuttingOptions narrow;
    narrow.fabricWidth = 10;
    const CuttingList list = cuttingList(startup(kDiamond), narrow);
    double longest = 0, total = 0;
    for (const FabricToBuy& f : list.fabric) {
        longest = std::max(longest, f.lengthNeeded);
        total += f.lengthNeeded;
    }
    RecordingSurface rec;
    EXPECT_DOUBLE_EQ(longest * cuttingSheet(list, rec, 720, 500).scale, 500);
    EXPECT_DOUBLE_EQ(total * cuttingSheet(list, rec, 720, 500, 800).scale, 800);
}

// The drawing's walk begins as many repeats as the list counts strips, the last as long.
TEST(CuttingDiagram, ShwooshStripsAreTheDrawingsRepeats) {
    for (const double increment : {2.0, 0.02, -1.0}) {
        SCOPED_TRACE(increment);
        const State s = startup(kShwoosh, increment);
        const std::vector<RugRun> runs = RugRuns(s, 1, 1'000'000);
        std::int64_t repeats = 0;
        int before = 0;
        for (const RugRun& r : runs) {
            // A repeat begins where segment 1 follows another segment (or the walk begins).
            if (r.segment == 1 && before != 1)
                ++repeats;
            before = r.segment;
        }
        EXPECT_EQ(wovenStrips(s.design, s.derived).count, repeats);
    }
}

// On paper the list comes first and the diagrams from a page of their own: one PDF, one page
// for the list and, at paper scale, more for the diagrams of a long layout.
TEST(CuttingDiagram, PrintedOnPagesOfTheirOwn) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("cutting.pdf").toStdString();
    PdfPrinterSurface paper(path);
    CuttingOptions narrow;
    narrow.fabricWidth = 20;
    printCuttingList(cuttingList(startup(kDiamond), narrow), paper, 7.5 * 1440, 10 * 1440);
    EXPECT_TRUE(paper.lastWritten());
    EXPECT_EQ(paper.documentsWritten(), 1);
    QFile pdf(QString::fromStdString(path));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              3);
}

} // namespace
} // namespace weftora
