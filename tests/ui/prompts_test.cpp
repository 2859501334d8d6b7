/*
 * Clicks the parameter buttons of the main window with scripted input box answers, then checks
 * what was stored, which message stands in Label2, how often it beeped and whether the picture was
 * redrawn. Answers are queued before the click, and the click runs the whole prompt, asking again
 * after each refusal until an answer is accepted or the queue is empty, which counts as
 * cancelling. The platform outlives the windows built on it, so beeps and box calls add up and are
 * compared as differences. Tables that store new values build a new window for each row, while
 * those that only cancel share one.
 */
#include "editing_test_support.h"

#include "model/defaults.h"
#include "model/prompt_checks.h"

#include <functional>

namespace weftora::test {
namespace {

enum class Button { C1, C2, C3, C4, C5, C7 };

// The switch has no default, so a compiler can warn when a new Button value is left out. The null
// return is reached only by a value outside the enumeration.
QPushButton* buttonOf(Form1& f, Button b) {
    switch (b) {
    case Button::C1:
        return f.button(Control::RugWidthButton);
    case Button::C2:
        return f.button(Control::RugLengthButton);
    case Button::C3:
        return f.button(Control::PicksPerInchButton);
    case Button::C4:
        return f.button(Control::UnwovenWidthButton);
    case Button::C5:
        return f.button(Control::RepeatRatioButton);
    case Button::C7:
        return f.button(Control::ShwooshButton);
    }
    return nullptr;
}

// Refers to the value inside the given State, not to a copy. Fetch it again after the window is
// replaced.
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

class Prompts : public EditingTest {
  protected:
    const Messages& m() { return s().messages; }
};

// One click and everything expected after it. For "zero width" the single answer "0" is refused,
// so a second box opens with the zero message behind it and is cancelled: behindBoxes has one
// entry, beeps is 1 and the width stays 30.
struct PromptCase {
    const char* name;
    Button button;
    std::vector<std::string> answers; // with none left the box is cancelled
    std::string stored;               // the parameter's default text afterwards
    // Also tells whether the last answer was accepted: an accepted answer is kept as text, while
    // an untouched default is a number.
    bool storedAsText;
    std::vector<std::string> behindBoxes; // Label2 as each box after the first opened
    std::string label2After;
    int beeps;
    bool redrawn;
};

TEST_F(Prompts, AnswersAreCheckedStoredAsTypedOrRefused) {
    const std::string nonNumeric(
        startupMessages().MsgNonNumeric); // the table is built before a window exists
    const std::string zero(kMsgZeroNotAllowed);
    const std::string small = startupMessages().MsgScreenTooSmall;
    const std::string low = startupMessages().MsgRatioTooLow;
    // 1 followed by 300 zeros is still a finite double but far beyond any integer type, so the
    // size check has to cope with it before any conversion to pixels.
    const std::string hugeDigits = "1" + std::string(300, '0');
    // Each refusal adds one beep and one message behind the next box. The rules differ by prompt:
    // "3e2" is refused as an unwoven width but taken as a ratio, and a minus sign is refused for
    // picks but taken for Shwoosh. The ratio rows mark its lower limit, with 0.5 itself refused
    // and 0.51 taken.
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
        // A new window brings back the start-up design, which the refused rows expect to find
        // unchanged. platform.form must follow it, or it would point at the destroyed window.
        form = std::make_unique<Form1>(platform);
        platform.form = form.get();
        platform.label2AtBox.clear();
        const int beepsBefore = platform.beeps();
        // The count before the click, for the number of boxes this row opens: "too wide to draw"
        // has one answer and opens two boxes, "refused, then taken" has three answers and opens
        // three.
        const std::size_t callsBefore = platform.inputBoxCalls().size();
        for (const std::string& a : c.answers)
            platform.queueAnswer(a);
        // Marked after the window is built and directly before the click, so that only drawing
        // caused by the prompt counts.
        markCanvas();
        buttonOf(f(), c.button)->click();

        const Value& v = parameterOf(s(), c.button);
        // plain() alone cannot tell an accepted "30" from the default 30; the isText() check does
        // that for the "enter without editing" row.
        EXPECT_EQ(v.plain(), c.stored);
        EXPECT_EQ(v.isText(), c.storedAsText);
        std::vector<std::string> behind(platform.label2AtBox.begin() + 1,
                                        platform.label2AtBox.end());
        EXPECT_EQ(platform.label2AtBox.front(), ""); // every prompt starts without a message
        EXPECT_EQ(behind, c.behindBoxes);
        EXPECT_EQ(label2(), c.label2After);
        EXPECT_EQ(platform.beeps() - beepsBefore, c.beeps);
        EXPECT_EQ(redrawn(), c.redrawn);
        EXPECT_TRUE(f().label(Control::WelcomeLine)->isHidden());
        // An accepted answer ends the prompt; otherwise the box came back until cancelled.
        EXPECT_EQ(platform.inputBoxCalls().size() - callsBefore,
                  c.answers.size() + (c.storedAsText ? 0 : 1));
        // An answer left over would be given to the next row's first box, as the platform is
        // shared.
        EXPECT_EQ(platform.answersLeft(), 0u);
    }
}

TEST_F(Prompts, InputBoxShowsTitleAndCurrentValueAtItsPlace) {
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
        // Nothing is queued, so the box is cancelled and the design keeps its defaults. That lets
        // one window serve all rows.
        buttonOf(f(), c.button)->click();
        const auto& call = platform.inputBoxCalls().back();
        EXPECT_EQ(call.prompt, "HIT ENTER for no change");
        EXPECT_EQ(call.title, c.title);
        EXPECT_EQ(call.defaultText, c.defaultText);
        EXPECT_EQ(call.leftTwips, 4000);
        EXPECT_EQ(call.topTwips, 4000);
    }
}

