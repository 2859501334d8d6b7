#include "render/svg_writer.h"

#include "model/number.h"
#include "render/run_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <utility>

namespace weftora {

namespace {

// Pixels to the inch of the picture, as the screen's: points become the canvas's pixels.
constexpr double kPixelsPerInch = 96;

bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// A coordinate or size with 6 significant digits ("1e-07" and "1.23457e+08" beyond).
std::string num(double v) {
    return generalDigitsTiesAway(v, 6);
}

std::string colourText(std::uint32_t rgb) {
    char s[8];
    std::snprintf(s, sizeof s, "#%06x", static_cast<unsigned>(rgb & 0xffffffu));
    return s;
}

std::uint32_t packed(Rgb c) {
    return ((static_cast<std::uint32_t>(c.r) & 0xff) << 16) |
           ((static_cast<std::uint32_t>(c.g) & 0xff) << 8) |
           (static_cast<std::uint32_t>(c.b) & 0xff);
}

// Text as XML character data and attribute values: the markup characters as entities, and a
// byte that is no part of well-formed UTF-8 as U+FFFD, so that the document stays well-formed
// whatever a design's name or label holds.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // Control characters other than tab and line ends are not allowed in XML.
                if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    out += "\xEF\xBF\xBD";
                else
                    out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        bool ok = len > 0 && c < 0xF5 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k)
            ok = (s[i + k] & 0xC0) == 0x80;
        // Overlong forms and surrogates are no characters either.
        if (ok && len == 3)
            ok = !(c == 0xE0 && s[i + 1] < 0xA0) && !(c == 0xED && s[i + 1] >= 0xA0);
        if (ok && len == 4)
            ok = !(c == 0xF0 && s[i + 1] < 0x90) && !(c == 0xF4 && s[i + 1] >= 0x90);
        if (!ok) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text, i, len);
        i += len;
    }
    return out;
}

// Text is placed on a grid of 1/64 pixel across, taken toward zero, as the desktop's text
// layout places it.
double onTextGrid(double x) {
    constexpr double kLimit = std::numeric_limits<int>::max() / 64.0;
    x = std::clamp(x, -kLimit, kLimit);
    return static_cast<int>(x * 64) / 64.0;
}

} // namespace

SvgWriter::SvgWriter(int width, int height, Rgb background, std::string title)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), background_(background),
      title_(std::move(title)) {
    SvgWriter::clear();
}

const std::string& SvgWriter::finish() {
    if (finished_)
        return document_;
    flushBoxes();
    finished_ = true;
    document_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
                num(width_ * 25.4 / kPixelsPerInch) + "mm\" height=\"" +
                num(height_ * 25.4 / kPixelsPerInch) + "mm\"\n viewBox=\"0 0 " +
                std::to_string(width_) + " " + std::to_string(height_) +
                "\"\n xmlns=\"http://www.w3.org/2000/svg\" "
                "xmlns:xlink=\"http://www.w3.org/1999/xlink\"  version=\"1.2\" "
                "baseProfile=\"tiny\">\n<title>" +
                escaped(title_) +
                "</title>\n<desc>Generated with Qt</desc>\n<defs>\n</defs>\n"
                "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" fill-rule=\"evenodd\" "
                "stroke-linecap=\"square\" stroke-linejoin=\"bevel\" >\n";
    document_ += body_;
    if (grouped_)
        document_ += "</g>\n";
    document_ += "</g>\n</svg>\n";
    body_.clear();
    body_.shrink_to_fit();
    return document_;
}

void SvgWriter::setPen(const Pen& pen) {
    if (pen == pen_)
        return;
    pen_ = pen;
    changed_ = true;
}

void SvgWriter::setFill(bool on, std::uint32_t colour) {
    if (on == fill_ && (!on || colour == fillColour_))
        return;
    fill_ = on;
    fillColour_ = colour;
    changed_ = true;
}

