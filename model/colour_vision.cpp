#include "model/colour_vision.h"

#include "model/colour_difference.h"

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

std::optional<Vision> visionFromKey(std::string_view key) {
    for (Vision v : kAllVisions)
        if (key == visionKey(v))
            return v;
    return std::nullopt;
}

const char* visionTitle(Vision vision) {
    switch (vision) {
    case Vision::Protan:
        return "Protanopia";
    case Vision::Deutan:
        return "Deuteranopia";
    case Vision::Tritan:
        return "Tritanopia";
    case Vision::Normal:
        break;
    }
    return "Normal vision";
}

SeenPalette::SeenPalette(State& state, Vision vision) : state_(state) {
    if (vision == Vision::Normal)
        return;
    truePalette_ = state.palette;
    state.palette = simulatePalette(state.palette, vision);
}

SeenPalette::~SeenPalette() {
    if (truePalette_)
        state_.palette = *truePalette_;
}

namespace {

std::string lowerName(Vision vision) {
    std::string name = visionTitle(vision);
    if (!name.empty())
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

} // namespace

std::string seenAsLine(Vision vision) {
    if (vision == Vision::Normal)
        return {};
    return "Seen as " + lowerName(vision) + ": Ctrl+Alt+0 for normal vision";
}

std::string simulatedColoursNote(Vision vision) {
    if (vision == Vision::Normal)
        return {};
    return "The page shows simulated colours, as " + lowerName(vision) +
           " sees them (Ctrl+Alt+0 for the true colours).";
}

} // namespace weftora
