/*
 * Draws the palette chart onto a recording surface and checks the recorded boxes and texts against
 * the palette and the layout scales. Boxes and texts are matched by index, so the chart must draw
 * its cells in number order, with one text for each box. Cells are 400 reference units square,
 * nine to a row, and dividing by the scale gives pixels.
 */
#include "render/palette_chart.h"

#include "model/defaults.h"
#include "render/recording_surface.h"

#include <gtest/gtest.h>

namespace weftora {
namespace {

TEST(PaletteChart, NinetyCellsRowByRowWithTheirNumbers) {
    const Palette palette = startupPalette();
    Layout layout; // 1024 x 768: both scales 15
    RecordingSurface picture;
    DrawPaletteChart(picture, palette, layout);

    const auto boxes = picture.filledBoxes();
    const auto texts = picture.texts();
    ASSERT_EQ(boxes.size(), 90u);
    ASSERT_EQ(texts.size(), 90u);
    for (int n = 1; n <= 90; ++n) {
        SCOPED_TRACE(n);
        // Rows and columns count from 1, so 10 gives row 2, column 1. Palette entries also count
        // from 1, the recorded lists from 0.
        const int r = (n - 1) / 9 + 1, k = (n - 1) % 9 + 1;
        const auto& box = boxes[n - 1];
        EXPECT_EQ(box.colour, palette.entries[n]);
        EXPECT_FLOAT_EQ(box.x1, 400.0f * (k - 1) / 15);
        EXPECT_FLOAT_EQ(box.y1, (400.0f * r - 400) / 15);
        EXPECT_FLOAT_EQ(box.x2, 400.0f * k / 15);
        EXPECT_FLOAT_EQ(box.y2, 400.0f * r / 15);
        EXPECT_EQ(texts[n - 1].text, " " + std::to_string(n) + " ");
        EXPECT_FLOAT_EQ(texts[n - 1].y1, box.y1 + 50.0f / 15);
    }
    // Numbers from 10 up start 80 units further left in their cell.
    EXPECT_FLOAT_EQ(texts[8].x1, 8 * 400.0f / 15 + 100.0f / 15);               // 9, last of row 1
    // 100 - 80 leaves 20 units, or 1.33 pixels, from the cell's left edge.
    EXPECT_FLOAT_EQ(texts[9].x1, 100.0f / 15 - 80.0f / 15);                    // 10, first of row 2
    EXPECT_FLOAT_EQ(texts[89].x1, 8 * 400.0f / 15 + 100.0f / 15 - 80.0f / 15); // 90
}

TEST(PaletteChart, NumberColourFollowsBrightness) {
    const Palette palette = startupPalette();
    Layout layout;
    layout.ScaleX = 19.2f; // an 800 x 600 screen
    layout.ScaleY = 19.2f;
    RecordingSurface picture;
    DrawPaletteChart(picture, palette, layout);
    const auto texts = picture.texts();
    ASSERT_EQ(texts.size(), 90u);
    const Rgb white{255, 255, 255}, black{0, 0, 0};
    // The limit 382.5 is half of 3 x 255, held against the sum of the three channels. Cell 46 sums
    // to 305 and so gets a white number.
    const struct {
        int n;
        Rgb pen;
    } cases[] = {
        {1, white},  // black cell
        {5, black},  // white cell
        {6, white},  // red: 255, just below the limit
        {9, black},  // yellow: 510
        {2, black},  // grey 128 x 3 = 384 is above 382.5
        {46, white}, // 50, 50, 205
        {90, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(texts[c.n - 1].colour, c.pen);
    }
    // The last cell ends at nine columns and ten rows of 400 units.
    EXPECT_FLOAT_EQ(picture.filledBoxes()[89].x2, 3600.0f / 19.2f);
    EXPECT_FLOAT_EQ(picture.filledBoxes()[89].y2, 4000.0f / 19.2f);
}

TEST(PaletteChart, DrawsOverWhatIsThere) {
    RecordingSurface picture;
    DrawPaletteChart(picture, startupPalette(), Layout{});
    EXPECT_TRUE(picture.ofKind(RecordedOp::Kind::Clear).empty());
}

} // namespace
} // namespace weftora
