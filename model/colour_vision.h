// Colour as a dichromat sees it: the simulation of Machado, Oliveira and Fernandes (2009) at
// severity 1, a 3 x 3 matrix on linear RGB for each kind of colour blindness. "View as" draws
// the window through it and the export writes the same picture; the design is never touched.
#pragma once

#include "model/design.h"

#include <optional>
#include <string>
#include <string_view>

namespace weftora {

enum class Vision { Normal, Protan, Deutan, Tritan };

inline constexpr Vision kAllVisions[] = {Vision::Normal, Vision::Protan, Vision::Deutan,
                                         Vision::Tritan};

// The colour as the vision sees it; Normal gives it back unchanged.
Rgb simulateVision(Rgb colour, Vision vision);
// Every entry of the palette through simulateVision.
Palette simulatePalette(const Palette& palette, Vision vision);

// "normal", "protan", "deutan", "tritan": the words of the command line and the JSON keys.
const char* visionKey(Vision vision);
std::optional<Vision> visionFromKey(std::string_view key);
// "Normal vision", "Protanopia", "Deuteranopia", "Tritanopia": the words of the menu, in English
// (the page's) and in the reader's language.
const char* visionTitle(Vision vision);
std::string visionTitleText(Vision vision);
// "Seen as deuteranopia: Ctrl+Alt+0 for normal vision", in the reader's language; the words
// before the colon are its short form. Empty for normal vision.
std::string seenAsLine(Vision vision);
// What Print and Export add to their message: the page is in simulated colours. In the reader's
// language; empty for normal vision.
std::string simulatedColoursNote(Vision vision);

// While it lives, state.palette is the palette as the vision sees it, so that the drawing code,
// which takes its colours from the state, draws the simulated picture; the true palette comes
// back when it ends. The design record is not touched.
class SeenPalette {
  public:
    SeenPalette(State& state, Vision vision);
    ~SeenPalette();
    SeenPalette(const SeenPalette&) = delete;
    SeenPalette& operator=(const SeenPalette&) = delete;

  private:
    State& state_;
    std::optional<Palette> truePalette_;
};

} // namespace weftora
