// Export drawing in the page: the window's view as SVG through render/'s own writer, as the
// desktop writes it, with the page's measures of the canvas font.
#pragma once

#include "model/design.h"
#include "render/surface.h"

#include <string>

namespace weftora::web {

// The view the window shows (the plan while shown, else the rug) as an SVG picture of width x
// height pixels, in the font of the window's canvas. The state is not changed.
std::string windowSvg(const State& state, const Surface& window, int width, int height);

} // namespace weftora::web
