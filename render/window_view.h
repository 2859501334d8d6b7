// The main window's drawing as a function of the state, so that a picture made without the
// window (an export, the command line) is drawn by the same calls: the window's design font,
// its two views, and the page that Print prints.
#pragma once

#include "model/design.h"
#include "render/surface.h"

#include <string>

namespace weftora {

inline constexpr Rgb kWindowBackground{192, 255, 255};

// The window's drawing surface as designed, before start-up chooses its font.
void setWindowDesignFont(Surface& window);

// The window's canvas is never smaller than the reference layout's 1024 x 768 pixels.
int windowCanvasWidth(int screenWidthPixels);
int windowCanvasHeight(int screenHeightPixels);

enum class WindowView { Rug, Plan };

// Draws a view afresh, of a state that prepareRedraw has prepared: the summary and the rug (the
// redraw every change ends with), or the fabric plan as the Fabric command shows it.
void drawWindowView(const State& state, Surface& window, WindowView view);

// The page Print prints: the fabric plan while it is shown, else the rug sheet (which draws the
// rug on the window too); then the document is ended. The caller sets up the fonts.
void printPage(const State& state, Surface& window, Surface& paper);

// The title of the printed page, of an exported picture and of the print job: the design's name
// (Weftora before it has one) and the view, so that a printer that writes files keeps one file
// per design and view, and an exported file says what it shows.
std::string printJobTitle(const std::string& designName, bool fabricPlan);

} // namespace weftora
