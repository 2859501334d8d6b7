// The rug's runs written straight into the canvas's pixels (the fast path) against the same
// runs drawn box by box (the plain path), on a table of designs and screens; and the canvas at
// two device pixels to the pixel, against the runs recorded.
#include "render/qt/canvas_surface.h"
#include "render/qt/printer_surface.h"
#include "rug_test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace weftora {
namespace {

using namespace rugtest;

constexpr Rgb kBackground{192, 255, 255};

// A canvas that lends no pixels: the rug's runs come to it as filled boxes.
class BoxByBoxCanvas : public CanvasSurface {
  public:
    using CanvasSurface::CanvasSurface;
    RunRaster* beginRunRaster(double, double, double, double) override { return nullptr; }
};

struct Screen {
    const char* name;
    int width, height;
    double ratio; // device pixels to a logical pixel
};

constexpr Screen kScreens[] = {
    {"1024x768", 1024, 768, 1},
    {"1920x1080", 1920, 1080, 1},
    {"1920x1080 at 2x", 1920, 1080, 2},
    {"1280x1024 at 1.5x", 1280, 1024, 1.5},
};

void useScreen(State& s, const Screen& screen) {
    s.layout.ScaleX = static_cast<float>(1024 * 15.0 / screen.width);
    s.layout.ScaleY = static_cast<float>(768 * 15.0 / screen.height);
}

void segments(State& s, std::initializer_list<double> sizes) {
    int i = 0;
    for (double size : sizes) {
        ++i;
        s.design.SegmentSizes[i] = Value::dbl(size);
        s.design.SegmentColors[i] = Value::whole(1 + (i * 7) % 90);
    }
    s.design.SegmentCount = i;
}

struct Design {
    const char* name;
    void (*edit)(State&);
};

const Design kDesigns[] = {
    {"start-up Diamond", [](State&) {}},
    {"Shwoosh growing by 10 percent",
     [](State& s) {
         s.design.PatternKind = kShwoosh;
         s.design.ShwooshIncrement = Value::whole(10);
     }},
    {"Shwoosh shrinking to nothing",
     [](State& s) {
         s.design.PatternKind = kShwoosh;
         s.design.ShwooshIncrement = Value::whole(-7);
     }},
    {"ZigZag with reversals",
     [](State& s) {
         s.design.PatternKind = kZigZag;
         s.design.ReversalCount = 4;
         s.design.ReversalPoints[1] = 2;
         s.design.ReversalPoints[2] = 5;
         s.design.ReversalPoints[3] = 6;
         s.design.ReversalPoints[4] = 9;
     }},
    {"segments ending on the selvedges",
     [](State& s) {
         s.design.RepeatRatio = Value::whole(1);
         segments(s, {50, 50});
     }},
    {"a remainder of one rug width",
     [](State& s) {
         s.design.RepeatRatio = Value::whole(4);
         segments(s, {50, 50});
     }},
    {"400 segments of 0.25 percent, one pixel per pick",
     [](State& s) {
         s.design.RepeatRatio = Value::dbl(0.51);
         s.design.PicksPerInch = Value::whole(9);
         s.design.RugLength = Value::whole(60);
         for (int i = 1; i <= kMaxSegments; ++i)
             s.design.SegmentSizes[i] = Value::dbl(0.25),
             s.design.SegmentColors[i] = Value::whole(1 + i % 90);
         s.design.SegmentCount = kMaxSegments;
     }},
    {"a wide rug of thirds",
     [](State& s) {
         s.design.RugWidth = Value::whole(40);
         s.design.RugLength = Value::whole(30);
         s.design.RepeatRatio = Value::dbl(1.3);
         segments(s, {100.0 / 3, 100.0 / 3, 100.0 / 3});
     }},
    {"a few picks of many rows",
     [](State& s) {
         s.design.RugLength = Value::whole(12);
         s.design.PicksPerInch = Value::whole(3);
     }},
};

// Saves both images where the test's temporary files go, and names them.
std::string saved(const QImage& want, const QImage& got, const std::string& name) {
    std::string file;
    for (char c : name)
        file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const QString base =
        QDir(QString::fromStdString(::testing::TempDir())).filePath(QString::fromStdString(file));
    want.save(base + "_plain.png");
    got.save(base + "_fast.png");
    return (base + "_plain.png and _fast.png").toStdString();
}

TEST(RugFastPath, SamePixelsAsBoxByBoxOnEveryDesignAndScreen) {
    for (const Screen& screen : kScreens) {
        for (const Design& design : kDesigns) {
            const std::string name = std::string(design.name) + " on " + screen.name;
            SCOPED_TRACE(name);
            State s = preparedState([&](State& st) {
                useScreen(st, screen);
                design.edit(st);
            });
            State again = s;
            CanvasSurface fast(screen.width, screen.height, kBackground, screen.ratio);
            BoxByBoxCanvas plain(screen.width, screen.height, kBackground, screen.ratio);
            DrawRug(s, fast, nullptr);
            DrawRug(again, plain, nullptr);
            const QImage& want = plain.image();
            const QImage& got = fast.image();
            ASSERT_EQ(got.size(), want.size());
            int differ = 0, firstX = -1, firstY = -1, drawn = 0;
            for (int y = 0; y < want.height(); ++y) {
                const auto* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
                const auto* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
                for (int x = 0; x < want.width(); ++x) {
                    drawn += w[x] != qRgb(192, 255, 255);
                    if (w[x] != g[x] && differ++ == 0)
                        firstX = x, firstY = y;
                }
            }
            EXPECT_GT(drawn, 1000) << "the rug is drawn";
            EXPECT_EQ(differ, 0) << "first at (" << firstX << ", " << firstY << "); images in "
                                 << (differ ? saved(want, got, name) : std::string());
        }
    }
}

// A PDF printer that lends no raster: the rug's runs come to it as filled boxes, which it
// rasterises in one batch.
class BoxByBoxPdf : public PdfPrinterSurface {
  public:
    using PdfPrinterSurface::PdfPrinterSurface;
    RunRaster* beginRunRaster(double, double, double, double) override { return nullptr; }
};

// The printed rug's 300 dpi image: the same cells of the page take the same colours either way
// (the two images may differ in extent only by cells no run covers).
TEST(RugFastPath, PrintedRasterIsTheBoxesRaster) {
    QTemporaryDir dir;
    const Screen& screen = kScreens[1];
    for (int d : {0, 1, 3, 6}) {
        const Design& design = kDesigns[d];
        SCOPED_TRACE(design.name);
        State s = preparedState([&](State& st) {
            useScreen(st, screen);
            design.edit(st);
        });
        const auto print = [&](PdfPrinterSurface& paper) {
            State st = s;
            st.view.ToPrinter = true;
            CanvasSurface window(screen.width, screen.height, kBackground);
            DrawRug(st, window, &paper);
            const QImage image = paper.lastRaster();
            paper.endDoc();
            EXPECT_TRUE(paper.lastWritten());
            return image;
        };
        PdfPrinterSurface fastPaper(dir.filePath("fast.pdf").toStdString());
        BoxByBoxPdf plainPaper(dir.filePath("plain.pdf").toStdString());
        const QImage fast = print(fastPaper), plain = print(plainPaper);
        ASSERT_FALSE(plain.isNull());
        ASSERT_FALSE(fast.isNull());
        // Over both images on the page's grid; a cell outside an image is transparent.
        const QRect fastCells(fastPaper.lastRasterOrigin(), fast.size());
        const QRect plainCells(plainPaper.lastRasterOrigin(), plain.size());
        const auto at = [](const QImage& image, const QRect& cells, QPoint cell) -> QRgb {
            if (!cells.contains(cell))
                return 0;
            const QRgb p = image.pixel(cell - cells.topLeft());
            return qAlpha(p) == 0 ? 0 : p;
        };
        int differ = 0, inked = 0;
        const QRect all = fastCells | plainCells;
        for (int y = all.top(); y <= all.bottom(); ++y)
            for (int x = all.left(); x <= all.right(); ++x) {
                const QRgb want = at(plain, plainCells, {x, y});
                differ += at(fast, fastCells, {x, y}) != want;
                inked += want != 0;
            }
        EXPECT_GT(inked, 10000);
        EXPECT_EQ(differ, 0);
    }
}

// Each device pixel of a 2x canvas shows the run whose box holds its centre, found from the
// runs as recorded: half-pixel steps in logical pixels, so each logical pixel is four device
// pixels that need not agree where a run ends inside it.
TEST(RugFastPath, EachDevicePixelOfA2xCanvasShowsTheRunOverItsCentre) {
    State s = preparedState([](State& st) {
        useScreen(st, kScreens[2]);
        // Thirds of a 30-inch rug at 7 pixels to the inch end inside logical pixels.
        st.design.RepeatRatio = Value::dbl(1.1);
        segments(st, {100.0 / 3, 100.0 / 3, 100.0 / 3});
    });
    State again = s;
    RecordingSurface runs;
    DrawRug(again, runs, nullptr);
    CanvasSurface canvas(1920, 1080, kBackground, 2);
    DrawRug(s, canvas, nullptr);
    const QImage& image = canvas.image();
    ASSERT_EQ(image.size(), QSize(3840, 2160));
    EXPECT_EQ(canvas.logicalSize(), QSize(1920, 1080));

    QImage want(image.size(), QImage::Format_RGB32);
    want.fill(QColor(192, 255, 255));
    const auto boxes = runs.filledBoxes();
    ASSERT_GT(boxes.size(), 500u);
    for (const RecordedOp& b : boxes) {
        const double left = std::min(b.x1, b.x2), right = std::max(b.x1, b.x2);
        const double top = std::min(b.y1, b.y2), bottom = std::max(b.y1, b.y2);
        for (int y = static_cast<int>(top * 2) - 1; y <= bottom * 2 + 1; ++y)
            for (int x = static_cast<int>(left * 2) - 1; x <= right * 2 + 1; ++x) {
                const double cx = (x + 0.5) / 2, cy = (y + 0.5) / 2;
                if (cx >= left && cx < right && cy >= top && cy < bottom)
                    want.setPixel(x, y, qRgb(b.colour.r, b.colour.g, b.colour.b));
            }
    }
    int differ = 0, split = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            differ += want.pixel(x, y) != image.pixel(x, y);
            // Device pixels of one logical pixel that show different runs.
            if (x % 2 == 0 && want.pixel(x, y) != want.pixel(x + 1, y))
                ++split;
        }
    EXPECT_EQ(differ, 0) << (differ ? saved(want, image, "2x against runs") : std::string());
    EXPECT_GT(split, 100) << "runs end inside logical pixels, so the test can see half pixels";
}

TEST(CanvasAt2x, TextIsDrawnAtDeviceResolution) {
    CanvasSurface one(200, 40, Rgb{255, 255, 255}, 1), two(200, 40, Rgb{255, 255, 255}, 2);
    for (CanvasSurface* c : {&one, &two}) {
        c->setFontName("Liberation Sans");
        c->setFontSize(10);
        c->moveTo(10, 5);
        c->print("Warp 0123");
    }
    EXPECT_EQ(two.textWidth("Warp 0123"), one.textWidth("Warp 0123")) << "logical metrics";
    EXPECT_EQ(two.lineHeight(), one.lineHeight());
    // Glyph edges fall between device pixels: some 2 x 2 block of the 2x image is not one
    // colour, which an enlarged 1x drawing never shows.
    const QImage& image = two.image();
    int mixed = 0, inked = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            inked += qGray(p) < 128;
            mixed += p != image.pixel(x + 1, y) || p != image.pixel(x, y + 1) ||
                     p != image.pixel(x + 1, y + 1);
        }
    EXPECT_GT(inked, 20);
    EXPECT_GT(mixed, 20);
}

} // namespace
} // namespace weftora
