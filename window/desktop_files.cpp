// Open..., Open recent and Save as...: the desktop's dialogs over the same reader, the same
// opening as Get file and Display, and the same safe save as Save file.
#include "window/desktop_files.h"

#include "io/design_file.h"
#include "model/save_name.h"
#include "model/translation.h"
#include "window/design_keeper.h"
#include "window/fabric_command.h"
#include "window/file_commands.h"
#include "window/main_window.h"
#include "window/output_names.h"
#include "window/recent_designs.h"

#include <algorithm>
#include <sys/stat.h>

namespace weftora {

namespace {

const std::vector<std::string> kDesignFilter{"Weftora designs (*.dmd)"};

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Where the dialogs start: the design's folder once it has one, else the start folder.
std::string startFolder(const State& s) {
    const std::string folder = folderOf(s.file.DesignPath);
    if (!folder.empty())
        return folder;
    std::string start = s.file.StartFolder;
    while (start.size() > 1 && start.back() == '/')
        start.pop_back();
    return start;
}

} // namespace

bool openDesignFile(MainWindow& w, DesignKeeper* keeper, const std::string& path) {
    // As if picked in Get file's window and displayed: the same reader, names and redraw.
    if (!openDesignPath(w, path))
        return false;
    // Not through the Display button, so its step is marked here.
    if (keeper)
        keeper->record(withArgs(translate("Undo", "Open %1"), {w.state().file.DesignName}));
    return true;
}

void openWithDialog(MainWindow& w, DesignKeeper* keeper) {
    const std::string path =
        w.platform().openFileDialog("Open design", startFolder(w.state()), kDesignFilter);
    // A cancelled dialog or a refused file: the message line has said why, or nothing happened.
    (void)openDesignFile(w, keeper, path);
}

void saveAsWithDialog(MainWindow& w) {
    State& s = w.state();
    Platform& platform = w.platform();
    const std::string name = s.file.DesignName.empty() ? "design" : s.file.DesignName;
    const std::string answer =
        platform
            .saveFileDialog("Save design as", startFolder(s) + "/" + name + ".dmd", kDesignFilter)
            .path;
    if (answer.empty())
        return;
    const std::string path = withExtension(answer, ".dmd");
    w.hideWelcome();
    w.hideMessage();
    if (const std::string refused = replacesUnasked(answer, path); !refused.empty()) {
        platform.beep();
        w.showMessage(withArgs(translate("Files", "The design was not saved: %1"), {refused}));
        return;
    }
    // As Save file: a file that can only be written in place keeps its old contents in the
    // state folder until the new ones are whole.
    const std::string keep = platform.makeStateFolder() ? platform.stateFolder() : std::string();
    const SaveResult saved = saveDesignFile(path, s.design, s.labels, keep);
    if (!saved.ok) {
        platform.beep();
        w.showMessage(withArgs(translate("Files", "The design could not be saved as %1: %2"),
                               {path, saved.reason}));
        return;
    }
    s.file.DesignPath = path;
    s.file.DesignName = designNameOfPath(path);
    // The design has its own file now: Save file proposes it, and Enter saves over it.
    s.file.FileChosen = true;
    rememberRecentDesign(platform, path);
    // As Save file: the new name shows in the title line of the view on show.
    if (!s.view.FabricShown)
        w.RedrawDesign();
    else
        drawFabricPlanOnWindow(w);
}

std::vector<std::string> openableRecentDesigns(const Platform& platform) {
    std::vector<std::string> paths = recentDesigns(platform);
    std::erase_if(paths, [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    });
    return paths;
}

} // namespace weftora
