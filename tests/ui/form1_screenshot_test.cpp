// The real window rendered offscreen at 1024 x 768: the rug's colours at sample points of the
// first picks, the summary's red title and the welcome text over the canvas.
#include "support/pixel_check.h"
#include "tests/ui/form1_test_support.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace weftora {
namespace {

bool reddish(QColor c) {
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}

int countIn(const QImage& image, QRect area, bool (*test)(QColor)) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++n;
    return n;
}

class Screenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        Form1& f = w.open();
        f.resize(1024, 768);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        shot = f.clientWidget()->grab().toImage();
        // Kept for a person to look at when a check fails.
        shot.save(QDir::temp().filePath("weftora_form1_1024x768.png"));
    }
    test::Window w;
    QImage shot;
};

TEST_F(Screenshot, RugColoursAtSamplePoints) {
    // 0 inches at x = 366.67, 8 pixels per inch; pick 1 covers rows 564 to 566, pick 2 rows
    // 562 to 564, and so on up the rug.
    struct Sample {
        const char* what;
        int x, y;
        QColor colour;
    };
    const Sample samples[] = {
        {"pick 1, colour 46 from 0 to 14.775 in", 400, 565, QColor(50, 50, 205)},
        {"pick 1, colour 39 from 14.775 to 30 in", 550, 565, QColor(50, 205, 50)},
        {"pick 2, colour 39 from 30 to 24.54 in", 590, 563, QColor(50, 205, 50)},
        {"pick 2, colour 6 from 24.54 to 9.765 in", 500, 563, QColor(255, 0, 0)},
        {"pick 2, colour 9 from 9.765 to 0.9 in", 410, 563, QColor(255, 255, 0)},
        {"pick 3, colour 46 from 0 to 13.875 in", 420, 561, QColor(50, 50, 205)},
        {"left of the rug, the window's background", 360, 500, QColor(192, 255, 255)},
        {"right of the rug", 610, 500, QColor(192, 255, 255)},
        {"below the rug", 500, 570, QColor(192, 255, 255)},
    };
    test::PixelCheck check(shot, "window");
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.what);
        check.expect(s.x, s.y, s.colour);
    }
    // The top picks of the rug, at row 86 and below, stand under the welcome label until a
    // command hides it; those just below the label are drawn.
    check.expectNot(500, 160, QColor(192, 255, 255));
}

TEST_F(Screenshot, RedTitleAndBlackCaptions) {
    // "DIAMOND rug:" at 200 / 15, 30 / 15; the captions from x = 93 down the summary.
    EXPECT_GT(countIn(shot, QRect(13, 2, 120, 18), reddish), 30);
    EXPECT_EQ(countIn(shot, QRect(93, 26, 120, 18), reddish), 0);
    EXPECT_GT(countIn(shot, QRect(93, 26, 120, 18), [](QColor c) { return c.lightness() < 60; }),
              30);
    // The welcome text in red on the label's own background.
    EXPECT_GT(countIn(shot, QRect(344, 8, 321, 60), reddish), 200);
    EXPECT_EQ(shot.pixelColor(660, 140), QColor(192, 255, 255));
}

} // namespace
} // namespace weftora
