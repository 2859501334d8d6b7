// The figures a weaver reads: each form against figures worked by hand, with the values that
// catch a wrong rounding (noise just under a hundredth, halves, negative zero).
#include "model/figures.h"

#include <gtest/gtest.h>

namespace weftora {
namespace {

TEST(Figures, LengthsInTheirUnitsDecimals) {
    const struct {
        double length;
        Units units;
        const char* text;
    } cases[] = {
        {14.77, Units::Inches, "14.77 in"},
        {44, Units::Inches, "44.00 in"},
        {8.999999999999998, Units::Inches, "9.00 in"},
        {0.125, Units::Inches, "0.13 in"},
        {-0.001, Units::Inches, "0.00 in"},
        {37.46, Units::Centimetres, "37.5 cm"},
        {13.1064, Units::Centimetres, "13.1 cm"},
        {0.04, Units::Centimetres, "0.0 cm"},
        {112, Units::Centimetres, "112.0 cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lengthText(c.length, c.units), c.text);
    }
}

TEST(Figures, AreasInSquareYardsOrMetres) {
    EXPECT_EQ(areaText(1296, Units::Inches), "1.00 sq yd");
    EXPECT_EQ(areaText(1862.94, Units::Inches), "1.44 sq yd");
    EXPECT_EQ(areaText(9300, Units::Centimetres), "0.93 sq m");
}

TEST(Figures, PercentToOneDecimal) {
    EXPECT_EQ(percentFigure(12.46), "12.5");
    EXPECT_EQ(percentFigure(-0.01), "0.0");
    EXPECT_EQ(percentFigure(100), "100.0");
}

TEST(Figures, ScriptsGetTheNearestHundredth) {
    // Flooring the hundredths of 8.989999... would give 8.98.
    EXPECT_EQ(scriptFigure(8.989999999999998), "8.99");
    EXPECT_EQ(scriptFigure(8.999999999999998), "9");
    EXPECT_EQ(scriptFigure(0.6), "0.6");
    EXPECT_EQ(scriptFigure(-3.456), "-3.46");
    EXPECT_EQ(scriptFigure(122), "122");
}

} // namespace
} // namespace weftora
