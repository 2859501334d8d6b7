// Cutting layouts worked by hand: which way each panel is cut, where its pieces lie and how much
// fabric they take; every layout, and those of many panels, checked to be cuttable.
#include "model/cutting_layout.h"
#include "support/layout_check.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace weftora {
namespace {

struct Piece {
    int segment, strip;
    double x, y, width, length;
    bool across;
};

struct LayoutCase {
    const char* name;
    LayoutSettings settings;
    std::vector<LayoutPanel> panels;
    double length;
    std::vector<Piece> pieces;
    int splitStrips = 0; // of the first panel, when it is wider than the fabric
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class CutLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CutLayout, IsTheOneWorkedByHand) {
    const LayoutCase& c = GetParam();
    const CuttingLayout layout = cutLayout(c.panels, c.settings);
    test::expectCuttable(layout, c.panels, c.settings);
    test::expectNoWorseThanThePlainWays(layout, c.panels, c.settings);
    EXPECT_NEAR(layout.length, c.length, 1e-9);
    ASSERT_EQ(layout.pieces.size(), c.pieces.size());
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        const Piece& want = c.pieces[i];
        const CutPiece& got = layout.pieces[i];
        SCOPED_TRACE(test::pieceName(got));
        EXPECT_EQ(got.segment, want.segment);
        EXPECT_EQ(got.strip, want.strip);
        EXPECT_NEAR(got.x, want.x, 1e-9);
        EXPECT_NEAR(got.y, want.y, 1e-9);
        EXPECT_NEAR(got.width, want.width, 1e-9);
        EXPECT_NEAR(got.length, want.length, 1e-9);
        EXPECT_EQ(got.across, want.across);
    }
    if (c.splitStrips) {
        ASSERT_EQ(layout.splits.size(), 1u);
        EXPECT_EQ(layout.splits[0].segment, c.panels[0].segment);
        EXPECT_EQ(layout.splits[0].strips, c.splitStrips);
    } else {
        EXPECT_TRUE(layout.splits.empty());
    }
}

// 44 in fabric less half an inch of trim each side, quarter-inch seams and joins.
constexpr LayoutSettings kInches{43, 0.25, 0.25};

INSTANTIATE_TEST_SUITE_P(
    HandWorked, CutLayout,
    ::testing::Values(
        // 30 in wide with its seams and 20 long: 20 in along the bolt, not 30 across.
        LayoutCase{
            "OnePanelAlong", kInches, {{"banner", 1, 29.5, 20}}, 20, {{1, 0, 0, 0, 30, 20, false}}},
        // 15.12 in with seams, 99 long: two pieces selvedge to selvedge cover 86 less a quarter
        // at each of their joined ends; the last 14 in (99 + 4 x 0.25 - 86) along the bolt.
        LayoutCase{"AcrossWithAThirdPiece",
                   kInches,
                   {{"banner", 3, 14.62, 99}},
                   44.24,
                   {{3, 0, 0, 0, 43, 15.12, true},
                    {3, 0, 0, 15.12, 43, 15.12, true},
                    {3, 0, 0, 30.24, 15.12, 14, false}}},
        // 60 in is two pieces of 30 + 0.5; each 20 long, side by side across the bolt.
        LayoutCase{"WiderThanTheFabric",
                   kInches,
                   {{"banner", 2, 60, 20}},
                   30.5,
                   {{2, 0, 0, 0, 20, 30.5, true}, {2, 1, 20, 0, 20, 30.5, true}},
                   2},
        // Two panels of 20.5 with seams share 30 in of the bolt, where across they take 41.
        LayoutCase{"TwoPanelsSideBySide",
                   kInches,
                   {{"left", 4, 20, 30}, {"right", 4, 20, 30}},
                   30,
                   {{4, 0, 0, 0, 20.5, 30, false}, {4, 0, 20.5, 0, 20.5, 30, false}}},
        // A tapered panel 14 in at its widest end is cut at 14.5, not at its mean width.
        LayoutCase{"TaperedAtItsWidest",
                   kInches,
                   {{"banner", 1, 14, 30}},
                   14.5,
                   {{1, 0, 0, 0, 30, 14.5, true}}},
        // 112 cm less 1 cm each side, 0.6 cm seams: 38.7 cm wide, 250 long; two pieces across,
        // the last 32.4 cm (250 + 4 x 0.6 - 220) along.
        LayoutCase{"Centimetres",
                   {110, 0.6, 0.6},
                   {{"banner", 1, 37.5, 250}},
                   109.8,
                   {{1, 0, 0, 0, 110, 38.7, true},
                    {1, 0, 0, 38.7, 110, 38.7, true},
                    {1, 0, 0, 77.4, 38.7, 32.4, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Many panels of one colour, of all shapes: always cuttable, never longer than either plain way
// of cutting and never shorter than the fabric their area needs.
TEST(CutLayout, ManyPanelsAreCuttableAndNoWorseThanEitherPlainWay) {
    std::mt19937 random(25);
    std::uniform_real_distribution<double> width(0.5, 70), length(1, 400);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const LayoutSettings s{round % 2 ? 43.0 : 148.0, 0.25, round % 3 ? 0.25 : 0.0};
        std::vector<LayoutPanel> panels;
        for (int i = 0, n = 1 + round % 9; i < n; ++i)
            panels.push_back({i % 2 ? "left" : "right", i + 1, width(random), length(random)});
        const CuttingLayout layout = cutLayout(panels, s);
        test::expectCuttable(layout, panels, s);
        test::expectNoWorseThanThePlainWays(layout, panels, s);
    }
}

TEST(CutLayout, NoRoomBesideTheSeamsCutsNothing) {
    EXPECT_EQ(stripsNeeded(10, {0.5, 0.25, 0.25}), 0);
    EXPECT_EQ(stripsNeeded(85, {43, 0.25, 0.25}), 2);
    EXPECT_EQ(stripsNeeded(85.01, {43, 0.25, 0.25}), 3);
    EXPECT_TRUE(cutLayout({{"banner", 1, 0, 30}, {"banner", 2, 10, 0}}, kInches).pieces.empty());
}

} // namespace
} // namespace weftora
