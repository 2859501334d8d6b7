// The name a window output is written under: the dialog's answer with the system's bytes put
// back (which needs Qt's reading of a name as text); the extension and the check that adding it
// replaces no file are the window layer's (window/output_names.h).
#pragma once

#include "window/output_names.h"

#include <string>

namespace weftora {

// A path as a dialog gives it back, shown with U+FFFD for each byte that is not UTF-8, with the
// system's bytes put back: each leading step that reads as the proposed path's step shows is
// that step of the proposed path, and each further step that names no entry by its bytes is the
// one entry of its folder that shows as it does.
std::string systemBytesOf(const std::string& shownPath, const std::string& proposed);

} // namespace weftora
