// The file picker's behaviour: the drives (mounted volumes), the folder open and the way down to
// it, the design files it holds, and what a pick or Cancel leaves on the main window. Paths and
// names are kept as the system's bytes; the view shows them as text.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace weftora {

class MainWindow;

class FilePicker {
  public:
    // Whether a name comes before another as the lists show them.
    using NameOrder = std::function<bool(const std::string&, const std::string&)>;

    // A line of the folder list: the way down from "/" to the open folder, one step further in
    // each, then the folders inside it one step further still.
    struct FolderRow {
        std::string name;
        std::string path;
        int depth = 0;
    };

    // Opens at the program's current folder (the home folder when that has gone, the root
    // without one), on the drive that holds it.
    FilePicker(MainWindow& window, NameOrder order);

    const std::vector<std::string>& drives() const { return drives_; }
    int driveIndex() const { return driveIndex_; }
    // The folder the folder list holds, and the folder the file list lists.
    const std::string& dirPath() const { return dirPath_; }
    const std::string& filePath() const { return filePath_; }
    const std::vector<FolderRow>& folderRows() const { return folderRows_; }
    // The row of the open folder.
    int openFolderRow() const { return openFolderRow_; }
    const std::vector<std::string>& fileNames() const { return fileNames_; }

    // The drive list changed: the folder list shows that drive. A drive that cannot be read
    // leaves the previous one in place, with a beep, and gives false.
    bool chooseDrive(int index);
    // The folder list opens the folder (a double click on it); false, with nothing changed, when
    // it cannot be read. The file list follows it.
    bool openFolder(const std::string& path);
    // A click in the folder list: the file list lists the folder the folder list holds.
    void folderListClicked();
    // A file picked: the main window remembers it and its Display button offers it. Only the
    // first pick counts; the picker is done then. False for a pick after the first.
    bool pick(const std::string& name);
    // Cancel: no file is chosen.
    void cancel();

  private:
    void listFolders();
    void listFiles(const std::string& folder);

    MainWindow& window_;
    NameOrder order_;
    std::vector<std::string> drives_;
    int driveIndex_ = 0;
    std::string dirPath_;
    std::string filePath_;
    std::vector<FolderRow> folderRows_;
    int openFolderRow_ = 0;
    std::vector<std::string> fileNames_;
    bool picked_ = false;
};

} // namespace weftora
