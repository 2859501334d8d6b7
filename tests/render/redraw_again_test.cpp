// A design that has just been redrawn draws the same picture when it is redrawn unchanged: the
// first redraw may lower the reversal count, but what it then shows must already be what the
// lowered count gives.
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/recording_surface.h"
#include "render/summary.h"

#include <gtest/gtest.h>

#include <string>

namespace weftora {
namespace {

struct Redrawn {
    std::string text;
    std::size_t ops = 0;
    Derived derived;
};

Redrawn redraw(State& s) {
    RecordingSurface window;
    prepareRedraw(s);
    RedrawDesign(s, window, nullptr);
    return {window.textDump(), window.ops().size(), s.derived};
}

TEST(RedrawAgain, AnUnchangedDesignDrawsTheSameTwice) {
    struct Case {
        const char* name;
        Pattern kind;
        double rugLength;
        double ratio;
        std::vector<float> points;
    };
    const Case cases[] = {
        {"start-up Diamond", kDiamond, 60, 1.97, {15, 30, 45, 60, 75}},
        {"start-up Shwoosh", kShwoosh, 60, 1.97, {15, 30, 45, 60, 75}},
        {"start-up ZigZag", kZigZag, 60, 1.97, {15, 30, 45, 60, 75}},
        {"ZigZag with the last point beyond the rug", kZigZag, 60, 1.97, {15, 30, 45, 60, 200}},
        {"ZigZag with every point beyond the rug", kZigZag, 5, 1.97, {15, 30, 45, 60, 75}},
        // One repeat is longer than the whole weft: the reversal walk counts that one repeat,
        // the Diamond count never goes below 2.
        {"ZigZag of one short repeat", kZigZag, 0.25, 1.97, {15, 30}},
        {"ZigZag with a huge ratio", kZigZag, 60, 1e300, {15, 30, 45, 60, 75}},
        // Only a file holds points out of order; the point beyond the rug comes before one that
        // the count of repeats used.
        {"ZigZag with points out of order", kZigZag, 60, 1.97, {15, 200, 30}},
        {"ZigZag with a point not whole and one out of order", kZigZag, 60, 1.97, {.51f, 200, 91}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State s = startupState();
        s.design.PatternKind = c.kind;
        s.design.RugLength = Value::dbl(c.rugLength);
        s.design.RepeatRatio = Value::dbl(c.ratio);
        s.design.ReversalCount = static_cast<int>(c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i)
            s.design.ReversalPoints[i + 1] = c.points[i];

        const Redrawn first = redraw(s);
        const Redrawn second = redraw(s);
        EXPECT_EQ(first.text, second.text);
        EXPECT_EQ(first.ops, second.ops);
        // The summary's totals line shows it.
        EXPECT_EQ(first.derived.FirstRatioRepeats, second.derived.FirstRatioRepeats);
    }
}

} // namespace
} // namespace weftora
