/*
 * Turns a design's colours into the texts and swatches a view lists. One run of checkColours feeds
 * both the pair lines and the suggestions, so the two agree on which pairs are too alike. The
 * segments are described separately, straight from the design and palette.
 */
#include "window/colour_check.h"

#include "model/colour_check.h"
#include "model/colour_names.h"
#include "model/colour_suggestion.h"
#include "model/translation.h"
#include "model/value.h"

#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

// Names the colour by the nearest named one, so different chart colours can share a name.
std::string colourName(const Palette& palette, int number) {
    return colourNameText(nearestNamedColour(palette.colour(number)).name);
}

// Rounds to tenths before formatting: 12.34 gives 12.3. localeDecimals is applied by the caller.
std::string oneDecimal(double x) {
    return Value::dbl(std::round(x * 10) / 10).plain();
}

} // namespace

ColourCheckContent colourCheckContent(const State& s) {
    ColourCheckContent content;
    const std::vector<NeighbourPair> pairs = checkColours(s.design, s.palette);
    content.pairLines = colourCheckLines(pairs);

    // Segments count from 1, and the clamp keeps the index within kMaxSegments whatever the design
    // says.
    const int n = std::clamp(s.design.SegmentCount, 0, kMaxSegments);
    for (int i = 1; i <= n; ++i) {
        const double number = s.design.SegmentColors[i].number();
        const Rgb rgb = s.palette.colour(number);
        content.segments.push_back(
            {withArgs(translate("ColourCheck", "Segment %1: %2"),
                      {std::to_string(i), describePaletteColour(static_cast<int>(number), rgb)}),
             rgb});
    }

    for (const NeighbourPair& p : pairs) {
        if (!p.warn)
            continue;
        const int kept = static_cast<int>(p.firstColour);
        const int replaced = static_cast<int>(p.secondColour);
        // The first segment's colour is kept and only the second's may change, judged by the
        // threshold kColourWarning.
        const std::optional<ColourSuggestion> offer =
            nearestDistinctColour(s.palette, kept, replaced, kColourWarning);
        const std::string first = std::to_string(p.first);
        const std::string second = std::to_string(p.second);
        // The pair is still listed, without a swatch, so the closing message cannot claim that no
        // pair is too alike.
        if (!offer) {
            content.suggestions.push_back(
                {withArgs(translate("ColourCheck", "Segments %1-%2: no chart colour stands 10 "
                                                   "apart from colour %3 for every eye"),
                          {first, second, std::to_string(kept)}),
                 std::nullopt});
            continue;
        }
        content.suggestions.push_back(
            {withArgs(translate("ColourCheck", "Segments %1-%2: colour %3 (%4) for segment %5 in "
                                               "place of colour %6, %7 from it"),
                      {first, second, std::to_string(offer->colour),
                       colourName(s.palette, offer->colour), second, std::to_string(replaced),
                       localeDecimals(oneDecimal(offer->nearness))}),
             s.palette.colour(offer->colour)});
    }
    if (content.suggestions.empty())
        content.suggestions.push_back(
            {translate("ColourCheck", "No pair is too alike."), std::nullopt});
    return content;
}

} // namespace weftora
