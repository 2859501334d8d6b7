// render/'s SVG writer, which the desktop's Export and the page both write through: the form of
// the document, and text that would break it.
#include "render/svg_writer.h"

#include <gtest/gtest.h>
#include <string>

namespace weftora {
namespace {

// Fixed measures: 6 pixels a byte, lines 13 high with the baseline 10 down.
class FixedSvg : public SvgWriter {
  public:
    using SvgWriter::SvgWriter;
    double textWidth(const std::string& text) const override { return 6.0 * text.size(); }
    double lineHeight() const override { return 13; }

  protected:
    double textAscent() const override { return 10; }
};

std::string groupOf(const std::string& fill, const std::string& stroke, const std::string& font) {
    return "<g " + fill + stroke + "transform=\"matrix(1,0,0,1,0,0)\"\n" + font + "\n>\n";
}

TEST(SvgWriter, WritesEachChangeOfPenFillOrFontAsAGroupOfItsOwn) {
    FixedSvg svg(20, 10, {192, 255, 255}, "rug");
    svg.setFontName("Times New Roman");
    svg.setFontSize(12);
    svg.setFontBold(false);
    svg.setForeColor({255, 0, 0});
    svg.moveTo(1.33, 2);
    svg.print("ab");
    svg.print("c"); // the same pen and font: the same group
    svg.setDrawWidth(3);
    svg.line(0, 0, 1.5, 2.25);
    svg.box(4, 6, 1, 2);
    // Two rows of one colour and one stretch of another; a box beyond the picture is cut at
    // its edge.
    svg.filledBox(0, 0, 4, 2, {0, 0, 255});
    svg.filledBox(4, 1, 30, 2, {0, 255, 0});
    svg.endBoxes();

    const std::string font = "font-family=\"Times New Roman\" font-size=\"16\" font-weight=\"400\" "
                             "font-style=\"normal\" ";
    const std::string red = "stroke=\"#ff0000\" stroke-opacity=\"1\" ";
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<svg width=\"5.29167mm\" height=\"2.64583mm\"\n viewBox=\"0 0 20 10\"\n"
        " xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"  "
        "version=\"1.2\" baseProfile=\"tiny\">\n<title>rug</title>\n<desc>Generated with "
        "Qt</desc>\n<defs>\n</defs>\n<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" "
        "fill-rule=\"evenodd\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" >\n\n" +
        groupOf("fill=\"#c0ffff\" fill-opacity=\"1\" ", "stroke=\"none\" ",
                "font-family=\"MS Sans Serif\" font-size=\"11\" font-weight=\"700\" "
                "font-style=\"normal\" ") +
        "<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\"/>\n</g>\n\n" +
        groupOf("fill=\"none\" ",
                red + "stroke-width=\"1\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" ",
                font) +
        // x on the text grid of 1/64 pixel (1.33 is 85.12/64, and the tie 1.328125 is written
        // rounded away), y at the baseline.
        "<text fill=\"#ff0000\" fill-opacity=\"1\" stroke=\"none\" xml:space=\"preserve\" "
        "x=\"1.32813\" y=\"12\" " +
        font + "\n >ab</text>\n<text fill=\"#ff0000\" fill-opacity=\"1\" stroke=\"none\" " +
        "xml:space=\"preserve\" x=\"13.3281\" y=\"12\" " + font + "\n >c</text>\n</g>\n\n" +
        groupOf("fill=\"none\" ",
                red + "stroke-width=\"3\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" ",
                font) +
        "<polyline fill=\"none\" vector-effect=\"none\" points=\"0,0 1.5,2.25 \" />\n"
        "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>\n</g>\n\n" +
        // One path for each colour and height, in the order of colour and height.
        groupOf("fill=\"none\" ",
                "stroke=\"#0000ff\" stroke-opacity=\"1\" stroke-width=\"2\" "
                "stroke-linecap=\"butt\" stroke-linejoin=\"bevel\" ",
                font) +
        "<path vector-effect=\"none\" fill-rule=\"evenodd\" d=\"M0,1 L4,1\"/>\n</g>\n\n" +
        groupOf("fill=\"none\" ",
                "stroke=\"#00ff00\" stroke-opacity=\"1\" stroke-width=\"1\" "
                "stroke-linecap=\"butt\" stroke-linejoin=\"bevel\" ",
                font) +
        "<path vector-effect=\"none\" fill-rule=\"evenodd\" d=\"M4,1.5 L20,1.5\"/>\n</g>\n</g>\n"
        "</svg>\n";
    EXPECT_EQ(svg.finish(), expected);
    EXPECT_EQ(svg.rectanglesWritten(), 2u);
}

TEST(SvgWriter, KeepsTheDocumentWellFormedWhateverTheTextsHold) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"a<b> & \"c\" 'd'", "a&lt;b&gt; &amp; &quot;c&quot; 'd'"},
        {"v\xc3\xa4v", "v\xc3\xa4v"},                             // UTF-8 as it is
        {"v\xe4v", "v\xef\xbf\xbdv"},                             // a Latin-1 byte: U+FFFD
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                 // an overlong form
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // a surrogate
        {"a\x01z", "a\xef\xbf\xbdz"},                             // no control characters in XML
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        FixedSvg svg(10, 10, {0, 0, 0}, c.text);
        svg.print(c.text);
        const std::string doc = svg.finish();
        EXPECT_NE(doc.find(std::string("<title>") + c.written + "</title>"), std::string::npos);
        EXPECT_NE(doc.find(std::string(" >") + c.written + "</text>"), std::string::npos);
    }
}

TEST(SvgWriter, DropsWhatIsDrawnAfterTheEnd) {
    FixedSvg svg(10, 10, {0, 0, 0}, "t");
    const std::string doc = svg.finish();
    svg.print("late");
    svg.filledBox(0, 0, 5, 5, {1, 2, 3});
    svg.endBoxes();
    svg.clear();
    EXPECT_EQ(svg.finish(), doc);
    EXPECT_EQ(doc.find("late"), std::string::npos);
}

} // namespace
} // namespace weftora
