/*
 * Turns a typed answer into a path ending in .dmd and judges it, and takes a design's name back
 * out of a path. The extension is settled first, so the later tests can count on four bytes after
 * the name. The first test that fails gives the verdict, and only an answer that passes them all
 * gets a design name.
 */
#include "model/save_name.h"

#include "model/characters.h"
#include <cctype>

namespace weftora {

namespace {
constexpr std::size_t kMaxNameCharacters = 8;
constexpr std::size_t kExtensionBytes = 4; // ".dmd"
} // namespace

std::string withDmdExtension(std::string answer) {
    const std::size_t slash = answer.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The search starts after the last slash and takes the first point: /a.b/Blue.v2.dmd becomes
    // /a.b/Blue.dmd.
    std::size_t point = answer.find('.', nameStart);
    if (point == std::string::npos) {
        answer += '.';
        point = answer.size() - 1;
    }
    return answer.substr(0, point + 1) + "dmd";
}

SaveName checkSaveName(const std::string& answer, const std::string& startFolder) {
    SaveName r;
    if (answer == startFolder) {
        r.verdict = SaveNameVerdict::IsStartFolder;
        return r;
    }
    r.path = withDmdExtension(answer);
    const std::size_t slash = r.path.rfind('/');
    if (slash == std::string::npos) {
        r.verdict = SaveNameVerdict::NoFolder;
        return r;
    }
    const std::size_t nameLength = r.path.size() - slash - 1;
    // Eight characters however many bytes they take (Grüße12 is seven).
    if (characterCount(std::string_view(r.path).substr(slash + 1)) >
        kMaxNameCharacters + kExtensionBytes) {
        r.verdict = SaveNameVerdict::TooLong;
        return r;
    }
    // The answer /designs/ is /designs/.dmd by now, so four bytes are the extension alone.
    if (nameLength == kExtensionBytes) {
        r.verdict = SaveNameVerdict::NoName;
        return r;
    }
    r.designName = r.path.substr(slash + 1, nameLength - kExtensionBytes);
    return r;
}

std::string designNameOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // Only the last four bytes can go: Blue.v2.dmd gives Blue.v2, and .dmd alone gives an empty
    // name.
    if (name.size() >= 4) {
        std::string extension = name.substr(name.size() - 4);
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".dmd")
            name.resize(name.size() - 4);
    }
    return name;
}

} // namespace weftora
