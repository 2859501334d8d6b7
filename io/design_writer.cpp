// Writer of the ".dmd" design file: every value in the printed form that reads back exactly.
#include "io/design_writer.h"

#include "io/atomic_save.h"
#include "model/number.h"

#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A text spelling one number is written as typed. Anything else (a ratio typed as "1,5", an
// empty value) is written as the number the calculations take it for, since the reader would
// otherwise split it at the comma or find no number at all.
std::string valueText(const Value& v) {
    if (v.isText() && parseNumber(v.textValue()))
        return v.textValue();
    return printedExactNumber(v.number(), v.kind() == Value::Kind::Single);
}

// A label must stay one line, whatever the state holds. A carriage return inside is harmless:
// only the one just before the line feed belongs to the line end.
std::string labelText(const std::string& label) {
    std::string s = label;
    std::erase(s, '\n');
    return s;
}

void listLine(std::string& out, const std::array<Value, kMaxSegments + 1>& list, int count) {
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            out += ',';
        out += valueText(list[static_cast<std::size_t>(i)]);
    }
    out += kLineEnd;
}

} // namespace

std::string designFileText(const DesignRecord& d, const FieldLabels& labels) {
    const int segments = std::clamp(d.SegmentCount, 0, kMaxSegments);
    const int reversals = std::clamp(d.ReversalCount, 0, kMaxReversals);
    std::string out;
    auto label = [&](int i) {
        out += labelText(labels[static_cast<std::size_t>(i)]);
        out += kLineEnd;
    };
    auto value = [&](const Value& v) {
        out += valueText(v);
        out += kLineEnd;
    };
    label(1);
    value(d.RugWidth);
    label(2);
    value(d.RugLength);
    label(3);
    value(d.PicksPerInch);
    label(4);
    value(d.UnwovenWidth);
    label(5);
    value(d.RepeatRatio);
    label(6);
    out += printedNumber(segments) + std::string(kLineEnd);
    label(7);
    if (segments > 0)
        listLine(out, d.SegmentSizes, segments);
    label(8);
    if (segments > 0)
        listLine(out, d.SegmentColors, segments);
    label(9);
    value(d.ShwooshIncrement);
    label(10);
    out += printedNumber(reversals) + std::string(kLineEnd);
    label(11);
    if (reversals > 0) {
        for (int i = 1; i <= reversals; ++i) {
            if (i > 1)
                out += ',';
            out += printedExactNumber(d.ReversalPoints[static_cast<std::size_t>(i)], true);
        }
        out += kLineEnd;
    }
    out += kPatternKindLine;
    out += kLineEnd;
    out += printedNumber(patternKindNumber(d.PatternKind));
    out += kLineEnd;
    return out;
}

void writeDesign(std::ostream& out, const DesignRecord& design, const FieldLabels& labels) {
    const std::string text = designFileText(design, labels);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

SaveResult saveDesignFile(const std::string& path, const DesignRecord& design,
                          const FieldLabels& labels, const std::string& keepFolder) {
    return saveFileAtomically(path, designFileText(design, labels), keepFolder);
}

} // namespace weftora
