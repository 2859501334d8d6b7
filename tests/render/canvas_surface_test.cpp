// The retained canvas: which pixels a filled box takes, batches of boxes, and that other
// drawing and copies of the image stay sound around them.
#include "render/qt/canvas_surface.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace weftora {
namespace {

// Draws boxes on small canvases and compares the pixels read back with small pictures written as
// text. Colours are reduced to characters by picture(), so a failed comparison shows the whole
// image. The same table of boxes goes through single calls, a beginBoxes/endBoxes batch and one
// filledBoxes call, and each route must give the same pixels. The remaining tests count change
// callbacks, mix a line into a batch, hold a copy of the image across later drawing, and clear and
// resize.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// The image as rows of characters: '.' background, 'r' red, 'b' blue, '?' anything else.
std::vector<std::string> picture(CanvasSurface& canvas) {
    const QImage& image = canvas.image();
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const Rgb c{qRed(p), qGreen(p), qBlue(p)};
            // A blended edge pixel such as (255, 128, 128) matches none of the three colours and
            // becomes '?', so smoothing at a box's border fails the comparison.
            row += c == kWhite ? '.' : c == kRed ? 'r' : c == kBlue ? 'b' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

struct Box {
    double x1, y1, x2, y2;
    Rgb colour;
};

TEST(CanvasBoxes, EachPixelTakesTheLastBoxOverItsCentre) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // A pixel is filled when its centre lies in the half-open range from the smaller corner to the
    // larger, on both axes. For x from 1.4 to 1.6 the centre 1.5 of column 1 is inside; from 1.6
    // to 2.4 neither 1.5 nor 2.5 is, so nothing is painted.
    const struct {
        const char* name;
        std::vector<Box> boxes;
        std::vector<std::string> expected;
    } cases[] = {
        {"whole pixels", {{1, 1, 3, 2, kRed}}, {"....", ".rr.", "....", "...."}},
        {"corners at pixel centres: left and top in, right and bottom out",
         {{0.5, 0.5, 2.5, 2.5, kRed}},
         {"rr..", "rr..", "....", "...."}},
        {"corners past the centres",
         {{0.6, 0.6, 2.6, 2.4, kRed}},
         {"....", ".rr.", "....", "...."}},
        {"corners in any order", {{2.5, 2.5, 0.5, 0.5, kRed}}, {"rr..", "rr..", "....", "...."}},
        {"shared edge: each pixel in one box only",
         {{0, 0, 1.5, 1, kRed}, {1.5, 0, 4, 1, kBlue}},
         {"rbbb", "....", "....", "...."}},
        {"later box wins",
         {{0, 0, 4, 2, kRed}, {1, 0, 3, 1, kBlue}},
         {"rbbr", "rrrr", "....", "...."}},
        {"narrower than a pixel, missing every centre",
         {{1.6, 0, 2.4, 4, kRed}},
         {"....", "....", "....", "...."}},
        {"narrower than a pixel, over a centre",
         {{1.4, 0, 1.6, 1, kRed}},
         {".r..", "....", "....", "...."}},
        {"zero width", {{2, 0, 2, 4, kRed}}, {"....", "....", "....", "...."}},
        {"outside the image is clipped", {{-5, 3, 9, 9, kRed}}, {"....", "....", "....", "rrrr"}},
        {"infinite corners clip to the edges",
         {{-kInf, 0, kInf, 1, kRed}},
         {"rrrr", "....", "....", "...."}},
        {"a corner that is not a number draws nothing",
         {{kNaN, 0, 4, 4, kRed}, {0, kNaN, 4, 4, kRed}},
         {"....", "....", "....", "...."}},
    };
    // One box at a time, the same inside a batch, and all boxes handed over in one call.
    for (const char* mode : {"one by one", "batched", "in one call"}) {
        const std::string how = mode;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + how);
            // A new canvas for each case and mode, so no pixels carry over; its 4 by 4 size
            // matches the expected rows.
            CanvasSurface canvas(4, 4, kWhite);
            if (how == "batched")
                canvas.beginBoxes();
            if (how == "in one call") {
                std::vector<FilledBoxItem> items;
                for (const auto& b : c.boxes)
                    items.push_back({b.x1, b.y1, b.x2, b.y2, b.colour});
                canvas.filledBoxes(items.data(), items.size());
                // The current position is the last box's x2 as given, neither clipped nor sorted:
                // 9 for the box past the right edge, 0.5 for the reversed corners. The table keeps
                // NaN out of x2, because NaN never compares equal.
                EXPECT_EQ(canvas.currentX(), c.boxes.back().x2);
            } else {
                for (const auto& b : c.boxes)
                    canvas.filledBox(b.x1, b.y1, b.x2, b.y2, b.colour);
            }
            if (how == "batched")
                canvas.endBoxes();
            EXPECT_EQ(picture(canvas), c.expected);
        }
    }
}

