// Pictures of the window's drawing made without the window: its canvas as start-up on a screen
// and the opening of a design leave it, the same drawing as SVG (and from it at any scale), and
// the page Print prints as a PDF. Every one is drawn by the window's own render/ calls.
#pragma once

#include "model/design.h"
#include "render/qt/canvas_surface.h"
#include "render/window_view.h"

#include <QImage>
#include <memory>
#include <string>
#include <vector>

namespace weftora {

// True when the font list holds the face the window and the printer take when they can.
bool hasTimesNewRoman(const std::vector<std::string>& fonts);

// The window's canvas for a screen of width x height pixels, of a state that layOutForScreen
// (model/screen_layout.h) has laid out for it: the redraw that opening the design ends with,
// and then, for the plan view, the Fabric command's plan.
std::unique_ptr<CanvasSurface> drawWindowCanvas(const State& state, int width, int height,
                                                WindowView view, bool timesNewRoman);

// Font and pen of one surface given to another.
void copyFont(const Surface& from, Surface& to);

// The view of a state drawn as an SVG picture of width x height pixels, in the font of the
// window's canvas; the state is the one the window holds (it is not changed). True when written.
bool writeWindowSvg(const State& state, const Surface& window, WindowView view, int width,
                    int height, const std::string& path);

// An SVG file drawn at a scale (2 for a picture of twice the pixels); null when unreadable.
QImage renderSvg(const std::string& path, double scale);

// The page Print would print of the state (the fabric plan when it is shown, else the rug
// sheet), written as a one-page PDF. The rug sheet draws the rug on a window of its own of the
// given size, in the font of the given one. True when written.
bool writePrintedPdf(const State& state, const Surface& window, int windowWidth, int windowHeight,
                     bool timesNewRoman, const std::string& path);

} // namespace weftora
