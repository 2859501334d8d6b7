// The explorer's row of rugs from a design file, with the window's own drawing.
#include "app/cli_explore.h"

#include "app/cli.h"
#include "app/cli_common.h"
#include "app/cli_export.h"
#include "app/cli_options.h"
#include "model/calculations.h"
#include "model/ratio_explorer.h"
#include "model/translation.h"
#include "render/qt/canvas_surface.h"
#include "render/rug_views.h"

#include <QBuffer>
#include <cmath>
#include <memory>
#include <ostream>

namespace weftora::cli {

namespace {

// No repeat ratio worth weaving is this large; beyond it a figure is a typing slip.
constexpr double kMostRatio = 1000;

} // namespace

// The ends of the row have empty defaults because they depend on the design's ratio, which is not
// known while the words are read.
const CommandAbout kExploreCommand{
    "explore",
    "DESIGN.dmd OUT.png",
    2,
    WEFTORA_TRANSLATE_NOOP("CommandLine", "Draws the ratio explorer's row of rugs of a design, "
                                          "each woven at another repeat ratio, as "
                                          "a PNG picture."),
    {
        {"--from", "R1",
         WEFTORA_TRANSLATE_NOOP("CommandLine", "the first ratio of the row (0.51 at the least)"),
         "", WEFTORA_TRANSLATE_NOOP("CommandLine", "the design's ratio less 0.3")},
        {"--to", "R2", WEFTORA_TRANSLATE_NOOP("CommandLine", "the last ratio of the row"), "",
         WEFTORA_TRANSLATE_NOOP("CommandLine", "the design's ratio plus 0.3")},
        {"--steps", "N",
         WEFTORA_TRANSLATE_NOOP("CommandLine", "how many rugs the row has, from 1 to 100"), "12"},
    }};

// Checks the words, reads the design, then sizes the canvas from the layout before drawing. The
// PNG is encoded in memory, so a failure before writeOutput leaves an existing OUT.png untouched.
int runExplore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadWords read = readWords(kExploreCommand, args, out, err);
    if (!read.words)
        return read.status;
    const Words& words = *read.words;
    const std::string& target = words.files.back();
    if (const std::string refused = outputRefusal(target, words.files.front(), {".png"});
        !refused.empty())
        return badOption(refused, kExploreCommand, err);
    ExplorerRange range;
    // An end that was not given stays unset in the range, for explorerRugs to settle from the
    // design. The letter after the two dashes, 'f' or 't', tells below which end to fill.
    for (const char* name : {"--from", "--to"}) {
        if (!words.given(name))
            continue;
        // Below 0.51 the row starts at 0.51, as the window's does.
        const auto r = numberOption(words, name, {0, kMostRatio, true}, kExploreCommand, err);
        if (!r)
            return kUsage;
        (name[2] == 'f' ? range.from : range.to) = *r;
    }
    // Compared only when both ends were given, since a missing one is not known yet. --from 2 --to
    // 1.5 is refused; equal ends pass.
    if (range.from && range.to && *range.from > *range.to)
        return badOption(withArgs(translate("CommandLine", "--from must not be above --to (%1 is "
                                                           "above %2)"),
                                  {words.get("--from"), words.get("--to")}),
                         kExploreCommand, err);
    const auto steps =
        numberOption(words, "--steps", {1, 100, false, false, true}, kExploreCommand, err);
    if (!steps)
        return kUsage;
    range.steps = static_cast<int>(*steps);
    std::optional<State> s = readDesignState(words.files.front(), err);
    if (!s)
        return kBadFile;
    // Must come before the canvas, whose line height needs fonts. It is held to the end of the
    // function and, declared first, is destroyed after the canvas. It is null when an application
    // already exists.
    const auto app = guiForDrawing();
    const std::vector<ExplorerRug> rugs = explorerRugs(s->design, range);
    // The layout needs the line height and the canvas needs the layout's size, so a canvas of one
    // pixel supplies the first and is resized afterwards.
    CanvasSurface canvas(1, 1, kViewBackground);
    const RatioRowLayout layout =
        ratioRowLayout(*s, static_cast<int>(rugs.size()), canvas.lineHeight());
    // The design is the cause here, not an option, so the status is kBadFile and no usage is
    // shown.
    if (layout.rug.width <= 0) {
        err << "weftora: "
            << withArgs(translate("CommandLine", "the rug of %1 has less than one pixel per pick; "
                                                 "there is nothing to draw"),
                        {words.files.front()})
            << "\n";
        return kBadFile;
    }
    // Rounded up so that a part pixel at the right or bottom edge is not cut off: a width of 812.3
    // gives 813.
    canvas.resize(static_cast<int>(std::ceil(layout.width)),
                  static_cast<int>(std::ceil(layout.height)));
    canvas.clear();
    DrawRatioRow(layout, rugs, canvas);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!canvas.image().save(&buffer, "PNG")) {
        err << "weftora: "
            << withArgs(translate("CommandLine", "could not make the picture of %1"),
                        {words.files.front()})
            << "\n";
        return kWriteFailed;
    }
    // The view borrows the bytes of png, which must stay unchanged until the call returns.
    return writeOutput(
        target, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), out, err);
}

} // namespace weftora::cli
