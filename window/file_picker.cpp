// The file picker's lists and its pick, on the folder listing of io/.
#include "window/file_picker.h"

#include "io/folder_listing.h"
#include "window/main_window.h"

#include <algorithm>
#include <cctype>

namespace weftora {

namespace {

bool endsWithDmd(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".dmd";
}

// The mount point that holds the folder: the longest root that starts its path.
int driveOf(const std::vector<std::string>& drives, const std::string& folder) {
    int best = 0;
    std::size_t bestLength = 0;
    bool found = false;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const std::string& root = drives[i];
        const bool holds = root == "/" || folder == root || folder.starts_with(root + "/");
        if (holds && (!found || root.size() > bestLength)) {
            best = static_cast<int>(i);
            bestLength = root.size();
            found = true;
        }
    }
    return best;
}

} // namespace

FilePicker::FilePicker(MainWindow& window, NameOrder order)
    : window_(window), order_(std::move(order)) {
    Platform& platform = window_.platform();
    drives_ = platform.mountedVolumes();
    // Every showing starts at the program's current folder.
    std::string start = cleanPath(platform.currentFolder());
    // A folder that has gone since: the home folder, and only without one the root.
    if (!isReadableFolder(start))
        start = cleanPath(platform.homeFolder());
    if (!isReadableFolder(start))
        start = std::string(1, '/'); // (a literal here trips a false -Wrestrict in GCC 12)
    driveIndex_ = driveOf(drives_, start);
    dirPath_ = start;
    listFolders();
    listFiles(dirPath_);
}

bool FilePicker::chooseDrive(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < drives_.size() &&
        openFolder(drives_[static_cast<std::size_t>(index)])) {
        driveIndex_ = index;
        return true;
    }
    // A drive that cannot be read: the previous one stays chosen and shown.
    window_.platform().beep();
    return false;
}

bool FilePicker::openFolder(const std::string& path) {
    const std::string folder = cleanPath(path);
    if (!isReadableFolder(folder))
        return false;
    dirPath_ = folder;
    listFolders();
    // The file list follows the folder as soon as it is opened.
    listFiles(dirPath_);
    return true;
}

void FilePicker::folderListClicked() {
    listFiles(dirPath_);
}

void FilePicker::listFolders() {
    folderRows_.clear();
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < dirPath_.size();) {
        std::size_t end = dirPath_.find('/', start);
        if (end == std::string::npos)
            end = dirPath_.size();
        if (end > start)
            parts.push_back(dirPath_.substr(start, end - start));
        start = end + 1;
    }
    std::string path = "/";
    folderRows_.push_back({"/", path, 0});
    for (std::size_t i = 0; i < parts.size(); ++i) {
        path = path == "/" ? "/" + parts[i] : path + "/" + parts[i];
        folderRows_.push_back({parts[i], path, static_cast<int>(i) + 1});
    }
    openFolderRow_ = static_cast<int>(folderRows_.size()) - 1;
    const std::optional<FolderEntries> entries = listFolder(dirPath_);
    if (!entries)
        return;
    std::vector<std::string> names = entries->folders;
    std::sort(names.begin(), names.end(), order_);
    const std::string prefix = dirPath_ == "/" ? "/" : dirPath_ + "/";
    for (const std::string& name : names)
        folderRows_.push_back({name, prefix + name, static_cast<int>(parts.size()) + 1});
}

void FilePicker::listFiles(const std::string& folder) {
    filePath_ = folder;
    fileNames_.clear();
    const std::optional<FolderEntries> entries = listFolder(folder);
    if (!entries)
        return;
    std::vector<std::string> names = entries->files;
    std::sort(names.begin(), names.end(), order_);
    for (const std::string& name : names)
        if (endsWithDmd(name))
            fileNames_.push_back(name);
}

bool FilePicker::pick(const std::string& name) {
    if (picked_)
        return false;
    picked_ = true;
    FileState& file = window_.state().file;
    // At the root the folder ends in "/" already; the read command mends the doubled one.
    file.DesignPath = filePath_ + "/" + name;
    file.FileChosen = true;
    file.DesignName = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    window_.setText(Control::DisplayFileButton, "Display " + file.DesignName);
    window_.show(Control::DisplayFileButton);
    return true;
}

void FilePicker::cancel() {
    window_.state().file.FileChosen = false;
}

} // namespace weftora
