#include "render/title_line.h"

namespace weftora {

std::vector<std::string> titleLineItems(Pattern patternKind, const std::string& designName) {
    static constexpr const char* kShort[] = {"DIAMOND rug:", "SHWOOSH rug:", "ZIGZAG rug:"};
    // With a name each kind takes 16 characters before it.
    static constexpr const char* kLong[] = {
        "DIAMOND rug:    ", "SHWOOSH rug:    ", "ZIGZAG rug:     "};
    const int kind = patternKind == kShwoosh ? 1 : patternKind == kZigZag ? 2 : 0;
    if (designName.empty())
        return {kShort[kind]};
    return {kLong[kind], "FILE NAME IS: ", designName};
}

void printTitleLine(Surface& surface, Pattern patternKind, const std::string& designName) {
    for (const std::string& item : titleLineItems(patternKind, designName))
        surface.print(item);
    surface.endLine();
}

} // namespace weftora
