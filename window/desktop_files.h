// Files the desktop way, beside Get file and Save file: Open... with the desktop's dialog, the
// last ten designs opened or saved, and Save as... under any name ending in .dmd. The dialogs
// are the platform's; the menu entries are the view's.
#pragma once

#include <string>
#include <vector>

namespace weftora {

class DesignKeeper;
class MainWindow;
class Platform;

// Reads the design at path as Get file and Display would; true when it was read. An opened
// design is an undoable step in keeper (when there is one) and, as with Get file, heads the
// recent designs. A refused file never becomes the design's path.
[[nodiscard]] bool openDesignFile(MainWindow& w, DesignKeeper* keeper, const std::string& path);

// Open...: the desktop's dialog, starting in the design's folder, then openDesignFile.
void openWithDialog(MainWindow& w, DesignKeeper* keeper);
// Save as...: the desktop's dialog and the same safe save as Save file.
void saveAsWithDialog(MainWindow& w);

// The recent designs Open recent offers: those that can be designs (a FIFO or a device by a
// recent name is never offered, looked at without opening it).
[[nodiscard]] std::vector<std::string> openableRecentDesigns(const Platform& platform);

} // namespace weftora
