// The design path as the user typed it, made usable.
#include "io/design_path.h"

namespace weftora {

std::string repairPath(std::string path) {
    while (!path.empty() && path.back() == ' ')
        path.pop_back();
    std::string out;
    for (char c : path)
        if (!(c == '/' && !out.empty() && out.back() == '/'))
            out += c;
    return out;
}

} // namespace weftora
