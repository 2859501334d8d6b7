// The page's weaving guide: the desktop guide's entries and checks on the same figures (the
// pick card, the drift and the correction of render/pick_card, the rug of render/rug_views),
// with the page's storage in place of the state folder's progress file.
#include "web/src/guide.h"

#include "model/drift.h"
#include "model/figures.h"
#include "model/number.h"
#include "model/prompt_checks.h"
#include "model/translation.h"
#include "model/value.h"
#include "render/pick_card.h"
#include "render/rug_views.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

namespace weftora::web {

namespace {

using emscripten::val;

// Onto the end of a JS array (val::call would need thread-local storage this build has not).
template <typename T> void push(val& list, const T& item) {
    list.set(list["length"].as<int>(), item);
}

// The strip as measured runs between these times as long as designed, or the measurement is
// not taken: a strip half or twice as long is a measurement taken amiss.
constexpr double kLeastFactor = 0.5;
constexpr double kGreatestFactor = 2;

std::string& separator() {
    static std::string s = ".";
    return s;
}

// A typed figure with a point, a comma or the locale's separator, read as the window reads
// numbers; two kinds of separator in one figure are no figure.
std::optional<double> typedFigure(std::string text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back())))
        text.pop_back();
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), [&](char c) {
                   return blank(static_cast<unsigned char>(c));
               }));
    if (text.find(',') != std::string::npos && text.find('.') != std::string::npos)
        return std::nullopt;
    const std::string& sep = separator();
    if (sep != "." && sep != ",")
        for (std::size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, at))
            text.replace(at, sep.size(), ".");
    std::replace(text.begin(), text.end(), ',', '.');
    return parseNumber(text);
}

// The ratio as the ratio prompt would take it typed: hundredths.
std::string ratioText(double ratio) {
    return Value::dbl(std::round(ratio * 100) / 100).plain();
}

std::string figure(double inches, Units units) {
    return localeDecimals(lengthText(inUnits(inches, units), units));
}

// The card's lines from `from` on. The changes are numbered as the "Change" box counts them,
// from 1; the colour the pick starts with at the selvedge is no change and has no number.
std::string cardLines(const std::vector<std::string>& text, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (!out.empty())
            out += "\n";
        if (i == 2) {
            out += "    ";
        } else if (i > 2) {
            const std::string n = std::to_string(i - 2);
            out += std::string(n.size() < 2 ? 1 : 0, ' ') + n + "  ";
        }
        out += text[i];
    }
    return out;
}

} // namespace

void WebGuide::setDecimalSeparator(const std::string& sep) {
    separator() = sep.empty() ? "." : sep;
    weftora::setDecimalSeparator(separator());
}

std::string WebGuide::key() const {
    return window_.state().file.DesignPath;
}

std::int64_t WebGuide::picks() const {
    return rugPicks(window_.state().design);
}

void WebGuide::load(const val& kept) {
    key_ = key();
    progress_ = WeavingProgress{};
    adopted_.reset();
    factor_.reset();
    const auto number = [](const val& o, const char* name) -> std::optional<double> {
        const val v = o[name];
        if (!v.isNumber())
            return std::nullopt;
        const double x = v.as<double>();
        return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
    };
    if (kept.isUndefined() || kept.isNull() || kept.typeOf().as<std::string>() != "object")
        return;
    if (const std::optional<double> pick = number(kept, "pick"))
        setPick(*pick);
    const val list = kept["measurements"];
    if (!list.isArray())
        return;
    const int n = list["length"].as<int>();
    for (int i = 0; i < n; ++i) {
        const val m = list[i];
        if (m.typeOf().as<std::string>() != "object")
            continue;
        const std::optional<double> pick = number(m, "pick");
        const std::optional<double> change = number(m, "change");
        const std::optional<double> at = number(m, "at");
        if (!pick || !change || !at || *pick < 1 || *pick > static_cast<double>(picks()) ||
            *change < 0 || *change > 1e6 || *at < 0 ||
            *at > window_.state().design.RugWidth.number())
            continue;
        const Measurement taken{static_cast<std::int64_t>(*pick), static_cast<int>(*change), *at};
        if (measuredFactor(window_.state(), taken))
            progress_.measurements.push_back(taken);
    }
    if (!progress_.measurements.empty())
        factor_ = measuredFactor(window_.state(), progress_.measurements.back());
}

