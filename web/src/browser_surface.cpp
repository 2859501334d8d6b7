/*
 * Turns drawing calls into one flat list of numbers, each operation a code followed by its
 * arguments, with strings and pixel buffers kept beside it and referred to by index or address. A
 * font change only empties the cached CSS font, which is built again when a text is next measured
 * or drawn. Filled boxes and thin outlines become device pixel rectangles here, while wide pens,
 * plain lines and text keep logical coordinates for the page to scale.
 */
#include "web/src/browser_surface.h"

#include "render/outline_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <emscripten.h>
#include <unordered_map>
#include <utility>

// clang-format off
EM_JS(double, weftora_measure_text, (const char* font, const char* text), {
    return Module.weftoraMeasure(UTF8ToString(font), UTF8ToString(text));
});
EM_JS(double, weftora_line_height, (const char* font), {
    return Module.weftoraLineHeight(UTF8ToString(font));
});
EM_JS(double, weftora_ascent, (const char* font), {
    return Module.weftoraAscent(UTF8ToString(font));
});
// clang-format on

namespace weftora::web {

// Measures are kept on this side too: a summary of 400 segments measures some thousand items,
// and each crossing to the page costs more than the lookup.
double measureText(const std::string& font, const std::string& text) {
    static std::unordered_map<std::string, double> widths;
    std::string key;
    key.reserve(font.size() + text.size() + 1);
    // The zero byte keeps the two parts apart: without it font "ab" with text "c" and font "a"
    // with text "bc" would share a key.
    key.append(font).push_back('\0');
    key.append(text);
    if (const auto it = widths.find(key); it != widths.end())
        return it->second;
    // Bounds the memory: past 50000 entries the whole table is dropped and fills again from the
    // texts still in use.
    if (widths.size() > 50000)
        widths.clear();
    const double w = weftora_measure_text(font.c_str(), text.c_str());
    widths.emplace(std::move(key), w);
    return w;
}

double fontLineHeight(const std::string& font) {
    static std::unordered_map<std::string, double> heights;
    if (const auto it = heights.find(font); it != heights.end())
        return it->second;
    return heights.emplace(font, weftora_line_height(font.c_str())).first->second;
}

double fontAscent(const std::string& font) {
    static std::unordered_map<std::string, double> ascents;
    if (const auto it = ascents.find(font); it != ascents.end())
        return it->second;
    return ascents.emplace(font, weftora_ascent(font.c_str())).first->second;
}

std::string cssFontOf(const Surface& surface, double unitsPerPoint) {
    const std::string& name = surface.fontName();
    const std::string family =
        name == "Times New Roman" ? "\"Times New Roman\", serif" : "\"" + name + "\", sans-serif";
    // A size of zero or less falls back to 8.25 points, which at the default 96/72 units to the
    // point gives "11.000px ".
    const double points = surface.fontSize() > 0 ? surface.fontSize() : 8.25;
    char size[32];
    std::snprintf(size, sizeof size, "%.3fpx ", points * unitsPerPoint);
    return std::string(surface.fontItalic() ? "italic " : "") +
           (surface.fontBold() ? "bold " : "") + size + family;
}

namespace {
int devicePixels(int logical, double ratio) {
    return static_cast<int>(std::ceil(std::max(logical, 1) * ratio));
}
// Red in the high byte, as 0xRRGGBB: 255, 128, 0 gives 16744448. 24 bits fit a double exactly.
double packed(Rgb c) {
    return static_cast<double>(((c.r & 0xff) << 16) | ((c.g & 0xff) << 8) | (c.b & 0xff));
}
} // namespace

BrowserSurface::BrowserSurface(int width, int height, double devicePixelRatio, Rgb background)
    : deviceWidth_(devicePixels(width, devicePixelRatio)),
      deviceHeight_(devicePixels(height, devicePixelRatio)), ratio_(devicePixelRatio),
      background_(background) {
    grid_.width = deviceWidth_;
    grid_.height = deviceHeight_;
    grid_.pixelsPerUnit = ratio_;
    // Needs background_ set already, since the first operation in the list carries it.
    clear();
}

// Frees the buffers whose addresses Image operations carry, so the page must have played the list
// before this. All four go together because Text operations index texts_ and fonts_.
void BrowserSurface::dropTaken() {
    ops_.clear();
    texts_.clear();
    fonts_.clear();
    images_.clear();
}

void BrowserSurface::clear() {
    // Everything before a clear is gone: the page need not play it.
    dropTaken();
    ops_.insert(ops_.end(),
                {static_cast<double>(Op::Clear), static_cast<double>(background_.r),
                 static_cast<double>(background_.g), static_cast<double>(background_.b)});
    moveTo(0, 0);
}

// Any font setting makes the CSS font of the next text anew.
void BrowserSurface::fontChanged(FontSetting) {
    css_.clear();
}

const std::string& BrowserSurface::cssFont() const {
    // Empty can stand for "out of date" because cssFontOf() always writes at least a size and a
    // family.
    if (css_.empty())
        css_ = cssFontOf(*this, unitsPerPoint_);
    return css_;
}

int BrowserSurface::fontIndex() {
    const std::string& font = cssFont();
    // Compares with the last font only: a run of texts in one font shares an entry, while fonts A,
    // B, A make entries 0, 1 and 2.
    if (fonts_.empty() || fonts_.back() != font)
        fonts_.push_back(font);
    return static_cast<int>(fonts_.size()) - 1;
}

double BrowserSurface::textWidth(const std::string& text) const {
    return measureText(cssFont(), text);
}

double BrowserSurface::lineHeight() const {
    return fontLineHeight(cssFont());
}

void BrowserSurface::rect(int c0, int c1, int r0, int r1, Rgb colour) {
    // The end column and row are exclusive, so columns 3 to 7 are 4 wide, and a box whose edges
    // fall on the same column or row draws nothing.
    if (c0 >= c1 || r0 >= r1)
        return;
    ops_.insert(ops_.end(),
                {static_cast<double>(Op::Rect), static_cast<double>(c0), static_cast<double>(r0),
                 static_cast<double>(c1 - c0), static_cast<double>(r1 - r0), packed(colour)});
}

void BrowserSurface::drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    // Pixels whose centres lie inside, left and top edges in: as the desktop's canvas.
    rect(grid_.column(std::min(x1, x2)), grid_.column(std::max(x1, x2)),
         grid_.row(std::min(y1, y2)), grid_.row(std::max(y1, y2)), colour);
}

