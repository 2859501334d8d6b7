// Export picture...: what the window shows, through the same drawing as the window and Print.
#include "ui/export_command.h"

#include "io/atomic_save.h"
#include "model/colour_vision.h"
#include "render/qt/window_picture.h"
#include "ui/form1.h"
#include "ui/vision_view.h"

#include <QBuffer>
#include <QCoreApplication>

#include <QTemporaryDir>
#include <optional>

namespace weftora {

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
    exportWithDialog(f.window(), [&f](const std::string& path, PictureKind kind) {
        return exportPicture(f, path, kind);
    });
}

void installExportCommands(Form1& f) {
    f.addContextCommand(QCoreApplication::translate("Export", "Export picture..."),
                        {QKeySequence(QStringLiteral("Ctrl+E"))}, [&f] { exportWithDialog(f); });
}

} // namespace weftora
