#include "render/qt/canvas_surface.h"

#include "render/outline_pixels.h"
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
    // A one-pixel outline lands by the rule of every surface of pixels (render/outline_pixels.h).
    if (drawWidth() <= 1) {
        if (!havePixels_ || painter_)
            fetchPixels();
        const Rgb pen = foreColor();
        if (boxOutlinePixels(pixels_, x1, y1, x2, y2, [&](int c0, int c1, int r0, int r1) {
                pixels_.fill(c0, c1, r0, r1, pen);
            })) {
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
    if (!havePixels_ || painter_)
        fetchPixels();
    RunRaster& px = pixels_;
    const Rgb pen = foreColor();
    bool any = false;
    outlineEdgePixels(px.pixelsPerUnit, px.width, px.height, x1, y1, x2, y2,
                      [&](int c0, int c1, int r0, int r1) {
                          px.fill(c0, c1, r0, r1, pen);
                          any = true;
                      });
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
