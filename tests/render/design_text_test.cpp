// The window's view in words: the summary as a screen reader hears it, in the window's reading
// order, and the plan's figures. Each figure must be the one the drawing prints.
#include "model/calculations.h"
#include "model/colour_names.h"
#include "model/defaults.h"
#include "render/design_text.h"
#include "render/fabric_plan.h"
#include "render/recording_surface.h"
#include "render/summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace weftora {
namespace {

// Checks the spoken descriptions of a design in two ways: against exact sentences, and against the
// numbers a drawing of the same design leaves on a RecordingSurface. Designs start from the
// start-up state, are edited, and then go through prepareRedraw before text or drawing is made
// from them. Colour words come from one shared list, names(). For the summary the drawn numbers
// must be said in reading order; for the plan they need only be present.
State designOf(Pattern kind, const std::string& name = {}) {
    State s = startupState();
    s.design.PatternKind = kind;
    s.file.DesignName = name;
    prepareRedraw(s);
    return s;
}

// The summary says each colour by its nearest name (the number beside it tells cells apart).
const std::vector<std::string>& names() {
    // The lambda runs once, on the first call; later calls return the same list, so the reference
    // stays valid for all tests.
    static const std::vector<std::string> n = [] {
        // Sized 91 so that a colour number is its own index: 1 to 90 are filled below and slot 0
        // stays empty.
        std::vector<std::string> all(91);
        for (int c = 1; c <= 90; ++c)
            all[c] = nearestNamedColour(startupState().palette.entries[c]).name;
        return all;
    }();
    return n;
}

struct TextCase {
    const char* name;
    Pattern kind;
    std::string file;
    int reversals; // -1: as at start-up
    std::string want;
};
// GoogleTest finds this through the argument's namespace and prints the case's name in place of a
// dump of the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class SummaryText : public testing::TestWithParam<TextCase> {};

TEST_P(SummaryText, SaysTheSummaryInReadingOrder) {
    const TextCase& c = GetParam();
    State s = startupState();
    s.design.PatternKind = c.kind;
    s.file.DesignName = c.file;
    // Zero is a real request with a sentence of its own, so only a negative count leaves the
    // start-up value alone.
    if (c.reversals >= 0)
        s.design.ReversalCount = c.reversals;
    prepareRedraw(s);
    EXPECT_EQ(summaryText(s, names()), c.want);
}

// The repeats of a ZigZag alternate between the two ratios at each reversal. With reversals at 15,
// 30, 45, 60 and 75, the first ratio takes 0 to 15, 30 to 45 and 60 to 75, which makes 45; the
// second takes 15 to 30, 45 to 60 and the 45 after 75, which makes 75. One reversal at 15 leaves
// 15 and 104.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SummaryText,
    testing::Values(
        TextCase{"DiamondWithFile", kDiamond, "sunset", -1,
                 "Diamond rug, file sunset. Width 30 inches. Length 60 inches. 4 picks per "
                 "inch. Ratio of first repeat to width 1.97. Segment sizes 25, 35, 25, 15 "
                 "percent; colours 46 blue, 39 lime green, 6 red, 9 yellow. Width of unwoven "
                 "weft 1. 122 repeats."},
        TextCase{"ShwooshNoFile", kShwoosh, "", -1,
                 "Shwoosh rug. Width 30 inches. Length 60 inches. 4 picks per inch. Ratio of "
                 "first repeat to width 1.97. Shwoosh increment .02. Segment sizes 25, 35, 25, "
                 "15 percent; colours 46 blue, 39 lime green, 6 red, 9 yellow. Width of unwoven "
                 "weft 1. 122 repeats."},
        TextCase{"ZigZag", kZigZag, "", -1,
                 "ZigZag rug. Width 30 inches. Length 60 inches. 4 picks per inch. Ratio of "
                 "first repeat to width 1.97. 5 reversals. Segment sizes 25, 35, 25, 15 "
                 "percent; colours 46 blue, 39 lime green, 6 red, 9 yellow. Width of unwoven "
                 "weft 1. 45 repeats for first ratio. 75 repeats for second ratio. Starting at "
                 "1.97, ratio goes to 2.03 at first reversal point and back to 1.97 at next "
                 "reversal. Reversals at 15, 30, 45, 60, 75."},
        TextCase{"ZigZagOneReversal", kZigZag, "", 1,
                 "ZigZag rug. Width 30 inches. Length 60 inches. 4 picks per inch. Ratio of "
                 "first repeat to width 1.97. 1 reversal. Segment sizes 25, 35, 25, 15 percent; "
                 "colours 46 blue, 39 lime green, 6 red, 9 yellow. Width of unwoven weft 1. 15 "
                 "repeats for first ratio. 104 repeats for second ratio. Starting at 1.97, ratio "
                 "goes to 2.03 at first reversal point and back to 1.97 at next reversal. "
                 "Reversal at 15."},
        TextCase{"ZigZagNoReversals", kZigZag, "", 0,
                 "ZigZag rug. Width 30 inches. Length 60 inches. 4 picks per inch. Ratio of "
                 "first repeat to width 1.97. 0 reversals. Segment sizes 25, 35, 25, 15 "
                 "percent; colours 46 blue, 39 lime green, 6 red, 9 yellow. Width of unwoven "
                 "weft 1. 122 repeats. No reversals requested."}));

