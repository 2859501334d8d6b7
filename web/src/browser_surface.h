// The Surface on an HTML canvas: every call is kept as numbers in one list that the page plays
// in a single pass, so drawing crosses from WebAssembly to JavaScript once per redraw. Filled
// boxes and box outlines are turned into whole device pixels here, by the pixel rule of every
// surface of pixels; the rug's runs go into a raster of their own, handed over as one pixel
// buffer. Text is measured by the canvas (measureText) when the drawing asks.
#pragma once

#include "render/run_raster.h"
#include "render/surface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace weftora::web {

// The operations, as the page's player (web/app/surface.js) reads them.
enum class Op : int {
    Clear = 1,     // r g b
    Rect = 2,      // x y w h colour: whole device pixels
    Line = 3,      // x1 y1 x2 y2 colour width: logical pixels
    StrokeBox = 4, // x1 y1 x2 y2 colour width: logical pixels (pens wider than 1)
    Text = 5,      // x y colour text font: logical pixels, top-left of the text
    Image = 6,     // pointer x y w h: RGBA bytes of whole device pixels, alpha 0 left as it was
};

class BrowserSurface : public Surface {
  public:
    BrowserSurface(int width, int height, double devicePixelRatio, Rgb background);

    void setBackground(Rgb background) { background_ = background; }
    int deviceWidth() const { return deviceWidth_; }
    int deviceHeight() const { return deviceHeight_; }
    double ratio() const { return ratio_; }

    void clear() override;
    void fontChanged(FontSetting setting) override;
    double textWidth(const std::string& text) const override;
    double lineHeight() const override;

    void beginOutline() override { outline_ = true; }
    void endOutline() override { outline_ = false; }
    RunRaster* beginRunRaster(double x1, double y1, double x2, double y2) override;
    void endRunRaster() override;

    // The operations since the last take; the page plays them and then they are dropped.
    const std::vector<double>& ops() const { return ops_; }
    const std::vector<std::string>& texts() const { return texts_; }
    const std::vector<std::string>& fonts() const { return fonts_; }
    void dropTaken();

    // The CSS font of the current font settings, its size in the surface's units: pixels at 96
    // to the inch, as Qt's screen, unless set (20 on paper measured in twips).
    const std::string& cssFont() const;
    void setUnitsPerPoint(double units) {
        unitsPerPoint_ = units;
        css_.clear();
    }

  protected:
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void drawText(double x, double y, const std::string& text) override;

  private:
    void rect(int c0, int c1, int r0, int r1, Rgb colour);
    void outlineEdge(double x1, double y1, double x2, double y2);
    int fontIndex();

    int deviceWidth_, deviceHeight_;
    double ratio_;
    Rgb background_;
    // The pixel rule on the whole canvas, with no pixels: where boxes land.
    RunRaster grid_;
    bool outline_ = false;
    double unitsPerPoint_ = 96.0 / 72.0;
    // cssFont() of the current settings, made again after a change.
    mutable std::string css_;
    std::vector<double> ops_;
    std::vector<std::string> texts_;
    std::vector<std::string> fonts_;
    // The raster lent to the rug image, and the buffers handed to the page until it has played
    // them.
    RunRaster raster_;
    std::vector<std::vector<std::uint32_t>> images_;
};

// The CSS font of a surface's font settings, its size `unitsPerPoint` units to the point.
std::string cssFontOf(const Surface& surface, double unitsPerPoint = 96.0 / 72.0);

// The page's measures of the canvas font, in logical pixels.
double measureText(const std::string& font, const std::string& text);
double fontLineHeight(const std::string& font);
double fontAscent(const std::string& font);

} // namespace weftora::web
