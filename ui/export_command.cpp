// Export picture...: what the window shows, through the same drawing as the window and Print.
#include "ui/export_command.h"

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
    PictureMaker make;
    make.png = [&](PictureKind k) -> std::optional<std::string> {
        if (k == PictureKind::Png)
            return pngBytes(canvas.copy(0, 0, w, h));
        // The SVG is only the way to the PNG: it stays in a private scratch folder.
        QTemporaryDir dir;
        const std::string svg = dir.filePath(QStringLiteral("picture.svg")).toStdString();
        if (!dir.isValid() || !writeWindowSvg(s, f.canvas(), view, w, h, svg))
            return std::nullopt;
        return pngBytes(renderSvg(svg, 2));
    };
    make.drawing = [&](PictureKind k, const std::string& scratch) {
        if (k == PictureKind::Svg)
            return writeWindowSvg(s, f.canvas(), view, w, h, scratch);
        return writePrintedPdf(s, f.canvas(), canvas.width(), canvas.height(),
                               hasTimesNewRoman(f.platform().printerFonts()), scratch);
    };
    return writePicture(f.platform(), path, kind, make);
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
