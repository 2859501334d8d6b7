// Output names: the extension and the unasked replacement.
#include "window/output_names.h"

#include <cctype>
#include <sys/stat.h>

namespace weftora {

std::string withExtension(const std::string& answer, const std::string& ext) {
    if (answer.size() >= ext.size()) {
        // Only the answer's tail is lowered, so ext must itself be in lower case: "Rug.DMD" with
        // ".dmd" comes back unchanged.
        std::string end = answer.substr(answer.size() - ext.size());
        for (char& c : end)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (end == ext)
            return answer;
    }
    return answer + ext;
}

std::string replacesUnasked(const std::string& answer, const std::string& final) {
    struct stat st {};
    // lstat does not follow links, so a link whose target is gone still counts as there; when
    // lstat fails, the name counts as free.
    if (final == answer || ::lstat(final.c_str(), &st) != 0)
        return {};
    return final + " is there already. To replace it, give its whole name.";
}

} // namespace weftora
