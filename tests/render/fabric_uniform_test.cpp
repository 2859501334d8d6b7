// The fabric plan of a Diamond on the window (1024 x 768, scales 15): the title and parameter
// block, the uniform banner fitted into the drawing area, its panels and table.
#include "fabric_support.h"

#include <algorithm>

namespace weftora {
namespace {

using namespace fabric_test;

// The recording surface and runs must get the same text measures. The line height is in pixels and
// enters the expected positions unscaled.
constexpr double kCharWidth = 8;
constexpr double kLineHeight = 16;
constexpr double kScale = 15;

// Builds the target from the state's own layout, so scales must be edited before this call. The
// operations stay in rec for checks on boxes.
std::vector<TextRun> drawScreen(const State& s, RecordingSurface& rec) {
    drawFabricPlan(s, rec, screenPlanTarget(s.layout));
    return runs(rec, kCharWidth);
}

double px(double ref) {
    return ref / kScale;
}

TEST(FabricUniform, StartupDiamondTextsStandWhereTheyShould) {
    const State s = planState(kDiamond);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const std::vector<TextRun> got = drawScreen(s, rec);

    // The banner fills the height: its top at y 1000, bottom at Int(8500 / 15) pixels.
    const double y0 = px(1000), y1 = 566, x0 = px(5500);
    // Table rows are 300 units apart from 4300, so with four segments the total comes one row
    // below the last, at 5500 units.
    const double total = px(4000 + 300 * 5);
    // This gap mixes scaled units with an unscaled line height: 366.67 + 16 + 26.67 gives 409.33
    // pixels, and the next line falls at 438.67.
    const double repeats = total + kLineHeight + px(400);
    const double unwoven = repeats + kLineHeight + px(200);
    // The width is 30 inches x 1.97 = 59.1. Of that, 35 percent is 20.685 and shows as 20.68, 15
    // percent is 8.865 and shows as 8.86. The 60 inches at 4 picks make 240 picks of 30 inches, or
    // 7200 / 59.1 = 121.8 repeats, taken as 122.
    const std::vector<TextRun> want = {
        {px(200), px(30), "DIAMOND rug:", kRed},
        {px(600), px(400), " 30 ", kBlack},
        {px(1400), px(400), "Width in inches", kBlack},
        {px(600), px(900), " 60 ", kBlack},
        {px(1400), px(900), "Length in inches", kBlack},
        {px(600), px(1400), " 4 ", kBlack},
        {px(1400), px(1400), "picks/inch", kBlack},
        {px(600), px(1900), " 1.97 ", kRed},
        {px(1400), px(1900), "Ratio of", kRed},
        {px(1400), px(2200), "first repeat to width", kRed},
        {px(500), px(4300), "# 1", kBlack},
        {px(1000), px(4300), " 14.77 ", kBlack},
        {px(500), px(4600), "# 2", kBlack},
        {px(1000), px(4600), " 20.68 ", kBlack},
        {px(500), px(4900), "# 3", kBlack},
        {px(1000), px(4900), " 14.77 ", kBlack},
        {px(500), px(5200), "# 4", kBlack},
        {px(1000), px(5200), " 8.86 ", kBlack},
        {px(900), px(5200), "______ ", kBlack},
        {px(1000), total, " 59.1  inches", kBlack},
        {px(600), repeats, " 122 repeats", kBlack},
        {px(600), unwoven, "Width of unwoven weft =  1 inch", kBlack},
        {px(500), px(3700), "PANEL WIDTHS (from left) ", kBlack},
        {px(500), px(3900), "  (without seam allowances)", kBlack},
        {x0, y0 - px(500), "BANNER WITH  4  PANELS", kBlack},
        {x0, y1 + px(200), "uniform width = 59.1  inches plus seam allowances", kBlack},
        {x0, y0 - px(250), "length = 122  inches", kBlack},
    };
    expectRuns(got, want, 1e-3);
}

TEST(FabricUniform, StartupDiamondFrameAndPanels) {
    const State s = planState(kDiamond);
    RecordingSurface rec(kCharWidth, kLineHeight);
    drawScreen(s, rec);

    // 7500 x 59.1 / 122 units wide: about 3633.
    const double x0 = px(5500), x1 = px(5500 + 3633.2), y0 = px(1000), y1 = 566;
    const auto frames = rec.ofKind(RecordedOp::Kind::Box);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NEAR(frames[0].x1, x0, 1e-3);
    EXPECT_NEAR(frames[0].y1, y0, 1e-3);
    // The width comes from the nominal 7500 units of height, not from the 499.33 pixels left once
    // the bottom is cut to a whole pixel. Those would give 241.89 pixels instead of 242.21 and
    // miss this tolerance.
    EXPECT_NEAR(frames[0].x2, x1, 0.01);
    EXPECT_NEAR(frames[0].y2, y1, 1e-3);
    EXPECT_EQ(frames[0].colour, kBlack);

    const auto panels = rec.filledBoxes();
    ASSERT_EQ(panels.size(), 4u);
    // Running sums of the segment sizes 25, 35, 25 and 15 percent. Neighbouring panels share an
    // edge, so the second reaches from 25 to 60 percent of the frame, 427.22 to 511.99 pixels.
    const double edges[] = {0, 25, 60, 85, 100};
    const Rgb colours[] = {kColour46, kColour39, kColour6, kColour9};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("panel " + std::to_string(k + 1));
        EXPECT_NEAR(panels[k].x1, x0 + edges[k] / 100 * (x1 - x0), 0.01);
        EXPECT_NEAR(panels[k].x2, x0 + edges[k + 1] / 100 * (x1 - x0), 0.01);
        EXPECT_NEAR(panels[k].y1, y0, 1e-3);
        EXPECT_NEAR(panels[k].y2, y1, 1e-3);
        EXPECT_EQ(panels[k].colour, colours[k]);
    }
    // The panels cover the frame: it is drawn first.
    const auto& ops = rec.ops();
    // Gives the end of the list when a kind is absent, which would let the comparison below pass
    // without any panel. The size assertions above rule that out.
    const auto firstOf = [&](RecordedOp::Kind kind) {
        return std::find_if(ops.begin(), ops.end(),
                            [&](const RecordedOp& o) { return o.kind == kind; });
    };
    EXPECT_LT(firstOf(RecordedOp::Kind::Box), firstOf(RecordedOp::Kind::FilledBox));
}

// The title must be the first text drawn, as it is read from got[0]. Padding lines up the file
// name part: ZIGZAG is one letter shorter and gets five spaces instead of four, so FILE follows 16
// characters in each time.
TEST(FabricUniform, TitleLineByKindAndName) {
    struct Case {
        Pattern kind;
        std::string name;
        std::string title;
    };
    const Case cases[] = {
        {kDiamond, "", "DIAMOND rug:"},
        {kShwoosh, "", "SHWOOSH rug:"},
        {kZigZag, "", "ZIGZAG rug:"},
        {kDiamond, "rug7", "DIAMOND rug:    FILE NAME IS: rug7"},
        {kShwoosh, "rug7", "SHWOOSH rug:    FILE NAME IS: rug7"},
        {kZigZag, "rug7", "ZIGZAG rug:     FILE NAME IS: rug7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        State s = planState(c.kind);
        s.file.DesignName = c.name;
        RecordingSurface rec(kCharWidth, kLineHeight);
        const auto got = drawScreen(s, rec);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got[0].text, c.title);
        EXPECT_NEAR(got[0].y, px(30), 1e-3);
        EXPECT_EQ(got[0].colour, kRed);
        // The pen is black again for what follows.
        EXPECT_EQ(got[1].colour, kBlack);
    }
}

TEST(FabricUniform, UnwovenWidthWordAndRepeats) {
    struct Case {
        // Numbers print with a space on both sides and no zero before the point, while text goes
        // in as it stands. Up to 1 the word is inch; above 1 it is inches with a space of its own,
        // hence two after the number 2.
        Value unwoven;
        std::string line;
        std::string length;
    };
    // The banner's length is the unwoven width times 122 repeats.
    const Case cases[] = {
        {Value::whole(1), "Width of unwoven weft =  1 inch", "length = 122  inches"},
        {Value::dbl(0.5), "Width of unwoven weft =  .5 inch", "length = 61  inches"},
        {Value::whole(2), "Width of unwoven weft =  2  inches", "length = 244  inches"},
        {Value::text("1.5"), "Width of unwoven weft = 1.5 inches", "length = 183  inches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The edit goes in through planState so that the derived lengths follow it: 122 x 0.5
        // gives 61 inches and 122 x 1.5 gives 183.
        const State s = planState(kDiamond, [&](DesignRecord& d) { d.UnwovenWidth = c.unwoven; });
        RecordingSurface rec(kCharWidth, kLineHeight);
        const auto got = drawScreen(s, rec);
        EXPECT_NE(findRun(got, c.line), nullptr);
        EXPECT_NE(findRun(got, c.length), nullptr);
        EXPECT_NE(findRun(got, " 122 repeats"), nullptr);
    }
}

TEST(FabricUniform, WideShortBannerFillsTheWidth) {
    // A ratio of 8 over a short rug: 240 inches wide, 5 repeats of 1 inch, far above 1.2.
    const State s = planState(kDiamond, [](DesignRecord& d) {
        d.RepeatRatio = Value::whole(8);
        // At 4 picks an inch this is 40 picks of 30 inches, 1200 in all, which holds 5 repeats of
        // 240.
        d.RugLength = Value::whole(10);
    });
    ASSERT_EQ(s.derived.RepeatCount, 5);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);
    const auto frame = rec.ofKind(RecordedOp::Kind::Box).at(0);
    EXPECT_NEAR(frame.x1, px(5500), 1e-3);
    EXPECT_NEAR(frame.x2, px(14500), 1e-3);
    EXPECT_NEAR(frame.y2, 566, 1e-3);
    // 9000 x 5 / 240 units tall.
    EXPECT_NEAR(frame.y1, 566 - px(9000.0 * 5 / 240), 1e-3);
    const TextRun* heading = findRun(got, "BANNER WITH  4  PANELS");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->y, frame.y1 - px(500), 1e-3);
}

