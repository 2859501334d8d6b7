// The weaving guide's rules: it presents the pick card and the re-planning figures of
// render/pick_card.h and keeps the progress through io/; it computes no figure of its own.
#include "window/weaving_guide.h"

#include "io/weaving_progress_file.h"
#include "model/drift.h"
#include "model/figures.h"
#include "model/prompt_checks.h"
#include "model/translation.h"
#include "render/pick_card.h"
#include "render/rug_views.h"
#include "window/main_window.h"
#include "window/tool_figures.h"

#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

// The strip as measured runs between these times as long as designed, or the measurement is
// not taken.
constexpr double kLeastFactor = 0.5;
// Both bounds are excluded: a factor of 1.99 is taken, one of exactly 2 is refused.
constexpr double kGreatestFactor = 2;

std::string unitsName(Units units) {
    return units == Units::Centimetres ? std::string("cm") : translate("WeavingGuide", "inches");
}

// The card's lines from `from` on. The changes are numbered as the "Change" box counts them,
// from 1; the colour the pick starts with at the selvedge is no change and has no number.
std::string lines(const std::vector<std::string>& text, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (i > from)
            out += '\n';
        if (i == 2) {
            out += "    ";
        } else if (i > 2) {
            const std::string n = std::to_string(i - 2);
            out += std::string(n.size() < 2 ? 2 - n.size() : 0, ' ') + n + "  ";
        }
        out += text[i];
    }
    return out;
}

// The ratio as the ratio prompt would take it typed: hundredths.
std::string ratioText(double ratio) {
    // A ratio of 1.23456 becomes 123.456, rounds to 123 and is written as 1.23.
    return Value::dbl(std::round(ratio * 100) / 100).plain();
}

// Takes inches whatever units are shown; the caller never converts first.
std::string lengthIn(double inches, Units units) {
    return localeDecimals(lengthText(inUnits(inches, units), units));
}

} // namespace

// No view can have set onChanged yet, so what load() has to say is only stored; a view picks it up
// through message().
GuideWindow::GuideWindow(MainWindow& window, Units units) : w_(window), units_(units) {
    load();
}

// Progress is filed under the design's path, so each path has its own pick and measurements.
std::string GuideWindow::key() const {
    return w_.state().file.DesignPath;
}

std::string GuideWindow::progressPath() const {
    return w_.platform().stateFolder() + "/" + kProgressFileName;
}

// An empty text clears the message, and the view is told of that too.
void GuideWindow::showMessage(const std::string& text) {
    message_ = text;
    changed(Part::Message);
}

std::string GuideWindow::measurementRange() const {
    return withArgs(
        translate("WeavingGuide", "A measurement is the distance from the selvedge, from 0 to %1."),
        {lengthIn(w_.state().design.RugWidth.number(), units_)});
}

// Replaces the pick, the measurements and the factor together with the kept ones for the current
// design. key_ is set first because refresh() compares it with key() to notice that another design
// has been opened.
void GuideWindow::load() {
    key_ = key();
    const ProgressFileRead read = readProgressFileChecked(progressPath());
    showMessage(read.problem);
    const ProgressBook& book = read.book;
    const auto it = book.find(key_);
    progress_ = it == book.end() ? WeavingProgress{} : it->second;
    // The design may have become shorter since the pick was kept: pick 240 in a rug that now has
    // 200 resumes at 200. The clamp relies on rugPicks being at least 1.
    progress_.pick = std::clamp<std::int64_t>(progress_.pick, 1, rugPicks(w_.state().design));
    factor_.reset();
    if (!progress_.measurements.empty())
        factor_ = measuredFactor(w_.state(), progress_.measurements.back());
}

void GuideWindow::save() {
    // The book is read afresh before each write and only this design's entry is replaced, so
    // entries stored for other designs in the meantime are carried over.
    const ProgressFileRead read = readProgressFileChecked(progressPath());
    ProgressBook book = read.book;
    book[key_] = progress_;
    // A state folder that cannot be written leaves the guide working, only forgetful, and says so.
    const SaveResult saved = saveProgressFile(progressPath(), book);
    // A problem with reading takes precedence over a failed write. When neither occurs the message
    // is left alone, so a save does not wipe what another method has just said.
    if (!saved.ok)
        showMessage(
            read.problem.empty()
                ? withArgs(translate("WeavingGuide", "The progress could not be kept in %1: %2"),
                           {progressPath(), saved.reason})
                : read.problem);
    else if (!read.problem.empty())
        showMessage(read.problem);
}

