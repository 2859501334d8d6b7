// The pick card and the walk's runs: RugRuns gives exactly what DrawRug draws; each card's
// changes are the runs of its pick as drawn; re-planning from a measurement gives the drift
// back and predicts the picks the drift preview draws.
#include "model/drift.h"
#include "render/pick_card.h"
#include "render/rug_views.h"
#include "rug_test_support.h"

#include <gtest/gtest.h>

namespace weftora {
namespace {

using rugtest::preparedState;
using rugtest::WeftRun;

struct DesignCase {
    std::string name;
    std::function<void(State&)> edit;
};

void zigzag(State& s) {
    s.design.PatternKind = kZigZag;
}

const std::vector<DesignCase> kDesigns = {
    {"Diamond", [](State&) {}},
    {"Shwoosh",
     [](State& s) {
         s.design.PatternKind = kShwoosh;
         s.design.ShwooshIncrement = Value::whole(5);
     }},
    {"ZigZag", zigzag},
    // A segment longer than the rug is wide fills whole picks.
    {"LongSegment",
     [](State& s) {
         s.design.RepeatRatio = Value::whole(5);
         s.design.SegmentSizes[2] = Value::whole(50);
         s.design.SegmentSizes[3] = Value::whole(10);
     }},
    // Repeats of exactly two rug widths: segments end at the selvedges.
    {"EndsAtSelvedge",
     [](State& s) {
         s.design.RepeatRatio = Value::whole(2);
         s.design.SegmentSizes[1] = Value::whole(50);
         s.design.SegmentSizes[2] = Value::whole(20);
         s.design.SegmentSizes[3] = Value::whole(20);
         s.design.SegmentSizes[4] = Value::whole(10);
     }},
};

// What DrawRug drew, read back from its boxes on the start-up screen.
std::vector<WeftRun> drawnRuns(State s) {
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    return rugtest::startupGeometryRuns(window);
}

TEST(RugRuns, AreTheRunsDrawRugDraws) {
    for (const DesignCase& c : kDesigns) {
        SCOPED_TRACE(c.name);
        const State s = preparedState(c.edit);
        const std::vector<WeftRun> drawn = drawnRuns(s);
        const std::vector<RugRun> runs = RugRuns(s, 1, 1'000'000);
        ASSERT_EQ(runs.size(), drawn.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            ASSERT_EQ(runs[i].pick, drawn[i].pick) << i;
            ASSERT_NEAR(runs[i].from, drawn[i].from, 1e-4) << i;
            ASSERT_NEAR(runs[i].to, drawn[i].to, 1e-4) << i;
            ASSERT_EQ(rugtest::colourOf(
                          static_cast<int>(s.design.SegmentColors[runs[i].segment].number())),
                      drawn[i].colour)
                << i;
        }
        EXPECT_EQ(runs.back().pick, 240);
        // A window of picks is that part of the whole.
        const std::vector<RugRun> some = RugRuns(s, 7, 9);
        std::vector<RugRun> expected;
        for (const RugRun& r : runs)
            if (r.pick >= 7 && r.pick <= 9)
                expected.push_back(r);
        EXPECT_EQ(some, expected);
    }
}

// The card of a pick built from the drawn runs: skip runs of no length, a change wherever the
// colour differs from the last, distances from the selvedge the pick starts at.
std::vector<PickChange> changesOf(const std::vector<WeftRun>& runs, const State& s, int pick) {
    const Palette palette = startupPalette();
    std::vector<PickChange> out;
    const bool left = pick % 2 == 1;
    for (const WeftRun& r : runs) {
        if (r.pick != pick || std::fabs(r.to - r.from) < 1e-6)
            continue;
        double colour = -1;
        for (int i = 1; i <= s.design.SegmentCount; ++i)
            if (palette.colour(s.design.SegmentColors[i].number()) == r.colour)
                colour = s.design.SegmentColors[i].number();
        if (!out.empty() && out.back().colour == colour)
            continue;
        const double at = left ? r.from : s.design.RugWidth.number() - r.from;
        out.push_back({out.empty() ? 0 : at, colour});
    }
    return out;
}

void expectChanges(const std::vector<PickChange>& got, const std::vector<PickChange>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].at, want[i].at, 1e-4) << i;
        EXPECT_EQ(got[i].colour, want[i].colour) << i;
    }
}

TEST(PickCard, ChangesAreTheRunsOfThePick) {
    struct Picks {
        std::size_t design;
        std::vector<int> picks;
    };
    // The start-up ZigZag reverses after 15 repeats, 886.5 inches in: on pick 30.
    for (const Picks& p :
         {Picks{0, {1, 2, 3, 4, 120, 239, 240}}, Picks{1, {1, 57, 58, 200}},
          Picks{2, {29, 30, 31, 60, 61}}, Picks{3, {1, 2, 3, 4, 5}}, Picks{4, {1, 2, 3, 4}}}) {
        const DesignCase& c = kDesigns[p.design];
        const State s = preparedState(c.edit);
        const std::vector<WeftRun> drawn = drawnRuns(s);
        for (int pick : p.picks) {
            SCOPED_TRACE(c.name + " pick " + std::to_string(pick));
            const PickCard card = pickCard(s, pick);
            EXPECT_EQ(card.pick, pick);
            EXPECT_EQ(card.picks, 240);
            EXPECT_EQ(card.fromLeft, pick % 2 == 1);
            EXPECT_DOUBLE_EQ(card.height, pick / 4.0);
            expectChanges(card.changes, changesOf(drawn, s, pick));
        }
    }
}

