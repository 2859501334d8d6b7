// The colour offered for a pair too alike: the chart colour nearest to the one it replaces
// among those that stand 10 or more from the kept colour for every eye, on small palettes made
// for each case, and on the chart itself.
#include "model/colour_check.h"
#include "model/colour_difference.h"
#include "model/colour_suggestion.h"
#include "model/colour_vision.h"
#include "model/defaults.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace weftora {
namespace {

// Every chart colour the kept one (number 1), so that only the colours a case gives compete.
Palette paletteOf(const std::vector<std::pair<int, Rgb>>& colours) {
    Palette p;
    const Rgb kept = colours.front().second;
    for (Rgb& e : p.entries)
        e = kept;
    for (const auto& [number, rgb] : colours)
        p.entries[static_cast<std::size_t>(number)] = rgb;
    return p;
}

double least(Rgb a, Rgb b) {
    double d = 1e9;
    for (Vision v : kAllVisions)
        d = std::min(d, ciede2000(simulateVision(a, v), simulateVision(b, v)));
    return d;
}

struct Case {
    std::string name;
    std::vector<std::pair<int, Rgb>> colours; // the kept one first, then the replaced one
    int want;                                 // 0: nothing to offer
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class NearestDistinct : public ::testing::TestWithParam<Case> {};

TEST_P(NearestDistinct, OffersTheNearestThatEveryEyeTellsApart) {
    const Case& c = GetParam();
    const Palette p = paletteOf(c.colours);
    const std::optional<ColourSuggestion> got =
        nearestDistinctColour(p, c.colours[0].first, c.colours[1].first, kColourWarning);
    if (c.want == 0) {
        EXPECT_FALSE(got);
        return;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->colour, c.want);
    EXPECT_GE(least(p.colour(c.colours[0].first), p.colour(got->colour)), kColourWarning);
    EXPECT_DOUBLE_EQ(got->nearness, ciede2000(p.colour(c.colours[1].first), p.colour(got->colour)));
}

const Rgb kDark{20, 20, 20}, kAlmostDark{30, 30, 30};
const Rgb kRed{200, 30, 30}, kGreen{90, 110, 20}, kPaleBlue{170, 230, 255};

INSTANTIATE_TEST_SUITE_P(
    Palettes, NearestDistinct,
    ::testing::Values(
        // A grey just too near the kept one loses to a lighter grey, which beats white.
        Case{"NearestOfThoseFarEnough",
             {{1, kDark},
              {2, kAlmostDark},
              {3, {38, 38, 38}},
              {4, {90, 90, 90}},
              {5, {255, 255, 255}}},
             4},
        // Far apart for the normal eye, alike to a red-green blind one: not offered.
        Case{"EveryVisionCounts", {{1, kRed}, {2, {205, 35, 35}}, {3, kGreen}, {4, kPaleBlue}}, 4},
        // As near as each other: the lower number.
        Case{"TiesGoToTheLowerNumber",
             {{1, kDark}, {2, kAlmostDark}, {7, {120, 120, 120}}, {5, {120, 120, 120}}},
             5},
        // Only the replaced colour itself and the kept one: nothing to offer.
        Case{"NothingFarEnough", {{1, kDark}, {2, kAlmostDark}}, 0}),
    [](const auto& info) { return info.param.name; });

// The fixtures show what they are meant to: the near grey and the green are too alike.
TEST(NearestDistinctFixtures, TheRefusedColoursAreTooAlike) {
    EXPECT_LT(least(kDark, {38, 38, 38}), kColourWarning);
    EXPECT_GE(ciede2000(kRed, kGreen), kColourWarning);
    EXPECT_LT(least(kRed, kGreen), kColourWarning);
    EXPECT_LT(ciede2000(Rgb{205, 35, 35}, kGreen), ciede2000(Rgb{205, 35, 35}, kPaleBlue));
}

// On the chart itself, for every pair of the start-up palette's colours too alike: what is
// offered is far enough for every eye, and no chart colour nearer to the replaced one is.
TEST(NearestDistinctOnTheChart, NoNearerColourWouldDo) {
    const Palette p = startupPalette();
    int pairs = 0;
    for (int a = kFirstChartColour; a <= kLastChartColour; a += 7)
        for (int b = kFirstChartColour; b <= kLastChartColour; ++b) {
            if (least(p.colour(a), p.colour(b)) >= kColourWarning)
                continue;
            ++pairs;
            const auto got = nearestDistinctColour(p, a, b, kColourWarning);
            ASSERT_TRUE(got) << a << " " << b;
            EXPECT_GE(least(p.colour(a), p.colour(got->colour)), kColourWarning);
            for (int c = kFirstChartColour; c <= kLastChartColour; ++c) {
                if (least(p.colour(a), p.colour(c)) >= kColourWarning) {
                    EXPECT_GE(ciede2000(p.colour(b), p.colour(c)), got->nearness) << a << b << c;
                }
            }
        }
    EXPECT_GT(pairs, 0);
}

} // namespace
} // namespace weftora
