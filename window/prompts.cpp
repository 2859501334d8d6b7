// The six numeric prompts behind the parameter buttons: the input box, the checks of the answer,
// the loop back to the box on a refused answer, and the redraw of the accepted design.
#include "window/prompts.h"

#include "model/prompt_checks.h"
#include "render/rug_image.h"
#include "window/main_window.h"

namespace weftora {

namespace {

constexpr const char* kPromptText = "HIT ENTER for no change";
constexpr int kBoxTwips = 4000; // from the screen's left and top

std::string ask(MainWindow& w, const char* title, const Value& current) {
    return w.platform().inputBox(kPromptText, title, current.plain(), kBoxTwips, kBoxTwips);
}

std::string refusalMessage(MainWindow& w, AnswerVerdict verdict) {
    const Messages& m = w.state().messages;
    switch (verdict) {
    case AnswerVerdict::Zero:
        return std::string(kMsgZeroNotAllowed);
    case AnswerVerdict::RatioTooLow:
        return m.MsgRatioTooLow;
    case AnswerVerdict::BadCharacter:
    case AnswerVerdict::NotANumber:
    case AnswerVerdict::Accepted:
        break;
    }
    return m.MsgNonNumeric;
}

void refuse(MainWindow& w, AnswerVerdict verdict) {
    w.platform().beep();
    w.showMessage(refusalMessage(w, verdict));
}

enum class OnEmpty { Ends, Redraws };

// Rug width, length and picks per inch: the answer must also leave the rug image at least one
// screen pixel per pick.
void pixelCheckedPrompt(MainWindow& w, const char* title, Value DesignRecord::*parameter,
                        PromptParameter kind, OnEmpty onEmpty) {
    State& s = w.state();
    w.hideMessage();
    w.hideWelcome();
    for (;;) {
        const std::string answer = ask(w, title, s.design.*parameter);
        if (answer.empty()) {
            if (onEmpty == OnEmpty::Redraws) {
                w.RedrawDesign();
                w.hideMessage();
            }
            return;
        }
        const AnswerVerdict verdict = checkAnswer(kind, answer);
        if (verdict != AnswerVerdict::Accepted) {
            refuse(w, verdict);
            continue;
        }
        const Value kept = s.design.*parameter;
        s.design.*parameter = Value::text(answer);
        ComputePixelsPerPick(s);
        if (s.PixelsPerPick < 1) {
            w.platform().beep();
            w.showMessage(s.messages.MsgScreenTooSmall);
            s.design.*parameter = kept;
            ComputePixelsPerPick(s); // keep the figure in step with the design again
            continue;
        }
        w.RedrawDesign();
        w.hideMessage();
        return;
    }
}

} // namespace

void onRugWidthClicked(MainWindow& w) {
    pixelCheckedPrompt(w, "RUG WIDTH (inches)", &DesignRecord::RugWidth, PromptParameter::RugWidth,
                       OnEmpty::Ends);
}

void onRugLengthClicked(MainWindow& w) {
    pixelCheckedPrompt(w, "RUG LENGTH (inches)", &DesignRecord::RugLength,
                       PromptParameter::RugLength, OnEmpty::Redraws);
}

void onPicksPerInchClicked(MainWindow& w) {
    pixelCheckedPrompt(w, "PICKS PER INCH", &DesignRecord::PicksPerInch,
                       PromptParameter::PicksPerInch, OnEmpty::Ends);
}

void onUnwovenWidthClicked(MainWindow& w) {
    State& s = w.state();
    w.hideWelcome();
    w.hideMessage();
    for (;;) {
        const std::string answer =
            ask(w, "WIDTH OF UNWOVEN STRIPS (inches)", s.design.UnwovenWidth);
        if (answer.empty())
            return;
        const AnswerVerdict verdict = checkAnswer(PromptParameter::UnwovenWidth, answer);
        if (verdict != AnswerVerdict::Accepted) {
            refuse(w, verdict);
            continue;
        }
        s.design.UnwovenWidth = Value::text(answer);
        w.RedrawDesign();
        w.hideMessage();
        return;
    }
}

void onRepeatRatioClicked(MainWindow& w) {
    State& s = w.state();
    w.hideWelcome();
    w.hideMessage();
    for (;;) {
        const std::string answer = ask(w, "REPEAT/RUG WIDTH RATIO", s.design.RepeatRatio);
        if (answer.empty())
            break;
        const AnswerVerdict verdict = checkAnswer(PromptParameter::RepeatRatio, answer);
        if (verdict == AnswerVerdict::Accepted) {
            s.design.RepeatRatio = Value::text(answer);
            break;
        }
        // This prompt shows its message before the beep.
        w.showMessage(refusalMessage(w, verdict));
        w.platform().beep();
    }
    w.hideMessage();
    w.RedrawDesign();
}

void onShwooshIncrementClicked(MainWindow& w) {
    State& s = w.state();
    w.hideWelcome();
    bool refused = false;
    for (;;) {
        const std::string answer = ask(w, "SHWOOSH", s.design.ShwooshIncrement);
        if (answer.empty())
            return;
        const AnswerVerdict verdict = checkAnswer(PromptParameter::ShwooshIncrement, answer);
        if (verdict != AnswerVerdict::Accepted) {
            // The one check here keeps out what no calculation can take as a number.
            refuse(w, verdict);
            refused = true;
            continue;
        }
        s.design.ShwooshIncrement = Value::text(answer);
        w.RedrawDesign();
        if (refused)
            w.hideMessage();
        return;
    }
}

} // namespace weftora
