// The cutting list itself, without the command line: the shop's lengths and their words, the
// Shwoosh as the rug on screen weaves it, centimetres from the exact widths, the options refused
// and the colours of two banners cut from one length.
#include "model/calculations.h"
#include "model/cutting_list.h"
#include "model/defaults.h"
#include "model/woven_strips.h"

#include <cmath>
#include <gtest/gtest.h>

namespace weftora {
namespace {

State startup(Pattern kind, double increment = 0.02) {
    State s = startupState();
    s.design.PatternKind = kind;
    s.design.ShwooshIncrement = Value::dbl(increment);
    computeDerivedSettled(s.design, s.derived);
    return s;
}

TEST(CuttingList, LengthsToBuyAreOnTheShopsStepAndSaidAsTheShopSaysThem) {
    const struct {
        double needed, extra, step;
        Units units;
        double toBuy;
        const char* said;
    } cases[] = {
        {44.24, 0, 4.5, Units::Inches, 45, "1 1/4 yd"},
        {44.24, 10, 4.5, Units::Inches, 49.5, "1 3/8 yd"}, // 48.66
        {45, 0, 4.5, Units::Inches, 45, "1 1/4 yd"},       // on the step: not one more
        {0.1 + 0.2, 0, 0.3, Units::Inches, 0.3, "1/8 yd"}, // 0.30000000000000004
        {36, 0, 4.5, Units::Inches, 36, "1 yd"},
        {13, 0, 4.5, Units::Inches, 13.5, "3/8 yd"},
        {40, 0, 1, Units::Inches, 40, "1 1/8 yd"}, // up to the next eighth, never below
        {109.8, 0, 10, Units::Centimetres, 110, "1.1 m"},
        {250, 0, 10, Units::Centimetres, 250, "2.5 m"},
        {99.2, 0, 5, Units::Centimetres, 100, "1 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const double toBuy = lengthToBuy(c.needed, c.extra, c.step);
        EXPECT_NEAR(toBuy, c.toBuy, 1e-9);
        EXPECT_EQ(shopLength(toBuy, c.units), c.said);
    }
}

// At 2 percent the Fabric plan counts 120 strips without the increments building up; the rug
// on screen weaves 72, from 59.1 in to 59.1 x (1 + 71 x 0.02) = 143.02 in.
TEST(CuttingList, ShwooshListsTheStripsTheRugWeaves) {
    const State s = startup(kShwoosh, 2);
    ASSERT_EQ(s.derived.ShwooshRepeatCount, 120);
    const WovenStrips woven = wovenStrips(s.design, s.derived);
    EXPECT_EQ(woven.count, 72);
    EXPECT_NEAR(woven.last, 143.022, 1e-9);
    EXPECT_NEAR(woven.widest, 143.022, 1e-9);

    const CuttingList list = cuttingList(s);
    ASSERT_EQ(list.banners.size(), 1u);
    EXPECT_EQ(list.banners[0].repeats, 72);
    EXPECT_DOUBLE_EQ(list.banners[0].length, 72);
    // Panel 1 (25 percent, 14.775 in) takes the whole taper: 14.775 + 143.022 - 59.1, as the
    // plan writes widths, to the hundredth below.
    EXPECT_TRUE(list.banners[0].panels[0].tapered);
    EXPECT_DOUBLE_EQ(list.banners[0].panels[0].topWidth, 98.69);
    ASSERT_FALSE(list.notes.empty());
    EXPECT_EQ(list.notes[0], "The Fabric plan counts 120 strips; the rug on screen weaves 72; "
                             "this list is for the rug on screen");

    // Even the start-up 0.02 percent weaves one strip fewer than the plan counts (121: 59.1 x
    // (121 + 0.0002 x 121 x 120 / 2) = 7236.9 in of the 7200); without an increment the two agree.
    EXPECT_EQ(cuttingList(startup(kShwoosh)).notes,
              std::vector<std::string>{"The Fabric plan counts 122 strips; the rug on screen "
                                       "weaves 121; this list is for the rug on screen"});
    EXPECT_TRUE(cuttingList(startup(kShwoosh, 0)).notes.empty());
}

// A Shwoosh that shrinks by 5 percent of the first strip each time has nothing left after 20
// strips (59.1 x (1 - 20 x 0.05) = 0), long before the rug is woven: the walk ends there.
TEST(CuttingList, ShrinkingShwooshEndsWhereItsStripsShrinkToNothing) {
    const State s = startup(kShwoosh, -5);
    const WovenStrips woven = wovenStrips(s.design, s.derived);
    EXPECT_EQ(woven.count, 20);
    EXPECT_NEAR(woven.first, 59.1, 1e-9);
    EXPECT_NEAR(woven.widest, 59.1, 1e-9);
    EXPECT_NEAR(woven.last, 2.955, 1e-9);
    // Panel 1 narrows to its top; it is cut at its widest, the bottom.
    const CuttingList list = cuttingList(s);
    EXPECT_LT(list.banners[0].panels[0].topWidth, list.banners[0].panels[0].width);
}

// 25 percent of 59.1 in is 14.775 in: the plan says 14.77 in, and in centimetres the list says
// 37.53 (14.775 x 2.54 = 37.5285), not 37.52 (14.77 x 2.54 = 37.5158).
TEST(CuttingList, CentimetresComeFromTheExactWidths) {
    CuttingOptions cm;
    cm.units = Units::Centimetres;
    const CuttingList list = cuttingList(startup(kDiamond), cm);
    EXPECT_NEAR(list.banners[0].panels[0].width, 37.5285, 1e-9);
    EXPECT_DOUBLE_EQ(cuttingList(startup(kDiamond)).banners[0].panels[0].width, 14.77);
    EXPECT_NE(cuttingListJson(list).find("\"width\": 37.53}"), std::string::npos);
}

// The left and right banners of a ZigZag share their colours: each colour's pieces of both come
// from one length of fabric, which is what its layout takes and no less than bought.
TEST(CuttingList, BothBannersOfAColourShareOneLayout) {
    const CuttingList list = cuttingList(startup(kZigZag));
    ASSERT_EQ(list.banners.size(), 2u);
    ASSERT_EQ(list.fabric.size(), 4u);
    for (const FabricToBuy& f : list.fabric) {
        SCOPED_TRACE(f.colour);
        bool left = false, right = false;
        for (const CutPiece& p : f.layout.pieces)
            (p.banner == "left" ? left : right) = true;
        EXPECT_TRUE(left && right);
        EXPECT_EQ(f.lengthNeeded, f.layout.length);
        EXPECT_GE(f.lengthToBuy, f.lengthNeeded);
    }
}

// A ten-millionth of an inch between the seams would take a hundred million pieces a panel: no
// list, rather than one whose panels dropped out.
TEST(CuttingList, PanelsTheFabricCannotHoldMakeNoList) {
    CuttingOptions sliver;
    sliver.fabricWidth = 0.5000001;
    sliver.selvedge = 0.0;
    ASSERT_EQ(cuttingOptionsProblem(sliver), "");
    EXPECT_FALSE(cuttingList(startup(kDiamond), sliver).computable);
    sliver.fabricWidth = 1.5;
    EXPECT_TRUE(cuttingList(startup(kDiamond), sliver).computable);
}

TEST(CuttingList, OptionsThatCannotBeCutWithAreNamed) {
    const struct {
        CuttingOptions options;
        const char* says;
    } cases[] = {
        {{Units::Inches, 0.0, {}, {}, {}, {}, {}}, "fabric width"},
        {{Units::Inches, {}, -1.0, {}, {}, {}, {}}, "selvedge trim"},
        {{Units::Inches, {}, {}, NAN, {}, {}, {}}, "seam allowance"},
        {{Units::Inches, {}, {}, {}, -0.1, {}, {}}, "join allowance"},
        {{Units::Inches, {}, {}, {}, {}, -3.0, {}}, "extra"},
        {{Units::Inches, {}, {}, {}, {}, {}, 0.0}, "step"},
        // 1.4 in less two half-inch trims leaves 0.4, under two quarter-inch seams.
        {{Units::Inches, 1.4, {}, {}, {}, {}, {}}, "leaves no room"},
        {{Units::Centimetres, 3.0, {}, {}, {}, {}, {}}, "leaves no room"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_NE(cuttingOptionsProblem(c.options).find(c.says), std::string::npos)
            << cuttingOptionsProblem(c.options);
    }
    EXPECT_EQ(cuttingOptionsProblem({Units::Inches, 1.6, {}, {}, {}, {}, {}}), "");
    EXPECT_EQ(cuttingOptionsProblem({}), "");
}

} // namespace
} // namespace weftora
