// The recent designs as one setting, a path a line.
#include "window/recent_designs.h"

#include "window/platform.h"

#include <algorithm>

namespace weftora {

namespace {

constexpr std::size_t kRecentCount = 10;
const char* const kRecentKey = "recent/designs";

} // namespace

std::vector<std::string> recentDesigns(const Platform& platform) {
    // Split by hand: a string stream would bring the locales (and their thread-local state)
    // into the browser's build.
    std::vector<std::string> paths;
    const std::string joined = platform.setting(kRecentKey);
    for (std::size_t at = 0; at < joined.size() && paths.size() < kRecentCount;) {
        const std::size_t end = std::min(joined.find('\n', at), joined.size());
        if (end > at)
            paths.push_back(joined.substr(at, end - at));
        at = end + 1;
    }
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
