// The recent designs as one setting, a path a line.
#include "window/recent_designs.h"

#include "window/platform.h"

#include <algorithm>
#include <sstream>

namespace weftora {

namespace {

constexpr std::size_t kRecentCount = 10;
const char* const kRecentKey = "recent/designs";

} // namespace

std::vector<std::string> recentDesigns(const Platform& platform) {
    std::vector<std::string> paths;
    std::istringstream in(platform.setting(kRecentKey));
    for (std::string line; std::getline(in, line) && paths.size() < kRecentCount;)
        if (!line.empty())
            paths.push_back(line);
    return paths;
}

void rememberRecentDesign(Platform& platform, const std::string& path) {
    std::vector<std::string> paths = recentDesigns(platform);
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
    paths.insert(paths.begin(), path);
    if (paths.size() > kRecentCount)
        paths.resize(kRecentCount);
    std::string joined;
    for (const std::string& p : paths)
        joined += p + "\n";
    platform.setSetting(kRecentKey, joined);
}

} // namespace weftora
