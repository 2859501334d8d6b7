// A surface that keeps every drawing call with its exact arguments, for tests and tools that
// need to know what was drawn where, in which colour and with which text.
#pragma once

#include "render/surface.h"

#include <string>
#include <vector>

namespace weftora {

struct RecordedOp {
    enum class Kind {
        Clear,
        Line,
        Box,
        FilledBox,
        Text,
        EndDoc,
        NewPage,
        ForeColor,
        DrawWidth,
        Font
    };
    Kind kind = Kind::Clear;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour{};     // pen colour, or the fill of a filled box
    std::string text; // printed item, or the font name for Font
    int width = 1;    // pen width when drawn
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
};

class RecordingSurface : public Surface {
  public:
    // Fixed metrics keep recorded positions predictable: every character is charWidth wide.
    explicit RecordingSurface(double charWidth = 8, double lineHeight = 16)
        : charWidth_(charWidth), lineHeight_(lineHeight) {}

    void clear() override;
    void setForeColor(Rgb colour) override;
    void setDrawWidth(int width) override;
    void endDoc() override;
    void newPage() override;
    double textWidth(const std::string& text) const override;
    double lineHeight() const override { return lineHeight_; }

    const std::vector<RecordedOp>& ops() const { return ops_; }
    void reset() { ops_.clear(); }

    // Conveniences for assertions.
    std::vector<RecordedOp> ofKind(RecordedOp::Kind kind) const;
    std::vector<RecordedOp> texts() const { return ofKind(RecordedOp::Kind::Text); }
    std::vector<RecordedOp> filledBoxes() const { return ofKind(RecordedOp::Kind::FilledBox); }
    // The first text op whose text equals the given one, or nullptr.
    const RecordedOp* findText(const std::string& text) const;
    // All printed items joined in order, with a newline where consecutive items change line.
    std::string textDump() const;

  protected:
    void fontChanged(FontSetting setting) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void drawText(double x, double y, const std::string& text) override;

  private:
    RecordedOp op(RecordedOp::Kind kind) const;
    double charWidth_;
    double lineHeight_;
    std::vector<RecordedOp> ops_;
};

} // namespace weftora
