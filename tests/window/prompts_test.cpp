// The numeric prompts as the window layer runs them: the box, the checks, the loop and the
// message line, with a scripted desktop and no widgets.
#include "window_test_support.h"

#include "model/defaults.h"
#include "model/prompt_checks.h"
#include "window/pattern_menu.h"
#include "window/prompts.h"

namespace weftora::test {
namespace {

using WindowPrompts = WindowTest;

TEST_F(WindowPrompts, RugWidthTypedAbcThenCancelledKeepsTheWidthAndSaysWhy) {
    const std::string nonNumeric = s().messages.MsgNonNumeric;
    platform.queueAnswer("abc"); // then Return on an empty box: cancelled
    onRugWidthClicked(w());

    ASSERT_EQ(platform.inputBoxCalls().size(), 2u);
    EXPECT_EQ(platform.inputBoxCalls()[0].title, "RUG WIDTH (inches)");
    EXPECT_EQ(platform.inputBoxCalls()[1].defaultText, "30") << "the refused text is not offered";
    EXPECT_EQ(platform.messageAtBox, (std::vector<std::string>{"", nonNumeric}));
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(message(), nonNumeric);
    EXPECT_EQ(s().design.RugWidth.plain(), "30");
    EXPECT_EQ(redraws, 0);
    EXPECT_FALSE(w().shown(Control::WelcomeLine));
}

TEST_F(WindowPrompts, AnswersAreStoredAsTypedOrRefusedWithTheirMessage) {
    const Messages m = startupMessages();
    const struct {
        const char* name;
        void (*click)(MainWindow&);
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
        open();
        const int beeps = platform.beeps();
        for (const std::string& a : c.answers)
            platform.queueAnswer(a);
        c.click(w());
        EXPECT_EQ((s().design.*c.parameter).plain(), c.stored);
        EXPECT_EQ(message(), c.messageAfter);
        EXPECT_EQ(platform.beeps() - beeps, c.beeps);
        EXPECT_EQ(redraws, c.redraws);
        EXPECT_EQ(platform.answersLeft(), 0u);
    }
}

// The six parameter buttons, as the commands they run and the values they set.
enum class Button { C1, C2, C3, C4, C5, C7 };

void click(MainWindow& w, Button b) {
    switch (b) {
    case Button::C1:
        return onRugWidthClicked(w);
    case Button::C2:
        return onRugLengthClicked(w);
    case Button::C3:
        return onPicksPerInchClicked(w);
    case Button::C4:
        return onUnwovenWidthClicked(w);
    case Button::C5:
        return onRepeatRatioClicked(w);
    case Button::C7:
        return onShwooshIncrementClicked(w);
    }
}

Value& parameterOf(State& s, Button b) {
    switch (b) {
    case Button::C1:
        return s.design.RugWidth;
    case Button::C2:
        return s.design.RugLength;
    case Button::C3:
        return s.design.PicksPerInch;
    case Button::C4:
        return s.design.UnwovenWidth;
    case Button::C5:
        return s.design.RepeatRatio;
    case Button::C7:
        return s.design.ShwooshIncrement;
    }
    return s.design.RugWidth;
}

struct PromptCase {
    const char* name;
    Button button;
    std::vector<std::string> answers; // with none left the box is cancelled
    std::string stored;               // the parameter's default text afterwards
    bool storedAsText;
    std::vector<std::string> behindBoxes; // the message line as each box after the first opened
    std::string messageAfter;
    int beeps;
    bool redrawn;
};

TEST_F(WindowPrompts, AnswersAreCheckedStoredAsTypedOrRefused) {
    const std::string nonNumeric(startupMessages().MsgNonNumeric);
    const std::string zero(kMsgZeroNotAllowed);
    const std::string small = startupMessages().MsgScreenTooSmall;
    const std::string low = startupMessages().MsgRatioTooLow;
    const std::string hugeDigits = "1" + std::string(300, '0');
    const PromptCase cases[] = {
        {"decimal width", Button::C1, {"12.5"}, "12.5", true, {}, "", 0, true},
        {"leading point", Button::C1, {".5"}, ".5", true, {}, "", 0, true},
        {"blanks kept", Button::C2, {" 36 "}, " 36 ", true, {}, "", 0, true},
        {"comma", Button::C1, {"1,5"}, "30", false, {nonNumeric}, nonNumeric, 1, false},
        {"minus", Button::C3, {"-3"}, "4", false, {nonNumeric}, nonNumeric, 1, false},
        {"letter", Button::C4, {"3e2"}, "1", false, {nonNumeric}, nonNumeric, 1, false},
        {"blanks only", Button::C1, {"   "}, "30", false, {nonNumeric}, nonNumeric, 1, false},
        {"point alone", Button::C3, {"."}, "4", false, {nonNumeric}, nonNumeric, 1, false},
        {"two points", Button::C4, {"1.2.3"}, "1", false, {nonNumeric}, nonNumeric, 1, false},
        {"digits split", Button::C1, {"3 0"}, "30", false, {nonNumeric}, nonNumeric, 1, false},
        {"zero width", Button::C1, {"0"}, "30", false, {zero}, zero, 1, false},
        {"zero picks", Button::C3, {"0.0"}, "4", false, {zero}, zero, 1, false},
        {"refused, then taken",
         Button::C3,
         {"4x", "0", "6"},
         "6",
         true,
         {nonNumeric, zero},
         "",
         2,
         true},
        // The length prompt hides the message on an empty answer and redraws.
        {"length refused, cancelled", Button::C2, {"."}, "60", false, {nonNumeric}, "", 1, true},
        {"enter without editing", Button::C1, {"30"}, "30", true, {}, "", 0, true},
        {"too wide to draw", Button::C1, {"100000"}, "30", false, {small}, small, 1, false},
        {"far too wide", Button::C1, {hugeDigits}, "30", false, {small}, small, 1, false},
        {"too long to draw", Button::C2, {"1000", "90"}, "90", true, {small}, "", 1, true},
        {"too many picks", Button::C3, {"200"}, "4", false, {small}, small, 1, false},
        {"ratio half", Button::C5, {"0.5", "0.51"}, "0.51", true, {low}, "", 1, true},
        {"ratio with comma", Button::C5, {"1,5"}, "1.97", false, {nonNumeric}, "", 1, true},
        {"ratio exponent", Button::C5, {"3e2"}, "3e2", true, {}, "", 0, true},
        {"shwoosh no number",
         Button::C7,
         {"a lot", "0.05"},
         "0.05",
         true,
         {nonNumeric},
         "",
         1,
         true},
        {"shwoosh negative", Button::C7, {"-0.5"}, "-0.5", true, {}, "", 0, true},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        platform.messageAtBox.clear();
        const int beepsBefore = platform.beeps();
        const std::size_t callsBefore = platform.inputBoxCalls().size();
        for (const std::string& a : c.answers)
            platform.queueAnswer(a);
        click(w(), c.button);

        const Value& v = parameterOf(s(), c.button);
        EXPECT_EQ(v.plain(), c.stored);
        EXPECT_EQ(v.isText(), c.storedAsText);
        ASSERT_FALSE(platform.messageAtBox.empty());
        EXPECT_EQ(platform.messageAtBox.front(), ""); // every prompt starts without a message
        const std::vector<std::string> behind(platform.messageAtBox.begin() + 1,
                                              platform.messageAtBox.end());
        EXPECT_EQ(behind, c.behindBoxes);
        EXPECT_EQ(message(), c.messageAfter);
        EXPECT_EQ(platform.beeps() - beepsBefore, c.beeps);
        EXPECT_EQ(redraws > 0, c.redrawn);
        EXPECT_FALSE(w().shown(Control::WelcomeLine));
        // An accepted answer ends the prompt; otherwise the box came back until cancelled.
        EXPECT_EQ(platform.inputBoxCalls().size() - callsBefore,
                  c.answers.size() + (c.storedAsText ? 0 : 1));
        EXPECT_EQ(platform.answersLeft(), 0u);
    }
}

TEST_F(WindowPrompts, InputBoxShowsTitleAndCurrentValueAtItsPlace) {
    const struct {
        Button button;
        const char* title;
        const char* defaultText;
    } cases[] = {
        {Button::C1, "RUG WIDTH (inches)", "30"},
        {Button::C2, "RUG LENGTH (inches)", "60"},
        {Button::C3, "PICKS PER INCH", "4"},
        {Button::C4, "WIDTH OF UNWOVEN STRIPS (inches)", "1"},
        {Button::C5, "REPEAT/RUG WIDTH RATIO", "1.97"},
        {Button::C7, "SHWOOSH", "0.02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        click(w(), c.button);
        const auto& call = platform.inputBoxCalls().back();
        EXPECT_EQ(call.prompt, "HIT ENTER for no change");
        EXPECT_EQ(call.title, c.title);
        EXPECT_EQ(call.defaultText, c.defaultText);
        EXPECT_EQ(call.leftTwips, 4000);
        EXPECT_EQ(call.topTwips, 4000);
    }
}

TEST_F(WindowPrompts, RefusedAnswerIsNotOfferedAgain) {
    platform.queueAnswer("1,5");
    platform.queueAnswer("100000"); // passes the characters, fails the pixel check
    onRugWidthClicked(w());
    const auto& calls = platform.inputBoxCalls();
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& call : calls)
        EXPECT_EQ(call.defaultText, "30");

    platform.queueAnswer(" 36 ");
    onRugLengthClicked(w());
    platform.queueAnswer("");
    onRugLengthClicked(w());
    EXPECT_EQ(platform.inputBoxCalls().back().defaultText, " 36 "); // typed text, as typed
}

TEST_F(WindowPrompts, EmptyAnswerRedrawsOnlyForLengthAndRatio) {
    const struct {
        Button button;
        bool redraws;
    } cases[] = {{Button::C1, false}, {Button::C2, true}, {Button::C3, false},
                 {Button::C4, false}, {Button::C5, true}, {Button::C7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        const DesignRecord before = s().design;
        w().showMessage("an earlier message");
        const int redrawsBefore = redraws;
        click(w(), c.button); // nothing queued: the box is cancelled
        EXPECT_EQ(redraws > redrawsBefore, c.redraws);
        EXPECT_TRUE(s().design == before);
        // Every prompt but Shwoosh hides an old message first; Shwoosh leaves the line alone.
        EXPECT_EQ(message(), c.button == Button::C7 ? "an earlier message" : "");
    }
}

TEST_F(WindowPrompts, AcceptedWidthIsDrawnWithItsNumber) {
    platform.queueAnswer(" 40 ");
    onRugWidthClicked(w());
    EXPECT_DOUBLE_EQ(s().design.RugWidth.number(), 40);
    EXPECT_DOUBLE_EQ(s().derived.FirstRepeatLength, 1.97 * 40);
    EXPECT_GE(s().PixelsPerPick, 1);
}

TEST_F(WindowPrompts, ExtremeButAcceptedNumbersEndTheirRedraw) {
    // Each passes every check of its prompt; the redraw that follows must come to an end.
    const struct {
        const char* name;
        Button button;
        std::string answer;
    } cases[] = {
        {"ratio of 1e300", Button::C5, "1" + std::string(300, '0')},
        {"ratio whose repeat overflows", Button::C5, "1e308"},
        {"shwoosh of 1e300", Button::C7, "1e300"},
        {"shrinking shwoosh", Button::C7, "-1e300"},
        {"tiny width", Button::C1, "." + std::string(300, '0') + "1"},
        {"huge unwoven width", Button::C4, "1" + std::string(300, '0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        onShwooshClicked(w()); // Shwoosh, so that the increment is drawn
        platform.queueAnswer(c.answer);
        const int redrawsBefore = redraws;
        click(w(), c.button);
        EXPECT_EQ(parameterOf(s(), c.button).textValue(), c.answer);
        EXPECT_GT(redraws, redrawsBefore);
        EXPECT_EQ(platform.answersLeft(), 0u);
    }
}

} // namespace
} // namespace weftora::test
