// The drawing surface that every drawing speaks to: the window and the palette chart in pixels,
// the printer in twips. Drawing code calls nothing else, so one drawing serves screen and paper.
#pragma once

#include "model/design.h"

#include <cstddef>
#include <string>

namespace weftora {

struct RunRaster;

// One filled box of a run of boxes: its corners and its colour.
struct FilledBoxItem {
    double x1, y1, x2, y2;
    Rgb colour;
};

class Surface {
  public:
    virtual ~Surface() = default;

    // Erases everything drawn and printed (window surfaces; a printer ignores it).
    virtual void clear() = 0;

    // Pen colour of lines, outlined boxes and text.
    virtual void setForeColor(Rgb colour) { fore_ = colour; }
    Rgb foreColor() const { return fore_; }
    // Pen width in device dots; 1 unless set.
    virtual void setDrawWidth(int width) { drawWidth_ = width; }
    int drawWidth() const { return drawWidth_; }

    // The four line forms; after each the current position is the second corner.
    void lineTo(double x2, double y2) { line(x_, y_, x2, y2); }
    void line(double x1, double y1, double x2, double y2) {
        drawLine(x1, y1, x2, y2);
        moveTo(x2, y2);
    }
    void box(double x1, double y1, double x2, double y2) {
        drawBox(x1, y1, x2, y2);
        moveTo(x2, y2);
    }
    void filledBox(double x1, double y1, double x2, double y2, Rgb colour) {
        drawFilledBox(x1, y1, x2, y2, colour);
        moveTo(x2, y2);
    }

    // Filled boxes in order, as filledBox() one after the other; the rug image hands its runs
    // over so, many at a time, and a surface may fill them faster than box by box.
    void filledBoxes(const FilledBoxItem* boxes, std::size_t count) {
        if (count == 0)
            return;
        drawFilledBoxes(boxes, count);
        moveTo(boxes[count - 1].x2, boxes[count - 1].y2);
    }

    // Which font setting a change touched.
    enum class FontSetting { Name, Size, Bold, Italic };

    // Font of the text that follows. Each setter keeps the setting, then calls fontChanged.
    void setFontName(const std::string& name) {
        fontName_ = name;
        fontChanged(FontSetting::Name);
    }
    void setFontSize(double points) {
        fontSize_ = points;
        fontChanged(FontSetting::Size);
    }
    void setFontBold(bool on) {
        bold_ = on;
        fontChanged(FontSetting::Bold);
    }
    void setFontItalic(bool on) {
        italic_ = on;
        fontChanged(FontSetting::Italic);
    }
    const std::string& fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    bool fontBold() const { return bold_; }
    bool fontItalic() const { return italic_; }

    // The current position, where the next item is printed (its top-left corner).
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }
    void moveTo(double x, double y) { x_ = x, y_ = y; }

    // Prints one item at the current position; the position moves right by its width.
    void print(const std::string& item) {
        drawText(x_, y_, item);
        x_ += textWidth(item);
    }
    // A line end: x back to 0, y one line of the current font lower.
    void endLine() {
        x_ = 0;
        y_ += lineHeight();
    }
    void printLine(const std::string& item) {
        print(item);
        endLine();
    }

    // Ends the printed document begun by the first output since the last end (printers only).
    virtual void endDoc() {}
    // Ends the page and goes on on a new one of the same document (printers only).
    virtual void newPage() {}

    // Font metrics in the surface's units.
    virtual double textWidth(const std::string& text) const = 0;
    virtual double lineHeight() const = 0;

    // Hint that a run of many filled boxes follows (the rug image); surfaces may batch them.
    virtual void beginBoxes() {}
    virtual void endBoxes() {}

    // Between these, the lines drawn are the edges of one outline traced clockwise as seen on
    // the surface (y down), so that its inside lies on each edge's right. A surface of pixels
    // may land each thin edge on the pixels just inside it, by the rule of filled boxes, so that
    // boxes filled inside cover the outline whole; others draw the lines as ever.
    virtual void beginOutline() {}
    virtual void endOutline() {}

    // The rug image's fast way in, between beginBoxes() and endBoxes(): pixels that runs known
    // to lie within x1..x2, y1..y2 (surface units) may be written into directly, as filled
    // boxes would draw them; nullptr (the default) when they are to come as filled boxes.
    // Other drawing may come before the raster is handed back with endRunRaster().
    virtual RunRaster* beginRunRaster(double x1, double y1, double x2, double y2) {
        (void)x1, (void)y1, (void)x2, (void)y2;
        return nullptr;
    }
    virtual void endRunRaster() {}

  protected:
    // The one hook for a surface that keeps a font of its own or passes the settings on: called
    // after a setter has kept its setting (read it back with fontName() and the others).
    virtual void fontChanged(FontSetting) {}
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2) = 0;
    virtual void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    virtual void drawText(double x, double y, const std::string& text) = 0;
    virtual void drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            drawFilledBox(boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2, boxes[i].colour);
    }

  private:
    Rgb fore_{};
    int drawWidth_ = 1;
    std::string fontName_ = "MS Sans Serif";
    double fontSize_ = 8.25;
    bool bold_ = true;
    bool italic_ = false;
    double x_ = 0;
    double y_ = 0;
};

} // namespace weftora
