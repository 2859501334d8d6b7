// Export picture...: the PNG is the window's drawing area as shown, twice its pixels at 2x, the
// SVG the same drawing, and the PDF the very page Print writes when there is no printer.
#include "file_test_support.h"
#include "print_pdf_support.h"

#include "render/recording_surface.h"
#include "ui/export_command.h"

#include <QFileInfo>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <set>

namespace weftora::test {
namespace {

// Fixture for the export tests: it shows the real window at 1024 by 768 with sunset.dmd loaded, so
// a test can set the exported file beside the drawing area it was made from. FileTest supplies the
// temporary folder, the scripted platform that answers the dialogs, and the form.
class Export : public FileTest {
  protected:
    void SetUp() override {
        // Must come first: it creates the form behind f() and sets the folder that path() builds
        // on.
        FileTest::SetUp();
        f().resize(1024, 768);
        f().show();
        // The client widget has its laid-out size once the window is up, and shown() crops by that
        // size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
        // The drawing area is what the window shows of its canvas.
        ASSERT_GT(f().clientWidget()->width(), 900);
        ASSERT_GT(f().clientWidget()->height(), 600);
        putFixture("../../docs/sunset.dmd", "sunset.dmd");
        openDesignAtStart(f(), path("sunset.dmd"));
    }
    // The canvas image can be larger than the client widget, so this cuts the client's size from
    // the top left corner. The result is a copy, which a later redraw does not change.
    QImage shown() {
        return f().canvas().image().copy(0, 0, f().clientWidget()->width(),
                                         f().clientWidget()->height());
    }
};

TEST_F(Export, PngIsTheDrawingAreaAsShownAndTheFolderIsRemembered) {
    for (bool plan : {false, true}) {
        SCOPED_TRACE(plan);
        if (plan)
            f().menuItem(Control::FabricItem)->trigger();
        // The answer has to be queued before the command opens its dialog. The name has no
        // extension here, so the chosen filter supplies it: "rug" is saved as rug.png.
        platform.queueFileAnswer(path(plan ? "plan" : "rug"), "PNG picture (*.png)");
        exportWithDialog(f());
        const std::string file = path(plan ? "plan.png" : "rug.png");
        EXPECT_EQ(label2(), "The picture was saved as " + file);
        const QImage got(QString::fromStdString(file));
        // QImage equality also compares the pixel formats, and a loaded PNG need not have the
        // canvas's, so it is converted first.
        EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), shown());
    }
    // The first dialog proposes the design's folder, the second the folder of the export.
    ASSERT_EQ(platform.fileDialogCalls().size(), 2u);
    // The proposed name follows the design and the view, not the last file: after rug.png was
    // saved, the next proposal is sunset-fabric.png.
    EXPECT_EQ(platform.fileDialogCalls()[0].start, folder + "/sunset-rug.png");
    EXPECT_EQ(platform.fileDialogCalls()[1].start, folder + "/sunset-fabric.png");
    EXPECT_EQ(platform.setting("export/folder"), folder);
}

TEST_F(Export, TwiceThePixelsFromTheSameDrawing) {
    // The name ends in .png as for a plain export, so the filter alone asks for the double size.
    platform.queueFileAnswer(path("big.png"), "PNG picture at twice the pixels (*.png)");
    exportWithDialog(f());
    const QImage one = shown();
    const QImage two(QString::fromStdString(path("big.png")));
    ASSERT_EQ(two.size(), one.size() * 2);
    int same = 0, total = 0;
    // Samples 68 rows of 44 places, 2992 in all. Place (380, 200) is compared with (761, 401), the
    // lower right pixel of the two by two block that covers it. More than nine tenths must agree,
    // because edges may fall differently at the finer size.
    for (int y = 200; y < 540; y += 5)
        for (int x = 380; x < 600; x += 5) {
            ++total;
            same += one.pixel(x, y) == two.pixel(2 * x + 1, 2 * y + 1);
        }
    EXPECT_GT(same, total * 9 / 10) << same << " of " << total;
}

TEST_F(Export, SvgHoldsTheSegmentColoursAndTheExtensionDecides) {
    // The name's extension wins over the filter.
    platform.queueFileAnswer(path("drawing.svg"), "PNG picture (*.png)");
    exportWithDialog(f());
    const QString svg = QString::fromStdString(path("drawing.svg"));
    ASSERT_TRUE(QSvgRenderer(svg).isValid());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::set<QString> fills;
    // An element without the attribute adds an empty string, which does no harm in the set. Lower
    // case matches the form QColor::name() gives below.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            for (const char* paint : {"fill", "stroke"})
                fills.insert(xml.attributes().value(paint).toString().toLower());
    // atEnd() is also true after a parse error, so this tells a complete read from one cut short.
    EXPECT_FALSE(xml.hasError());
    // Segments count from 1, and each one holds a palette number rather than a colour, so it is
    // looked up first.
    for (int k = 1; k <= s().design.SegmentCount; ++k) {
        const Rgb c = s().palette.colour(s().design.SegmentColors[k].number());
        EXPECT_TRUE(fills.count(QColor(c.r, c.g, c.b).name())) << k;
    }
}

TEST_F(Export, AnUnwritablePlaceSaysSo) {
    platform.queueFileAnswer(folder + "/missing/x.png");
    // Counted beforehand, so that beeps from the set-up do not matter.
    const int beeps = platform.beeps();
    exportWithDialog(f());
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_EQ(label2(), "The picture could not be saved as " + folder +
                            "/missing/x.png: cannot create: No such file or directory")
        << "says why";
    // A failed export must not change the folder that the next dialog proposes.
    EXPECT_EQ(platform.setting("export/folder"), "");
}

// With no printer, Print writes its page as a PDF; the export's PDF is that page.
TEST(ExportPdf, IsThePagePrintWrites) {
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils is needed to look at the pages";
    for (bool plan : {false, true}) {
        SCOPED_TRACE(plan);
        QTemporaryDir dir;
        QtPrinterPlatform platform;
        // Forces the case without a printer, also on a machine that has one.
        platform.qtPrinter().setUseSystemPrinters(false);
        platform.setCurrentFolder(dir.path().toStdString());
        Form1 f(platform);
        if (plan)
            f.menuItem(Control::FabricItem)->trigger();
        const QString exported = dir.filePath("exported.pdf");
        ASSERT_TRUE(exportPicture(f, exported.toStdString(), PictureKind::Pdf).ok);
        f.menuItem(Control::PrintItem)->trigger();
        // Print picks the file name itself, so the platform is asked where the page went.
        const QString printed = QString::fromStdString(platform.lastPrintDestination());
        ASSERT_TRUE(QFileInfo::exists(printed));
        EXPECT_EQ(pdfPageCount(exported), 1);
        // The rendered pages are compared, not the bytes, since PDF files can differ in details
        // such as their creation time.
        const QImage a = renderPdfPage(exported, 60, dir.filePath("a"));
        const QImage b = renderPdfPage(printed, 60, dir.filePath("b"));
        // Two failed renderings would both be null images and so compare equal.
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a, b);
    }
}

} // namespace
} // namespace weftora::test
