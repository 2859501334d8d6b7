// The colour check as the page shows it, and "View as": the window drawn as each simulated
// colour vision sees it. The figures and the pictures are the desktop's: window/colour_check.h
// and window/vision.h, the window layer's own redraw through the simulated palette.
#pragma once

#include "web/src/browser_surface.h"
#include "window/main_window.h"

#include <emscripten/val.h>

#include <memory>
#include <string>

namespace weftora::web {

class ColourCheckView {
  public:
    explicit ColourCheckView(MainWindow* window) : window_(*window) {}

    // The lines `weftora colours` prints, one a pair, each ended by a line end.
    std::string lines() const;
    // Each segment: {text, rgb: [r, g, b]}, as the desktop's list says and shows it.
    emscripten::val segments() const;
    // For each pair too alike, {text, rgb: [r, g, b] or null}; one entry without a colour when
    // no pair is.
    emscripten::val suggestions() const;

    // 0 normal vision, 1 protanopia, 2 deuteranopia, 3 tritanopia.
    int seenAs() const { return static_cast<int>(window_.seenAs); }
    // "Seen as ...: Ctrl+Alt+0 for normal vision", empty for normal vision.
    std::string seenAsLine() const;
    // The names of the choices, in the order of their numbers.
    static emscripten::val visionTitles();
    // The rug as the vision sees it, drawn as the window draws it, at its pixel bounds.
    std::unique_ptr<BrowserSurface> visionRug(int vision, double devicePixelRatio) const;
    // Draws what the window shows (rug or plan) again through the vision's simulation; the
    // design is not touched.
    void viewAs(int vision);

  private:
    MainWindow& window_;
};

} // namespace weftora::web
