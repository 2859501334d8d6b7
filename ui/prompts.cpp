// The six numeric prompts behind the parameter buttons: the input box, the checks of the answer,
// the loop back to the box on a refused answer, and the redraw of the accepted design.
#include "model/prompt_checks.h"
#include "model/translation.h"
#include "render/rug_image.h"
#include "ui/commands.h"
#include "ui/form1.h"

namespace weftora {

namespace {

constexpr const char* kPromptText = WEFTORA_TRANSLATE_NOOP("Prompts", "HIT ENTER for no change");
constexpr int kBoxTwips = 4000; // from the screen's left and top

// The box gets the current value's plain text along with the prompt. An unchanged answer is
// checked and stored like any other; only an empty one takes the callers' separate path.
std::string ask(Form1& f, const char* title, const Value& current) {
    return f.platform().inputBox(kPromptText, title, current.plain(), kBoxTwips, kBoxTwips);
}

// Zero and a too low ratio have messages of their own; every other refusal shares the non-numeric
// one. Callers come here only with a verdict other than Accepted.
std::string refusalMessage(Form1& f, AnswerVerdict verdict) {
    const Messages& m = f.state().messages;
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

void refuse(Form1& f, AnswerVerdict verdict) {
    f.platform().beep();
    f.showMessage(refusalMessage(f, verdict));
}

// What an empty answer does: Ends leaves without touching the design or drawing, while Redraws
// leaves the values alone but draws the design again.
enum class OnEmpty { Ends, Redraws };

// Rug width, length and picks per inch: the answer must also leave the rug image at least one
// screen pixel per pick.
void pixelCheckedPrompt(Form1& f, const char* title, Value DesignRecord::*parameter,
                        PromptParameter kind, OnEmpty onEmpty) {
    // The answer passes two checks. checkAnswer judges the text alone, before anything is stored;
    // the pixel check needs the new value in the design. Either refusal beeps, shows a message and
    // asks again, and the loop ends only on an empty or an accepted answer.
    State& s = f.state();
    f.Label2->hide();
    f.Label1->hide();
    for (;;) {
        // Read from the design on each round, so after a refusal the box is given the value still
        // in force and not the refused answer.
        const std::string answer = ask(f, title, s.design.*parameter);
        if (answer.empty()) {
            if (onEmpty == OnEmpty::Redraws) {
                f.RedrawDesign();
                f.Label2->hide();
            }
            return;
        }
        const AnswerVerdict verdict = checkAnswer(kind, answer);
        if (verdict != AnswerVerdict::Accepted) {
            refuse(f, verdict);
            continue;
        }
        // ComputePixelsPerPick works on the state, so the answer has to be put into the design
        // before it can be judged. The old value is kept aside to be put back if the image would
        // get less than one pixel per pick.
        const Value kept = s.design.*parameter;
        s.design.*parameter = Value::text(answer);
        ComputePixelsPerPick(s);
        if (s.PixelsPerPick < 1) {
            f.platform().beep();
            f.showMessage(s.messages.MsgScreenTooSmall);
            s.design.*parameter = kept;
            ComputePixelsPerPick(s); // keep the figure in step with the design again
            continue;
        }
        f.RedrawDesign();
        // Hidden after the redraw, so that Label2 is out of sight when the prompt ends, whatever
        // was shown on it during the earlier rounds.
        f.Label2->hide();
        return;
    }
}

} // namespace

void onCommand1Click(Form1& f) {
    pixelCheckedPrompt(f, WEFTORA_TRANSLATE_NOOP("Prompts", "RUG WIDTH (inches)"),
                       &DesignRecord::RugWidth, PromptParameter::RugWidth, OnEmpty::Ends);
}

// Of the three pixel-checked prompts, this is the one that redraws on an empty answer.
void onCommand2Click(Form1& f) {
    pixelCheckedPrompt(f, WEFTORA_TRANSLATE_NOOP("Prompts", "RUG LENGTH (inches)"),
                       &DesignRecord::RugLength, PromptParameter::RugLength, OnEmpty::Redraws);
}

void onCommand3Click(Form1& f) {
    pixelCheckedPrompt(f, WEFTORA_TRANSLATE_NOOP("Prompts", "PICKS PER INCH"),
                       &DesignRecord::PicksPerInch, PromptParameter::PicksPerInch, OnEmpty::Ends);
}

// The same loop as pixelCheckedPrompt without the pixel check: an answer that checkAnswer accepts
// goes straight into the design. An empty answer returns without a redraw.
void onCommand4Click(Form1& f) {
    State& s = f.state();
    f.Label1->hide();
    f.Label2->hide();
    for (;;) {
        const std::string answer =
            ask(f, WEFTORA_TRANSLATE_NOOP("Prompts", "WIDTH OF UNWOVEN STRIPS (inches)"),
                s.design.UnwovenWidth);
        if (answer.empty())
            return;
        const AnswerVerdict verdict = checkAnswer(PromptParameter::UnwovenWidth, answer);
        if (verdict != AnswerVerdict::Accepted) {
            refuse(f, verdict);
            continue;
        }
        s.design.UnwovenWidth = Value::text(answer);
        f.RedrawDesign();
        f.Label2->hide();
        return;
    }
}

// Both an empty and an accepted answer leave the loop by break, so the design is redrawn even when
// the ratio has not changed. A refused answer never reaches the design.
void onCommand5Click(Form1& f) {
    State& s = f.state();
    f.Label1->hide();
    f.Label2->hide();
    for (;;) {
        const std::string answer = ask(
            f, WEFTORA_TRANSLATE_NOOP("Prompts", "REPEAT/RUG WIDTH RATIO"), s.design.RepeatRatio);
        if (answer.empty())
            break;
        const AnswerVerdict verdict = checkAnswer(PromptParameter::RepeatRatio, answer);
        if (verdict == AnswerVerdict::Accepted) {
            s.design.RepeatRatio = Value::text(answer);
            break;
        }
        // This prompt shows its message before the beep.
        f.showMessage(refusalMessage(f, verdict));
        f.platform().beep();
    }
    f.Label2->hide();
    f.RedrawDesign();
}

// Unlike the other prompts, this one does not hide Label2 at the start, so a message already on it
// stays while the box is open and after an empty answer.
void onCommand7Click(Form1& f) {
    State& s = f.state();
    f.Label1->hide();
    bool refused = false;
    for (;;) {
        const std::string answer =
            ask(f, WEFTORA_TRANSLATE_NOOP("Prompts", "SHWOOSH"), s.design.ShwooshIncrement);
        if (answer.empty())
            return;
        const AnswerVerdict verdict = checkAnswer(PromptParameter::ShwooshIncrement, answer);
        if (verdict != AnswerVerdict::Accepted) {
            // The one check here keeps out what no calculation can take as a number.
            refuse(f, verdict);
            // Remembers that a refusal message was put up in this run, so that the accepted answer
            // hides Label2 only then. Without a refusal, Label2 is left as RedrawDesign leaves it.
            refused = true;
            continue;
        }
        s.design.ShwooshIncrement = Value::text(answer);
        f.RedrawDesign();
        if (refused)
            f.Label2->hide();
        return;
    }
}

} // namespace weftora
