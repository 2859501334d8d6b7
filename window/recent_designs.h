// The recent designs, kept in the user's settings through the platform.
#pragma once

#include <string>
#include <vector>

namespace weftora {

class Platform;

// The recent designs, most recent first, at most ten: every design read or saved by any
// command (Get file and Save file too).
std::vector<std::string> recentDesigns(const Platform& platform);
void rememberRecentDesign(Platform& platform, const std::string& path);

} // namespace weftora
