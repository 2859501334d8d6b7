// The colour check window's content as plain data: the pairs of neighbouring segments with their
// differences for the four eyes (the lines `weftora colours` prints), each segment's colour by
// number, name and RGB, and for each pair too alike the chart colour nearest to the second that
// every eye tells apart from the first. A view (ui/colour_check_window.cpp) lists them with a
// swatch of each colour.
#pragma once

#include "model/design.h"

#include <optional>
#include <string>
#include <vector>

namespace weftora {

struct ColourCheckEntry {
    std::string text;
    std::optional<Rgb> swatch; // none where no colour is offered
};

struct ColourCheckContent {
    std::vector<std::string> pairLines;
    std::vector<ColourCheckEntry> segments;
    // At least one entry: "No pair is too alike." when no pair is.
    std::vector<ColourCheckEntry> suggestions;
};

ColourCheckContent colourCheckContent(const State& state);

} // namespace weftora
