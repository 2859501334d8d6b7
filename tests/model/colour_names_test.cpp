// Colour names: the table holds the named colours once each, a named colour is its own nearest,
// and a colour between names goes to the one the eye finds nearest (CIEDE2000, not RGB distance).
#include "model/colour_difference.h"
#include "model/colour_names.h"
#include "model/defaults.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace weftora {
namespace {

TEST(ColourNames, EveryNamedColourIsItsOwnNearest) {
    std::set<std::string> names;
    for (const NamedColour& c : namedColours()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second) << "named twice";
        EXPECT_STREQ(nearestNamedColour(c.rgb).name, c.name);
    }
    // The CSS list less its seven second names (aqua, fuchsia and the "grey" spellings).
    EXPECT_EQ(names.size(), 139u);
}

TEST(ColourNames, NearestByTheEyeNotByRgb) {
    struct Case {
        Rgb rgb;
        const char* name;
    };
    for (const Case& c : {Case{{250, 5, 5}, "red"}, Case{{50, 205, 50}, "lime green"},
                          Case{{3, 3, 3}, "black"}, Case{{160, 160, 160}, "dark gray"},
                          Case{{139, 0, 0}, "dark red"}, Case{{72, 61, 140}, "dark slate blue"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(nearestNamedColour(c.rgb).name, c.name);
    }
    // In RGB (0, 0, 180) is nearer medium blue (0, 0, 205) than navy (0, 0, 128) or dark blue
    // (0, 0, 139); the name must be the one whose CIEDE2000 is least.
    const Rgb probe{0, 0, 180};
    const NamedColour& best = nearestNamedColour(probe);
    for (const NamedColour& c : namedColours())
        EXPECT_LE(ciede2000(probe, best.rgb), ciede2000(probe, c.rgb)) << c.name;
}

TEST(ColourNames, ChartCellDescription) {
    const Palette p = startupPalette();
    EXPECT_EQ(describePaletteColour(39, p.entries[39]), "Colour 39: lime green, RGB 50, 205, 50");
    EXPECT_EQ(describePaletteColour(6, p.entries[6]), "Colour 6: red, RGB 255, 0, 0");
    EXPECT_EQ(describePaletteColour(90, p.entries[90]), "Colour 90: dark red, RGB 139, 0, 0");
}

// Cells that share a nearest name are told apart: the nearest keeps it, the others are counted.
TEST(ColourNames, EveryChartCellHasANameOfItsOwn) {
    const Palette p = startupPalette();
    const std::vector<std::string> names = paletteColourNames(p);
    ASSERT_EQ(names.size(), 91u);
    EXPECT_TRUE(names[0].empty());
    const std::set<std::string> distinct(names.begin() + 1, names.end());
    EXPECT_EQ(distinct.size(), 90u);
    EXPECT_EQ(names[9], "yellow");
    EXPECT_EQ(names[18], "yellow 2");
    EXPECT_EQ(names[39], "lime green");
    // Each name is the nearest one, with its count where it is shared.
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(names[n].rfind(nearestNamedColour(p.entries[n]).name, 0), 0u) << n;
}

} // namespace
} // namespace weftora
