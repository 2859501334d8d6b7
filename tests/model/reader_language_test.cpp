// The sheet, the colour check and the colour names in the reader's language: every word through
// the translator, every decimal with the locale's separator; JSON and CSV stay as scripts read
// them whatever the language.
#include "model/calculations.h"
#include "model/colour_check.h"
#include "model/colour_names.h"
#include "model/cutting_list.h"
#include "model/defaults.h"
#include "model/number.h"
#include "model/ratio_explorer.h"
#include "model/translation.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace weftora {
namespace {

// Every text comes back bracketed, so a word that never went through translate() shows.
std::string bracketed(const char*, const char* text) {
    return std::string("[[") + text + "]]";
}

// One name for every colour: the chart must still tell its cells apart.
std::string oneColourWord(const char* context, const char* text) {
    return std::string(context) == "Colours" && std::string(text).find('%') == std::string::npos
               ? std::string("colour")
               : std::string(text);
}

class ReaderLanguage : public ::testing::Test {
  protected:
    void TearDown() override {
        setTranslateFunction(nullptr);
        setDecimalSeparator(".");
    }
    static void speak(TranslateFunction f) {
        setTranslateFunction(f);
        setDecimalSeparator(",");
    }
};

// What is left of a text once its translated parts are taken out: figures, units and the design's
// own name may stay, an English word may not.
std::string untranslated(std::string text) {
    const std::regex inner(R"(\[\[[^\[\]]*\]\])");
    for (std::string before; before != text;) {
        before = text;
        text = std::regex_replace(text, inner, " ");
    }
    return std::regex_replace(text, std::regex(R"(\b(in|cm|m|yd|x)\b)"), " ");
}

void expectReadersText(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(std::regex_search(untranslated(line), std::regex("[A-Za-z]")));
        EXPECT_FALSE(std::regex_search(line, std::regex(R"(\d\.\d)")));
    }
}

CuttingOptions options(Units units, std::optional<double> fabricWidth = std::nullopt) {
    CuttingOptions o;
    o.units = units;
    o.fabricWidth = fabricWidth;
    return o;
}

State design(Pattern kind, double increment = 0.02) {
    State s = startupState();
    s.design.PatternKind = kind;
    s.design.ShwooshIncrement = Value::dbl(increment);
    s.file.DesignName = "sunset";
    computeDerivedSettled(s.design, s.derived);
    return s;
}

TEST_F(ReaderLanguage, TheSheetIsTranslatedWhileJsonAndCsvStay) {
    const struct {
        const char* name;
        Pattern kind;
        CuttingOptions options;
    } cases[] = {
        {"diamond in inches", kDiamond, options(Units::Inches)},
        {"shwoosh with its note, in cm", kShwoosh, options(Units::Centimetres)},
        {"zigzag on a narrow fabric", kZigZag, options(Units::Inches, 12.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CuttingList english = cuttingList(design(c.kind), c.options);
        speak(&bracketed);
        const CuttingList spoken = cuttingList(design(c.kind), c.options);
        const std::string sheet = cuttingListText(spoken);
        expectReadersText(sheet);
        EXPECT_NE(sheet.find("[[Cutting list: "), std::string::npos);
        EXPECT_EQ(cuttingListJson(spoken), cuttingListJson(english));
        EXPECT_EQ(cuttingListCsv(spoken), cuttingListCsv(english));
        EXPECT_EQ(spoken.notes, english.notes);
        EXPECT_EQ(spoken.noteTexts.size(), spoken.notes.size());
        setTranslateFunction(nullptr);
        setDecimalSeparator(".");
        EXPECT_EQ(english.noteTexts, english.notes);
    }
    // The cases between them hold both kinds of note.
    EXPECT_FALSE(cuttingList(design(kShwoosh)).notes.empty());
    EXPECT_FALSE(cuttingList(design(kZigZag), options(Units::Inches, 12.0)).notes.empty());
}

TEST_F(ReaderLanguage, AFieldsProblemIsSaidInTheLanguage) {
    speak(&bracketed);
    const std::string problem = cuttingOptionsProblem(options(Units::Inches, -1.0));
    EXPECT_EQ(problem, "[[The fabric width must be a number above 0.]]");
}

TEST_F(ReaderLanguage, TheColourCheckIsTranslatedWhileItsJsonStays) {
    const State s = startupState();
    const std::vector<NeighbourPair> pairs = checkColours(s.design, s.palette);
    const std::string json = colourCheckJson(pairs);
    speak(&bracketed);
    std::string lines;
    for (const std::string& line : colourCheckLines(pairs))
        lines += line + "\n";
    // The start-up design's second pair warns: its words are the reader's too.
    EXPECT_NE(lines.find("[[WARNING below 10:]]"), std::string::npos) << lines;
    expectReadersText(lines);
    EXPECT_EQ(colourCheckJson(pairs), json);
    expectReadersText(colourCheckLines({}).front() + "\n" + colourCheckLines({}).back());
}

TEST_F(ReaderLanguage, ColourNamesAndTheExplorersLabelsAreTheReaders) {
    const Palette palette = startupState().palette;
    speak(&bracketed);
    EXPECT_EQ(describePaletteColour(6, palette.entries[6]), "[[Colour 6: [[red]], RGB 255, 0, 0]]");
    EXPECT_EQ(colourNameText("dark red"), "[[dark red]]");
    // The name the scripts read stays English.
    EXPECT_STREQ(nearestNamedColour(palette.entries[6]).name, "red");
    const std::vector<ExplorerRug> rugs = explorerRugs(startupState().design, {});
    ASSERT_FALSE(rugs.empty());
    EXPECT_EQ(rugs.front().repeatsText, "[[" + numberDigits(rugs.front().repeats) + " repeats]]");
    // The ratio stays as the prompt takes it.
    EXPECT_EQ(rugs.front().ratioText.find(','), std::string::npos);
}

TEST_F(ReaderLanguage, ChartNamesStayApartWhenTheLanguageHasFewerWords) {
    speak(&oneColourWord);
    const std::vector<std::string> names = paletteColourNames(startupState().palette);
    const std::set<std::string> distinct(names.begin() + 1, names.end());
    EXPECT_EQ(distinct.size(), 90u);
    EXPECT_EQ(distinct.count("colour"), 1u);
}

} // namespace
} // namespace weftora
