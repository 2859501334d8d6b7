/*
 * Appends an entry to a list for each drawing call, pen or font change, clear, new page and end of
 * document, and paints nothing. op() stamps the entry with the pen and font in force, and the draw
 * methods then fill in their own coordinates, text or colour. The queries walk the list in call
 * order.
 */
#include "render/recording_surface.h"

#include <cmath>

namespace weftora {

RecordedOp RecordingSurface::op(RecordedOp::Kind kind) const {
    RecordedOp o;
    o.kind = kind;
    o.colour = foreColor();
    o.width = drawWidth();
    // The font name is the default text of an entry; drawText() replaces it with the printed item.
    o.text = fontName();
    o.fontSize = fontSize();
    o.bold = fontBold();
    o.italic = fontItalic();
    return o;
}

void RecordingSurface::clear() {
    ops_.push_back(op(RecordedOp::Kind::Clear));
    moveTo(0, 0);
}

void RecordingSurface::setForeColor(Rgb colour) {
    // The base class is updated first, so that op() reads the new colour and not the old one.
    Surface::setForeColor(colour);
    ops_.push_back(op(RecordedOp::Kind::ForeColor));
}

void RecordingSurface::setDrawWidth(int width) {
    Surface::setDrawWidth(width);
    ops_.push_back(op(RecordedOp::Kind::DrawWidth));
}

void RecordingSurface::fontChanged(FontSetting) {
    ops_.push_back(op(RecordedOp::Kind::Font));
}

void RecordingSurface::endDoc() {
    ops_.push_back(op(RecordedOp::Kind::EndDoc));
}

void RecordingSurface::newPage() {
    ops_.push_back(op(RecordedOp::Kind::NewPage));
}

double RecordingSurface::textWidth(const std::string& text) const {
    // The length is in bytes: at the default width of 8, "abc" measures 24 and a two-byte UTF-8
    // letter 16.
    return charWidth_ * static_cast<double>(text.size());
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2) {
    RecordedOp o = op(RecordedOp::Kind::Line);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    ops_.push_back(o);
}

void RecordingSurface::drawBox(double x1, double y1, double x2, double y2) {
    RecordedOp o = op(RecordedOp::Kind::Box);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    ops_.push_back(o);
}

void RecordingSurface::drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    RecordedOp o = op(RecordedOp::Kind::FilledBox);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.colour = colour;
    ops_.push_back(o);
}

void RecordingSurface::drawText(double x, double y, const std::string& text) {
    RecordedOp o = op(RecordedOp::Kind::Text);
    o.x1 = x, o.y1 = y;
    o.text = text;
    ops_.push_back(o);
}

std::vector<RecordedOp> RecordingSurface::ofKind(RecordedOp::Kind kind) const {
    std::vector<RecordedOp> out;
    for (const auto& o : ops_)
        if (o.kind == kind)
            out.push_back(o);
    return out;
}

// The pointer leads into ops_, so a later recorded call or reset() can invalidate it.
const RecordedOp* RecordingSurface::findText(const std::string& text) const {
    for (const auto& o : ops_)
        if (o.kind == RecordedOp::Kind::Text && o.text == text)
            return &o;
    return nullptr;
}

std::string RecordingSurface::textDump() const {
    std::string out;
    bool first = true;
    double lastY = 0;
    for (const auto& o : ops_) {
        if (o.kind != RecordedOp::Kind::Text)
            continue;
        // Items at y 10, 10 and 26 give the first two run together, then a newline and the third.
        // The tolerance keeps rounding residue in y from splitting a line, and the first item
        // never gets a newline before it.
        if (!first && std::abs(o.y1 - lastY) > 1e-9)
            out += '\n';
        out += o.text;
        lastY = o.y1;
        first = false;
    }
    return out;
}

} // namespace weftora