// Measurements are held in inches, so a change of units converts no progress; only the texts that
// carry lengths have to be shown again.
void GuideWindow::setUnits(Units units) {
    units_ = units;
    rememberUnits(w_.platform(), units);
    changed(Part::Pick);
    changed(Part::Plan);
    changed(Part::Measurements);
}

void GuideWindow::setPick(std::int64_t pick) {
    // Clamping comes before the comparison, so a step past either end of the rug counts as no
    // change and writes no file.
    pick = std::clamp<std::int64_t>(pick, 1, rugPicks(w_.state().design));
    if (pick == progress_.pick)
        return;
    progress_.pick = pick;
    save();
    changed(Part::Pick);
    changed(Part::Plan);
}

void GuideWindow::goTo(std::optional<double> typed) {
    const std::int64_t picks = rugPicks(w_.state().design);
    // Unlike setPick, this refuses a figure outside the rug instead of clamping it. 12.5 fails the
    // floor test, a NaN equals nothing, and infinity exceeds the last pick, so the cast below only
    // sees whole numbers in range.
    if (typed && *typed == std::floor(*typed) && *typed >= 1 &&
        *typed <= static_cast<double>(picks)) {
        setPick(static_cast<std::int64_t>(*typed));
    } else {
        showMessage(
            withArgs(translate("WeavingGuide", "The pick to go to is a whole number from 1 to %1."),
                     {std::to_string(picks)}));
    }
}

bool GuideWindow::measure(int change, double at) {
    // `at` is in inches, and both 0 and the full width are allowed. The finite test is needed
    // because a NaN would pass both comparisons.
    if (!std::isfinite(at) || at < 0 || at > w_.state().design.RugWidth.number()) {
        showMessage(measurementRange());
        return false;
    }
    const Measurement m{progress_.pick, change, at};
    // The factor is tried on a measurement not yet stored, so a refusal leaves progress and file
    // untouched. Writing the range test as a negation also refuses a NaN factor.
    const std::optional<double> factor = measuredFactor(w_.state(), m);
    // A strip that ran half or twice as long as designed is a measurement taken amiss.
    if (!factor || !(*factor > kLeastFactor && *factor < kGreatestFactor)) {
        showMessage(withArgs(
            translate("WeavingGuide", "That measurement does not fit change %1 of this pick."),
            {std::to_string(change)}));
        return false;
    }
    // Cleared before the measurement is stored, because the save that follows may report a problem
    // that clearing later would erase.
    showMessage({});
    progress_.measurements.push_back(m);
    afterMeasurementsChanged();
    return true;
}

bool GuideWindow::measureTyped(int change, std::optional<double> typed) {
    if (!typed || !std::isfinite(*typed)) {
        showMessage(measurementRange());
        return false;
    }
    // The range check and the stored measurement both use inches, so the typed figure is converted
    // here, before measure() sees it.
    return measure(change, inchesFrom(*typed, units_));
}

// An index outside the list is ignored, without a save or a notice to the view.
void GuideWindow::removeMeasurement(int i) {
    if (i < 0 || i >= static_cast<int>(progress_.measurements.size()))
        return;
    progress_.measurements.erase(progress_.measurements.begin() + i);
    afterMeasurementsChanged();
}

void GuideWindow::clearMeasurements() {
    progress_.measurements.clear();
    afterMeasurementsChanged();
}

// Shared ending for adding, removing and clearing. The factor comes from the last measurement
// alone: removing the newest of three falls back to the second, and removing an older one leaves
// the factor's source as it was. State and file are brought up to date before the view is told,
// since the view may ask for texts at once.
void GuideWindow::afterMeasurementsChanged() {
    factor_.reset();
    if (!progress_.measurements.empty())
        factor_ = measuredFactor(w_.state(), progress_.measurements.back());
    // A new set of measurements lifts the hold that adoptCorrection() placed on adopting again.
    adopted_.reset();
    save();
    changed(Part::Rug);
    changed(Part::Pick);
    changed(Part::Plan);
    changed(Part::Measurements);
}

