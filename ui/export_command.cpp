// Export picture...: what the window shows, through the same drawing as the window and Print.
#include "ui/export_command.h"

#include "io/atomic_save.h"
#include "model/colour_vision.h"
#include "render/qt/window_picture.h"
#include "ui/form1.h"
#include "ui/output_names.h"
#include "ui/vision_view.h"

#include <QBuffer>

#include <QTemporaryDir>
#include <cctype>
#include <optional>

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

namespace {

// The picture as PNG bytes, made whole in memory before anything is put in place.
std::optional<std::string> pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes.toStdString();
}

SaveResult savePng(const std::string& path, const QImage& image, const std::string& keep) {
    const std::optional<std::string> bytes = pngBytes(image);
    if (!bytes)
        return {false, "the picture could not be made"};
    return saveFileAtomically(path, *bytes, keep);
}

} // namespace

SaveResult exportPicture(Form1& f, const std::string& path, PictureKind kind) {
    // What the window shows: its colours as "View as" sees them, as Print prints them.
    State s = f.state();
    SeenPalette seen(s, f.window().seenAs);
    const WindowView view = s.view.FabricShown ? WindowView::Plan : WindowView::Rug;
    // The drawing area as the window shows it: the canvas as far as the window reaches.
    const QImage& canvas = f.canvas().image();
    const int w = std::min(f.clientWidget()->width(), canvas.width());
    const int h = std::min(f.clientWidget()->height(), canvas.height());
    // Every kind is put in place as a design is saved: whole or not at all, the earlier file
    // kept until then; a file that can only be written in place keeps a copy in the state folder.
    const std::string keep =
        f.platform().makeStateFolder() ? f.platform().stateFolder() : std::string();
    switch (kind) {
    case PictureKind::Png:
        return savePng(path, canvas.copy(0, 0, w, h), keep);
    case PictureKind::Png2x: {
        // The SVG is only the way to the PNG: it stays in a private scratch folder.
        QTemporaryDir dir;
        const std::string svg = dir.filePath(QStringLiteral("picture.svg")).toStdString();
        if (!dir.isValid() || !writeWindowSvg(s, f.canvas(), view, w, h, svg))
            return {false, "the picture could not be made"};
        return savePng(path, renderSvg(svg, 2), keep);
    }
    case PictureKind::Svg:
        return saveFileMadeBy(
            path,
            [&](const std::string& scratch) {
                return writeWindowSvg(s, f.canvas(), view, w, h, scratch);
            },
            keep);
    case PictureKind::Pdf:
        return saveFileMadeBy(
            path,
            [&](const std::string& scratch) {
                return writePrintedPdf(s, f.canvas(), canvas.width(), canvas.height(),
                                       hasTimesNewRoman(f.platform().printerFonts()), scratch);
            },
            keep);
    }
    return {false, "no such kind of picture"};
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
    const std::string suffix = s.view.FabricShown ? "-fabric" : "-rug";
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
    f.hideWelcome();
    f.hideMessage();
    if (const std::string refused = replacesUnasked(answer.path, path); !refused.empty()) {
        platform.beep();
        f.showMessage("The picture was not saved: " + refused);
        return;
    }
    const SaveResult saved = exportPicture(f, path, chosen->kind);
    if (saved.ok) {
        platform.setSetting(kFolderKey, folderOf(path));
        const std::string note = simulatedColoursNote(f.window().seenAs);
        f.showMessage("The picture was saved as " + path + (note.empty() ? "" : ". " + note));
    } else {
        platform.beep();
        f.showMessage("The picture could not be saved as " + path + ": " + saved.reason);
    }
}

void installExportCommands(Form1& f) {
    f.addContextCommand(QStringLiteral("Export picture..."),
                        {QKeySequence(QStringLiteral("Ctrl+E"))}, [&f] { exportWithDialog(f); });
}

} // namespace weftora
