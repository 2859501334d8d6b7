#include "render/qt/canvas_surface.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace weftora {

CanvasSurface::CanvasSurface(int width, int height, Rgb background)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      background_(background) {
    updateFont();
    image_.fill(toQColor(background_));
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
    QImage next(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    next.fill(toQColor(background_));
    {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    changed();
}

void CanvasSurface::setFontName(const std::string& name) {
    Surface::setFontName(name);
    updateFont();
}
void CanvasSurface::setFontSize(double points) {
    Surface::setFontSize(points);
    updateFont();
}
void CanvasSurface::setFontBold(bool on) {
    Surface::setFontBold(on);
    updateFont();
}
void CanvasSurface::setFontItalic(bool on) {
    Surface::setFontItalic(on);
    updateFont();
}

void CanvasSurface::updateFont() {
    font_ = QFont(QString::fromStdString(fontName()));
    font_.setPointSizeF(fontSize() > 0 ? fontSize() : 8.25);
    font_.setBold(fontBold());
    font_.setItalic(fontItalic());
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
    pixels_ = nullptr;
}

void CanvasSurface::changed(bool boxes) {
    if (boxes && batching_) {
        batchChanged_ = true;
        return;
    }
    if (changed_)
        changed_();
}

namespace {
// First pixel whose centre lies at or beyond v, held within 0 to limit; a coordinate that is
// not a number counts as 0. Written without std::ceil, which is a library call on baseline
// x86-64, and without branches: the rug image sends hundreds of thousands of boxes.
inline int firstCentreAtOrAfter(double v, int limit) {
    double u = v - 0.5;
    u = u > -0.5 ? u : -0.5; // anything at or left of pixel 0's centre, and NaN, gives 0
    u = u < limit ? u : static_cast<double>(limit);
    const int t = static_cast<int>(u);
    return t + (t < u ? 1 : 0);
}
} // namespace

void CanvasSurface::drawLine(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    p.setPen(QPen(toQColor(foreColor()), std::max(drawWidth(), 1)));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    changed();
}

void CanvasSurface::drawBox(double x1, double y1, double x2, double y2) {
    // A one-pixel outline lies on the edge pixels of the filled box with the same corners (those
    // whose centres lie inside it), so that filled boxes drawn over it cover it whole, as they do
    // on paper. A box too thin to hold a pixel centre is drawn as a line, as before.
    if (drawWidth() <= 1) {
        if (!pixels_ || painter_)
            fetchPixels();
        const int c0 = firstCentreAtOrAfter(std::min(x1, x2), pixelsWidth_);
        const int c1 = firstCentreAtOrAfter(std::max(x1, x2), pixelsWidth_);
        const int r0 = firstCentreAtOrAfter(std::min(y1, y2), pixelsHeight_);
        const int r1 = firstCentreAtOrAfter(std::max(y1, y2), pixelsHeight_);
        if (c0 < c1 && r0 < r1) {
            const Rgb pen = foreColor();
            fill(c0, r0, c1, r0 + 1, pen);
            fill(c0, r1 - 1, c1, r1, pen);
            fill(c0, r0, c0 + 1, r1, pen);
            fill(c1 - 1, r0, c1, r1, pen);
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
    pixels_ = reinterpret_cast<QRgb*>(image_.bits()); // detaches a shared image once
    pixelsWidth_ = image_.width();
    pixelsHeight_ = image_.height();
    pixelsStride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

// Each pixel whose centre lies inside the box (left and top edges in, right and bottom out)
// takes its colour, so boxes that share an edge never both claim a pixel and the last box drawn
// over a pixel centre is the one that shows. NaN corners give an empty box, infinities clamp to
// the edges. True when some pixel was covered.
inline bool CanvasSurface::fill(double x1, double y1, double x2, double y2, Rgb colour) {
    const int w = pixelsWidth_, h = pixelsHeight_;
    const int c0 = firstCentreAtOrAfter(x1 < x2 ? x1 : x2, w);
    const int c1 = firstCentreAtOrAfter(x1 < x2 ? x2 : x1, w);
    if (c0 >= c1)
        return false;
    const int r0 = firstCentreAtOrAfter(y1 < y2 ? y1 : y2, h);
    const int r1 = firstCentreAtOrAfter(y1 < y2 ? y2 : y1, h);
    if (r0 >= r1)
        return false;
    const QRgb px = qRgb(colour.r, colour.g, colour.b);
    for (int r = r0; r < r1; ++r) {
        QRgb* const line = pixels_ + r * pixelsStride_;
        for (int c = c0; c < c1; ++c)
            line[c] = px;
    }
    return true;
}

void CanvasSurface::drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!pixels_ || painter_)
        fetchPixels();
    if (fill(x1, y1, x2, y2, colour))
        changed(true);
}

void CanvasSurface::drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) {
    if (!pixels_ || painter_)
        fetchPixels();
    bool any = false;
    for (std::size_t i = 0; i < count; ++i)
        any |= fill(boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2, boxes[i].colour);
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