TEST(FabricUniform, SingleSegmentFillsTheFrame) {
    const State s = planState(kDiamond, [](DesignRecord& d) {
        d.SegmentCount = 1;
        d.SegmentSizes[1] = Value::whole(100);
    });
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);
    const auto frame = rec.ofKind(RecordedOp::Kind::Box).at(0);
    const auto panels = rec.filledBoxes();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_NEAR(panels[0].x1, frame.x1, 1e-3);
    EXPECT_NEAR(panels[0].x2, frame.x2, 1e-3);
    const TextRun* width = findRun(got, " 59.1 ");
    ASSERT_NE(width, nullptr);
    EXPECT_NEAR(width->y, px(4300), 1e-3);
    // The underline belongs to the last table row, which with one segment is also the first, and
    // the total follows 300 units below at 4600.
    const TextRun* underline = findRun(got, "______ ");
    ASSERT_NE(underline, nullptr);
    EXPECT_NEAR(underline->y, px(4300), 1e-3);
    const TextRun* total = findRun(got, " 59.1  inches");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->y, px(4600), 1e-3);
}

TEST(FabricUniform, OtherScalesDivideEveryReferencePosition) {
    // A 1920 x 1080 screen: ScaleX 8, ScaleY 10.67.
    State s = planState(kDiamond);
    s.layout.ScaleX = 8.0f;
    s.layout.ScaleY = static_cast<float>(11520.0 / 1080.0);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);
    const TextRun* label = findRun(got, "Width in inches");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->x, 1400 / 8.0, 1e-3);
    EXPECT_NEAR(label->y, 400 / s.layout.ScaleY, 1e-3);
    const auto frame = rec.ofKind(RecordedOp::Kind::Box).at(0);
    // 8500 / 10.667 is 796.875, and the bottom edge is cut to 796, a whole pixel, so the check can
    // be exact.
    EXPECT_DOUBLE_EQ(frame.y2, std::floor(8500 / s.layout.ScaleY));
    EXPECT_NEAR(frame.x1, 5500 / 8.0, 1e-3);
}

// With a length of 0 the ratio of width to length has no finite value, so the frame and panels are
// left out while the texts still need finite places.
TEST(FabricUniform, ZeroUnwovenWidthDrawsNoBannerButAllTexts) {
    const State s = planState(kDiamond, [](DesignRecord& d) { d.UnwovenWidth = Value::whole(0); });
    ASSERT_EQ(s.derived.BannerLength, 0);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);
    EXPECT_TRUE(allFinite(rec));
    EXPECT_TRUE(rec.ofKind(RecordedOp::Kind::Box).empty());
    EXPECT_TRUE(rec.filledBoxes().empty());
    EXPECT_NE(findRun(got, " 14.77 "), nullptr);
    EXPECT_NE(findRun(got, "Width of unwoven weft =  0 inch"), nullptr);
    // The texts stand around a flat banner on the bottom of the area.
    const TextRun* length = findRun(got, "length = 0  inches");
    ASSERT_NE(length, nullptr);
    // Top and bottom coincide at 566, so this line sits 16.67 pixels higher, at 549.33.
    EXPECT_NEAR(length->y, 566 - px(250), 1e-3);
    EXPECT_NEAR(length->x, px(5500), 1e-3);
}

} // namespace
} // namespace weftora
