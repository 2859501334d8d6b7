// Open..., Open recent and Save as...: the desktop's dialogs over the same reader, the same
// opening as Get file and Display, and the same safe save as Save file.
#include "ui/desktop_files.h"

#include "io/design_file.h"
#include "model/save_name.h"
#include "ui/file_commands.h"
#include "ui/form1.h"
#include "ui/output_names.h"
#include "ui/undo.h"
#include "window/fabric_command.h"

#include <QAction>
#include <QMenu>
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

bool openDesignFile(Form1& f, const std::string& path) {
    if (path.empty())
        return false;
    // As if picked in Get file's window and displayed: the same reader, names and redraw, and
    // the same step.
    return openDesignAtStart(f, path);
}

void openWithDialog(Form1& f) {
    const std::string path =
        f.platform().openFileDialog("Open design", startFolder(f.state()), kDesignFilter);
    openDesignFile(f, path);
}

void saveAsWithDialog(Form1& f) {
    State& s = f.state();
    const std::string name = s.file.DesignName.empty() ? "design" : s.file.DesignName;
    std::string path =
        f.platform()
            .saveFileDialog("Save design as", startFolder(s) + "/" + name + ".dmd", kDesignFilter)
            .path;
    if (path.empty())
        return;
    const std::string answer = path;
    path = withExtension(answer, ".dmd");
    f.hideWelcome();
    f.hideMessage();
    if (const std::string refused = replacesUnasked(answer, path); !refused.empty()) {
        f.platform().beep();
        f.showMessage("The design was not saved: " + refused);
        return;
    }
    // As Save file: a file that can only be written in place keeps its old contents in the
    // state folder until the new ones are whole.
    const std::string keep =
        f.platform().makeStateFolder() ? f.platform().stateFolder() : std::string();
    const SaveResult saved = saveDesignFile(path, s.design, s.labels, keep);
    if (!saved.ok) {
        f.platform().beep();
        f.showMessage("The design could not be saved as " + path + ": " + saved.reason);
        return;
    }
    s.file.DesignPath = path;
    s.file.DesignName = designNameOfPath(path);
    // The design has its own file now: Save file proposes it, and Enter saves over it.
    s.file.FileChosen = true;
    rememberRecentDesign(f.platform(), path);
    // As Save file: the new name shows in the title line of the view on show.
    if (!s.view.FabricShown)
        f.RedrawDesign();
    else
        drawFabricPlanOnWindow(f.window());
}

void installDesktopFileCommands(Form1& f) {
    f.addContextCommand(QStringLiteral("Open..."), {QKeySequence(QStringLiteral("Ctrl+O"))},
                        [&f] { openWithDialog(f); });
    QAction* recent = f.addContextCommand(QStringLiteral("Open recent"), {}, [] {});
    auto* menu = new QMenu(&f);
    menu->setObjectName(QStringLiteral("recentMenu"));
    menu->setAccessibleName(QStringLiteral("Open recent"));
    menu->setAccessibleDescription(QStringLiteral("The last ten designs opened or saved"));
    recent->setMenu(menu);
    f.beforeContextMenu([&f, recent, menu] {
        menu->clear();
        std::vector<std::string> paths = recentDesigns(f.platform());
        // Only files that can be designs: a FIFO or a device by a recent name is never offered
        // (looked at without opening it).
        std::erase_if(paths, [](const std::string& path) {
            struct stat st {};
            return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
        });
        for (const std::string& path : paths)
            menu->addAction(QString::fromStdString(path), &f,
                            [&f, path] { openDesignFile(f, path); });
        recent->setEnabled(!paths.empty());
    });
    f.addContextCommand(QStringLiteral("Save as..."),
                        {QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
                        [&f] { saveAsWithDialog(f); });
}

} // namespace weftora