TEST(CanvasBoxes, BatchReportsOneChangeAtItsEnd) {
    CanvasSurface canvas(8, 8, kWhite);
    int changes = 0;
    canvas.setChangedCallback([&] { ++changes; });
    canvas.filledBox(0, 0, 2, 2, kRed);
    canvas.filledBox(2, 0, 4, 2, kRed);
    EXPECT_EQ(changes, 2);

    changes = 0;
    canvas.beginBoxes();
    for (int i = 0; i < 8; ++i)
        canvas.filledBox(i, 4, i + 1, 5, kBlue);
    EXPECT_EQ(changes, 0);
    canvas.endBoxes();
    EXPECT_EQ(changes, 1);

    // Boxes handed over in one call report one change, or none inside a batch.
    changes = 0;
    const FilledBoxItem items[] = {{0, 6, 4, 7, kRed}, {4, 6, 8, 7, kBlue}};
    canvas.filledBoxes(items, 2);
    EXPECT_EQ(changes, 1);
    changes = 0;
    // Two filledBoxes calls would report twice on their own; inside the open batch they add to its
    // single report.
    canvas.beginBoxes();
    canvas.filledBoxes(items, 2);
    canvas.filledBoxes(items, 2);
    canvas.endBoxes();
    EXPECT_EQ(changes, 1);

    // A batch that covers no pixel changes nothing.
    changes = 0;
    canvas.beginBoxes();
    // Columns 1 and 2 have centres 1.5 and 2.5, both outside 1.6 to 2.4, so despite its full
    // height the box paints nothing.
    canvas.filledBox(1.6, 0, 2.4, 8, kRed);
    canvas.endBoxes();
    EXPECT_EQ(changes, 0);
}

TEST(CanvasBoxes, LinesAndBoxesMixInABatch) {
    CanvasSurface canvas(8, 4, kWhite);
    canvas.beginBoxes();
    canvas.filledBox(0, 0, 8, 4, kBlue);
    canvas.setForeColor(kRed);
    // The line must land over the blue box drawn before it and under the white one drawn after. It
    // runs along the centres of row 1, and rows 0 and 2 must stay wholly blue.
    canvas.line(0, 1.5, 8, 1.5);
    canvas.filledBox(0, 3, 8, 4, kWhite);
    canvas.endBoxes();
    const auto rows = picture(canvas);
    EXPECT_EQ(rows[0], "bbbbbbbb");
    EXPECT_NE(rows[1].find('r'), std::string::npos) << rows[1];
    EXPECT_EQ(rows[2], "bbbbbbbb");
    EXPECT_EQ(rows[3], "........");
}

TEST(CanvasBoxes, CopyOfTheImageTakenDuringABatchKeepsItsPixels) {
    CanvasSurface canvas(4, 1, kWhite);
    canvas.beginBoxes();
    canvas.filledBox(0, 0, 2, 1, kRed);
    // Taken by value, unlike the reference in picture(). QImage copies share pixels until one is
    // modified, so the canvas must stop sharing before it paints the blue box, even in mid-batch.
    // The copy must already hold the red one.
    const QImage copy = canvas.image();
    canvas.filledBox(0, 0, 4, 1, kBlue);
    canvas.endBoxes();
    EXPECT_EQ(copy.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(copy.pixel(3, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture(canvas)[0], "bbbb");
}

TEST(CanvasSurface, KeepsItsDrawingUntilCleared) {
    CanvasSurface canvas(4, 2, kWhite);
    canvas.filledBox(0, 0, 4, 2, kRed);
    EXPECT_EQ(picture(canvas), (std::vector<std::string>{"rrrr", "rrrr"}));
    // Read a second time to show that reading the image does not use up the drawing.
    EXPECT_EQ(picture(canvas), (std::vector<std::string>{"rrrr", "rrrr"}));
    canvas.clear();
    EXPECT_EQ(picture(canvas), (std::vector<std::string>{"....", "...."}));
    canvas.resize(6, 2);
    // Columns 4 and 5 exist only since the resize, so this box shows that the added area can be
    // drawn on.
    canvas.filledBox(4, 0, 6, 2, kBlue);
    EXPECT_EQ(picture(canvas), (std::vector<std::string>{"....bb", "....bb"}));
}

} // namespace
} // namespace weftora
