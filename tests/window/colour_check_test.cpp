// The colour check's content for the design on show: the lines the command line prints, each
// segment's colour by name, and a colour to cut instead for each pair too alike.
#include "window_test_support.h"

#include "model/colour_check.h"
#include "model/colour_suggestion.h"
#include "model/colour_vision.h"
#include "model/translation.h"
#include "window/colour_check.h"

#include <regex>

namespace weftora::test {
namespace {

std::vector<std::string> texts(const std::vector<ColourCheckEntry>& entries) {
    std::vector<std::string> t;
    for (const ColourCheckEntry& e : entries)
        t.push_back(e.text);
    return t;
}

class ColourCheck : public WindowTest {};

TEST_F(ColourCheck, ChecksTheDesignOnShow) {
    const ColourCheckContent c = colourCheckContent(s());
    EXPECT_EQ(c.pairLines, colourCheckLines(checkColours(s().design, s().palette)));
    EXPECT_TRUE(std::any_of(c.pairLines.begin(), c.pairLines.end(), [](const std::string& l) {
        return l.find("WARNING below 10: deutan") != std::string::npos;
    }));
    EXPECT_EQ(texts(c.segments),
              (std::vector<std::string>{"Segment 1: Colour 46: blue, RGB 50, 50, 205",
                                        "Segment 2: Colour 39: lime green, RGB 50, 205, 50",
                                        "Segment 3: Colour 6: red, RGB 255, 0, 0",
                                        "Segment 4: Colour 9: yellow, RGB 255, 255, 0"}));
    // Each segment's swatch is its colour.
    ASSERT_TRUE(c.segments[2].swatch);
    EXPECT_EQ(*c.segments[2].swatch, (Rgb{255, 0, 0}));

    // The pair too alike is offered the nearest colour every eye tells apart from its neighbour,
    // with that colour's swatch.
    const std::vector<NeighbourPair> checked = checkColours(s().design, s().palette);
    const NeighbourPair warned = *std::find_if(checked.begin(), checked.end(),
                                               [](const NeighbourPair& p) { return p.warn; });
    const auto offer = nearestDistinctColour(s().palette, static_cast<int>(warned.firstColour),
                                             static_cast<int>(warned.secondColour), 10);
    ASSERT_TRUE(offer);
    ASSERT_EQ(c.suggestions.size(), 1u);
    const std::string start = "Segments " + std::to_string(warned.first) + "-" +
                              std::to_string(warned.second) + ": colour " +
                              std::to_string(offer->colour) + " (";
    EXPECT_EQ(c.suggestions[0].text.rfind(start, 0), 0u) << c.suggestions[0].text;
    EXPECT_NE(c.suggestions[0].text.find(" for segment " + std::to_string(warned.second) +
                                         " in place of colour " +
                                         std::to_string(static_cast<int>(warned.secondColour))),
              std::string::npos)
        << c.suggestions[0].text;
    ASSERT_TRUE(c.suggestions[0].swatch);
    EXPECT_EQ(*c.suggestions[0].swatch, s().palette.colour(offer->colour));

    // Red made dark red: apart for every eye now.
    s().design.SegmentColors[3] = Value::whole(90);
    const ColourCheckContent apart = colourCheckContent(s());
    for (const std::string& line : apart.pairLines)
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
    EXPECT_EQ(apart.segments[2].text.rfind("Segment 3: Colour 90: dark red", 0), 0u);
    EXPECT_EQ(texts(apart.suggestions), std::vector<std::string>{"No pair is too alike."});
    EXPECT_FALSE(apart.suggestions[0].swatch);
}

// A chart of two greys hardly apart has none to offer: each pair says so, without a swatch.
TEST_F(ColourCheck, AChartWithNothingApartSaysSo) {
    for (std::size_t i = 0; i < s().palette.entries.size(); ++i)
        s().palette.entries[i] = i % 2 ? Rgb{128, 128, 128} : Rgb{131, 131, 131};
    s().design.SegmentColors[1] = Value::whole(1);
    s().design.SegmentColors[2] = Value::whole(2);
    const ColourCheckContent c = colourCheckContent(s());
    ASSERT_FALSE(c.suggestions.empty());
    for (const ColourCheckEntry& e : c.suggestions) {
        EXPECT_NE(e.text.find(": no chart colour stands 10 apart from colour "), std::string::npos)
            << e.text;
        EXPECT_NE(e.text.find(" for every eye"), std::string::npos) << e.text;
        EXPECT_FALSE(e.swatch);
    }
}

// As many segment entries as the design has segments, however large its count claims to be.
TEST_F(ColourCheck, ListsEachSegmentOnce) {
    s().design.SegmentCount = 2;
    EXPECT_EQ(colourCheckContent(s()).segments.size(), 2u);
    s().design.SegmentCount = kMaxSegments + 5;
    EXPECT_EQ(colourCheckContent(s()).segments.size(), static_cast<std::size_t>(kMaxSegments));
}

// In another language every suggestion, vision name and "Seen as" line is the translator's whole
// sentence, with the figure in the locale's form; the "Seen as" line keeps a colon for its short
// form.
TEST_F(ColourCheck, SuggestionsAndVisionWordsAreTranslatedWhole) {
    setTranslateFunction(
        [](const char*, const char* text) { return std::string("<") + text + ">"; });
    setDecimalSeparator(",");
    const ColourCheckContent c = colourCheckContent(s());
    std::vector<std::string> said = texts(c.suggestions);
    for (Vision v : kAllVisions) {
        said.push_back(visionTitleText(v));
        if (v != Vision::Normal) {
            said.push_back(seenAsLine(v));
            said.push_back(simulatedColoursNote(v));
        }
    }
    setTranslateFunction(nullptr);
    setDecimalSeparator(".");
    ASSERT_FALSE(c.suggestions.empty());
    for (const std::string& text : said) {
        EXPECT_EQ(text.front(), '<') << text;
        EXPECT_EQ(text.back(), '>') << text;
    }
    // The nearness figure: one decimal, with the locale's separator.
    EXPECT_TRUE(std::regex_search(c.suggestions[0].text, std::regex(R"(, [0-9]+,[0-9] from it>$)")))
        << c.suggestions[0].text;
    EXPECT_EQ(seenAsLine(Vision::Deutan), "Seen as deuteranopia: Ctrl+Alt+0 for normal vision");
}

} // namespace
} // namespace weftora::test
