// `weftora export`: the PNG is the real window's canvas on the same screen, pixel for pixel; the
// SVG is the same drawing as vectors; the PDF is the page Print prints.
#include "cli_support.h"

#include "render/recording_surface.h"
#include "render/window_view.h"
#include "support/scripted_platform.h"
#include "ui/file_commands.h"
#include "ui/form1.h"
#include "window/fabric_command.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <set>

namespace weftora::cli_test {
namespace {

struct PictureCase {
    const char* name;
    const char* design; // in the fixtures, or a kind of the start-up design when empty
    Pattern kind;
    int width, height;
    const char* view;
};

std::ostream& operator<<(std::ostream& os, const PictureCase& c) {
    return os << c.name;
}

std::string designPath(const PictureCase& c, const QTemporaryDir& dir) {
    if (*c.design)
        return std::string(WEFTORA_FIXTURES) + "/" + c.design;
    return writeDesign(dir, c.name, c.kind,
                       [](DesignRecord& d) { d.ShwooshIncrement = Value::whole(2); });
}

// What the window's canvas holds after opening the design at start-up on the screen (and the
// Fabric command for the plan), as far as the screen reaches.
QImage windowCanvas(const PictureCase& c, const std::string& path) {
    ScriptedPlatform platform(c.width, c.height);
    Form1 form(platform);
    openDesignAtStart(form, path);
    if (std::string(c.view) == "plan")
        onFabricClicked(form.window());
    return form.canvas()
        .image()
        .copy(0, 0, c.width, c.height)
        .convertToFormat(QImage::Format_RGB32);
}

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, PngIsTheWindowsCanvas) {
    const PictureCase& c = GetParam();
    QTemporaryDir dir;
    const std::string path = designPath(c, dir);
    const QString png = dir.filePath(QStringLiteral("out.png"));
    const Ran r = runCli({"export", path, png.toStdString(), "--view", c.view, "--screen",
                          std::to_string(c.width) + "x" + std::to_string(c.height)});
    ASSERT_EQ(r.status, cli::kOk) << r.err;
    const QImage got = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage want = windowCanvas(c, path);
    ASSERT_EQ(got.size(), want.size());
    if (got != want) {
        // Left where a person can open them.
        const QString keep = QDir::tempPath() + "/weftora-export-" + c.name;
        got.save(keep + "-cli.png");
        want.save(keep + "-window.png");
        FAIL() << "the pictures differ; see " << keep.toStdString() << "-{cli,window}.png";
    }
}

// The SVG drawn back at its own size shows the rug's pixels as the PNG does, and paints with
// every segment colour.
TEST_P(Picture, SvgIsTheSameDrawing) {
    const PictureCase& c = GetParam();
    QTemporaryDir dir;
    const std::string path = designPath(c, dir);
    const QString svg = dir.filePath(QStringLiteral("out.svg"));
    const QString png = dir.filePath(QStringLiteral("out.png"));
    const std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
    ASSERT_EQ(
        runCli({"export", path, svg.toStdString(), "--view", c.view, "--screen", screen}).status,
        cli::kOk);
    ASSERT_EQ(
        runCli({"export", path, png.toStdString(), "--view", c.view, "--screen", screen}).status,
        cli::kOk);

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::set<std::string> fills;
    // The colours the drawing paints with, as fill or as stroke.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            for (const char* paint : {"fill", "stroke"})
                fills.insert(xml.attributes().value(paint).toString().toLower().toStdString());
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    State s = startupState();
    s.design = readDesignFile(path).file->design;
    for (int k = 1; k <= s.design.SegmentCount; ++k) {
        const Rgb rgb = s.palette.colour(s.design.SegmentColors[k].number());
        const std::string hex = QColor(rgb.r, rgb.g, rgb.b).name().toStdString();
        EXPECT_TRUE(fills.count(hex)) << "segment " << k << " colour " << hex;
    }

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, c.width, c.height));
    QImage drawn(c.width, c.height, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter p(&drawn);
        renderer.render(&p);
    }
    // Every pixel of a filled box is exact; text is drawn by another engine, so only pixels of
    // the segments' colours (never a text colour) are compared.
    const QImage shown = QImage(png).convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> segment;
    for (int k = 1; k <= s.design.SegmentCount; ++k) {
        const Rgb rgb = s.palette.colour(s.design.SegmentColors[k].number());
        segment.insert(qRgb(rgb.r, rgb.g, rgb.b));
    }
    segment.erase(qRgb(0, 0, 0));
    segment.erase(qRgb(255, 0, 0));
    long compared = 0, differ = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (segment.count(shown.pixel(x, y))) {
                ++compared;
                differ += drawn.pixel(x, y) != shown.pixel(x, y);
            }
    EXPECT_GT(compared, 1000);
    EXPECT_EQ(differ, 0) << "of " << compared;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Picture,
    ::testing::Values(PictureCase{"Sunset", "../../docs/sunset.dmd", kDiamond, 1024, 768, "rug"},
                      PictureCase{"SunsetPlan", "../../docs/sunset.dmd", kDiamond, 1024, 768,
                                  "plan"},
                      PictureCase{"ShwooshSmall", "", kShwoosh, 800, 600, "rug"},
                      PictureCase{"ShwooshPlanSmall", "", kShwoosh, 800, 600, "plan"},
                      PictureCase{"ZigZagWide", "", kZigZag, 1920, 1080, "rug"},
                      PictureCase{"ZigZagPlanWide", "", kZigZag, 1920, 1080, "plan"},
                      PictureCase{"WorstDesign", "worst_design.dmd", kDiamond, 1024, 768, "rug"}),
    [](const auto& info) { return std::string(info.param.name); });

