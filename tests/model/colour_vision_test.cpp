// The dichromat simulation: what it must keep (white, black, greys, the normal eye's colours)
// and what it must lose (red against green for a deuteranope), and the palette swap that lets
// the drawing code draw through it.
#include "model/colour_difference.h"
#include "model/colour_vision.h"
#include "model/defaults.h"

#include <cmath>
#include <gtest/gtest.h>

namespace weftora {
namespace {

double hueDegrees(Rgb c) {
    const Lab lab = labOf(c);
    return std::atan2(lab.b, lab.a) * 180 / 3.14159265358979;
}

TEST(VisionSimulation, RedAndGreenComeCloseForADeuteranope) {
    const Rgb red{255, 0, 0}, green{0, 255, 0};
    const Rgb seenRed = simulateVision(red, Vision::Deutan);
    const Rgb seenGreen = simulateVision(green, Vision::Deutan);
    // Both become yellowish, of one hue, differing in lightness only.
    EXPECT_NEAR(hueDegrees(seenRed), hueDegrees(seenGreen), 10);
    EXPECT_GT(ciede2000(red, green), 80);
    EXPECT_LT(ciede2000(seenRed, seenGreen), 25);
    // A protanope loses the pair too; a tritanope keeps it.
    EXPECT_LT(ciede2000(simulateVision(red, Vision::Protan), simulateVision(green, Vision::Protan)),
              50);
    EXPECT_GT(ciede2000(simulateVision(red, Vision::Tritan), simulateVision(green, Vision::Tritan)),
              70);
}

TEST(VisionSimulation, WhiteBlackAndGreysStay) {
    for (Vision v : kAllVisions) {
        SCOPED_TRACE(visionKey(v));
        for (int grey : {0, 60, 128, 200, 255}) {
            const Rgb c{grey, grey, grey};
            const Rgb seen = simulateVision(c, v);
            EXPECT_NEAR(seen.r, grey, 1);
            EXPECT_NEAR(seen.g, grey, 1);
            EXPECT_NEAR(seen.b, grey, 1);
        }
        EXPECT_EQ(simulateVision({0, 0, 0}, v), (Rgb{0, 0, 0}));
        EXPECT_EQ(simulateVision({255, 255, 255}, v), (Rgb{255, 255, 255}));
    }
}

// The matrices work on linear light: on the sRGB numbers themselves a deuteranope's red would
// come out darker than it does.
TEST(VisionSimulation, WorksOnLinearLight) {
    EXPECT_EQ(simulateVision({255, 0, 0}, Vision::Deutan), (Rgb{163, 144, 0}));
    EXPECT_EQ(simulateVision({0, 0, 255}, Vision::Tritan), (Rgb{0, 107, 150}));
    EXPECT_EQ(simulateVision({46, 139, 87}, Vision::Normal), (Rgb{46, 139, 87}));
}

TEST(VisionSimulation, KeysAndTitles) {
    for (Vision v : kAllVisions)
        EXPECT_EQ(visionFromKey(visionKey(v)), v);
    EXPECT_FALSE(visionFromKey("deuteranopia"));
    EXPECT_STREQ(visionTitle(Vision::Deutan), "Deuteranopia");
}

TEST(SeenPalette, SimulatesWhileItLivesAndLeavesTheDesignAlone) {
    State s = startupState();
    const State before = s;
    {
        SeenPalette seen(s, Vision::Deutan);
        for (int n = 0; n <= 101; ++n)
            EXPECT_EQ(s.palette.entries[n],
                      simulateVision(before.palette.entries[n], Vision::Deutan));
        EXPECT_EQ(s.design, before.design);
    }
    EXPECT_EQ(s.palette.entries, before.palette.entries);
    {
        SeenPalette normal(s, Vision::Normal);
        EXPECT_EQ(s.palette.entries, before.palette.entries);
    }
    EXPECT_EQ(s.palette.entries, before.palette.entries);
}

} // namespace
} // namespace weftora
