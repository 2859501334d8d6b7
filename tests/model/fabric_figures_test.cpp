// The plan's figures of the three pattern kinds, against the worked figures of the start-up
// design: its Diamond, its Shwoosh at 2 percent and its ZigZag with five reversals.
#include "model/calculations.h"
#include "model/defaults.h"
#include "model/fabric_figures.h"

#include <gtest/gtest.h>
#include <ostream>

namespace weftora {
namespace {

// One expected banner. Both width lists run in segment order and must be equally long, because the
// test checks only the size of widths before it indexes the two together.
struct BannerWant {
    BannerRole role;
    double length;
    double repeats;
    std::vector<double> widths;
    std::vector<double> topWidths;
};

struct FiguresCase {
    const char* name;
    Pattern kind;
    double increment;
    int reversals; // -1 keeps the start-up points
    std::vector<BannerWant> banners;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FiguresCase. It makes a failure print the case's name.
void PrintTo(const FiguresCase& c, std::ostream* os) {
    *os << c.name;
}

class Figures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(Figures, AreThoseOfThePlan) {
    const FiguresCase& c = GetParam();
    State s = startupState();
    s.design.PatternKind = c.kind;
    // The cast drops any fraction, so an increment in the table has to be a whole percent.
    s.design.ShwooshIncrement = Value::whole(static_cast<std::int64_t>(c.increment));
    if (c.reversals >= 0)
        s.design.ReversalCount = c.reversals;
    // The derived figures must be worked out after the last change to the design, since
    // fabricFigures reads them together with it.
    computeDerived(s.design, s.derived);
    const FabricFigures f = fabricFigures(s.design, s.derived);
    // A fatal check, because the loop below indexes both lists by the expected count.
    ASSERT_EQ(f.banners.size(), c.banners.size());
    for (std::size_t b = 0; b < c.banners.size(); ++b) {
        SCOPED_TRACE(b);
        const BannerWant& want = c.banners[b];
        const BannerFigure& got = f.banners[b];
        EXPECT_EQ(got.role, want.role);
        EXPECT_NEAR(got.length, want.length, 1e-9);
        EXPECT_EQ(got.repeats, want.repeats);
        ASSERT_EQ(got.panels.size(), want.widths.size());
        for (std::size_t k = 0; k < want.widths.size(); ++k) {
            EXPECT_EQ(got.panels[k].segment, static_cast<int>(k + 1));
            EXPECT_DOUBLE_EQ(got.panels[k].width, want.widths[k]);
            EXPECT_DOUBLE_EQ(got.panels[k].topWidth, want.topWidths[k]);
            // A panel counts as tapered just where its two expected widths differ. In the table
            // that is the first Shwoosh panel, 14.77 at one end and 98.69 at the other.
            EXPECT_EQ(got.panels[k].tapered, want.topWidths[k] != want.widths[k]);
            EXPECT_EQ(got.panels[k].colour, s.design.SegmentColors[k + 1].number());
        }
    }
}

const std::vector<double> kStartup{14.77, 20.68, 14.77, 8.86};

// A Shwoosh with no increment and a ZigZag with no reversals must both give the Diamond's single
// banner of 122 repeats. With its reversals the ZigZag splits into a left and a right banner, of
// 45 and 75 repeats.
INSTANTIATE_TEST_SUITE_P(
    Plan, Figures,
    ::testing::Values(
        FiguresCase{
            "Diamond", kDiamond, 0, -1, {{BannerRole::Banner, 122, 122, kStartup, kStartup}}},
        FiguresCase{"Shwoosh",
                    kShwoosh,
                    2,
                    -1,
                    {{BannerRole::Banner, 120, 120, kStartup, {98.69, 20.68, 14.77, 8.86}}}},
        FiguresCase{"ShwooshWithoutIncrement",
                    kShwoosh,
                    0,
                    -1,
                    {{BannerRole::Banner, 122, 122, kStartup, kStartup}}},
        FiguresCase{"ZigZag",
                    kZigZag,
                    0,
                    -1,
                    {{BannerRole::Left, 45, 45, kStartup, kStartup},
                     {BannerRole::Right,
                      75,
                      75,
                      {15.22, 21.31, 15.22, 9.13},
                      {15.22, 21.31, 15.22, 9.13}}}},
        FiguresCase{"ZigZagWithoutReversals",
                    kZigZag,
                    0,
                    0,
                    {{BannerRole::Banner, 122, 122, kStartup, kStartup}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace weftora
