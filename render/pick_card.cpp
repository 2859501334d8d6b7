// The pick card from the runs of the rug walk, and the re-planning figures.
#include "render/pick_card.h"

#include "model/drift.h"
#include "model/figures.h"
#include "model/units.h"
#include "render/rug_image.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace weftora {

namespace {

// Runs shorter than this lay no colour one could see or measure: a segment that ended at the
// selvedge, give or take a rounding residue, leaves one of no length on the next pick.
constexpr double kLeastRun = 1e-6;

std::string colourText(double colour) {
    return Value::dbl(colour).plain();
}

} // namespace

PickCard pickCard(const State& state, std::int64_t pick) {
    PickCard card;
    card.picks = rugPicks(state.design);
    card.pick = std::clamp<std::int64_t>(pick, 1, card.picks);
    card.height = static_cast<double>(card.pick) / state.design.PicksPerInch.number();
    card.fromLeft = card.pick % 2 == 1;
    const double width = state.design.RugWidth.number();
    for (const RugRun& r : RugRuns(state, card.pick, card.pick)) {
        if (std::fabs(r.to - r.from) < kLeastRun)
            continue;
        const double colour = state.design.SegmentColors[r.segment].number();
        if (!card.changes.empty() && card.changes.back().colour == colour)
            continue;
        const double at = card.fromLeft ? r.from : width - r.from;
        card.changes.push_back({card.changes.empty() ? 0.0 : at, colour});
    }
    return card;
}

std::string pickCardJson(const PickCard& c, Units units) {
    std::ostringstream out;
    out << "{\"pick\": " << c.pick << ", \"picks\": " << c.picks
        << ", \"height\": " << scriptFigure(inUnits(c.height, units)) << ", \"from\": \""
        << (c.fromLeft ? "left" : "right") << "\", \"changes\": [";
    for (std::size_t i = 0; i < c.changes.size(); ++i)
        out << (i ? ", " : "") << "{\"at\": " << scriptFigure(inUnits(c.changes[i].at, units))
            << ", \"colour\": " << roundedDecimal(c.changes[i].colour, 4) << "}";
    out << "], \"units\": \"" << unitName(units) << "\"}\n";
    return out.str();
}

std::vector<std::string> pickCardLines(const PickCard& c, Units units) {
    std::vector<std::string> lines;
    lines.push_back("pick " + std::to_string(c.pick) + " of " + std::to_string(c.picks) + ", " +
                    lengthText(inUnits(c.height, units), units) + " woven");
    lines.push_back(std::string("from the ") + (c.fromLeft ? "left" : "right") + " selvedge");
    for (const PickChange& ch : c.changes)
        lines.push_back("colour " + colourText(ch.colour) + " at " +
                        lengthText(inUnits(ch.at, units), units));
    return lines;
}

std::optional<double> measuredFactor(const State& state, const Measurement& m) {
    const PickCard card = pickCard(state, m.pick);
    if (card.pick != m.pick || m.change < 1 || m.change >= static_cast<int>(card.changes.size()) ||
        !std::isfinite(m.at) || m.at < 0)
        return std::nullopt;
    const double before = static_cast<double>(m.pick - 1) * state.design.RugWidth.number();
    const double designed = before + card.changes[static_cast<std::size_t>(m.change)].at;
    const double woven = before + m.at;
    if (!(designed > 0) || !(woven > 0))
        return std::nullopt;
    return woven / designed;
}

Correction correctionFor(const State& state, std::int64_t pick, double factor) {
    Correction c;
    const double woven = static_cast<double>(pick) * state.design.RugWidth.number();
    // By the end of the pick the strip has carried the pattern woven / factor along: the rest,
    // in strip as it is, is taken up at the selvedge (or let out, for a strip that runs short).
    c.atSelvedge = woven * (factor - 1);
    const double repeat = state.derived.FirstRepeatLength;
    c.perRepeat = repeat / factor - repeat;
    c.correctedRatio = state.design.RepeatRatio.number() / factor;
    return c;
}

std::string driftWords(double factor) {
    const double percent = (factor - 1) * 100;
    const std::string figure = percentFigure(std::fabs(percent));
    if (figure == percentFigure(0))
        return "the strip runs as designed";
    return "the strip runs " + figure + " percent " + (percent > 0 ? "long" : "short");
}

} // namespace weftora
