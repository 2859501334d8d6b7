// Export picture...: what the window shows, through the same drawing as the window and Print.
#include "ui/export_command.h"

#include "model/colour_vision.h"
#include "render/qt/window_picture.h"
#include "ui/form1.h"
#include "ui/vision_view.h"

#include <QTemporaryDir>
#include <cctype>

namespace weftora {

namespace {

const char* const kFolderKey = "export/folder";

struct KindFilter {
    PictureKind kind;
    const char* filter;
    const char* extension;
};
const KindFilter kKinds[] = {
    {PictureKind::Png, "PNG picture (*.png)", ".png"},
    {PictureKind::Png2x, "PNG picture at twice the pixels (*.png)", ".png"},
    {PictureKind::Svg, "SVG drawing (*.svg)", ".svg"},
    {PictureKind::Pdf, "PDF of the printed page (*.pdf)", ".pdf"},
};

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

bool exportPicture(Form1& f, const std::string& path, PictureKind kind) {
    // What the window shows: its colours as "View as" sees them, as Print prints them.
    State s = f.state();
    SeenPalette seen(s, f.seenAs);
    const WindowView view = s.view.FabricShown == 1 ? WindowView::Plan : WindowView::Rug;
    // The drawing area as the window shows it: the canvas as far as the window reaches.
    const QImage& canvas = f.canvas().image();
    const int w = std::min(f.client->width(), canvas.width());
    const int h = std::min(f.client->height(), canvas.height());
    switch (kind) {
    case PictureKind::Png:
        return canvas.copy(0, 0, w, h).save(QString::fromStdString(path), "PNG");
    case PictureKind::Png2x: {
        QTemporaryDir dir;
        const std::string svg = dir.filePath(QStringLiteral("picture.svg")).toStdString();
        return dir.isValid() && writeWindowSvg(s, f.canvas(), view, w, h, svg) &&
               renderSvg(svg, 2).save(QString::fromStdString(path), "PNG");
    }
    case PictureKind::Svg:
        return writeWindowSvg(s, f.canvas(), view, w, h, path);
    case PictureKind::Pdf:
        return writePrintedPdf(s, f.canvas(), canvas.width(), canvas.height(),
                               hasTimesNewRoman(f.platform().printerFonts()), path);
    }
    return false;
}

void exportWithDialog(Form1& f) {
    Platform& platform = f.platform();
    const State& s = f.state();
    std::string folder = platform.setting(kFolderKey);
    if (folder.empty())
        folder = folderOf(s.file.DesignPath);
    if (folder.empty())
        folder = folderOf(s.file.StartFolder);
    const std::string base = s.file.DesignName.empty() ? "weftora" : s.file.DesignName;
    const std::string suffix = s.view.FabricShown == 1 ? "-fabric" : "-rug";
    std::vector<std::string> filters;
    for (const KindFilter& k : kKinds)
        filters.emplace_back(k.filter);
    const Platform::FileAnswer answer =
        platform.saveFileDialog("Export picture", folder + "/" + base + suffix + ".png", filters);
    if (answer.path.empty())
        return;

    // The name's extension decides the kind; the filter, when the name has none, and 1x or 2x.
    const KindFilter* chosen = &kKinds[0];
    for (const KindFilter& k : kKinds)
        if (answer.filter == k.filter)
            chosen = &k;
    std::string path = answer.path;
    const std::string ext = lowerExtension(path);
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
    f.Label1->hide();
    f.Label2->hide();
    if (exportPicture(f, path, chosen->kind)) {
        platform.setSetting(kFolderKey, folderOf(path));
        const std::string note = simulatedColoursNote(f.seenAs);
        f.showMessage("The picture was saved as " + path + (note.empty() ? "" : ". " + note));
    } else {
        platform.beep();
        f.showMessage("The picture could not be saved as " + path);
    }
}

void installExportCommands(Form1& f) {
    f.addContextCommand(QStringLiteral("Export picture..."),
                        {QKeySequence(QStringLiteral("Ctrl+E"))}, [&f] { exportWithDialog(f); });
}

} // namespace weftora
