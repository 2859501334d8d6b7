// Writer of the ".dmd" design file: every value in the printed form that reads back exactly.
#include "io/design_file.h"

#include "io/atomic_save.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace weftora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The program's printed form with the given number of significant digits, as numberDigits
// gives it for 15 (7 when single): no zero before the point, no trailing zeros, "E" exponents.
std::string digitsWith(double x, int precision) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, precision);
    std::string s(buf, res.ptr);
    std::string expo;
    if (const std::size_t e = s.find('e'); e != std::string::npos) {
        expo = "E" + s.substr(e + 1);
        s.resize(e);
    }
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s + expo;
}

// A number in its printed form. Most numbers come back whole from 15 significant digits (7 for
// single precision); the few that do not get the one or two digits more that they need, so that
// a saved design reads back value for value and sizes that totalled 100 still do.
std::string numberText(double x, bool single) {
    const std::string usual = printedNumber(x, single);
    if (!std::isfinite(x))
        return usual;
    const std::optional<double> back = parseNumber(usual);
    const bool exact =
        back && (single ? static_cast<float>(*back) == static_cast<float>(x) : *back == x);
    if (exact)
        return usual;
    const int most = single ? 9 : 17;
    for (int precision = single ? 8 : 16; precision <= most; ++precision) {
        const std::string d =
            digitsWith(single ? static_cast<double>(static_cast<float>(x)) : x, precision);
        const std::optional<double> again = parseNumber(d);
        const bool same =
            again && (single ? static_cast<float>(*again) == static_cast<float>(x) : *again == x);
        if (same || precision == most)
            return (d[0] == '-' ? d : " " + d) + " ";
    }
    return usual;
}

// A text spelling one number is written as typed. Anything else (a ratio typed as "1,5", an
// empty value) is written as the number the calculations take it for, since the reader would
// otherwise split it at the comma or find no number at all.
std::string valueText(const Value& v) {
    if (v.isText() && parseNumber(v.textValue()))
        return v.textValue();
    return numberText(v.number(), v.kind() == Value::Kind::Single);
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
            out += numberText(d.ReversalPoints[static_cast<std::size_t>(i)], true);
        }
        out += kLineEnd;
    }
    out += kPatternKindLine;
    out += kLineEnd;
    out += printedNumber(d.PatternKind);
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
