// Output names: the extension, the unasked replacement and the name's bytes.
#include "ui/output_names.h"

#include <QString>
#include <cctype>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace weftora {

namespace {

// Decoding as UTF-8 and encoding again turns invalid bytes into U+FFFD, which gives the name as a
// dialog shows it. Valid UTF-8 comes back unchanged.
std::string shown(const std::string& bytes) {
    return QString::fromStdString(bytes).toStdString();
}

// lstat does not follow links, so a symbolic link counts as present even when its target is gone.
bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Empty steps are kept so that joining with "/" rebuilds the path: "/a/b" gives "", "a" and "b",
// and a trailing slash gives an empty last step.
std::vector<std::string> steps(const std::string& path) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        out.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// The one entry of folder whose shown name is step; empty when none or more than one.
std::string entryShownAs(const std::string& folder, const std::string& step) {
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir)
        return {};
    std::string found;
    int count = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        // Different bytes can show alike, so a second match makes the name ambiguous and the
        // caller then keeps the step as typed.
        if (name != step && shown(name) == step) {
            found = name;
            ++count;
        }
    }
    ::closedir(dir);
    return count == 1 ? found : std::string();
}

} // namespace

// Only the answer's end is lowered for the comparison, so ext must be given in lower case. With
// ".dmd", "rug.DMD" stays as it is and "rug" becomes "rug.dmd".
std::string withExtension(const std::string& answer, const std::string& ext) {
    if (answer.size() >= ext.size()) {
        std::string end = answer.substr(answer.size() - ext.size());
        for (char& c : end)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (end == ext)
            return answer;
    }
    return answer + ext;
}

std::string replacesUnasked(const std::string& answer, const std::string& final) {
    if (final == answer || !present(final))
        return {};
    return final + " is there already. To replace it, give its whole name.";
}

std::string systemBytesOf(const std::string& shownPath, const std::string& proposed) {
    // Without U+FFFD nothing was changed for showing.
    if (shownPath.find("\xEF\xBF\xBD") == std::string::npos)
        return shownPath;
    const std::vector<std::string> asked = steps(shownPath);
    const std::vector<std::string> offered = steps(proposed);
    std::string out;
    // Holds while every step so far matched the proposed path. After the first difference the
    // later proposed steps belong to another folder, so it is never set again.
    bool followsProposed = true;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        std::string step = asked[i];
        if (followsProposed && i < offered.size() && shown(offered[i]) == step) {
            step = offered[i];
        } else {
            followsProposed = false;
            // A step that exists under its typed bytes is kept. The empty step before the leading
            // slash names no entry and is not looked up.
            if (!present(out + "/" + step) && !step.empty())
                if (const std::string real = entryShownAs(out, step); !real.empty())
                    step = real;
        }
        // out already holds the system's bytes of the earlier steps, so the next lookup opens the
        // real folder and not its shown name.
        out += (i ? "/" : "") + step;
    }
    return out;
}

} // namespace weftora
