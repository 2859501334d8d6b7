#include "render/title_line.h"

#include "model/translation.h"

namespace weftora {

std::vector<std::string> titleLineItems(Pattern patternKind, const std::string& designName) {
    // Each title is the whole caption of its kind, so that a language says the kind of rug in
    // its own form (one word, a different order) rather than the English one word by word.
    static constexpr const char* kShort[] = {WEFTORA_TRANSLATE_NOOP("Summary", "DIAMOND rug:"),
                                             WEFTORA_TRANSLATE_NOOP("Summary", "SHWOOSH rug:"),
                                             WEFTORA_TRANSLATE_NOOP("Summary", "ZIGZAG rug:")};
    // With a name each kind takes 16 characters before it.
    static constexpr const char* kLong[] = {WEFTORA_TRANSLATE_NOOP("Summary", "DIAMOND rug:    "),
                                            WEFTORA_TRANSLATE_NOOP("Summary", "SHWOOSH rug:    "),
                                            WEFTORA_TRANSLATE_NOOP("Summary", "ZIGZAG rug:     ")};
    const int kind = patternKind == kShwoosh ? 1 : patternKind == kZigZag ? 2 : 0;
    if (designName.empty())
        return {translate("Summary", kShort[kind])};
    return {translate("Summary", kLong[kind]), translate("Summary", "FILE NAME IS: "), designName};
}

void printTitleLine(Surface& surface, Pattern patternKind, const std::string& designName) {
    for (const std::string& item : titleLineItems(patternKind, designName))
        surface.print(item);
    surface.endLine();
}

} // namespace weftora
