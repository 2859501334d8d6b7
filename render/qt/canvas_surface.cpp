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

CanvasSurface::~CanvasSurface() { endPainting(); }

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
    endPainting();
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
}

void CanvasSurface::changed() {
    if (changed_)
        changed_();
}

void CanvasSurface::drawLine(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    p.setPen(QPen(toQColor(foreColor()), std::max(drawWidth(), 1)));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    changed();
}

void CanvasSurface::drawBox(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    p.setPen(QPen(toQColor(foreColor()), std::max(drawWidth(), 1)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    changed();
}

void CanvasSurface::drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    // Each pixel whose centre lies inside the box takes its colour; written straight into the
    // image, since the rug image sends hundreds of thousands of boxes.
    endPainting();
    if (!(std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2)))
        return;
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    const auto first = [](double v, int limit) {
        return static_cast<int>(std::clamp(std::ceil(v - 0.5), 0.0, static_cast<double>(limit)));
    };
    const int c0 = first(left, image_.width()), c1 = first(right, image_.width());
    const int r0 = first(top, image_.height()), r1 = first(bottom, image_.height());
    if (c0 >= c1 || r0 >= r1)
        return;
    const QRgb px = qRgb(colour.r, colour.g, colour.b);
    for (int r = r0; r < r1; ++r) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(r));
        std::fill(line + c0, line + c1, px);
    }
    changed();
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