std::string SvgWriter::fontAttributes() const {
    const double points = fontSize() > 0 ? fontSize() : 8.25;
    return "font-family=\"" + escaped(fontName()) + "\" font-size=\"" +
           num(points * kPixelsPerInch / 72) + "\" font-weight=\"" + (fontBold() ? "700" : "400") +
           "\" font-style=\"" + (fontItalic() ? "italic" : "normal") + "\" ";
}

void SvgWriter::group() {
    if (!changed_)
        return;
    changed_ = false;
    body_ += grouped_ ? "</g>\n\n<g " : "\n<g ";
    grouped_ = true;
    body_ +=
        fill_ ? "fill=\"" + colourText(fillColour_) + "\" fill-opacity=\"1\" " : "fill=\"none\" ";
    if (pen_.none)
        body_ += "stroke=\"none\" ";
    else
        body_ += "stroke=\"" + colourText(pen_.colour) + "\" stroke-opacity=\"1\" stroke-width=\"" +
                 num(pen_.width) + "\" stroke-linecap=\"" + (pen_.flatEnds ? "butt" : "square") +
                 "\" stroke-linejoin=\"bevel\" ";
    body_ += "transform=\"matrix(1,0,0,1,0,0)\"\n" + fontAttributes() + "\n>\n";
}

void SvgWriter::fillRect(double x, double y, double w, double h, std::uint32_t colour) {
    // Painted with no pen and the colour as fill; the pen and fill before come back after.
    const Pen pen = pen_;
    const bool fill = fill_;
    const std::uint32_t fillColour = fillColour_;
    setPen(Pen{true});
    setFill(true, colour);
    changed_ = true;
    group();
    body_ += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
             num(h) + "\"/>\n";
    setPen(pen);
    setFill(fill, fillColour);
    changed_ = true;
}

void SvgWriter::clear() {
    pending_.clear();
    if (!finished_)
        fillRect(0, 0, width_, height_, packed(background_));
    moveTo(0, 0);
}

void SvgWriter::fontChanged(FontSetting) {
    // Every font setting opens a new group at the next element, changed or not.
    changed_ = true;
}

void SvgWriter::drawLine(double x1, double y1, double x2, double y2) {
    flushBoxes();
    if (finished_ || !finite(x1, y1, x2, y2))
        return;
    setPen(Pen{false, packed(foreColor()), static_cast<double>(std::max(drawWidth(), 1)), false});
    group();
    body_ += "<polyline fill=\"none\" vector-effect=\"none\" points=\"" + num(x1) + "," + num(y1) +
             " " + num(x2) + "," + num(y2) + " \" />\n";
}

void SvgWriter::drawBox(double x1, double y1, double x2, double y2) {
    flushBoxes();
    if (finished_ || !finite(x1, y1, x2, y2))
        return;
    setPen(Pen{false, packed(foreColor()), static_cast<double>(std::max(drawWidth(), 1)), false});
    setFill(false, 0);
    group();
    body_ += "<rect x=\"" + num(std::min(x1, x2)) + "\" y=\"" + num(std::min(y1, y2)) +
             "\" width=\"" + num(std::fabs(x2 - x1)) + "\" height=\"" + num(std::fabs(y2 - y1)) +
             "\"/>\n";
}

void SvgWriter::drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    pending_.push_back({x1, y1, x2, y2, packed(colour)});
}

void SvgWriter::drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        drawFilledBox(boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2, boxes[i].colour);
}

void SvgWriter::drawText(double x, double y, const std::string& text) {
    flushBoxes();
    if (finished_)
        return;
    setPen(Pen{false, packed(foreColor()), 1, false});
    if (text.empty())
        return;
    group();
    body_ += "<text fill=\"" + colourText(pen_.colour) +
             "\" fill-opacity=\"1\" stroke=\"none\" xml:space=\"preserve\" x=\"" +
             num(onTextGrid(x)) + "\" y=\"" + num(y + textAscent()) + "\" " + fontAttributes() +
             "\n >" + escaped(text) + "</text>\n";
}

