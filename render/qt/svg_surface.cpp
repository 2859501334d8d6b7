#include "render/qt/svg_surface.h"

#include "render/qt/canvas_surface.h"
#include "render/qt/printer_surface.h"
#include "render/qt/surface_font.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <map>

namespace weftora {

namespace {

QString toQString(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

} // namespace

SvgSurface::SvgSurface(const std::string& path, int width, int height, Rgb background,
                       const std::string& title)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), background_(background),
      generator_(std::make_unique<QSvgGenerator>()), metrics_(1, 1, QImage::Format_RGB32) {
    generator_->setFileName(toQString(path));
    generator_->setSize(QSize(width_, height_));
    generator_->setViewBox(QRect(0, 0, width_, height_));
    // Points become the same pixels as on the canvas.
    generator_->setResolution(metrics_.logicalDpiX());
    generator_->setTitle(toQString(title));
    updateFont();
    SvgSurface::clear();
}

SvgSurface::~SvgSurface() {
    finish();
}

bool SvgSurface::finish() {
    if (finished_)
        return false;
    flushBoxes();
    finished_ = true;
    return painter_ && painter_->end();
}

QPainter* SvgSurface::painter() {
    if (finished_)
        return nullptr;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(generator_.get())) {
            finished_ = true;
            return nullptr;
        }
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setFont(font_);
    }
    return painter_.get();
}

void SvgSurface::clear() {
    pending_.clear();
    if (QPainter* p = painter())
        p->fillRect(QRect(0, 0, width_, height_), toQColor(background_));
    moveTo(0, 0);
}

void SvgSurface::fontChanged(FontSetting) {
    updateFont();
}

// The canvas's own font, so that the picture's text stands where the window's does.
void SvgSurface::updateFont() {
    font_ = surfaceFont(*this);
    if (painter_)
        painter_->setFont(font_);
}

double SvgSurface::textWidth(const std::string& text) const {
    return QFontMetricsF(font_, &metrics_).horizontalAdvance(toQString(text));
}

double SvgSurface::lineHeight() const {
    return QFontMetricsF(font_, &metrics_).height();
}

void SvgSurface::drawLine(double x1, double y1, double x2, double y2) {
    flushBoxes();
    QPainter* p = painter();
    if (!p || !finite(x1, y1, x2, y2))
        return;
    p->setPen(QPen(toQColor(foreColor()), std::max(drawWidth(), 1)));
    p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void SvgSurface::drawBox(double x1, double y1, double x2, double y2) {
    flushBoxes();
    QPainter* p = painter();
    if (!p || !finite(x1, y1, x2, y2))
        return;
    p->setPen(QPen(toQColor(foreColor()), std::max(drawWidth(), 1)));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void SvgSurface::drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    pending_.push_back({x1, y1, x2, y2, qRgb(colour.r, colour.g, colour.b)});
}

void SvgSurface::drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        drawFilledBox(boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2, boxes[i].colour);
}

void SvgSurface::drawText(double x, double y, const std::string& text) {
    flushBoxes();
    QPainter* p = painter();
    if (!p)
        return;
    p->setPen(toQColor(foreColor()));
    p->drawText(QPointF(x, y + QFontMetricsF(font_, &metrics_).ascent()), toQString(text));
}

void SvgSurface::flushBoxes() {
    if (pending_.empty())
        return;
    QPainter* p = painter();
    // Only what lands on the picture counts, as on the canvas, whose image ends at its edges.
    std::vector<TwipBox> boxes;
    boxes.reserve(pending_.size());
    const auto clampX = [this](double v) { return std::clamp(v, 0.0, double(width_)); };
    const auto clampY = [this](double v) { return std::clamp(v, 0.0, double(height_)); };
    for (const Box& b : pending_)
        if (finite(b.x1, b.y1, b.x2, b.y2))
            boxes.push_back({clampX(b.x1), clampY(b.y1), clampX(b.x2), clampY(b.y2), b.colour});
    pending_.clear();
    if (!p)
        return;
    QPoint origin;
    const QImage cells = rasterizeBoxes(boxes, 1, origin);
    if (cells.isNull())
        return;

    // Stretches of one colour along each row; a stretch just like one on the row above
    // lengthens that one's rectangle instead of starting its own.
    struct Open {
        int x0, x1, y0, y1;
        QRgb colour;
    };
    // Each rectangle is written as its middle line, stroked as thick as the rectangle is high
    // with flat ends: two points where a rectangle's outline takes five.
    std::map<std::pair<QRgb, int>, QPainterPath> paths;
    std::vector<Open> above, here;
    const auto close = [&](const Open& o) {
        const int height = o.y1 - o.y0;
        const double middle = origin.y() + o.y0 + height / 2.0;
        QPainterPath& path = paths[{o.colour, height}];
        path.moveTo(origin.x() + o.x0, middle);
        path.lineTo(origin.x() + o.x1, middle);
        ++rectangles_;
    };
    for (int y = 0; y < cells.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(cells.constScanLine(y));
        here.clear();
        std::size_t a = 0;
        for (int x = 0; x < cells.width();) {
            const QRgb c = line[x];
            int end = x + 1;
            while (end < cells.width() && line[end] == c)
                ++end;
            if (qAlpha(c) != 0) {
                while (a < above.size() && above[a].x0 < x)
                    close(above[a++]);
                if (a < above.size() && above[a].x0 == x && above[a].x1 == end &&
                    above[a].colour == c) {
                    Open o = above[a++];
                    o.y1 = y + 1;
                    here.push_back(o);
                } else {
                    here.push_back({x, end, y, y + 1, c});
                }
            }
            x = end;
        }
        while (a < above.size())
            close(above[a++]);
        std::swap(above, here);
    }
    for (const Open& o : above)
        close(o);

    p->setBrush(Qt::NoBrush);
    for (const auto& [key, path] : paths) {
        p->setPen(QPen(QColor::fromRgb(key.first), key.second, Qt::SolidLine, Qt::FlatCap));
        p->drawPath(path);
    }
}

} // namespace weftora
