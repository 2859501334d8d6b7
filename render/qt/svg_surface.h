// The window's drawing as an SVG file: render/'s SVG writer with the measures of the window's
// canvas, so that every item stands where the canvas puts it.
#pragma once

#include "render/svg_writer.h"

#include <QFont>
#include <QImage>
#include <string>

namespace weftora {

class SvgSurface : public SvgWriter {
  public:
    // A picture of width x height pixels, written to path by finish(); background fills it at
    // the start and at every clear.
    SvgSurface(const std::string& path, int width, int height, Rgb background,
               const std::string& title = "Weftora");
    ~SvgSurface() override;

    // Ends the file; true when it was written. Drawing after it is dropped.
    bool finish();

    double textWidth(const std::string& text) const override;
    double lineHeight() const override;

  protected:
    double textAscent() const override;
    void fontChanged(FontSetting setting) override;

  private:
    std::string path_;
    QImage metrics_; // measures as the canvas's image does
    QFont font_;
    bool written_ = false;
    bool finished_ = false;
};

} // namespace weftora