val WebGuide::kept() const {
    val o = val::object();
    o.set("pick", static_cast<double>(progress_.pick));
    val list = val::array();
    for (const Measurement& m : progress_.measurements) {
        val one = val::object();
        one.set("pick", static_cast<double>(m.pick));
        one.set("change", m.change);
        one.set("at", m.at);
        push(list, one);
    }
    o.set("measurements", list);
    return o;
}

bool WebGuide::refresh() {
    const std::int64_t held =
        std::clamp<std::int64_t>(progress_.pick, 1, std::max<std::int64_t>(1, picks()));
    return std::exchange(progress_.pick, held) != held;
}

bool WebGuide::setPick(double pick) {
    if (!std::isfinite(pick))
        return false;
    const auto held = static_cast<std::int64_t>(
        std::clamp(pick, 1.0, static_cast<double>(std::max<std::int64_t>(1, picks()))));
    if (held == progress_.pick)
        return false;
    progress_.pick = held;
    return true;
}

std::string WebGuide::goTo(const std::string& typed) {
    const std::optional<double> n = typedFigure(typed);
    const std::int64_t most = picks();
    if (n && *n == std::floor(*n) && *n >= 1 && *n <= static_cast<double>(most)) {
        setPick(*n);
        return {};
    }
    return withArgs(translate("WeavingGuide", "The pick to go to is a whole number from 1 to %1."),
                    {std::to_string(most)});
}

std::string WebGuide::measurementRange() const {
    return withArgs(
        translate("WeavingGuide", "A measurement is the distance from the selvedge, from 0 to %1."),
        {figure(window_.state().design.RugWidth.number(), units_)});
}

std::string WebGuide::measure(int change, const std::string& typed) {
    const std::optional<double> figureTyped = typedFigure(typed);
    if (!figureTyped || !std::isfinite(*figureTyped))
        return measurementRange();
    const double at = inchesFrom(*figureTyped, units_);
    if (!std::isfinite(at) || at < 0 || at > window_.state().design.RugWidth.number())
        return measurementRange();
    const Measurement m{progress_.pick, change, at};
    const std::optional<double> factor = measuredFactor(window_.state(), m);
    if (!factor || !(*factor > kLeastFactor && *factor < kGreatestFactor))
        return withArgs(
            translate("WeavingGuide", "That measurement does not fit change %1 of this pick."),
            {std::to_string(change)});
    progress_.measurements.push_back(m);
    afterMeasurementsChanged();
    return {};
}

void WebGuide::removeMeasurement(int i) {
    if (i < 0 || i >= static_cast<int>(progress_.measurements.size()))
        return;
    progress_.measurements.erase(progress_.measurements.begin() + i);
    afterMeasurementsChanged();
}

void WebGuide::clearMeasurements() {
    progress_.measurements.clear();
    afterMeasurementsChanged();
}

void WebGuide::afterMeasurementsChanged() {
    factor_.reset();
    if (!progress_.measurements.empty())
        factor_ = measuredFactor(window_.state(), progress_.measurements.back());
    adopted_.reset();
}

State WebGuide::measuredState() const {
    return factor_ ? driftedState(window_.state(), *factor_) : window_.state();
}

std::optional<std::string> WebGuide::adoptableRatio(CorrectionKind kind) const {
    if (!factor_ || kind != CorrectionKind::PerRepeat)
        return std::nullopt;
    const State& s = window_.state();
    const Correction c = correctionFor(s, progress_.pick, *factor_);
    const std::string answer = ratioText(c.correctedRatio);
    if (checkAnswer(PromptParameter::RepeatRatio, answer) != AnswerVerdict::Accepted)
        return std::nullopt;
    if (s.design.RepeatRatio.number() == std::round(c.correctedRatio * 100) / 100)
        return std::nullopt;
    if (adopted_ && *adopted_ == s.design.RepeatRatio.number())
        return std::nullopt;
    return answer;
}