void BrowserSurface::drawBox(double x1, double y1, double x2, double y2) {
    const Rgb pen = foreColor();
    // The pixel rule is tried for thin pens only. If it returns false the box still goes out, as a
    // StrokeBox at least 1 wide.
    if (drawWidth() <= 1 &&
        boxOutlinePixels(grid_, x1, y1, x2, y2,
                         [&](int c0, int c1, int r0, int r1) { rect(c0, c1, r0, r1, pen); }))
        return;
    ops_.insert(ops_.end(), {static_cast<double>(Op::StrokeBox), x1, y1, x2, y2, packed(pen),
                             static_cast<double>(std::max(drawWidth(), 1))});
}

void BrowserSurface::drawLine(double x1, double y1, double x2, double y2) {
    // Between beginOutline() and endOutline() a thin line is an edge of a shape and becomes Rect
    // operations instead of a Line.
    if (outline_ && drawWidth() <= 1)
        return outlineEdge(x1, y1, x2, y2);
    ops_.insert(ops_.end(), {static_cast<double>(Op::Line), x1, y1, x2, y2, packed(foreColor()),
                             static_cast<double>(std::max(drawWidth(), 1))});
}

void BrowserSurface::outlineEdge(double x1, double y1, double x2, double y2) {
    const Rgb pen = foreColor();
    outlineEdgePixels(ratio_, deviceWidth_, deviceHeight_, x1, y1, x2, y2,
                      [&](int c0, int c1, int r0, int r1) { rect(c0, c1, r0, r1, pen); });
}

void BrowserSurface::drawText(double x, double y, const std::string& text) {
    texts_.push_back(text);
    const int font = fontIndex();
    ops_.insert(ops_.end(), {static_cast<double>(Op::Text), x, y, packed(foreColor()),
                             static_cast<double>(texts_.size() - 1), static_cast<double>(font)});
}

RunRaster* BrowserSurface::beginRunRaster(double x1, double y1, double x2, double y2) {
    // Whole device pixels around the area, held within the canvas; runs beyond the area are
    // held at its edges as the desktop holds them at the canvas's.
    const int c0 =
        std::clamp(static_cast<int>(std::floor(std::min(x1, x2) * ratio_)), 0, deviceWidth_);
    // One column past the rounded-up edge, as the end is exclusive: x from 10.2 to 20.6 at ratio
    // 1.5 takes columns 15 up to but not including 32.
    const int c1 =
        std::clamp(static_cast<int>(std::ceil(std::max(x1, x2) * ratio_)) + 1, 0, deviceWidth_);
    const int r0 =
        std::clamp(static_cast<int>(std::floor(std::min(y1, y2) * ratio_)), 0, deviceHeight_);
    const int r1 =
        std::clamp(static_cast<int>(std::ceil(std::max(y1, y2) * ratio_)) + 1, 0, deviceHeight_);
    // An area wholly to the right of the canvas clamps both ends to deviceWidth_ and ends here.
    // After a null no buffer was added, so endRunRaster() must not follow.
    if (!(std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2)) ||
        c0 >= c1 || r0 >= r1)
        return nullptr;
    images_.emplace_back(static_cast<std::size_t>(c1 - c0) * static_cast<std::size_t>(r1 - r0), 0u);
    raster_ = RunRaster{};
    // Points into the vector's own storage, which stays put when images_ grows and moves its
    // elements; the addresses in earlier Image operations hold for the same reason.
    raster_.pixels = images_.back().data();
    raster_.width = c1 - c0;
    raster_.height = r1 - r0;
    raster_.stride = c1 - c0;
    raster_.pixelsPerUnit = ratio_;
    raster_.firstColumn = c0;
    raster_.firstRow = r0;
    // The one member is lent each time, so a raster must be ended before the next is begun.
    return &raster_;
}

// Call once for each raster begun, with no clear() or dropTaken() between, since it takes the last
// buffer in images_.
void BrowserSurface::endRunRaster() {
    // 0xAARRGGBB words to the RGBA bytes of ImageData (0xAABBGGRR read little-endian); the
    // words no run wrote stay 0, transparent, and leave the canvas as it was.
    std::vector<std::uint32_t>& image = images_.back();
    // Swaps red and blue and keeps alpha and green: 0xFF112233 becomes 0xFF332211, in memory the
    // bytes 11 22 33 FF.
    for (std::uint32_t& p : image)
        p = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    ops_.insert(ops_.end(),
                {static_cast<double>(Op::Image),
                 static_cast<double>(reinterpret_cast<std::uintptr_t>(image.data())),
                 raster_.firstColumn, raster_.firstRow, static_cast<double>(raster_.width),
                 static_cast<double>(raster_.height)});
}

} // namespace weftora::web