void GuideWindow::setCorrectionKind(CorrectionKind kind) {
    correctionKind_ = kind;
    changed(Part::Plan);
}

// Both canAdopt() and adoptCorrection() ask here, so what the view offers and what is carried out
// follow the same conditions.
std::optional<std::string> GuideWindow::adoptableRatio() const {
    if (!factor_ || correctionKind_ != CorrectionKind::PerRepeat)
        return std::nullopt;
    const State& s = w_.state();
    const Correction c = correctionFor(s, progress_.pick, *factor_);
    const std::string answer = ratioText(c.correctedRatio);
    if (checkAnswer(PromptParameter::RepeatRatio, answer) != AnswerVerdict::Accepted)
        return std::nullopt;
    // Compared at hundredths, as it would be written: with a design ratio of 1.5, a corrected
    // 1.503 rounds to 1.5 and there is nothing to adopt.
    if (s.design.RepeatRatio.number() == std::round(c.correctedRatio * 100) / 100)
        return std::nullopt;
    // Holds only while the design still has the adopted ratio; an undo makes the two differ and
    // adopting is possible again.
    if (adopted_ && *adopted_ == s.design.RepeatRatio.number())
        return std::nullopt;
    return answer;
}

bool GuideWindow::adoptCorrection() {
    const std::optional<std::string> answer = adoptableRatio();
    if (!answer)
        return false;
    State& s = w_.state();
    s.design.RepeatRatio = Value::text(*answer);
    // Once taken, the same measurements would correct the corrected ratio again: adopting
    // waits until the ratio is another (an undo, or a measurement since).
    adopted_ = s.design.RepeatRatio.number();
    w_.hideMessage();
    w_.RedrawDesign();
    // The step is recorded after the new ratio is in the design, since the callback takes the
    // design as it then stands.
    if (onDesignStep)
        onDesignStep(translate("Undo", "strip correction"));
    refresh();
    // Comes after refresh(), which may call load() and so replace the message.
    showMessage(
        withArgs(translate("WeavingGuide", "The ratio is now %1. Ctrl+Z undoes it."), {*answer}));
    return true;
}

// The factor is recomputed only when the design's path has changed; an edit to the same design
// keeps the one already measured. The clamped pick is not saved here but goes out with the next
// save.
void GuideWindow::refresh() {
    if (key() != key_)
        load();
    progress_.pick = std::clamp<std::int64_t>(progress_.pick, 1, rugPicks(w_.state().design));
    changed(Part::Design);
}

std::string GuideWindow::pickText() const {
    const PickCard card = pickCard(w_.state(), progress_.pick);
    return withArgs(translate("WeavingGuide", "pick %1 of %2"),
                    {std::to_string(card.pick), std::to_string(card.picks)});
}

std::string GuideWindow::heightText() const {
    const PickCard card = pickCard(w_.state(), progress_.pick);
    return withArgs(translate("WeavingGuide", "%1 woven"), {lengthIn(card.height, units_)});
}

std::string GuideWindow::measuredText() const {
    return withArgs(translate("WeavingGuide", "really lands at (%1 from the selvedge)"),
                    {unitsName(units_)});
}

std::string GuideWindow::cardText() const {
    const State& s = w_.state();
    std::string text = lines(pickCardLines(pickCard(s, progress_.pick), units_), 1);
    if (factor_) {
        const PickCard predicted = pickCard(driftedState(s, *factor_), progress_.pick);
        text += translate("WeavingGuide", "\n\nas it will come out:\n") +
                lines(pickCardLines(predicted, units_), 2);
    }
    return text;
}

std::string GuideWindow::spokenPick() const {
    const PickCard card = pickCard(w_.state(), progress_.pick);
    const std::vector<std::string> cardLines = pickCardLines(card, units_);
    std::string said = withArgs(translate("WeavingGuide", "Pick %1 of %2"),
                                {std::to_string(card.pick), std::to_string(card.picks)});
    for (std::size_t i = 1; i < std::min<std::size_t>(cardLines.size(), 3); ++i)
        said += ", " + cardLines[i];
    return said + '.';
}

int GuideWindow::changeCount() const {
    const PickCard card = pickCard(w_.state(), progress_.pick);
    // The first entry is the colour the pick starts with, so five entries make four changes. The
    // size is cast before subtracting, so an empty list gives -1, held to 0, and does not wrap
    // round.
    return std::max<int>(0, static_cast<int>(card.changes.size()) - 1);
}