// Two refused answers and the cancelled box after them make three boxes. Each must offer the
// stored 30, not what was just typed.
TEST_F(Prompts, RefusedAnswerIsNotOfferedAgain) {
    platform.queueAnswer("1,5");
    platform.queueAnswer("100000"); // passes the characters, fails the pixel check
    f().button(Control::RugWidthButton)->click();
    const auto& calls = platform.inputBoxCalls();
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& call : calls)
        EXPECT_EQ(call.defaultText, "30");

    platform.queueAnswer(" 36 ");
    f().button(Control::RugLengthButton)->click();
    // This second click serves to read the default its box offers; the empty answer just ends it.
    platform.queueAnswer("");
    f().button(Control::RugLengthButton)->click();
    EXPECT_EQ(platform.inputBoxCalls().back().defaultText, " 36 "); // typed text, as typed
}

// Cancelling stores nothing, so the rows can share a window. They differ only in whether the
// picture is drawn again and whether the old message goes away.
TEST_F(Prompts, EmptyAnswerRedrawsOnlyForLengthAndRatio) {
    const struct {
        Button button;
        bool redraws;
    } cases[] = {{Button::C1, false}, {Button::C2, true}, {Button::C3, false},
                 {Button::C4, false}, {Button::C5, true}, {Button::C7, false}};
    for (const auto& c : cases) {
        // Prints the position in the enumeration, so a failure for C7 is reported as 5.
        SCOPED_TRACE(static_cast<int>(c.button));
        // A copy, since a reference would compare the design with itself.
        const DesignRecord before = s().design;
        f().showMessage("an earlier message");
        markCanvas();
        buttonOf(f(), c.button)->click(); // nothing queued: the box is cancelled
        EXPECT_EQ(redrawn(), c.redraws);
        EXPECT_TRUE(s().design == before);
        // Every prompt but Shwoosh hides an old message first; Shwoosh leaves Label2 alone.
        EXPECT_EQ(label2(), c.button == Button::C7 ? "an earlier message" : "");
    }
}

// The blanks around 40 stay in the stored text but must not disturb the number. With the start-up
// ratio of 1.97 the first repeat is 1.97 * 40 = 78.8 inches.
TEST_F(Prompts, AcceptedWidthIsDrawnWithItsNumber) {
    platform.queueAnswer(" 40 ");
    f().button(Control::RugWidthButton)->click();
    EXPECT_DOUBLE_EQ(s().design.RugWidth.number(), 40);
    EXPECT_DOUBLE_EQ(s().derived.FirstRepeatLength, 1.97 * 40);
    EXPECT_GE(s().PixelsPerPick, 1);
}

// The numbers sit at the edges of double: a ratio of 1e308 times the width of 30 overflows to
// infinity, and the tiny width of 1e-301 is still above zero, so it passes the zero check.
TEST_F(Prompts, ExtremeButAcceptedNumbersEndTheirRedraw) {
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
        // A new window for each row keeps one extreme value from being combined with the next.
        form = std::make_unique<Form1>(platform);
        platform.form = form.get();
        f().menuItem(Control::ShwooshItem)->trigger(); // Shwoosh, so that the increment is drawn
        platform.queueAnswer(c.answer);
        markCanvas();
        // The redraw happens inside this click, so a drawing loop that never ended would hang here
        // instead of failing a check.
        buttonOf(f(), c.button)->click();
        // The unchanged text proves that the answer was accepted, so the redraw really used the
        // extreme number.
        EXPECT_EQ(parameterOf(s(), c.button).textValue(), c.answer);
        EXPECT_TRUE(redrawn());
        EXPECT_EQ(platform.answersLeft(), 0u);
    }
}

} // namespace
} // namespace weftora::test
