#include "render/title_line.h"

#include <algorithm>

namespace weftora {

std::vector<std::string> titleLineItems(int patternKind, const std::string& designName) {
    static constexpr const char* kShort[] = {"DIAMOND rug:", "SHWOOSH rug:", "ZIGZAG rug:"};
    // With a name each kind takes 16 characters before it.
    static constexpr const char* kLong[] = {
        "DIAMOND rug:    ", "SHWOOSH rug:    ", "ZIGZAG rug:     "};
    const int kind = std::clamp(patternKind, 0, 2);
    if (designName.empty())
        return {kShort[kind]};
    return {kLong[kind], "FILE NAME IS: ", designName};
}

void printTitleLine(Surface& surface, int patternKind, const std::string& designName) {
    for (const std::string& item : titleLineItems(patternKind, designName))
        surface.print(item);
    surface.endLine();
}

} // namespace weftora
