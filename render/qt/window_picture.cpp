/*
 * Draws the window's content off screen, into a canvas, an SVG file or a PDF, and turns an SVG
 * file back into an image. copyFont() carries the window's font and pen to the surface that stands
 * in for it, before anything is drawn there. The state is only read.
 */
#include "render/qt/window_picture.h"

#include "model/screen_layout.h"
#include "render/qt/printer_surface.h"
#include "render/qt/svg_surface.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace weftora {

namespace {
const char* const kTimesNewRoman = "Times New Roman";
} // namespace

bool hasTimesNewRoman(const std::vector<std::string>& fonts) {
    // The match is exact, case included. screenFontFamilies() supplies this very name when a
    // compatible face answers for it.
    return std::find(fonts.begin(), fonts.end(), kTimesNewRoman) != fonts.end();
}

std::unique_ptr<CanvasSurface> drawWindowCanvas(const State& state, int width, int height,
                                                WindowView view, bool timesNewRoman) {
    auto canvas = std::make_unique<CanvasSurface>(windowCanvasWidth(width),
                                                  windowCanvasHeight(height), kWindowBackground);
    setWindowDesignFont(*canvas);
    if (timesNewRoman)
        canvas->setFontName(kTimesNewRoman);
    // Size and weight follow the design font call so that they win over whatever it set.
    canvas->setFontSize(windowFontSize(state.layout.ScreenPixelsX));
    canvas->setFontBold(false);
    // Drawn for either view, so a plan starts from the surface settings the rug drawing left.
    drawWindowView(state, *canvas, WindowView::Rug);
    if (view == WindowView::Plan)
        drawWindowView(state, *canvas, WindowView::Plan);
    return canvas;
}

void copyFont(const Surface& from, Surface& to) {
    to.setFontName(from.fontName());
    to.setFontSize(from.fontSize());
    to.setFontBold(from.fontBold());
    to.setFontItalic(from.fontItalic());
    to.setForeColor(from.foreColor());
}

bool writeWindowSvg(const State& state, const Surface& window, WindowView view, int width,
                    int height, const std::string& path) {
    SvgSurface svg(path, width, height, kWindowBackground,
                   printJobTitle(state.file.DesignName, view == WindowView::Plan));
    copyFont(window, svg);
    drawWindowView(state, svg, view);
    // Finishing here, not in the destructor, is what makes the result of the write available.
    return svg.finish();
}

QImage renderSvg(const std::string& path, double scale) {
    QSvgRenderer renderer(QString::fromStdString(path));
    if (!renderer.isValid())
        return {};
    const QSizeF size = renderer.viewBoxF().size();
    // Sides round to the nearest pixel: a 101 x 75 view box at scale 1.5 gives 152 x 113.
    QImage image(static_cast<int>(std::lround(size.width() * scale)),
                 static_cast<int>(std::lround(size.height() * scale)), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // A new QImage holds uninitialised pixels, which would show wherever the SVG paints nothing.
    image.fill(Qt::white);
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, image.width(), image.height()));
    return image;
}

bool writePrintedPdf(const State& state, const Surface& window, int windowWidth, int windowHeight,
                     bool timesNewRoman, const std::string& path) {
    // printPage() takes a window as well as the paper; this throwaway canvas fills that place, so
    // the caller's window is not drawn on.
    CanvasSurface scratch(windowWidth, windowHeight, kWindowBackground);
    copyFont(window, scratch);
    PdfPrinterSurface paper(path);
    paper.setTitle(printJobTitle(state.file.DesignName, state.view.FabricShown));
    // As Print sets the paper up.
    if (timesNewRoman)
        paper.setFontName(kTimesNewRoman);
    paper.setFontSize(8);
    printPage(state, scratch, paper);
    // False too if no document was ended, since the flag starts that way.
    return paper.lastWritten();
}

} // namespace weftora
