// The colour check: which pairs of segments it compares (the last with the first), under which
// eyes, where it warns, and its JSON and text forms.
#include "model/colour_check.h"
#include "model/colour_difference.h"
#include "model/defaults.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace weftora {
namespace {

void setColours(DesignRecord& d, std::initializer_list<int> colours) {
    int i = 0;
    for (int c : colours) {
        d.SegmentColors[++i] = Value::whole(c);
        d.SegmentSizes[i] = Value::whole(100 / static_cast<int>(colours.size()));
    }
    d.SegmentCount = i;
}

// The start-up design, 46 39 6 9 (blue, lime green, red, yellow): green against red is the one
// pair a deuteranope can hardly tell apart.
TEST(ColourCheck, StartupDesign) {
    const State s = startupState();
    const std::vector<NeighbourPair> pairs = checkColours(s.design, s.palette);
    ASSERT_EQ(pairs.size(), 4u);
    const int segments[4][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    const double colours[4][2] = {{46, 39}, {39, 6}, {6, 9}, {9, 46}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const NeighbourPair& p = pairs[k];
        EXPECT_EQ(p.first, segments[k][0]);
        EXPECT_EQ(p.second, segments[k][1]);
        EXPECT_EQ(p.firstColour, colours[k][0]);
        EXPECT_EQ(p.secondColour, colours[k][1]);
        const Rgb a = s.palette.colour(p.firstColour), b = s.palette.colour(p.secondColour);
        EXPECT_DOUBLE_EQ(p.under(Vision::Normal), ciede2000(a, b));
        EXPECT_DOUBLE_EQ(p.under(Vision::Deutan), ciede2000(simulateVision(a, Vision::Deutan),
                                                            simulateVision(b, Vision::Deutan)));
        EXPECT_GT(p.under(Vision::Normal), 60) << "every pair is clear to the normal eye";
        EXPECT_EQ(p.warn, k == 1);
    }
    EXPECT_LT(pairs[1].under(Vision::Deutan), kColourWarning);
    EXPECT_GT(pairs[1].under(Vision::Protan), kColourWarning);
    EXPECT_GT(pairs[1].under(Vision::Tritan), kColourWarning);
}

TEST(ColourCheck, PairsOfShortAndOddDesigns) {
    const Palette p = startupPalette();
    DesignRecord d = startupDesign();

    setColours(d, {5});
    EXPECT_TRUE(checkColours(d, p).empty()) << "one segment has no neighbour";

    setColours(d, {5, 1});
    const auto two = checkColours(d, p);
    ASSERT_EQ(two.size(), 1u) << "two segments meet at one pair of colours";
    EXPECT_EQ(two[0].first, 1);
    EXPECT_EQ(two[0].second, 2);
    EXPECT_FALSE(two[0].warn) << "white and black";

    // The same colour twice is one wider band, nothing to warn of; so are two numbers drawn in
    // one colour (0 and 91 are both black). Black against grey is a pair.
    setColours(d, {5, 5, 1, 2, 0, 91});
    const auto same = checkColours(d, p);
    ASSERT_EQ(same.size(), 6u);
    EXPECT_TRUE(same[0].sameColour);
    EXPECT_FALSE(same[0].warn);
    for (Vision v : kAllVisions)
        EXPECT_EQ(same[0].under(v), 0);
    EXPECT_FALSE(same[1].sameColour);
    EXPECT_FALSE(same[1].warn);
    EXPECT_TRUE(same[4].sameColour) << "0 and 91";
    EXPECT_FALSE(same[4].warn);
    const auto lines = colourCheckLines(same);
    EXPECT_EQ(lines[1], "1-2       5-5          0.0     0.0     0.0     0.0  same colour");
    EXPECT_NE(colourCheckJson(same).find("\"same_colour\": true, \"warn\": false}"),
              std::string::npos);

    // A colour number held as text and one beyond the palette (drawn black) are taken as the
    // drawing takes them.
    setColours(d, {5, 1, 5});
    d.SegmentColors[2] = Value::text(" 6");
    d.SegmentColors[3] = Value::whole(101);
    const auto odd = checkColours(d, p);
    ASSERT_EQ(odd.size(), 3u);
    EXPECT_EQ(odd[0].secondColour, 6);
    EXPECT_DOUBLE_EQ(odd[1].under(Vision::Normal), ciede2000(Rgb{255, 0, 0}, Rgb{0, 0, 0}));
}

TEST(ColourCheck, JsonAndTextForms) {
    const State s = startupState();
    const auto pairs = checkColours(s.design, s.palette);
    const std::string json = colourCheckJson(pairs);
    EXPECT_EQ(json.rfind("{\"pairs\": [", 0), 0u) << json;
    EXPECT_NE(json.find("{\"segments\": [2, 3], \"colours\": [39, 6], \"normal\": 79.1973, "
                        "\"protan\": 32.4275, \"deutan\": 9.4617, \"tritan\": 69.1269, "
                        "\"same_colour\": false, \"warn\": true}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"segments\": [4, 1]"), std::string::npos);
    EXPECT_EQ(colourCheckJson({}), "{\"pairs\": []}\n");

    const auto lines = colourCheckLines(pairs);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "2-3       39-6        79.2    32.4     9.5    69.1  WARNING below 10: "
                        "deutan");
    EXPECT_EQ(lines[1].find("WARNING"), std::string::npos);
}

// The command line runs under Qt, which sets the C locale from the desktop: the figures must
// keep their points on a desktop with a decimal comma.
TEST(ColourCheck, FiguresKeepTheirPointsUnderADecimalCommaLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    bool found = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_ALL, name)) {
            found = true;
            break;
        }
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const State s = startupState();
    const auto pairs = checkColours(s.design, s.palette);
    const std::string json = colourCheckJson(pairs);
    const auto lines = colourCheckLines(pairs);
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_NE(json.find("\"deutan\": 9.4617"), std::string::npos) << json;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "2-3       39-6        79.2    32.4     9.5    69.1  WARNING below 10: "
                        "deutan");
}

} // namespace
} // namespace weftora
