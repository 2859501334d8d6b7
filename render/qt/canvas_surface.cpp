#include "render/qt/canvas_surface.h"

#include "render/qt/surface_font.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace weftora {

namespace {
// An image of width x height logical pixels at the given ratio.
QImage deviceImage(int width, int height, double ratio) {
    ratio = ratio > 0 && std::isfinite(ratio) ? ratio : 1.0;
    QImage image(static_cast<int>(std::ceil(std::max(width, 1) * ratio)),
                 static_cast<int>(std::ceil(std::max(height, 1) * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}
} // namespace

CanvasSurface::CanvasSurface(int width, int height, Rgb background, double devicePixelRatio)
    : image_(deviceImage(width, height, devicePixelRatio)), background_(background) {
    updateFont();
    image_.fill(toQColor(background_));
}

QSize CanvasSurface::logicalSize() const {
    return image_.deviceIndependentSize().toSize();
}

CanvasSurface::~CanvasSurface() {
    endPainting();
}

void CanvasSurface::clear() {
    endPainting();
    image_.fill(toQColor(background_));
    moveTo(0, 0);
    changed();
}

void CanvasSurface::resize(int width, int height) {
    endPainting();
    QImage next = deviceImage(width, height, image_.devicePixelRatio());
    if (next.isNull())
        return; // no memory for that size: the image it has stays, rather than none
    next.fill(toQColor(background_));
    {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    changed();
}

void CanvasSurface::setDevicePixelRatio(double ratio) {
    endPainting();
    const QSize size = logicalSize();
    QImage next = deviceImage(size.width(), size.height(), ratio);
    if (next.isNull())
        return;
    next.fill(toQColor(background_));
    image_ = std::move(next);
    moveTo(0, 0);
    changed();
}

void CanvasSurface::fontChanged(FontSetting) {
    updateFont();
}

void CanvasSurface::updateFont() {
    font_ = surfaceFont(*this);
    if (painter_)
        painter_->setFont(font_);
}

double CanvasSurface::textWidth(const std::string& text) const {
    QFontMetricsF fm(font_, &image_);
    return fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

double CanvasSurface::lineHeight() const {
    QFontMetricsF fm(font_, &image_);
    return fm.height();
}

const QImage& CanvasSurface::image() {
    endPainting(); // the caller may share the image: the next box fetches (detaches) it again
    return image_;
}

QPainter& CanvasSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setFont(font_);
    }
    return *painter_;
}

void CanvasSurface::endPainting() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    havePixels_ = false;
}

void CanvasSurface::changed(bool boxes) {
    if (boxes && batching_) {
        batchChanged_ = true;
        return;
    }
    if (changed_)
        changed_();
}

void CanvasSurface::drawLine(double x1, double y1, double x2, double y2) {
    if (outline_ && drawWidth() <= 1)
        return drawOutlineEdge(x1, y1, x2, y2);
    QPainter& p = painter();
    p.setPen(QPen(toQColor(foreColor()), std::max(drawWidth(), 1)));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    changed();
}

void CanvasSurface::drawBox(double x1, double y1, double x2, double y2) {
    // A one-pixel outline lies on the edge pixels of the filled box with the same corners (those
    // whose centres lie inside it), so that filled boxes drawn over it cover it whole, as they do
    // on paper. A box too thin to hold a pixel centre is drawn as a line, as before. On a canvas
    // of several device pixels to the pixel the edge is as many device pixels thick.
    if (drawWidth() <= 1) {
        if (!havePixels_ || painter_)
            fetchPixels();
        const RunRaster& px = pixels_;
        const int c0 = px.column(std::min(x1, x2)), c1 = px.column(std::max(x1, x2));
        const int r0 = px.row(std::min(y1, y2)), r1 = px.row(std::max(y1, y2));
        if (c0 < c1 && r0 < r1) {
            const int edge = std::max(1, static_cast<int>(std::lround(px.pixelsPerUnit)));
            const int across = std::min(edge, c1 - c0), down = std::min(edge, r1 - r0);
            const Rgb pen = foreColor();
            pixels_.fill(c0, c1, r0, r0 + down, pen);
            pixels_.fill(c0, c1, r1 - down, r1, pen);
            pixels_.fill(c0, c0 + across, r0, r1, pen);
            pixels_.fill(c1 - across, c1, r0, r1, pen);
            changed(true);
            return;
        }
    }
    QPainter& p = painter();
    p.setPen(QPen(toQColor(foreColor()), std::max(drawWidth(), 1)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    changed();
}

void CanvasSurface::drawOutlineEdge(double x1, double y1, double x2, double y2) {
    // The edge as a strip one pixel thick on its inside, taken row by row (or column by column
    // for an edge nearer the horizontal) over the rows whose centres lie along it, left and top
    // ends in, right and bottom out, as a filled box takes them. An upright or level edge so
    // takes the pixels of a box outline's side; a slanted one the pixels at and inside the
    // slant at each centre, which boxes filled inside it, row by row from the slant, cover.
    if (!havePixels_ || painter_)
        fetchPixels();
    RunRaster& px = pixels_;
    const double s = px.pixelsPerUnit;
    const double thick = std::max(1.0, std::round(s));
    const double ax = x1 * s, ay = y1 * s, bx = x2 * s, by = y2 * s;
    const double dx = bx - ax, dy = by - ay;
    const Rgb pen = foreColor();
    bool any = false;
    if (std::abs(dy) >= std::abs(dx)) {
        if (!(dy != 0))
            return; // a point, or not a number
        const int r0 = firstCentreAtOrAfter(std::min(ay, by), px.height);
        const int r1 = firstCentreAtOrAfter(std::max(ay, by), px.height);
        for (int r = r0; r < r1; ++r) {
            const double x = ax + (r + 0.5 - ay) * dx / dy;
            // Going up the inside is to the right; going down, to the left.
            double from = dy < 0 ? x : x - thick, to = from + thick;
            // A slant's strip stops where the edge does, not beyond its ends.
            if (dx != 0)
                from = std::max(from, std::min(ax, bx)), to = std::min(to, std::max(ax, bx));
            const int c0 = firstCentreAtOrAfter(from, px.width);
            const int c1 = firstCentreAtOrAfter(to, px.width);
            if (c0 < c1)
                px.fill(c0, c1, r, r + 1, pen), any = true;
        }
    } else {
        const int c0 = firstCentreAtOrAfter(std::min(ax, bx), px.width);
        const int c1 = firstCentreAtOrAfter(std::max(ax, bx), px.width);
        for (int c = c0; c < c1; ++c) {
            const double y = ay + (c + 0.5 - ax) * dy / dx;
            // Going right the inside is below; going left, above.
            double from = dx > 0 ? y : y - thick, to = from + thick;
            if (dy != 0)
                from = std::max(from, std::min(ay, by)), to = std::min(to, std::max(ay, by));
            const int r0 = firstCentreAtOrAfter(from, px.height);
            const int r1 = firstCentreAtOrAfter(to, px.height);
            if (r0 < r1)
                px.fill(c, c + 1, r0, r1, pen), any = true;
        }
    }
    if (any)
        changed(true);
}

void CanvasSurface::beginBoxes() {
    endPainting();
    batching_ = true;
    batchChanged_ = false;
}

void CanvasSurface::endBoxes() {
    batching_ = false;
    if (batchChanged_)
        changed();
    batchChanged_ = false;
}

void CanvasSurface::fetchPixels() {
    if (painter_)
        endPainting();
    // bits() detaches a shared image once.
    pixels_.pixels = reinterpret_cast<std::uint32_t*>(image_.bits());
    pixels_.width = image_.width();
    pixels_.height = image_.height();
    pixels_.stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    pixels_.pixelsPerUnit = image_.devicePixelRatio();
    havePixels_ = true;
}

RunRaster* CanvasSurface::beginRunRaster(double x1, double y1, double x2, double y2) {
    // The whole image: runs beyond it are held at its edges, as filled boxes are.
    fetchPixels();
    rasterArea_ = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    return &pixels_;
}

void CanvasSurface::endRunRaster() {
    changed(true);
}

// Each pixel whose centre lies inside the box (left and top edges in, right and bottom out)
// takes its colour, so boxes that share an edge never both claim a pixel and the last box drawn
// over a pixel centre is the one that shows. NaN corners give an empty box, infinities clamp to
// the edges.
void CanvasSurface::drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!havePixels_ || painter_)
        fetchPixels();
    if (pixels_.fillBox(x1, y1, x2, y2, colour))
        changed(true);
}

void CanvasSurface::drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) {
    if (!havePixels_ || painter_)
        fetchPixels();
    bool any = false;
    for (std::size_t i = 0; i < count; ++i)
        any |= pixels_.fillBox(boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2, boxes[i].colour);
    if (any)
        changed(true);
}

void CanvasSurface::drawText(double x, double y, const std::string& text) {
    QPainter& p = painter();
    p.setPen(toQColor(foreColor()));
    QFontMetricsF fm(font_, &image_);
    p.drawText(QPointF(x, y + fm.ascent()),
               QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    changed();
}

} // namespace weftora
