// The numeric prompts as the window layer runs them: the box, the checks, the loop and the
// message line, with a scripted desktop and no widgets.
#include "window_test_support.h"

#include "model/defaults.h"
#include "model/prompt_checks.h"
#include "window/prompts.h"

namespace weftora::test {
namespace {

using WindowPrompts = WindowTest;

TEST_F(WindowPrompts, RugWidthTypedAbcThenCancelledKeepsTheWidthAndSaysWhy) {
    const std::string nonNumeric = s().messages.MsgNonNumeric;
    // One answer for two boxes: "abc" is refused and the prompt comes back, this time to find
    // nothing queued.
    platform.queueAnswer("abc"); // then Return on an empty box: cancelled
    onRugWidthClicked(w());

    ASSERT_EQ(platform.inputBoxCalls().size(), 2u);
    EXPECT_EQ(platform.inputBoxCalls()[0].title, "RUG WIDTH (inches)");
    EXPECT_EQ(platform.inputBoxCalls()[1].defaultText, "30") << "the refused text is not offered";
    // The line as it stood when each box opened: empty at the first, and the reason already
    // visible at the second, so the user reads it while answering again.
    EXPECT_EQ(platform.messageAtBox, (std::vector<std::string>{"", nonNumeric}));
    EXPECT_EQ(platform.beeps(), 1);
    // Cancelling keeps the width but does not wipe the reason, and with nothing stored there is no
    // redraw.
    EXPECT_EQ(message(), nonNumeric);
    EXPECT_EQ(s().design.RugWidth.plain(), "30");
    EXPECT_EQ(redraws, 0);
    EXPECT_FALSE(w().shown(Control::WelcomeLine));
}

TEST_F(WindowPrompts, AnswersAreStoredAsTypedOrRefusedWithTheirMessage) {
    const Messages m = startupMessages();
    // Each row is one click with its answers. The prompts differ after a refusal: a length refused
    // and then cancelled still redraws and ends with an empty line, while the width in the test
    // above kept its message and did not redraw. A ratio of 0.5 is refused but 0.51 is taken,
    // "1,5" is refused for its comma, and a negative Shwoosh increment is allowed.
    const struct {
        const char* name;
        void (*click)(MainWindow&);
        // A pointer to a member, so that one loop can check whichever field the row's prompt
        // writes.
        Value DesignRecord::*parameter;
        std::vector<std::string> answers;
        std::string stored;
        std::string messageAfter;
        int beeps;
        int redraws;
    } cases[] = {
        {"width taken", onRugWidthClicked, &DesignRecord::RugWidth, {"12.5"}, "12.5", "", 0, 1},
        {"zero picks",
         onPicksPerInchClicked,
         &DesignRecord::PicksPerInch,
         {"0"},
         "4",
         std::string(kMsgZeroNotAllowed),
         1,
         0},
        {"too wide to draw",
         onRugWidthClicked,
         &DesignRecord::RugWidth,
         {"100000"},
         "30",
         m.MsgScreenTooSmall,
         1,
         0},
        {"length refused, cancelled: redrawn",
         onRugLengthClicked,
         &DesignRecord::RugLength,
         {"."},
         "60",
         "",
         1,
         1},
        {"ratio too low, then taken",
         onRepeatRatioClicked,
         &DesignRecord::RepeatRatio,
         {"0.5", "0.51"},
         "0.51",
         "",
         1,
         1},
        {"unwoven refused, then taken",
         onUnwovenWidthClicked,
         &DesignRecord::UnwovenWidth,
         {"1,5", "2"},
         "2",
         "",
         1,
         1},
        {"shwoosh negative",
         onShwooshIncrementClicked,
         &DesignRecord::ShwooshIncrement,
         {"-0.5"},
         "-0.5",
         "",
         0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each row, so every parameter starts from its start-up value. Beeps
        // are compared as a difference, redraws as the plain count.
        open();
        const int beeps = platform.beeps();
        for (const std::string& a : c.answers)
            platform.queueAnswer(a);
        c.click(w());
        EXPECT_EQ((s().design.*c.parameter).plain(), c.stored);
        EXPECT_EQ(message(), c.messageAfter);
        EXPECT_EQ(platform.beeps() - beeps, c.beeps);
        EXPECT_EQ(redraws, c.redraws);
        // Shows that the prompt asked as often as the row says: an answer left over would mean it
        // stopped too early.
        EXPECT_EQ(platform.answersLeft(), 0u);
    }
}

} // namespace
} // namespace weftora::test
