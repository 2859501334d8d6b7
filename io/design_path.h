// The design path as the user typed it, made usable.
#pragma once

#include <string>

namespace weftora {

// Trailing blanks removed and every run of "/" reduced to one.
std::string repairPath(std::string path);

} // namespace weftora
