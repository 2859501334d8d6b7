/*
 * Recolours single colours, palettes or the palette of a State as a dichromat would see them, and
 * supplies the words that go with each vision. A colour is taken to linear light, multiplied by
 * the matrix of the vision and taken back to 8 bits; simulatePalette and, through it, SeenPalette
 * build on that one step.
 */
#include "model/colour_vision.h"

#include "model/colour_difference.h"
#include "model/translation.h"

#include <cctype>
#include <utility>

namespace weftora {

namespace {

using Matrix = double[3][3];

// Table 1 of the paper, severity 1.0, rows giving linear red, green and blue.
constexpr Matrix kProtanopia = {{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}};
constexpr Matrix kDeuteranopia = {{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kTritanopia = {{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}};

// Null stands for normal vision, so callers test before use. With no default label in the switch,
// a compiler can warn when a new Vision lacks a case.
const Matrix* matrixOf(Vision vision) {
    switch (vision) {
    case Vision::Protan:
        return &kProtanopia;
    case Vision::Deutan:
        return &kDeuteranopia;
    case Vision::Tritan:
        return &kTritanopia;
    case Vision::Normal:
        break;
    }
    return nullptr;
}

} // namespace

Rgb simulateVision(Rgb colour, Vision vision) {
    const Matrix* m = matrixOf(vision);
    if (!m)
        return colour;
    const double in[3] = {linearOf(colour.r), linearOf(colour.g), linearOf(colour.b)};
    int out[3];
    // Each row adds up to about 1, so greys stay grey. Sums can leave 0 to 1 and componentOf
    // clamps them: pure green through kProtanopia gives red 1.053, stored as 255, and blue -0.048,
    // stored as 0.
    for (int row = 0; row < 3; ++row)
        out[row] = componentOf((*m)[row][0] * in[0] + (*m)[row][1] * in[1] + (*m)[row][2] * in[2]);
    return {out[0], out[1], out[2]};
}

Palette simulatePalette(const Palette& palette, Vision vision) {
    Palette seen = palette;
    for (Rgb& entry : seen.entries)
        entry = simulateVision(entry, vision);
    return seen;
}

const char* visionKey(Vision vision) {
    switch (vision) {
    case Vision::Protan:
        return "protan";
    case Vision::Deutan:
        return "deutan";
    case Vision::Tritan:
        return "tritan";
    case Vision::Normal:
        break;
    }
    return "normal";
}

// Searches through visionKey, so the two directions cannot disagree. The match is exact, case
// included, and an unknown key gives nullopt.
std::optional<Vision> visionFromKey(std::string_view key) {
    for (Vision v : kAllVisions)
        if (key == visionKey(v))
            return v;
    return std::nullopt;
}

const char* visionTitle(Vision vision) {
    switch (vision) {
    case Vision::Protan:
        return WEFTORA_TRANSLATE_NOOP("Vision", "Protanopia");
    case Vision::Deutan:
        return WEFTORA_TRANSLATE_NOOP("Vision", "Deuteranopia");
    case Vision::Tritan:
        return WEFTORA_TRANSLATE_NOOP("Vision", "Tritanopia");
    case Vision::Normal:
        break;
    }
    return WEFTORA_TRANSLATE_NOOP("Vision", "Normal vision");
}

std::string visionTitleText(Vision vision) {
    return translate("Vision", visionTitle(vision));
}

// For normal vision nothing is saved, and the empty truePalette_ tells the destructor to leave the
// palette alone. The State is held by reference and must outlive this object.
SeenPalette::SeenPalette(State& state, Vision vision) : state_(state) {
    if (vision == Vision::Normal)
        return;
    // Saved before it is overwritten. The destructor puts this copy back, so changes made to
    // state.palette in between are lost.
    truePalette_ = state.palette;
    state.palette = simulatePalette(state.palette, vision);
}

SeenPalette::~SeenPalette() {
    if (truePalette_)
        state_.palette = *truePalette_;
}

// Whole sentences, one for each vision: a language may not make the vision's name a word of
// the sentence as English does.
std::string seenAsLine(Vision vision) {
    switch (vision) {
    case Vision::Protan:
        return translate("Vision", "Seen as protanopia: Ctrl+Alt+0 for normal vision");
    case Vision::Deutan:
        return translate("Vision", "Seen as deuteranopia: Ctrl+Alt+0 for normal vision");
    case Vision::Tritan:
        return translate("Vision", "Seen as tritanopia: Ctrl+Alt+0 for normal vision");
    case Vision::Normal:
        break;
    }
    return {};
}

// One whole sentence for each vision, for the same reason as in seenAsLine.
std::string simulatedColoursNote(Vision vision) {
    switch (vision) {
    case Vision::Protan:
        return translate("Vision", "The page shows simulated colours, as protanopia sees them "
                                   "(Ctrl+Alt+0 for the true colours).");
    case Vision::Deutan:
        return translate("Vision", "The page shows simulated colours, as deuteranopia sees them "
                                   "(Ctrl+Alt+0 for the true colours).");
    case Vision::Tritan:
        return translate("Vision", "The page shows simulated colours, as tritanopia sees them "
                                   "(Ctrl+Alt+0 for the true colours).");
    case Vision::Normal:
        break;
    }
    return {};
}

} // namespace weftora
