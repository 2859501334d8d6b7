// The drift figures and the explorer's row from a design file, with the window's own
// computations and drawing.
#include "app/cli_drift.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_export.h"
#include "model/calculations.h"
#include "model/drift.h"
#include "model/ratio_explorer.h"
#include "render/qt/canvas_surface.h"
#include "render/rug_views.h"

#include <cmath>
#include <memory>
#include <ostream>

namespace weftora::cli {

const char* const kDriftUsage = "drift DESIGN.dmd [--percent D] [--units in|cm] "
                                "[--format text|json]";
const char* const kExploreUsage = "explore DESIGN.dmd OUT.png [--from R1] [--to R2] [--steps N]";

namespace {

std::optional<double> number(const std::map<std::string, std::string>& o, const char* name) {
    const auto it = o.find(name);
    if (it == o.end())
        return std::nullopt;
    return parseNumber(it->second);
}

} // namespace

int runDrift(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto words = splitWords(args, {"--percent", "--units", "--format"}, 1, kDriftUsage, err);
    if (!words)
        return kUsage;
    const auto& o = words->options;
    double percent = 2;
    if (o.count("--percent")) {
        const auto p = number(o, "--percent");
        if (!p || !(*p > 0 && *p < 100))
            return badOption("--percent must be a number above 0 and below 100, not '" +
                                 o.at("--percent") + "'",
                             kDriftUsage, err);
        percent = *p;
    }
    const std::optional<Units> unitsGiven = unitsOption(*words, kDriftUsage, err);
    if (!unitsGiven)
        return kUsage;
    const std::optional<std::string> formatGiven =
        formatOption(*words, {"text", "json"}, kDriftUsage, err);
    if (!formatGiven)
        return kUsage;
    const Units units = *unitsGiven;
    const std::string format = *formatGiven;
    const std::optional<State> s = readDesignState(words->files.front(), err);
    if (!s)
        return kBadFile;
    const DriftFigures f = driftFigures(s->design, s->derived, percent);
    if (format == "json")
        out << driftJson(f, units);
    else
        out << driftSideText(percent, -1, f.minus, units) << "\n"
            << driftSideText(percent, +1, f.plus, units) << "\n";
    return kOk;
}

int runExplore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    (void)out;
    const auto words = splitWords(args, {"--from", "--to", "--steps"}, 2, kExploreUsage, err);
    if (!words)
        return kUsage;
    const auto& o = words->options;
    ExplorerRange range;
    for (const char* name : {"--from", "--to"}) {
        if (!o.count(name))
            continue;
        const auto r = number(o, name);
        // Below 0.51 the row starts at 0.51, as the window's does.
        if (!r || !std::isfinite(*r))
            return badOption(std::string(name) + " must be a ratio, not '" + o.at(name) + "'",
                             kExploreUsage, err);
        (name[2] == 'f' ? range.from : range.to) = *r;
    }
    if (o.count("--steps")) {
        const auto n = number(o, "--steps");
        if (!n || *n != std::floor(*n) || *n < 1 || *n > 100)
            return badOption("--steps must be a whole number from 1 to 100, not '" +
                                 o.at("--steps") + "'",
                             kExploreUsage, err);
        range.steps = static_cast<int>(*n);
    }
    std::optional<State> s = readDesignState(words->files.front(), err);
    if (!s)
        return kBadFile;
    const auto app = guiForDrawing();
    const std::vector<ExplorerRug> rugs = explorerRugs(s->design, range);
    CanvasSurface canvas(1, 1, kViewBackground);
    const RatioRowLayout layout =
        ratioRowLayout(*s, static_cast<int>(rugs.size()), canvas.lineHeight());
    if (layout.rug.width <= 0) {
        err << "weftora: the rug of " << words->files.front()
            << " has less than one pixel per pick; there is nothing to draw\n";
        return kBadFile;
    }
    canvas.resize(static_cast<int>(std::ceil(layout.width)),
                  static_cast<int>(std::ceil(layout.height)));
    canvas.clear();
    DrawRatioRow(layout, rugs, canvas);
    const std::string& target = words->files.back();
    if (!canvas.image().save(QString::fromStdString(target), "PNG")) {
        err << "weftora: could not write " << target << "\n";
        return kBadFile;
    }
    return kOk;
}

} // namespace weftora::cli
