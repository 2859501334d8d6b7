// The window's drawing surface: a retained image that keeps what is drawn on it until cleared;
// the widget that shows it repaints from the image. Drawing is in logical pixels; the image
// holds device pixels (devicePixelRatio of them to a logical pixel each way), so that text,
// lines and the rug's runs come out at the screen's own resolution.
#pragma once

#include "render/run_raster.h"
#include "render/surface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

namespace weftora {

class CanvasSurface : public Surface {
  public:
    // width x height logical pixels.
    CanvasSurface(int width, int height, Rgb background, double devicePixelRatio = 1);
    ~CanvasSurface() override;

    void clear() override;
    void setBackground(Rgb background) { background_ = background; }
    // To width x height logical pixels, keeping what is drawn from the top-left; keeps the image
    // as it is when the new size cannot be had.
    void resize(int width, int height);
    double devicePixelRatio() const { return image_.devicePixelRatio(); }
    // Makes the image anew at `ratio` device pixels to the pixel, of the same logical size and
    // blank: what was drawn is gone, and the owner draws it again (scaling it would blur it).
    // Keeps the image as it is when the new one cannot be had.
    void setDevicePixelRatio(double ratio);
    // The size in logical pixels.
    QSize logicalSize() const;

    double textWidth(const std::string& text) const override;
    double lineHeight() const override;

    // The retained drawing; pending painting is flushed first.
    const QImage& image();
    // Called after every change of the drawing, so a widget can schedule its repaint.
    void setChangedCallback(std::function<void()> callback) { changed_ = std::move(callback); }

    // The font in which text is drawn now.
    QFont currentFont() const { return font_; }

    // Between these, filled boxes go straight into the image and the changed callback runs
    // once at the end instead of once per box.
    void beginBoxes() override;
    void endBoxes() override;

    // Between these, thin lines lie on the pixels just inside the outline they trace.
    void beginOutline() override { outline_ = true; }
    void endOutline() override { outline_ = false; }

    // The image's pixels, lent to the rug image (the fast way its runs reach the canvas).
    RunRaster* beginRunRaster(double x1, double y1, double x2, double y2) override;
    void endRunRaster() override;

  protected:
    void fontChanged(FontSetting setting) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void drawText(double x, double y, const std::string& text) override;
    void drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) override;
    // The area, in logical pixels, that the rug image's runs keep to since beginRunRaster().
    QRectF rasterArea() const { return rasterArea_; }

  private:
    QPainter& painter();
    void endPainting();
    void updateFont();
    // Reports a change; one made by filled boxes inside a batch waits for its end.
    void changed(bool boxes = false);
    void fetchPixels();
    // A thin edge of an outline on the pixels inside it (on its right).
    void drawOutlineEdge(double x1, double y1, double x2, double y2);

    QImage image_;
    Rgb background_;
    QFont font_;
    std::unique_ptr<QPainter> painter_;
    std::function<void()> changed_;
    // Filled boxes write straight into the pixels, fetched once with the image's size and
    // fetched again (havePixels_ false) after anything that may have shared, replaced or
    // painted it; between beginRunRaster() and endRunRaster() the rug image writes there too.
    RunRaster pixels_;
    bool havePixels_ = false;
    QRectF rasterArea_;
    // Inside beginBoxes()/endBoxes(): one change report at the end.
    bool batching_ = false;
    bool batchChanged_ = false;
    // Inside beginOutline()/endOutline().
    bool outline_ = false;
};

// Qt colour of a design colour.
inline QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace weftora
