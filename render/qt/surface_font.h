// The Qt font of a surface's font settings, built in one place so that the window's canvas and
// the SVG picture of it set their text alike.
#pragma once

#include "render/surface.h"

#include <QFont>

namespace weftora {

// The surface's face, size (8.25 points while none is set), bold and italic.
QFont surfaceFont(const Surface& surface);

} // namespace weftora
