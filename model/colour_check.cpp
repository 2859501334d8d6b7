/*
 * Measures how well neighbouring segments can be told apart, for normal sight and for simulated
 * colour vision deficiencies, and reports it as JSON or as a text table. checkColours does all the
 * measuring and is where the palette is needed; the two report functions only format the pairs it
 * returns. A pair warns when its colours differ but come closer than kColourWarning under some
 * vision.
 */
#include "model/colour_check.h"

#include "model/colour_difference.h"
#include "model/number.h"
#include "model/translation.h"

#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

// A colour number as the design holds it: whole numbers without a point.
std::string colourNumberText(double n) {
    // Below 1e15 a whole number prints exactly, so 12 gives "12"; fractions, huge values and
    // non-finite ones take the general form.
    if (std::isfinite(n) && n == std::floor(n) && std::abs(n) < 1e15)
        return fixedDigits(n, 0);
    return generalDigits(n, 15);
}

// A text padded with blanks to a width in characters (a translated heading may hold "ä"), on the
// left or on the right.
std::string padded(std::string text, std::size_t width, bool left) {
    // UTF-8 continuation bytes have the top bits 10 and are not counted, so "ä", two bytes long,
    // is one character. Text already at or over the width is returned uncut.
    const auto n = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
    if (n < width)
        text.insert(left ? 0 : text.size(), width - n, ' ');
    return text;
}

// A vision's word in the table's warnings: the JSON's key, in the reader's language.
std::string visionWord(Vision v) {
    switch (v) {
    case Vision::Protan:
        return translate("ColourCheck", "protan");
    case Vision::Deutan:
        return translate("ColourCheck", "deutan");
    case Vision::Tritan:
        return translate("ColourCheck", "tritan");
    case Vision::Normal:
        break;
    }
    return translate("ColourCheck", "normal");
}

} // namespace

// The segments form a ring, so the last one is also compared with the first: four segments give
// 1-2, 2-3, 3-4 and 4-1. The count is clamped before it is used as an index, and fewer than two
// segments give no pairs.
std::vector<NeighbourPair> checkColours(const DesignRecord& design, const Palette& palette) {
    const int n = std::clamp(design.SegmentCount, 0, kMaxSegments);
    std::vector<NeighbourPair> pairs;
    if (n < 2)
        return pairs;
    // With two segments the second meets the first again at the same pair of colours.
    const int count = n == 2 ? 1 : n;
    for (int i = 1; i <= count; ++i) {
        NeighbourPair p;
        p.first = i;
        p.second = i == n ? 1 : i + 1;
        p.firstColour = design.SegmentColors[p.first].number();
        p.secondColour = design.SegmentColors[p.second].number();
        const Rgb a = palette.colour(p.firstColour), b = palette.colour(p.secondColour);
        // Compares the colours themselves, not their numbers, so two numbers that the palette maps
        // to one colour count as the same.
        p.sameColour = a.r == b.r && a.g == b.g && a.b == b.b;
        for (Vision v : kAllVisions) {
            // Both colours are put through the same simulation before they are compared. The
            // enum's value is the index into the array.
            const double d = ciede2000(simulateVision(a, v), simulateVision(b, v));
            p.difference[static_cast<std::size_t>(v)] = d;
            // One vision under the limit is enough, and later ones cannot clear the warning. Equal
            // colours are exempt, since their difference of zero would otherwise set it.
            p.warn = p.warn || (!p.sameColour && d < kColourWarning);
        }
        pairs.push_back(p);
    }
    return pairs;
}

// Meant for programs: the keys are not translated, and the figures have four decimals without the
// localeDecimals step that the table applies.
std::string colourCheckJson(const std::vector<NeighbourPair>& pairs) {
    std::string out = "{\"pairs\": [";
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const NeighbourPair& p = pairs[k];
        // The comma goes before each pair except the first, so none trails after the last.
        out += k == 0 ? "\n  " : ",\n  ";
        out += "{\"segments\": [" + std::to_string(p.first) + ", " + std::to_string(p.second) +
               "], \"colours\": [" + colourNumberText(p.firstColour) + ", " +
               colourNumberText(p.secondColour) + "]";
        for (Vision v : kAllVisions)
            out += std::string(", \"") + visionKey(v) + "\": " + fixedDigits(p.under(v), 4);
        out += std::string(", \"same_colour\": ") + (p.sameColour ? "true" : "false");
        out += std::string(", \"warn\": ") + (p.warn ? "true" : "false") + "}";
    }
    // An empty list closes on the same line, giving {"pairs": []}.
    out += pairs.empty() ? "]}\n" : "\n]}\n";
    return out;
}

std::vector<std::string> colourCheckLines(const std::vector<NeighbourPair>& pairs) {
    std::vector<std::string> lines;
    // Translates before padding, so the width applies to the text the reader sees.
    const auto column = [](const char* text, std::size_t width, bool left) {
        return padded(translate("ColourCheck", text), width, left);
    };
    std::string heading = column(WEFTORA_TRANSLATE_NOOP("ColourCheck", "Segments"), 9, false) +
                          " " + column(WEFTORA_TRANSLATE_NOOP("ColourCheck", "Colours"), 9, false) +
                          " " + column(WEFTORA_TRANSLATE_NOOP("ColourCheck", "Normal"), 6, true);
    // These strings are only marked here and are translated inside column. Their order must match
    // the columns array used for the rows.
    for (const char* v : {WEFTORA_TRANSLATE_NOOP("ColourCheck", "Protan"),
                          WEFTORA_TRANSLATE_NOOP("ColourCheck", "Deutan"),
                          WEFTORA_TRANSLATE_NOOP("ColourCheck", "Tritan")})
        heading += "  " + column(v, 6, true);
    lines.push_back(heading);
    for (const NeighbourPair& p : pairs) {
        const std::string segments = std::to_string(p.first) + "-" + std::to_string(p.second);
        const std::string colours =
            colourNumberText(p.firstColour) + "-" + colourNumberText(p.secondColour);
        std::string line = padded(segments, 9, false) + " " + padded(colours, 9, false);
        const Vision columns[] = {Vision::Normal, Vision::Protan, Vision::Deutan, Vision::Tritan};
        // The gaps and widths repeat those of the heading; change both together or the figures no
        // longer stand under their titles.
        for (std::size_t i = 0; i < std::size(columns); ++i)
            line += (i == 0 ? " " : "  ") +
                    padded(localeDecimals(fixedDigits(p.under(columns[i]), 1)), 6, true);
        // Appended piece by piece: " " + a string trips GCC 12's false -Wrestrict at -O3 (GCC bug
        // 105329).
        if (p.sameColour) {
            line += "  ";
            line += translate("ColourCheck", "same colour");
        }
        if (p.warn) {
            line += "  ";
            // The 10 is part of the translated text and does not follow kColourWarning, so a new
            // limit needs new wording too.
            line += translate("ColourCheck", "WARNING below 10:");
            // Tests the unrounded differences, so a vision can be named although its figure, shown
            // to one decimal, looks like the limit itself: 9.96 prints as 10.0.
            for (Vision v : kAllVisions)
                if (p.under(v) < kColourWarning) {
                    line += ' ';
                    line += visionWord(v);
                }
        }
        lines.push_back(line);
    }
    // The heading is already in the list, so this sentence comes below it and the result is never
    // empty.
    if (pairs.empty())
        lines.push_back(
            translate("ColourCheck", "No neighbouring segments: the design has fewer than two."));
    return lines;
}

} // namespace weftora
