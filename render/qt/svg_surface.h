// The window's drawing as an SVG file: a surface in pixels that paints with QPainter on Qt SVG's
// generator. Text is measured exactly as on the window's canvas, so every item stands where the
// canvas puts it. Filled boxes take the canvas's rule (a pixel takes the colour of the last box
// that covers its centre); each run of them becomes rectangles, one per stretch of a row in one
// colour, rows alike one below the other sharing one, each written as its middle line stroked as
// thick as it is high. So the SVG shows the canvas's pixels as vectors, and the rug of the worst
// design stays a few MB.
#pragma once

#include "render/surface.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRgb>
#include <memory>
#include <string>
#include <vector>

class QSvgGenerator;

namespace weftora {

class SvgSurface : public Surface {
  public:
    // A picture of width x height pixels, written to path; background fills it at the start
    // and at every clear.
    SvgSurface(const std::string& path, int width, int height, Rgb background,
               const std::string& title = "Weftora");
    ~SvgSurface() override;

    // Ends the file; true when it was written. Drawing after it is dropped.
    bool finish();

    void clear() override;
    double textWidth(const std::string& text) const override;
    double lineHeight() const override;
    void endBoxes() override { flushBoxes(); }

    // Rectangles written for filled boxes so far (for tests and the size budget).
    std::size_t rectanglesWritten() const { return rectangles_; }

  protected:
    void fontChanged(FontSetting setting) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void drawText(double x, double y, const std::string& text) override;
    void drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) override;

  private:
    void updateFont();
    // Paints the filled boxes kept so far, before anything that may lie over them.
    void flushBoxes();
    QPainter* painter();

    struct Box {
        double x1, y1, x2, y2;
        QRgb colour;
    };

    int width_, height_;
    Rgb background_;
    std::unique_ptr<QSvgGenerator> generator_;
    std::unique_ptr<QPainter> painter_;
    QImage metrics_; // measures as the canvas's image does
    QFont font_;
    std::vector<Box> pending_;
    std::size_t rectangles_ = 0;
    bool finished_ = false;
};

} // namespace weftora
