// The widget that shows a canvas surface: the main window's client area, the palette chart and
// the tool windows' pictures. It repaints only what drawing has touched since the last clear.
#include "ui/canvas_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace weftora {

// The canvas surface as the widget uses it: notes the area that drawing has touched since the
// last clear, so that a clear erases and repaints that area only instead of the whole
// screen-sized image. The background is the one it was made with.
class CanvasWidget::TrackedSurface : public CanvasSurface {
  public:
    TrackedSurface(CanvasWidget& widget, int width, int height, Rgb background, double ratio)
        : CanvasSurface(width, height, background, ratio), widget_(widget),
          background_(background) {
        // A change that comes by any other way may have touched anything.
        setChangedCallback([this] {
            if (endingBatch_)
                batchReported_ = true;
            else if (!tracking_)
                untracked();
        });
    }

    void clear() override {
        Tracking t(*this);
        if (unknown_) {
            CanvasSurface::clear();
            widget_.update();
        } else {
            if (!drawn_.isEmpty())
                CanvasSurface::drawFilledBox(drawn_.left(), drawn_.top(), drawn_.right() + 1,
                                             drawn_.bottom() + 1, background_);
            moveTo(0, 0);
            widget_.update(drawn_);
        }
        unknown_ = false;
        drawn_ = {};
    }
    void beginBoxes() override {
        Tracking t(*this);
        CanvasSurface::beginBoxes();
        inBatch_ = true;
    }
    void endBoxes() override {
        endingBatch_ = true;
        batchReported_ = false;
        CanvasSurface::endBoxes();
        endingBatch_ = false;
        inBatch_ = false;
        // A batch that changed the image by a way this class does not see.
        if (batchReported_ && batch_.isEmpty())
            untracked();
        widget_.update(batch_);
        batch_ = {};
    }
    // The rug image's runs, written straight into the pixels, keep to the area it names.
    void endRunRaster() override {
        Tracking t(*this);
        CanvasSurface::endRunRaster();
        touched(rasterArea(), 1);
    }

  protected:
    void drawLine(double x1, double y1, double x2, double y2) override {
        Tracking t(*this);
        CanvasSurface::drawLine(x1, y1, x2, y2);
        touched(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), drawWidth() + 1);
    }
    void drawBox(double x1, double y1, double x2, double y2) override {
        Tracking t(*this);
        CanvasSurface::drawBox(x1, y1, x2, y2);
        touched(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), drawWidth() + 1);
    }
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override {
        Tracking t(*this);
        CanvasSurface::drawFilledBox(x1, y1, x2, y2, colour);
        touched(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), 1);
    }
    void drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) override {
        Tracking t(*this);
        CanvasSurface::drawFilledBoxes(boxes, count);
        if (count == 0)
            return;
        double left = boxes[0].x1, right = left, top = boxes[0].y1, bottom = top;
        bool sound = true;
        for (std::size_t i = 0; i < count; ++i) {
            const FilledBoxItem& b = boxes[i];
            for (double x : {b.x1, b.x2}) {
                sound = sound && std::isfinite(x);
                left = std::min(left, x), right = std::max(right, x);
            }
            for (double y : {b.y1, b.y2}) {
                sound = sound && std::isfinite(y);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        touched(sound ? QRectF(QPointF(left, top), QPointF(right, bottom))
                      : QRectF(qQNaN(), qQNaN(), 0, 0),
                1);
    }
    void drawText(double x, double y, const std::string& text) override {
        Tracking t(*this);
        CanvasSurface::drawText(x, y, text);
        // Beyond the advance by a share of the line, for italic overhang and smoothing.
        const double line = lineHeight();
        touched(QRectF(x, y, textWidth(text), line), 2 + line / 4);
    }

  private:
    void untracked() {
        unknown_ = true;
        widget_.update();
    }

    // Marks the drawing calls of this class, whose changes it reports itself.
    struct Tracking {
        explicit Tracking(TrackedSurface& s) : s_(s), was_(s.tracking_) { s.tracking_ = true; }
        ~Tracking() { s_.tracking_ = was_; }
        TrackedSurface& s_;
        bool was_;
    };

    void touched(const QRectF& area, double margin) {
        // Beyond any screen, or not a number: count it as the whole surface, and keep the
        // conversion to whole pixels sound.
        constexpr int kFar = 1000000;
        const auto near = [](double v) { return v > -kFar && v < kFar; };
        if (!(near(area.left()) && near(area.right()) && near(area.top()) && near(area.bottom())))
            return touched(QRect(-kFar, -kFar, 2 * kFar, 2 * kFar));
        touched(area.adjusted(-margin, -margin, margin, margin).toAlignedRect());
    }
    void touched(const QRect& area) {
        if (area.isEmpty())
            return;
        drawn_ |= area;
        if (inBatch_)
            batch_ |= area;
        else
            widget_.update(area);
    }

    CanvasWidget& widget_;
    const Rgb background_;
    bool tracking_ = false;
    bool unknown_ = false;
    bool inBatch_ = false;
    bool endingBatch_ = false;
    bool batchReported_ = false;
    QRect drawn_;
    QRect batch_;
};

CanvasWidget::CanvasWidget(int width, int height, Rgb background, QWidget* parent)
    : QWidget(parent), made_(width, height), background_(background) {
    // Device pixels of the screen the widget opens on (2 to the pixel with QT_SCALE_FACTOR=2),
    // so that text, lines and runs are drawn at the screen's own resolution.
    surface_ =
        std::make_unique<TrackedSurface>(*this, width, height, background, devicePixelRatioF());
    // The image covers the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CanvasWidget::~CanvasWidget() = default;

CanvasSurface& CanvasWidget::surface() {
    return *surface_;
}

void CanvasWidget::followDevicePixelRatio(double ratio) {
    if (!(ratio > 0 && std::isfinite(ratio)) || ratio == surface_->devicePixelRatio())
        return;
    surface_->setDevicePixelRatio(ratio);
    if (surface_->devicePixelRatio() == ratio)
        emit devicePixelRatioChanged();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    // A window moved to a screen of another ratio (or a screen whose ratio changed) repaints
    // whole; the image is drawn again at the new ratio first, never shown scaled.
    followDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    const QRect r = event->rect();
    const QImage& image = surface_->image();
    // The source in the image's device pixels.
    const double ratio = image.devicePixelRatio();
    p.drawImage(QRectF(r), image,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    // Beyond an image that could not grow with the widget, the window's background.
    const QRegion beyond = QRegion(r).subtracted(QRegion(QRect({0, 0}, surface_->logicalSize())));
    for (const QRect& b : beyond)
        p.fillRect(b, toQColor(background_));
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
    // As large as the widget shows and never below the size it was made with: the room a huge
    // window took goes again once the window is small.
    const QSize want = made_.expandedTo(size());
    if (want != surface_->logicalSize())
        surface_->resize(want.width(), want.height());
}

} // namespace weftora