val WebGuide::view(int correctionKind) const {
    const CorrectionKind kind =
        correctionKind == 1 ? CorrectionKind::PerRepeat : CorrectionKind::AtSelvedge;
    const State& s = window_.state();
    const PickCard card = pickCard(s, progress_.pick);
    val o = val::object();
    o.set("pick", withArgs(translate("WeavingGuide", "pick %1 of %2"),
                           {std::to_string(card.pick), std::to_string(card.picks)}));
    o.set("height", withArgs(translate("WeavingGuide", "%1 woven"), {figure(card.height, units_)}));
    o.set("measuredLabel",
          withArgs(translate("WeavingGuide", "really lands at (%1 from the selvedge)"),
                   {units_ == Units::Centimetres ? std::string("cm")
                                                 : translate("WeavingGuide", "inches")}));
    std::string text = cardLines(pickCardLines(card, units_), 1);
    if (factor_) {
        const PickCard predicted = pickCard(measuredState(), progress_.pick);
        text += translate("WeavingGuide", "\n\nas it will come out:\n") +
                cardLines(pickCardLines(predicted, units_), 2);
    }
    o.set("card", text);
    // The changes the box counts are the card's numbered lines; a pick of one colour has none.
    const int changes = std::max<int>(0, static_cast<int>(card.changes.size()) - 1);
    val range = val::object();
    range.set("least", changes > 0 ? 1 : 0);
    range.set("most", changes);
    o.set("changes", range);

    std::string drift, correction;
    if (!factor_) {
        drift = translate("WeavingGuide", "No measurement yet: the picks come out as designed.");
    } else {
        const Measurement& m = progress_.measurements.back();
        drift = withArgs(translate("WeavingGuide", "%1 (measured on pick %2)"),
                         {driftWords(*factor_), std::to_string(m.pick)});
        const Correction c = correctionFor(s, progress_.pick, *factor_);
        if (kind == CorrectionKind::AtSelvedge)
            correction = withArgs(
                c.atSelvedge >= 0
                    ? translate("WeavingGuide", "take up %1 of strip at the end of this pick")
                    : translate("WeavingGuide", "let out %1 of strip at the end of this pick"),
                {figure(std::fabs(c.atSelvedge), units_)});
        else
            correction = withArgs(
                c.perRepeat <= 0 ? translate("WeavingGuide", "cut each repeat %1 shorter: ratio %2")
                                 : translate("WeavingGuide", "cut each repeat %1 longer: ratio %2"),
                {figure(std::fabs(c.perRepeat), units_), ratioText(c.correctedRatio)});
    }
    o.set("drift", drift);
    o.set("correction", correction);
    o.set("adoptable", adoptableRatio(kind).value_or(std::string()));
    val list = val::array();
    for (const Measurement& m : progress_.measurements)
        push(list, "pick " + std::to_string(m.pick) + ", change " + std::to_string(m.change) +
                       " at " + lengthText(inUnits(m.at, units_), units_));
    o.set("measurements", list);
    return o;
}

std::string WebGuide::adopted() {
    adopted_ = window_.state().design.RepeatRatio.number();
    return withArgs(translate("WeavingGuide", "The ratio is now %1. Ctrl+Z undoes it."),
                    {ratioText(*adopted_)});
}

std::unique_ptr<BrowserSurface> WebGuide::rug() const {
    const State s = measuredState();
    const RugBounds b = RugPixelBounds(s);
    auto surface = std::make_unique<BrowserSurface>(std::max(1, static_cast<int>(b.width)),
                                                    std::max(1, static_cast<int>(b.height)), 1.0,
                                                    kViewBackground);
    surface->clear();
    DrawRugAt(s, *surface, 0, 0);
    return surface;
}

namespace {
std::unique_ptr<WebGuide> makeWebGuide(MainWindow* window) {
    return std::make_unique<WebGuide>(window);
}
} // namespace

EMSCRIPTEN_BINDINGS(weftora_guide) {
    using namespace emscripten;
    class_<WebGuide>("Guide")
        .constructor(&makeWebGuide, allow_raw_pointers())
        .class_function("setDecimalSeparator", &WebGuide::setDecimalSeparator)
        .function("key", &WebGuide::key)
        .function("load", &WebGuide::load)
        .function("kept", &WebGuide::kept)
        .function("stale", &WebGuide::stale)
        .function("refresh", &WebGuide::refresh)
        .function("setCentimetres", &WebGuide::setCentimetres)
        .function("centimetres", &WebGuide::centimetres)
        .function("pick", &WebGuide::pick)
        .function("setPick", &WebGuide::setPick)
        .function("goTo", &WebGuide::goTo)
        .function("measure", &WebGuide::measure)
        .function("removeMeasurement", &WebGuide::removeMeasurement)
        .function("clearMeasurements", &WebGuide::clearMeasurements)
        .function("view", &WebGuide::view)
        .function("adopted", &WebGuide::adopted)
        .function("rug", &WebGuide::rug);
}

} // namespace weftora::web
