// The printer surface on a PDF target: twips mapped to the page, text placed by its top-left
// corner, fonts measured in twips, one file per document, and batches of filled boxes turned
// into one raster whose pixels show the box that covers their centres.
#include "render/qt/printer_surface.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace weftora {
namespace {

// The alpha byte is set because these are compared as whole 32-bit values with opaque pixels.
constexpr QRgb kRedPx = 0xffff0000u, kBluePx = 0xff0000ffu, kGreenPx = 0xff00ff00u;
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kBlack{0, 0, 0};
// The printable area begins a quarter inch from the page's corner.
constexpr double kMarginInches = 0.25;

// Rendering needs pdftoppm and counting pages needs pdfinfo, so one without the other is not
// enough.
bool havePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Takes the number after the six characters of "Pages:" in pdfinfo's output. If the tool does not
// run or prints no such line the result is -1, which matches no real count, so the caller's
// comparison fails.
int pageCount(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Page 1 of a PDF at the given resolution.
QImage renderPage(const QString& pdf, int dpi) {
    // With -singlefile pdftoppm adds only ".png" to the prefix and no page number: x.pdf gives
    // x.pdf.page.png beside it.
    const QString prefix = pdf + QStringLiteral(".page");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
             QStringLiteral("-png"), pdf, prefix});
    p.waitForFinished(60000);
    // A render that failed leaves no file to load and so a null image, which stays null through
    // the conversion; callers assert on that before they read pixels.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The rendered pixel at a point given in twips from the printable area's corner.
QRgb pixelAtTwips(const QImage& page, int dpi, double x, double y) {
    // Twips become inches, the margin is added, and the sum is scaled to pixels: x = 2160 at 100
    // dpi is (1.5 + 0.25) * 100 = 175. The point must lie on the page, since nothing here clamps
    // it.
    const double px = (x / 1440 + kMarginInches) * dpi, py = (y / 1440 + kMarginInches) * dpi;
    return page.pixel(static_cast<int>(px), static_cast<int>(py)) | 0xff000000u;
}

// Compares channel by channel and ignores alpha. The tolerance absorbs the blending a renderer
// does at edges, so thin shapes need a wider one than the default.
bool near(QRgb a, QRgb b, int tolerance = 8) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::string colourText(QRgb c) {
    return "(" + std::to_string(qRed(c)) + ", " + std::to_string(qGreen(c)) + ", " +
           std::to_string(qBlue(c)) + ")";
}

TEST(RasterizeBoxes, EachPixelTakesTheBoxCoveringItsCentre) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The rows give the image's expected size as well as its colours, and origin is the grid cell
    // of its top-left pixel. At a scale of 1.0 box coordinates are pixel coordinates, with the
    // centre of pixel x at x + 0.5.
    struct Case {
        const char* name;
        std::vector<TwipBox> boxes;
        QPoint origin;
        std::vector<const char*> rows; // '.' transparent, R, G, B
    };
    // A box from 0.4 to 1.6 holds the centres 0.5 and 1.5, hence two pixels each way. Boxes are
    // half open: an edge at 1.5 leaves pixel 1 to the blue box starting there. In the last case
    // the skipped boxes must not stretch the image either, so it begins at (10, 2) and not at
    // their corners.
    const Case cases[] = {
        {"whole cells", {{0, 0, 2, 1, kRedPx}}, {0, 0}, {"RR"}},
        {"edges past the centres", {{0.4, 0.4, 1.6, 1.6, kRedPx}}, {0, 0}, {"RR", "RR"}},
        {"reversed corners", {{1.6, 1.6, 0.4, 0.4, kRedPx}}, {0, 0}, {"RR", "RR"}},
        {"a shared edge on a centre goes to the box that starts there",
         {{0, 0, 1.5, 1, kRedPx}, {1.5, 0, 3, 1, kBluePx}},
         {0, 0},
         {"RBB"}},
        {"the later box wins", {{0, 0, 3, 1, kRedPx}, {1, 0, 2, 1, kGreenPx}}, {0, 0}, {"RGR"}},
        {"zero-width and non-finite boxes cover nothing",
         {{5, 5, 5, 8, kGreenPx},
          {kNaN, 0, 1, 1, kGreenPx},
          {10, 2, 12, 3, kBluePx},
          {12, 4, 13, 5, kRedPx}},
         {10, 2},
         {"BB.", "...", "..R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects (-99, -99), so a match below proves that the call set the origin.
        QPoint origin(-99, -99);
        const QImage img = rasterizeBoxes(c.boxes, 1.0, origin);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(origin, c.origin);
        // Height and width are asserted before the loops index the rows, as a larger image would
        // read past the table.
        ASSERT_EQ(img.height(), static_cast<int>(c.rows.size()));
        for (int y = 0; y < img.height(); ++y) {
            ASSERT_EQ(img.width(), static_cast<int>(std::strlen(c.rows[y])));
            for (int x = 0; x < img.width(); ++x) {
                const char want = c.rows[y][x];
                const QRgb got = img.pixel(x, y);
                SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
                // For an uncovered pixel only the alpha counts; its colour bits are left open.
                if (want == '.')
                    EXPECT_EQ(qAlpha(got), 0);
                else
                    EXPECT_EQ(got, want == 'R' ? kRedPx : want == 'G' ? kGreenPx : kBluePx);
            }
        }
    }
}

TEST(RasterizeBoxes, NothingCoveredGivesNoImage) {
    QPoint origin;
    // The box spans 0.6 to 1.4, between the centres 0.5 and 1.5, so it has an area yet covers no
    // pixel.
    EXPECT_TRUE(rasterizeBoxes({{0.6, 0, 1.4, 1, kRedPx}}, 1.0, origin).isNull());
    EXPECT_TRUE(rasterizeBoxes({}, 4.8, origin).isNull());
}

TEST(PrinterSurface, FontsAreMeasuredInTwips) {
    // No path is given: fonts can be measured without a file to print to.
    PdfPrinterSurface paper;
    paper.setFontName("Liberation Serif");
    paper.setFontBold(false);
    for (double points : {8.0, 12.0, 72.0}) {
        SCOPED_TRACE(points);
        // At 12 points the line must be between 240 and 336 twips high, and an M wider than 144.
        paper.setFontSize(points);
        // A line is a little more than the size in points, at 20 twips to the point.
        EXPECT_GT(paper.lineHeight(), points * 20 * 1.0);
        EXPECT_LT(paper.lineHeight(), points * 20 * 1.4);
        const double m = paper.textWidth("M");
        EXPECT_GT(m, points * 20 * 0.6);
        // Four letters must measure four times one letter to within a hundredth of its width,
        // which rounding each advance to coarse units would break.
        EXPECT_NEAR(paper.textWidth("MMMM"), 4 * m, 0.01 * m);
    }
    paper.setFontSize(8);
    const double plain = paper.textWidth("Width of rug in inches");
    paper.setFontItalic(true);
    EXPECT_GT(plain, 0);
    EXPECT_NE(paper.textWidth("Width of rug in inches"), 0);
    EXPECT_FALSE(paper.documentOpen()) << "measuring is no output";
}

class PdfPage : public ::testing::Test {
  protected:
    // A skip or a failed assertion in SetUp keeps the test body from running, so the tests need no
    // check of their own.
    void SetUp() override {
        if (!havePoppler())
            GTEST_SKIP() << "pdftoppm and pdfinfo (poppler-utils) are needed to look at the page";
        ASSERT_TRUE(dir_.isValid());
    }
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Each test gets its own folder, removed with its files when the fixture is destroyed, so
    // fixed file names cannot clash.
    QTemporaryDir dir_;
};

TEST_F(PdfPage, DrawsAtTwipsFromThePrintableCorner) {
    const QString pdf = path("boxes.pdf");
    PdfPrinterSurface paper(pdf.toStdString());
    paper.filledBox(1440, 1440, 2880, 2880, kRed);
    paper.setForeColor(kBlue);
    paper.setDrawWidth(4);
    paper.line(4320, 1440, 4320, 2880);
    paper.box(5760, 1440, 7200, 2880);
    EXPECT_TRUE(paper.documentOpen());
    // The document is ended before the page is looked at; lastWritten then tells whether the file
    // was made.
    paper.endDoc();
    EXPECT_FALSE(paper.documentOpen());
    EXPECT_TRUE(paper.lastWritten());
    ASSERT_EQ(pageCount(pdf), 1);

    constexpr int dpi = 100;
    const QImage page = renderPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    struct Probe {
        const char* what;
        double x, y;
        QRgb colour;
    };
    // The white probes keep at least 100 twips, about 7 pixels at 100 dpi, from the nearest drawn
    // edge, so blended edge pixels cannot reach them.
    const Probe probes[] = {
        {"inside the filled box", 2160, 2160, kRedPx},
        {"left of it", 1300, 2160, 0xffffffffu},
        {"below it", 2160, 3020, 0xffffffffu},
        {"on the line", 4320, 2160, kBluePx},
        {"beside the line", 4420, 2160, 0xffffffffu},
        {"on the outline's left side", 5760, 2160, kBluePx},
        {"inside the outline", 6480, 2160, 0xffffffffu},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const QRgb got = pixelAtTwips(page, dpi, p.x, p.y);
        // The line and the outline are thin enough to be blended with the paper, hence the wide
        // tolerance.
        EXPECT_TRUE(near(got, p.colour, 40)) << colourText(got);
    }
}

TEST_F(PdfPage, TextHangsBelowTheCurrentPosition) {
    const QString pdf = path("text.pdf");
    PdfPrinterSurface paper(pdf.toStdString());
    paper.setFontName("Liberation Serif");
    paper.setFontSize(72);
    paper.setFontBold(false);
    paper.moveTo(1440, 2880);
    paper.print("HH");
    // Printing moves the current position right by the width of the text.
    EXPECT_NEAR(paper.currentX(), 1440 + paper.textWidth("HH"), 1e-9);
    const double width = paper.textWidth("HH"), height = paper.lineHeight();
    paper.endDoc();

    constexpr int dpi = 72;
    const QImage page = renderPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    // Every inked pixel lies within the item's box, and the box holds ink.
    int inked = 0, outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // Only pixels darker than mid grey count as ink, which leaves out the faint fringe of
            // the glyphs.
            if (qGray(page.pixel(x, y)) > 128)
                continue;
            // The reverse of pixelAtTwips, taken at the pixel's centre. At 72 dpi a pixel is 20
            // twips wide, so the slack of 40 below is two pixels.
            const double tx = (x + 0.5) / dpi * 1440 - kMarginInches * 1440;
            const double ty = (y + 0.5) / dpi * 1440 - kMarginInches * 1440;
            const bool in = tx >= 1440 - 40 && tx <= 1440 + width + 40 && ty >= 2880 - 40 &&
                            ty <= 2880 + height + 40;
            ++(in ? inked : outside);
        }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(PdfPage, ManyBoxesBecomeOneImageShowingTheSameRuns) {
    const QString pdf = path("runs.pdf");
    PdfPrinterSurface paper(pdf.toStdString());
    // 40 picks of 25 runs each, 50 x 30 twips, colours in turn.
    const Rgb colours[] = {kRed, kGreen, kBlue};
    // n runs on across the picks, and 25 leaves a remainder of 1 by 3, so each pick starts one
    // colour later: pick 0 with red, pick 1 with green. A shift by one pick or one run therefore
    // shows.
    int n = 0;
    for (int pick = 0; pick < 40; ++pick)
        for (int run = 0; run < 25; ++run, ++n)
            paper.filledBox(1000 + run * 50, 8500 - pick * 30, 1000 + (run + 1) * 50,
                            8500 - (pick + 1) * 30, colours[n % 3]);
    paper.setForeColor(kBlack);
    paper.moveTo(200, 8700);
    paper.print("DIAMOND rug:");
    // Counted before endDoc, so it is the text and not the document's end that closed the batch,
    // though beginBoxes was never called.
    EXPECT_EQ(paper.rasterImageCount(), 1u) << "the batch ends at the first text";
    EXPECT_EQ(paper.vectorBoxCount(), 0u);
    paper.endDoc();
    ASSERT_EQ(pageCount(pdf), 1);

    constexpr int dpi = 300;
    const QImage page = renderPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    const QRgb want[] = {kRedPx, kGreenPx, kBluePx};
    n = 0;
    for (int pick = 0; pick < 40; ++pick)
        for (int run = 0; run < 25; ++run, ++n) {
            // Probes the middle of each run, (1025, 8485) for the first. At 300 dpi a run is about
            // 10 by 6 pixels, so the probe stays clear of its neighbours.
            const QRgb got = pixelAtTwips(page, dpi, 1000 + run * 50 + 25, 8500 - pick * 30 - 15);
            if (!near(got, want[n % 3]))
                ADD_FAILURE() << "pick " << pick << " run " << run << ": " << colourText(got);
        }
}

TEST_F(PdfPage, ExplicitBatchKeepsOtherDrawingVector) {
    PdfPrinterSurface paper(path("batch.pdf").toStdString());
    paper.beginBoxes();
    for (int i = 0; i < 200; ++i) {
        paper.filledBox(1000 + i * 10, 1000, 1010 + i * 10, 1100, kRed);
        // The line falls inside the open batch and must not split it: one image is expected at the
        // end, not two.
        if (i == 100)
            paper.line(600, 1050, 950, 1050); // a reversal mark between the runs
    }
    EXPECT_EQ(paper.rasterImageCount(), 0u) << "held until the batch ends";
    paper.endBoxes();
    EXPECT_EQ(paper.rasterImageCount(), 1u);
    // Few boxes stay boxes.
    for (int i = 0; i < 4; ++i)
        paper.filledBox(600 + i * 875, 13700, 1475 + i * 875, 14050, kBlue);
    paper.endDoc();
    // Counted after endDoc, when the last boxes have been put out too; the 200 batched ones are
    // not among the 4.
    EXPECT_EQ(paper.vectorBoxCount(), 4u);
}

TEST_F(PdfPage, OneFilePerDocumentAndNoneWithoutOutput) {
    PdfPrinterSurface paper(path("first.pdf").toStdString());
    // Setting a colour or a font is not output, so this endDoc has no document to write.
    paper.setForeColor(kRed);
    paper.setFontSize(8);
    paper.endDoc();
    EXPECT_FALSE(QFile::exists(path("first.pdf"))) << "no output, no document";
    EXPECT_EQ(paper.documentsWritten(), 0);

    paper.filledBox(0, 0, 100, 100, kRed);
    paper.endDoc();
    paper.endDoc(); // a second end prints nothing
    paper.setPath(path("second.pdf").toStdString());
    paper.filledBox(0, 0, 100, 100, kBlue);
    paper.endDoc();
    // Four calls to endDoc give two documents, as the two with nothing drawn before them do not
    // count.
    EXPECT_EQ(paper.documentsWritten(), 2);
    // Still one page: the second document went to its own path and added nothing to the first.
    EXPECT_EQ(pageCount(path("first.pdf")), 1);
    EXPECT_EQ(pageCount(path("second.pdf")), 1);
}

TEST_F(PdfPage, AnUnwritablePathDropsTheDocumentQuietly) {
    // The folders do not exist and are not created, yet drawing, printing and ending must all
    // return normally; only lastWritten and the count tell of the loss.
    PdfPrinterSurface paper(path("no/such/folder/x.pdf").toStdString());
    paper.filledBox(0, 0, 100, 100, kRed);
    paper.moveTo(0, 0);
    paper.print("text");
    paper.endDoc();
    EXPECT_FALSE(paper.lastWritten());
    EXPECT_EQ(paper.documentsWritten(), 0);
    // The next document goes through once the path is sound.
    paper.setPath(path("ok.pdf").toStdString());
    paper.filledBox(0, 0, 100, 100, kRed);
    paper.endDoc();
    EXPECT_TRUE(paper.lastWritten());
}

} // namespace
} // namespace weftora