// The numbers of a drawing in reading order (top to bottom, then left to right).
std::vector<std::string> drawnNumbers(const RecordingSurface& rec) {
    std::vector<RecordedOp> texts = rec.texts();
    // Texts count as one line only when their y1 is exactly equal; the stable sort keeps drawing
    // order for texts at the same point.
    std::stable_sort(texts.begin(), texts.end(), [](const RecordedOp& a, const RecordedOp& b) {
        return a.y1 != b.y1 ? a.y1 < b.y1 : a.x1 < b.x1;
    });
    std::vector<std::string> numbers;
    for (const RecordedOp& t : texts) {
        std::string item = t.text;
        // A text of blanks alone is emptied here, and the next line then finds npos, which plus 1
        // wraps to 0 and erases nothing.
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        char* end = nullptr;
        // The comma sets end before it is tested: "15" is read to its end and kept, while "15 in"
        // stops at the blank and is dropped. The empty check is needed because strtod leaves end
        // at the terminator of an empty text, which would pass as a number.
        if (!item.empty() && (std::strtod(item.c_str(), &end), *end == '\0'))
            numbers.push_back(item);
    }
    return numbers;
}

// Every number the drawing shows is in the text, in the order the eye meets it.
void expectSaysWhatIsDrawn(const std::string& said, const std::vector<std::string>& drawn) {
    std::size_t from = 0;
    for (const std::string& n : drawn) {
        SCOPED_TRACE(n);
        std::size_t at = from;
        // A whole number, not the digits inside another one.
        const auto isDigit = [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; };
        // Steps past matches inside a longer number: "5" in "35" has a digit before it, "2" in
        // "25" one after it. A point before a match also rules it out, but one after it is
        // allowed, since "75." may end a sentence.
        while ((at = said.find(n, at)) != std::string::npos &&
               ((at > 0 && isDigit(said[at - 1])) ||
                (at + n.size() < said.size() && isDigit(said[at + n.size()]) &&
                 said[at + n.size()] != '.')))
            ++at;
        // Stops this helper at the first missing number, as there is no place to search on from;
        // the calling test carries on with its next pattern.
        ASSERT_NE(at, std::string::npos) << said;
        // Searching resumes behind the match, so a number drawn twice must also be said twice.
        from = at + n.size();
    }
}

TEST(DesignText, SaysEveryNumberTheSummaryDraws) {
    for (Pattern kind : kPatterns) {
        SCOPED_TRACE(patternKindName(kind));
        State s = designOf(kind, "RUG1");
        s.design.RugWidth = Value::text("31.5");
        // Run again because designOf prepared the state before the width was changed.
        prepareRedraw(s);
        RecordingSurface rec;
        // The drawing works on its own copy, so nothing it might change in the state can reach the
        // text compared with it.
        State drawn = s;
        PrintSummary(drawn, rec);
        expectSaysWhatIsDrawn(summaryText(s, names()), drawnNumbers(rec));
    }
}

TEST(DesignText, PlanSaysTheBannersPanelsAndRepeats) {
    const State diamond = designOf(kDiamond);
    // The total is not the sum of the printed widths. A quarter of 59.1 is 14.775, said as 14.77,
    // and 35 and 15 percent give 20.685 and 8.865, said as 20.68 and 8.86. The printed four add up
    // to 59.08, while the text must say 59.1.
    EXPECT_EQ(fabricPlanText(diamond, names()),
              "Fabric plan of the Diamond rug. Width 30 inches. Length 60 inches. 4 picks per "
              "inch. Ratio of first repeat to width 1.97. Banner with 4 panels, 59.1 inches wide "
              "plus seam allowances, 122 inches long, 122 repeats. Panel widths from left, "
              "without seam allowances: panel 1, colour 46 blue, 14.77 inches; panel 2, colour "
              "39 lime green, 20.68 inches; panel 3, colour 6 red, 14.77 inches; panel 4, colour "
              "9 yellow, 8.86 inches; in all 59.1 inches. Width of unwoven weft 1 inch.");

    for (Pattern kind : kPatterns) {
        SCOPED_TRACE(patternKindName(kind));
        State s = designOf(kind);
        RecordingSurface rec;
        drawFabricPlan(s, rec, paperPlanTarget());
        const std::string said = fabricPlanText(s, names());
        // Each figure the plan's table and headings print is said (their order on paper is
        // the table's, not the text's, so only their presence is checked here).
        for (const std::string& n : drawnNumbers(rec)) {
            SCOPED_TRACE(n);
            EXPECT_NE(said.find(n), std::string::npos) << said;
        }
    }
    // Only the opening phrases are matched here, to tell a pair of banners and a tapered one from
    // the single banner spelled out above.
    const std::string pair = fabricPlanText(designOf(kZigZag), names());
    EXPECT_NE(pair.find("Two banners with 4 panels each. Left banner, "), std::string::npos)
        << pair;
    EXPECT_NE(pair.find("Right banner, "), std::string::npos) << pair;
    const std::string tapered = fabricPlanText(designOf(kShwoosh), names());
    EXPECT_NE(tapered.find("Tapered banner with 4 panels, top width "), std::string::npos)
        << tapered;
}

// A colour number beyond the chart, or typed as a fraction, is said as typed, without a name.
TEST(DesignText, AColourWithoutANameIsSaidAsItsNumber) {
    State s = designOf(kDiamond);
    // 95 lies past the end of names() and 0 has an empty entry there, so both must be said bare.
    // The other two segments keep their start-up colours and names.
    s.design.SegmentColors[1] = Value::text("95");
    s.design.SegmentColors[2] = Value::whole(0);
    const std::string said = summaryText(s, names());
    EXPECT_NE(said.find("colours 95, 0, 6 red, 9 yellow."), std::string::npos) << said;
}

} // namespace
} // namespace weftora
