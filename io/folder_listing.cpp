// Folder entries by their bytes, for the file picker.
#include "io/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace weftora {

// Lists folders, judges them and tidies their paths for a file picker. listFolder sorts each
// visible entry into folders or files by its type and passes over other kinds, such as FIFOs and
// sockets; isReadableFolder asks the system, while cleanPath works on the text alone and never
// touches the disk.
std::optional<FolderEntries> listFolder(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return std::nullopt;
    FolderEntries out;
    // Keeps the root folder from giving "//name".
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.empty() || name.front() == '.')
            continue;
        // Links are followed: a link shows as what it names, a dangling one not at all.
        struct stat st {};
        if (::stat((prefix + name).c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            out.folders.push_back(name);
        else if (S_ISREG(st.st_mode))
            out.files.push_back(name);
    }
    ::closedir(dir);
    return out;
}

bool isReadableFolder(const std::string& folder) {
    struct stat st {};
    // Read permission lists the names; search permission is needed to reach the entries behind
    // them.
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(folder.c_str(), R_OK | X_OK) == 0;
}

std::string cleanPath(const std::string& path) {
    const bool absolute = !path.empty() && path.front() == '/';
    std::vector<std::string> steps;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string step = path.substr(start, end - start);
        // A relative path may climb above its start, so "../../a" stays as it is; "a/.." becomes
        // ".", and "/../a" becomes "/a", since nothing lies above the root.
        if (step == "..") {
            if (!steps.empty() && steps.back() != "..")
                steps.pop_back();
            else if (!absolute)
                steps.push_back(step);
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = end + 1;
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < steps.size(); ++i)
        out += (i ? "/" : "") + steps[i];
    return out.empty() ? "." : out;
}

} // namespace weftora