std::string GuideWindow::driftText() const {
    if (!factor_)
        return translate("WeavingGuide", "No measurement yet: the picks come out as designed.");
    // factor_ is only ever set from the last measurement, so whenever it holds a value the list
    // has a back().
    return withArgs(translate("WeavingGuide", "%1 (measured on pick %2)"),
                    {driftWords(*factor_), std::to_string(progress_.measurements.back().pick)});
}

std::string GuideWindow::correctionText() const {
    if (!factor_)
        return {};
    const Correction c = correctionFor(w_.state(), progress_.pick, *factor_);
    // The sign chooses the wording and fabs supplies the length: -0.25 reads as letting out 0.25.
    // Zero counts as taking up here, and as shorter in the per-repeat texts below.
    if (correctionKind_ == CorrectionKind::AtSelvedge)
        return withArgs(
            c.atSelvedge >= 0
                ? translate("WeavingGuide", "take up %1 of strip at the end of this pick")
                : translate("WeavingGuide", "let out %1 of strip at the end of this pick"),
            {lengthIn(std::fabs(c.atSelvedge), units_)});
    return withArgs(c.perRepeat <= 0
                        ? translate("WeavingGuide", "cut each repeat %1 shorter: ratio %2")
                        : translate("WeavingGuide", "cut each repeat %1 longer: ratio %2"),
                    {lengthIn(std::fabs(c.perRepeat), units_), ratioText(c.correctedRatio)});
}

std::vector<std::string> GuideWindow::measurementTexts() const {
    std::vector<std::string> texts;
    for (const Measurement& m : progress_.measurements)
        texts.push_back(
            withArgs(translate("WeavingGuide", "pick %1, change %2 at %3"),
                     {std::to_string(m.pick), std::to_string(m.change), lengthIn(m.at, units_)}));
    return texts;
}

// Returns a copy, so a caller can draw the drifted rug without touching the design in the main
// window.
State GuideWindow::rugState() const {
    return factor_ ? driftedState(w_.state(), *factor_) : w_.state();
}

GuideWindow::LongestTexts GuideWindow::longestTexts() const {
    const State& s = w_.state();
    const std::int64_t picks = rugPicks(s.design);
    // The last pick has the most digits, so using it for both numbers ("240 of 240") covers the
    // narrower picks.
    const std::string most = std::to_string(picks);
    const double tall = pickCard(s, picks).height;
    const auto height = [&](Units u) {
        return withArgs(translate("WeavingGuide", "%1 woven"), {lengthIn(tall, u)});
    };
    const auto measured = [](Units u) {
        return withArgs(translate("WeavingGuide", "really lands at (%1 from the selvedge)"),
                        {unitsName(u)});
    };
    // The longest the plan's lines can be: a drift of tens of percent, lengths of thousands.
    const std::string length = localeDecimals("9999.99 in");
    // Each list holds the candidates for one text in both units or all wordings, whatever is
    // selected now, so a width taken from them need not change when the units, the correction kind
    // or the sign does.
    LongestTexts t;
    t.pick = {withArgs(translate("WeavingGuide", "pick %1 of %2"), {most, most})};
    t.height = {height(Units::Inches), height(Units::Centimetres)};
    t.measured = {measured(Units::Inches), measured(Units::Centimetres)};
    t.drift = {translate("WeavingGuide", "No measurement yet: the picks come out as designed."),
               withArgs(translate("WeavingGuide", "%1 (measured on pick %2)"),
                        {withArgs(translate("PickCard", "the strip runs %1 percent short"),
                                  {localeDecimals("99.9")}),
                         most})};
    t.correction = {
        withArgs(translate("WeavingGuide", "take up %1 of strip at the end of this pick"),
                 {length}),
        withArgs(translate("WeavingGuide", "let out %1 of strip at the end of this pick"),
                 {length}),
        withArgs(translate("WeavingGuide", "cut each repeat %1 shorter: ratio %2"),
                 {length, "99.99"}),
        withArgs(translate("WeavingGuide", "cut each repeat %1 longer: ratio %2"),
                 {length, "99.99"})};
    return t;
}

} // namespace weftora