void SvgWriter::flushBoxes() {
    if (pending_.empty())
        return;
    std::vector<Box> boxes;
    boxes.swap(pending_);
    if (finished_)
        return;
    // Only what lands on the picture counts, as on the canvas, whose image ends at its edges:
    // the cells of each box by the pixel rule, within the picture.
    RunRaster grid;
    grid.width = width_;
    grid.height = height_;
    struct Cells {
        int c0, c1, r0, r1;
    };
    std::vector<Cells> cells;
    cells.reserve(boxes.size());
    int minC = width_, minR = height_, maxC = 0, maxR = 0;
    for (const Box& b : boxes) {
        Cells c{0, 0, 0, 0};
        if (finite(b.x1, b.y1, b.x2, b.y2)) {
            c = {grid.column(std::min(b.x1, b.x2)), grid.column(std::max(b.x1, b.x2)),
                 grid.row(std::min(b.y1, b.y2)), grid.row(std::max(b.y1, b.y2))};
            if (c.c0 < c.c1 && c.r0 < c.r1) {
                minC = std::min(minC, c.c0), maxC = std::max(maxC, c.c1);
                minR = std::min(minR, c.r0), maxR = std::max(maxR, c.r1);
            }
        }
        cells.push_back(c);
    }
    if (minC >= maxC || minR >= maxR)
        return;
    const int w = maxC - minC, h = maxR - minR;
    // 0 is no box; a box's colour is kept with its top byte set.
    std::vector<std::uint32_t> raster(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Cells& c = cells[i];
        if (c.c0 >= c.c1 || c.r0 >= c.r1)
            continue;
        const std::uint32_t px = 0xff000000u | boxes[i].colour;
        for (int r = c.r0; r < c.r1; ++r) {
            std::uint32_t* line = raster.data() + static_cast<std::size_t>(r - minR) * w;
            std::fill(line + (c.c0 - minC), line + (c.c1 - minC), px);
        }
    }

    // Stretches of one colour along each row; a stretch just like one on the row above
    // lengthens that one's rectangle instead of starting its own.
    struct Open {
        int x0, x1, y0, y1;
        std::uint32_t colour;
    };
    // Each rectangle is written as its middle line, stroked as thick as the rectangle is high
    // with flat ends: two points where a rectangle's outline takes five. One path per colour
    // and height, in the order of colour and then height.
    std::map<std::pair<std::uint32_t, int>, std::string> paths;
    std::vector<Open> above, here;
    const auto close = [&](const Open& o) {
        const int height = o.y1 - o.y0;
        const double middle = minR + o.y0 + height / 2.0;
        std::string& path = paths[{o.colour, height}];
        if (!path.empty())
            path += ' ';
        // Appended piece by piece: "M" + text trips GCC 12's false -Wrestrict at -O3 (GCC
        // bug 105329).
        const std::string y = num(middle);
        path += 'M';
        path += num(minC + o.x0);
        path += ',';
        path += y;
        path += " L";
        path += num(minC + o.x1);
        path += ',';
        path += y;
        ++rectangles_;
    };
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* line = raster.data() + static_cast<std::size_t>(y) * w;
        here.clear();
        std::size_t a = 0;
        for (int x = 0; x < w;) {
            const std::uint32_t c = line[x];
            int end = x + 1;
            while (end < w && line[end] == c)
                ++end;
            if (c != 0) {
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

    setFill(false, 0);
    for (const auto& [key, path] : paths) {
        setPen(Pen{false, key.first & 0xffffffu, static_cast<double>(key.second), true});
        group();
        body_ += "<path vector-effect=\"none\" fill-rule=\"evenodd\" d=\"" + path + "\"/>\n";
    }
}

} // namespace weftora