// The worst design stays a picture of a few MB as vectors.
TEST(CliExport, WorstDesignSvgStaysUnderTenMegabytes) {
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("worst.svg"));
    ASSERT_EQ(runCli({"export", WEFTORA_FIXTURES "/worst_design.dmd", svg.toStdString()}).status,
              cli::kOk);
    EXPECT_LT(QFileInfo(svg).size(), 10 * 1024 * 1024);
}

// Twice the pixels, drawn from the vectors: the rug's colours stand where they stand at 1x.
TEST(CliExport, ScaleTwoDoublesThePicture) {
    QTemporaryDir dir;
    const QString one = dir.filePath("one.png"), two = dir.filePath("two.png");
    const std::string design = WEFTORA_FIXTURES "/startup.dmd";
    ASSERT_EQ(runCli({"export", design, one.toStdString()}).status, cli::kOk);
    ASSERT_EQ(runCli({"export", design, two.toStdString(), "--scale", "2"}).status, cli::kOk);
    const QImage a(one), b(two);
    ASSERT_EQ(b.size(), a.size() * 2);
    // The rug of the start-up design lies around the middle of the right half.
    int same = 0, total = 0;
    for (int y = 200; y < 500; y += 7)
        for (int x = 450; x < 700; x += 7) {
            ++total;
            same += a.pixel(x, y) == b.pixel(2 * x + 1, 2 * y + 1);
        }
    EXPECT_GT(same, total * 9 / 10) << same << " of " << total;
}

bool havePoppler() {
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

QString tool(const QString& name, const QStringList& args) {
    QProcess p;
    p.start(name, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One page with every text the page's own drawing prints, for the sheet and for the plan.
TEST(CliExport, PdfIsThePrintedPage) {
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    const std::string design = std::string(WEFTORA_FIXTURES) + "/../../docs/sunset.dmd";
    const struct {
        const char* view;
        const char* title; // as Print names its job
    } cases[] = {{"sheet", "sunset - rug sheet"}, {"plan", "sunset - fabric plan"}};
    for (const auto& [view, title] : cases) {
        SCOPED_TRACE(view);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        const Ran r = runCli({"export", design, pdf.toStdString(), "--view", view});
        ASSERT_EQ(r.status, cli::kOk) << r.err;
        const QString info = tool("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n")));
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +%1\n").arg(title))))
            << info.toStdString();
        EXPECT_EQ(printJobTitle("sunset", std::string(view) == "plan"), title);
        const QString text = tool("pdftotext", {"-layout", pdf, "-"}).simplified();

        State s = startupState();
        s.design = readDesignFile(design).file->design;
        s.file.DesignName = "sunset";
        computeDerivedSettled(s.design, s.derived);
        s.view.FabricShown = std::string(view) == "plan";
        RecordingSurface window, paper;
        printPage(s, window, paper);
        int checked = 0;
        for (const RecordedOp& o : paper.texts()) {
            const QString item = QString::fromStdString(o.text).simplified();
            if (item.isEmpty() || item.startsWith('_'))
                continue;
            ++checked;
            EXPECT_TRUE(text.contains(item)) << item.toStdString();
        }
        EXPECT_GT(checked, 15);
    }
}

// The SVG is titled as Print names its job: the design and the view it shows.
TEST(CliExport, SvgIsTitledAsThePrintJob) {
    const std::string design = std::string(WEFTORA_FIXTURES) + "/../../docs/sunset.dmd";
    const struct {
        const char* view;
        const char* title;
    } cases[] = {{"rug", "sunset - rug sheet"}, {"plan", "sunset - fabric plan"}};
    for (const auto& [view, title] : cases) {
        SCOPED_TRACE(view);
        QTemporaryDir dir;
        const QString svg = dir.filePath("picture.svg");
        const Ran r = runCli({"export", design, svg.toStdString(), "--view", view});
        ASSERT_EQ(r.status, cli::kOk) << r.err;
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList titles;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QStringLiteral("title"))
                titles << xml.readElementText();
        EXPECT_EQ(titles, QStringList{title});
    }
}

} // namespace
} // namespace weftora::cli_test
