// The rug image in real pixels: the start-up design drawn on a 1024 x 768 canvas.
#include "render/qt/canvas_surface.h"
#include "rug_test_support.h"
#include "support/pixel_check.h"

#include <gtest/gtest.h>
#include <string>

namespace weftora {
namespace {

using namespace rugtest;

constexpr Rgb kBackground{255, 255, 255};

Rgb pixel(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// Column of a position in inches: the pixel whose centre lies just past 5500 / 15 + 8 x p.
int column(double inches) {
    return static_cast<int>(5500.0 / 15 + 8 * inches);
}

class StartUpRugPixels : public ::testing::Test {
  protected:
    void SetUp() override {
        State s = preparedState();
        DrawRug(s, canvas, nullptr);
        image = canvas.image();
    }
    CanvasSurface canvas{1024, 768, kBackground};
    QImage image;
};

TEST_F(StartUpRugPixels, ColoursOfTheFirstPicks) {
    const struct {
        int pick;
        double inches;
        int colour;
    } samples[] = {
        {1, 0.1, 46},  {1, 14.5, 46}, {1, 15.0, 39}, {1, 29.9, 39}, {2, 29.9, 39}, {2, 24.7, 39},
        {2, 24.4, 6},  {2, 9.9, 6},   {2, 9.6, 9},   {2, 1.0, 9},   {2, 0.8, 46},  {2, 0.1, 46},
        {3, 13.7, 46}, {3, 14.0, 39}, {4, 29.0, 39}, {4, 25.6, 39}, {4, 25.3, 6},
    };
    test::PixelCheck check(image, "rug");
    for (const auto& s : samples) {
        SCOPED_TRACE("pick " + std::to_string(s.pick) + " at " + std::to_string(s.inches));
        // Pick k covers the rows from 566 - 2 (k - 1) up to 566 - 2 k: pixel rows 565 - 2 (k - 1)
        // and the one above it.
        const int lower = 565 - 2 * (s.pick - 1);
        check.expect(column(s.inches), lower, colourOf(s.colour));
        check.expect(column(s.inches), lower - 1, colourOf(s.colour));
    }
}

TEST_F(StartUpRugPixels, ImageCovers240PicksFromRow566Up) {
    test::PixelCheck check(image, "rug");
    // Pick 1 lies between rows 566 and 564; pick 240 ends at row 86.
    for (int x : {column(0.5), column(15), column(29.5)}) {
        SCOPED_TRACE("column " + std::to_string(x));
        check.expect(x, 566, kBackground);
        check.expect(x, 85, kBackground);
        for (int y = 86; y <= 565; ++y)
            if (!check.expectNot(x, y, kBackground))
                return; // one gap says enough
    }
    // Columns: from 366.67 to 606.67, so pixels 367 to 606.
    for (int y : {565, 300, 86}) {
        SCOPED_TRACE("row " + std::to_string(y));
        check.expect(366, y, kBackground);
        check.expectNot(367, y, kBackground);
        check.expectNot(606, y, kBackground);
        check.expect(607, y, kBackground);
    }
}

TEST(RugPixels, ZigZagMarksAreDrawnLeftOfTheImage) {
    State s = preparedState([](State& st) { st.design.PatternKind = kZigZag; });
    CanvasSurface canvas(1024, 768, kBackground);
    RecordingSurface recorded;
    {
        State t = s;
        DrawRug(t, recorded, nullptr);
    }
    DrawRug(s, canvas, nullptr);
    const QImage image = canvas.image();
    int found = 0;
    for (const auto& o : recorded.ofKind(RecordedOp::Kind::Line)) {
        if (o.x1 != 5100.0 / 15)
            continue; // the shaft of each arrow, from x = 340 to 363.33
        ++found;
        const int row = static_cast<int>(o.y1);
        bool red = false;
        for (int y = row - 1; y <= row; ++y)
            red = red || pixel(image, 350, y) == Rgb{255, 0, 0};
        EXPECT_TRUE(red) << "mark at row " << row;
    }
    EXPECT_EQ(found, 5);
    // Nothing else is red beside the image.
    int redPixels = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 300; x < 366; ++x)
            redPixels += pixel(image, x, y) == Rgb{255, 0, 0};
    EXPECT_GT(redPixels, 5 * 20);
    EXPECT_LT(redPixels, 5 * 80);
}

} // namespace
} // namespace weftora