TEST(PickCard, StartupPicksByHand) {
    const State s = preparedState();
    expectChanges(pickCard(s, 1).changes, {{0, 46}, {14.775, 39}});
    expectChanges(pickCard(s, 2).changes, {{0, 39}, {5.46, 6}, {20.235, 9}, {29.1, 46}});
    expectChanges(pickCard(s, 3).changes, {{0, 46}, {13.875, 39}});
    // Outside the rug the card is that of the nearest pick.
    EXPECT_EQ(pickCard(s, 0).pick, 1);
    EXPECT_EQ(pickCard(s, 999).pick, 240);
    EXPECT_EQ(pickCardJson(pickCard(s, 2), Units::Inches),
              "{\"pick\": 2, \"picks\": 240, \"height\": 0.5, \"from\": \"right\", \"changes\": "
              "[{\"at\": 0, \"colour\": 39}, {\"at\": 5.46, \"colour\": 6}, {\"at\": 20.24, "
              "\"colour\": 9}, {\"at\": 29.1, \"colour\": 46}], \"units\": \"in\"}\n");
    EXPECT_EQ(pickCardLines(pickCard(s, 2), Units::Centimetres),
              (std::vector<std::string>{"pick 2 of 240, 1.3 cm woven", "from the right selvedge",
                                        "colour 39 at 0.0 cm", "colour 6 at 13.9 cm",
                                        "colour 9 at 51.4 cm", "colour 46 at 73.9 cm"}));
}

// A strip that runs d long lays the change the design puts at u along the strip at (1 + d) u:
// measured there, the drift comes back, and the picks predicted from it are the ones the drift
// preview draws for d.
TEST(Replanning, AKnownDriftComesBackAndPredictsThePreviewsRug) {
    for (const DesignCase& c : {kDesigns[0], kDesigns[1], kDesigns[2]}) {
        for (const double percent : {1.8, -2.5}) {
            SCOPED_TRACE(c.name + " " + std::to_string(percent));
            const State s = preparedState(c.edit);
            const double factor = 1 + percent / 100;
            const int pick = 9;
            const PickCard designed = pickCard(s, pick);
            // A change of the pick that the drifted strip still lays on the same pick.
            int change = 0;
            double at = -1;
            for (std::size_t j = 1; j < designed.changes.size() && change == 0; ++j) {
                at = factor * ((pick - 1) * 30 + designed.changes[j].at) - (pick - 1) * 30;
                if (at > 0 && at < 30)
                    change = static_cast<int>(j);
            }
            ASSERT_NE(change, 0);
            // The drifted rug itself has that change there, in that colour.
            const State drifted = driftedState(s, factor);
            const PickCard woven = pickCard(drifted, pick);
            bool found = false;
            for (const PickChange& ch : woven.changes)
                found |=
                    std::fabs(ch.at - at) < 1e-9 && ch.colour == designed.changes[change].colour;
            EXPECT_TRUE(found);

            const auto measured = measuredFactor(s, {pick, change, at});
            ASSERT_TRUE(measured);
            EXPECT_NEAR(*measured, factor, 1e-12);
            EXPECT_EQ(driftWords(*measured), percent > 0 ? "the strip runs 1.8 percent long"
                                                         : "the strip runs 2.5 percent short");
            const State predicted = driftedState(s, *measured);
            const std::vector<WeftRun> preview = drawnRuns(driftedState(s, factor));
            for (int n = pick; n < pick + 12; ++n) {
                SCOPED_TRACE(n);
                expectChanges(pickCard(predicted, n).changes, changesOf(preview, s, n));
            }
        }
    }
}

TEST(Replanning, MeasurementsThatDoNotFit) {
    const State s = preparedState();
    EXPECT_FALSE(measuredFactor(s, {2, 0, 3}));   // the selvedge is no change
    EXPECT_FALSE(measuredFactor(s, {2, 4, 3}));   // pick 2 has three changes
    EXPECT_FALSE(measuredFactor(s, {2, 1, -1}));  // before the selvedge
    EXPECT_FALSE(measuredFactor(s, {241, 1, 3})); // beyond the rug
    EXPECT_TRUE(measuredFactor(s, {2, 3, 29}));
}

TEST(Replanning, CorrectionsByHand) {
    const State s = preparedState();
    // Ten picks of 30 inches woven with a strip 2 percent long: 6 inches to take up; each
    // repeat of 59.1 inches cut to 59.1 / 1.02.
    const Correction c = correctionFor(s, 10, 1.02);
    EXPECT_NEAR(c.atSelvedge, 6, 1e-9);
    EXPECT_NEAR(c.perRepeat, 59.1 / 1.02 - 59.1, 1e-9);
    EXPECT_NEAR(c.correctedRatio, 1.97 / 1.02, 1e-12);
    EXPECT_NEAR(correctionFor(s, 10, 0.98).atSelvedge, -6, 1e-9);
    EXPECT_EQ(driftWords(1.0), "the strip runs as designed");
}

} // namespace
} // namespace weftora
