// Everything drawn is handed on, moved by the offset.
#include "render/offset_surface.h"

#include <algorithm>
#include <cmath>

namespace weftora {

void OffsetSurface::setForeColor(Rgb colour) {
    Surface::setForeColor(colour);
    target_.setForeColor(colour);
}

void OffsetSurface::setDrawWidth(int width) {
    Surface::setDrawWidth(width);
    target_.setDrawWidth(width);
}

// Passes on just the setting named, read back from this surface's own font state, which must hold
// the new value before the call.
void OffsetSurface::fontChanged(FontSetting setting) {
    switch (setting) {
    case FontSetting::Name:
        target_.setFontName(fontName());
        break;
    case FontSetting::Size:
        target_.setFontSize(fontSize());
        break;
    case FontSetting::Bold:
        target_.setFontBold(fontBold());
        break;
    case FontSetting::Italic:
        target_.setFontItalic(fontItalic());
        break;
    }
}

void OffsetSurface::drawLine(double x1, double y1, double x2, double y2) {
    target_.line(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
}

void OffsetSurface::drawBox(double x1, double y1, double x2, double y2) {
    target_.box(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
}

void OffsetSurface::drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    target_.filledBox(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_, colour);
}

void OffsetSurface::drawText(double x, double y, const std::string& text) {
    // The target's own position moves with each text, so code sharing the target cannot count on
    // it staying put.
    target_.moveTo(x + dx_, y + dy_);
    target_.print(text);
}

RunRaster* OffsetSurface::beginRunRaster(double x1, double y1, double x2, double y2) {
    RunRaster* lent = target_.beginRunRaster(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
    if (!lent)
        return nullptr;
    // The copy's origin shifts against the offset, so callers keep using unmoved coordinates:
    // firstColumn 10 with dx_ 3 and 2 pixels per unit becomes 4.
    raster_ = *lent;
    raster_.firstColumn = lent->firstColumn - dx_ * lent->pixelsPerUnit;
    raster_.firstRow = lent->firstRow - dy_ * lent->pixelsPerUnit;
    // A fractional origin, such as 9.5 from a dx_ of 0.25, is no whole-pixel move, so the raster
    // just borrowed is ended and rasterLent_ stays false.
    if (raster_.firstColumn != std::floor(raster_.firstColumn) ||
        raster_.firstRow != std::floor(raster_.firstRow)) {
        target_.endRunRaster();
        return nullptr;
    }
    rasterLent_ = true;
    return &raster_;
}

void OffsetSurface::endRunRaster() {
    if (rasterLent_)
        target_.endRunRaster();
    rasterLent_ = false;
}

// The caller's boxes are const, so they are moved in a fixed buffer, in order and at most 256 at a
// time: 600 go as 256, 256 and 88.
void OffsetSurface::drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) {
    while (count > 0) {
        const std::size_t n = std::min(count, moved_.size());
        for (std::size_t i = 0; i < n; ++i) {
            moved_[i] = boxes[i];
            moved_[i].x1 += dx_;
            moved_[i].x2 += dx_;
            moved_[i].y1 += dy_;
            moved_[i].y2 += dy_;
        }
        target_.filledBoxes(moved_.data(), n);
        boxes += n;
        count -= n;
    }
}

} // namespace weftora
