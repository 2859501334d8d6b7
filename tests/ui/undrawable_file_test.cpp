// Files whose design cannot be drawn: each is refused with its line and its fault by the rules of
// the prompts, and the design on show stays, still open to every prompt.
#include "file_test_support.h"

#include "model/defaults.h"
#include "window/prompts.h"

namespace weftora::test {
namespace {

using UndrawableFile = FileTest;

TEST_F(UndrawableFile, EachIsRefusedWithItsLineAndTheDesignOnShowStays) {
    const std::string zero = "zero is not allowed here";
    const std::string below = "the number is below 0:";
    const std::string ratio = "a ratio at or below 0.5 cannot be drawn:";
    const std::string pixels = "the screen does not have enough pixels for an image of this rug";
    struct Case {
        const char* file;
        int line;
        std::string fault;
    };
    const Case cases[] = {
        {"width_zero", 2, zero},
        {"width_negative", 2, below + " \"-30\""},
        {"width_huge", 2, pixels},
        {"width_tiny", 2, pixels},
        {"length_zero", 4, zero},
        {"length_negative", 4, below + " \"-60\""},
        {"length_huge", 4, pixels},
        {"length_tiny", 4, pixels},
        {"picks_zero", 6, zero},
        {"picks_negative", 6, below + " \"-4\""},
        {"picks_huge", 6, pixels},
        {"unwoven_negative", 8, below + " \"-5\""},
        {"ratio_zero", 10, ratio + " \"0\""},
        {"ratio_negative", 10, ratio + " \"-1.97\""},
        {"ratio_tiny", 10, ratio + " \"1E-300\""},
        {"ratio_half", 10, ratio + " \".5\""},
        {"no_segments", 12, "there are no colored segments"},
        {"sizes_total_zero", 14, "the segment widths total 0 or less"},
    };
    putFixture("one_segment.dmd", "good.dmd");
    for (const Case& c : cases) {
        const std::string name = std::string("undrawable_") + c.file + ".dmd";
        SCOPED_TRACE(name);
        pickAndDisplay("good.dmd");
        const DesignRecord before = s().design;
        putFixture(name, name);
        const int beeps = platform.beeps();
        pickAndDisplay(name);

        EXPECT_EQ(platform.beeps(), beeps + 1);
        EXPECT_EQ(s().design, before);
        EXPECT_EQ(label2(), "Cannot read " + name + ", line " + std::to_string(c.line) + ":  " +
                                c.fault + ".  The design is unchanged.");
    }
    // The width prompt still takes a width after a refused file.
    platform.queueAnswer("40");
    onRugWidthClicked(f().window());
    EXPECT_EQ(s().design.RugWidth.number(), 40);
    EXPECT_EQ(label2(), "");
}

} // namespace
} // namespace weftora::test
