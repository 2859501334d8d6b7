// The font of the windows that line their figures up in columns of text.
#pragma once

#include <QFont>

namespace weftora {

// The desktop's fixed-width font, or a monospaced face of its size where the desktop names a
// proportional one.
QFont tableFont();

} // namespace weftora
