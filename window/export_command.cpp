// Export picture...: the names, the folder kept between exports and the messages.
#include "window/export_command.h"

#include "model/colour_vision.h"
#include "model/translation.h"
#include "window/main_window.h"
#include "window/output_names.h"

#include <cctype>
#include <vector>

namespace weftora {

namespace {

const char* const kFolderKey = "export/folder";

struct KindFilter {
    PictureKind kind;
    const char* filter;
    const char* extension;
};
// The order counts: the dialog offers the filters in this order, the first row is the fallback,
// and of the two .png rows the first wins when only the extension decides.
const KindFilter kKinds[] = {
    {PictureKind::Png, "PNG picture (*.png)", ".png"},
    {PictureKind::Png2x, "PNG picture at twice the pixels (*.png)", ".png"},
    {PictureKind::Svg, "SVG drawing (*.svg)", ".svg"},
    {PictureKind::Pdf, "PDF of the printed page (*.pdf)", ".pdf"},
};

// A point before the last slash belongs to a folder, so "/a.b/rug" has no extension, while
// "/a/Rug.PNG" gives ".png".
std::string lowerExtension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t point = path.rfind('.');
    if (point == std::string::npos || (slash != std::string::npos && point < slash))
        return {};
    std::string ext = path.substr(point);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

SaveResult writePicture(Platform& platform, const std::string& path, PictureKind kind,
                        const PictureMaker& make) {
    // Without a state folder keep is empty, and the save goes ahead all the same.
    const std::string keep = platform.makeStateFolder() ? platform.stateFolder() : std::string();
    if (kind == PictureKind::Png || kind == PictureKind::Png2x) {
        // The bytes are complete in memory before the path is touched, so a failure here leaves an
        // earlier file alone.
        const std::optional<std::string> bytes = make.png(kind);
        if (!bytes)
            return {false, "the picture could not be made"};
        return saveFileAtomically(path, *bytes, keep);
    }
    return saveFileMadeBy(
        path, [&](const std::string& scratch) { return make.drawing(kind, scratch); }, keep);
}

PictureName pictureNameOf(const std::string& answer, const std::string& filter) {
    const KindFilter* chosen = &kKinds[0];
    // The filter text must match a row exactly; an unknown or empty one leaves the plain PNG row
    // chosen.
    for (const KindFilter& k : kKinds)
        if (filter == k.filter)
            chosen = &k;
    std::string path = answer;
    const std::string ext = lowerExtension(path);
    // An extension that fits the chosen filter keeps its kind, which is how "rug.png" stays at
    // twice the pixels. Otherwise "rug.SVG" under a PNG filter becomes an SVG with its name
    // unchanged, and "rug.v2" under the PDF filter becomes "rug.v2.pdf".
    if (ext != chosen->extension) {
        const KindFilter* named = nullptr;
        for (const KindFilter& k : kKinds)
            if (!named && ext == k.extension)
                named = &k;
        if (named)
            chosen = named;
        else
            path += chosen->extension; // none, or one no picture has
    }
    return {path, chosen->kind};
}

void exportWithDialog(MainWindow& w, const PictureWriter& write) {
    Platform& platform = w.platform();
    const State& s = w.state();
    // The folder of the last successful export comes first, then the design's own, then the start
    // folder, where folderOf drops what follows the last slash.
    std::string folder = platform.setting(kFolderKey);
    if (folder.empty())
        folder = folderOf(s.file.DesignPath);
    if (folder.empty())
        folder = folderOf(s.file.StartFolder);
    const std::string base = s.file.DesignName.empty() ? "weftora" : s.file.DesignName;
    const std::string suffix = s.view.FabricShown ? "-fabric" : "-rug";
    std::vector<std::string> filters;
    for (const KindFilter& k : kKinds)
        filters.emplace_back(k.filter);
    const Platform::FileAnswer answer =
        platform.saveFileDialog("Export picture", folder + "/" + base + suffix + ".png", filters);
    // A cancelled dialog returns before anything is hidden, so the welcome and the message line
    // stay as they were.
    if (answer.path.empty())
        return;

    const PictureName name = pictureNameOf(answer.path, answer.filter);
    w.hideWelcome();
    w.hideMessage();
    // Both names are passed because pictureNameOf may have added an extension: the dialog asked
    // about "rug", but the file to be replaced would be "rug.png".
    if (const std::string refused = replacesUnasked(answer.path, name.path); !refused.empty()) {
        platform.beep();
        w.showMessage(withArgs(translate("Export", "The picture was not saved: %1"), {refused}));
        return;
    }
    const SaveResult saved = write(name.path, name.kind);
    if (saved.ok) {
        // Stored only after a save that worked, so a refused or failed export does not move where
        // the next dialog starts.
        platform.setSetting(kFolderKey, folderOf(name.path));
        const std::string note = simulatedColoursNote(w.seenAs);
        w.showMessage(withArgs(translate("Export", "The picture was saved as %1"), {name.path}) +
                      (note.empty() ? "" : ". " + note));
    } else {
        platform.beep();
        w.showMessage(withArgs(translate("Export", "The picture could not be saved as %1: %2"),
                               {name.path, saved.reason}));
    }
}

} // namespace weftora
