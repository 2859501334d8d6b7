// The explorer's ratios around the current one and their labels.
#include "model/calculations.h"
#include "model/defaults.h"
#include "model/ratio_explorer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace weftora {
namespace {

struct RangeCase {
    std::string name;
    double current;
    ExplorerRange range;
    std::vector<std::string> ratios;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class Ratios : public ::testing::TestWithParam<RangeCase> {};

TEST_P(Ratios, SpreadRoundedAndBounded) {
    const RangeCase& c = GetParam();
    DesignRecord d = startupDesign();
    d.RepeatRatio = Value::dbl(c.current);
    std::vector<std::string> got;
    for (const ExplorerRug& r : explorerRugs(d, c.range))
        got.push_back(r.ratioText);
    EXPECT_EQ(got, c.ratios);
}

INSTANTIATE_TEST_SUITE_P(
    Explorer, Ratios,
    ::testing::Values(
        RangeCase{"StartupTwelve",
                  1.97,
                  {},
                  {"1.67", "1.72", "1.78", "1.83", "1.89", "1.94", "2", "2.05", "2.11", "2.16",
                   "2.22", "2.27"}},
        // 0.7 - 0.3 is below the prompt's limit: the row starts at 0.51.
        RangeCase{
            "HeldAtTheLimit", 0.7, {std::nullopt, std::nullopt, 4}, {"0.51", "0.67", "0.84", "1"}},
        RangeCase{"Given", 1.97, {1.5, 2.5, 3}, {"1.5", "2", "2.5"}},
        // Twelve steps over five hundredths give each hundredth once.
        RangeCase{
            "NoneTwice", 1.97, {1.0, 1.05, 12}, {"1", "1.01", "1.02", "1.03", "1.04", "1.05"}},
        RangeCase{"OneStep", 1.97, {1.23, 9.0, 1}, {"1.23"}},
        RangeCase{"ToBelowFrom", 1.97, {2.0, 1.0, 5}, {"2"}}),
    [](const auto& info) { return info.param.name; });

// Each label gives the repeats the summary shows for the design at that ratio.
TEST(Explorer, LabelsGiveTheSummaryRepeats) {
    for (Pattern kind : kPatterns) {
        SCOPED_TRACE(patternKindName(kind));
        DesignRecord d = startupDesign();
        d.PatternKind = kind;
        d.ShwooshIncrement = Value::whole(2);
        for (const ExplorerRug& r : explorerRugs(d, {})) {
            DesignRecord at = d;
            at.RepeatRatio = Value::text(r.ratioText);
            Derived q;
            computeDerivedSettled(at, q);
            const double expected = kind == kShwoosh ? q.ShwooshRepeatCount
                                    : kind == kZigZag && at.ReversalCount > 0
                                        ? q.FirstRatioRepeats + q.SecondRatioRepeats
                                        : q.RepeatCount;
            EXPECT_EQ(r.repeats, expected) << r.ratioText;
            EXPECT_EQ(r.repeatsText, numberDigits(expected) + " repeats");
        }
    }
    // By hand: 7200 inches of weft in repeats of 60 (ratio 2) take 120 of them.
    const auto rugs = explorerRugs(startupDesign(), {2.0, 2.0, 1});
    ASSERT_EQ(rugs.size(), 1u);
    EXPECT_EQ(rugs[0].repeatsText, "120 repeats");
}

} // namespace
} // namespace weftora
