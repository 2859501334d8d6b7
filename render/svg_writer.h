// The window's drawing as an SVG document, written without any toolkit so that the desktop and
// the page write the same bytes: the form of SVG 1.2 Tiny the desktop has always written (each
// change of pen, fill or font opens a group that states them all). Text stands where the
// window's canvas puts it, by the font measures a subclass gives. Filled boxes take the canvas's
// rule (a pixel takes the colour of the last box that covers its centre); each run of them
// becomes rectangles, one per stretch of a row in one colour, rows alike one below the other
// sharing one, each written as its middle line stroked as thick as it is high. So the SVG shows
// the canvas's pixels as vectors, and the rug of the worst design stays a few MB.
#pragma once

#include "render/surface.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace weftora {

class SvgWriter : public Surface {
  public:
    // A picture of width x height pixels; background fills it at the start and at every clear.
    SvgWriter(int width, int height, Rgb background, std::string title);

    // The whole document; drawing after it is dropped.
    const std::string& finish();

    void clear() override;
    void endBoxes() override { flushBoxes(); }

    // Rectangles written for filled boxes so far (for tests and the size budget).
    std::size_t rectanglesWritten() const { return rectangles_; }

  protected:
    // The distance from the top of a line of the current font to its baseline, in pixels.
    virtual double textAscent() const = 0;

    void fontChanged(FontSetting setting) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void drawText(double x, double y, const std::string& text) override;
    void drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) override;

  private:
    // What the next drawn element's group states.
    struct Pen {
        bool none = false;
        std::uint32_t colour = 0; // 0xRRGGBB
        double width = 1;
        bool flatEnds = false;
        bool operator==(const Pen&) const = default;
    };
    struct Box {
        double x1, y1, x2, y2;
        std::uint32_t colour;
    };

    void setPen(const Pen& pen);
    void setFill(bool on, std::uint32_t colour);
    // Opens the group of the current pen, fill and font when one of them changed since the last.
    void group();
    void fillRect(double x, double y, double w, double h, std::uint32_t colour);
    // Paints the filled boxes kept so far, before anything that may lie over them.
    void flushBoxes();
    std::string fontAttributes() const;

    int width_, height_;
    Rgb background_;
    std::string title_;
    std::string body_;
    std::string document_;
    bool finished_ = false;
    bool changed_ = true; // the state differs from what the last group stated
    bool grouped_ = false;
    Pen pen_;
    bool fill_ = false;
    std::uint32_t fillColour_ = 0;
    std::vector<Box> pending_;
    std::size_t rectangles_ = 0;
};

} // namespace weftora
