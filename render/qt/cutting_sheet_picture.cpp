#include "render/qt/cutting_sheet_picture.h"

#include "render/cutting_diagram.h"
#include "render/qt/canvas_surface.h"
#include "render/qt/svg_surface.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace weftora {

namespace {

constexpr Rgb kPaper{255, 255, 255};

// The sheet's layout, measured as the canvas measures.
CuttingSheet layoutOf(const CuttingList& list, int width) {
    CanvasSurface metrics(1, 1, kPaper);
    return cuttingSheet(list, metrics, width, kTallestCuttingDiagram, kAllCuttingDiagrams);
}

int heightOf(const CuttingSheet& sheet) {
    return std::max(1, static_cast<int>(std::ceil(sheet.height)));
}

} // namespace

QImage cuttingSheetImage(const CuttingList& list, int width, double devicePixelRatio) {
    const CuttingSheet sheet = layoutOf(list, width);
    CanvasSurface canvas(width, heightOf(sheet), kPaper, devicePixelRatio);
    drawCuttingSheet(list, sheet, canvas);
    return canvas.image();
}

std::string cuttingSheetPng(const CuttingList& list, int width) {
    const QImage image = cuttingSheetImage(list, width);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes.toStdString();
}

std::string cuttingSheetSvg(const CuttingList& list, int width) {
    const CuttingSheet sheet = layoutOf(list, width);
    // The generator writes a file; it is made whole in a folder of its own and read back, so
    // the caller can put it in place in one step.
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString path = dir.filePath(QStringLiteral("sheet.svg"));
    {
        SvgSurface svg(path.toStdString(), width, heightOf(sheet), kPaper, "Cutting diagrams");
        drawCuttingSheet(list, sheet, svg);
        if (!svg.finish())
            return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace weftora
