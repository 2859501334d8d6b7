// The font families the screen offers, as the window looks them up by name.
#pragma once

#include <string>
#include <vector>

namespace weftora {

// Font families the system offers under their own names plus the well-known names that
// fontconfig answers with a metric-compatible face (Times New Roman with Liberation Serif),
// so that a lookup by the classic name finds a font that measures as designed.
std::vector<std::string> screenFontFamilies();

} // namespace weftora
