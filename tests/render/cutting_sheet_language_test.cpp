// The cutting diagrams and the printed cutting list in the reader's language: every word
// through the translator, every decimal with the locale's separator.
#include "model/calculations.h"
#include "model/cutting_list.h"
#include "model/defaults.h"
#include "model/translation.h"
#include "render/cutting_diagram.h"
#include "render/recording_surface.h"

#include <gtest/gtest.h>

#include <regex>

namespace weftora {
namespace {

std::string bracketed(const char*, const char* text) {
    return std::string("[[") + text + "]]";
}

// A text less its translated parts, figures and units: an English word left over was missed.
bool holdsAnUntranslatedWord(std::string text) {
    const std::regex inner(R"(\[\[[^\[\]]*\]\])");
    for (std::string before; before != text;) {
        before = text;
        text = std::regex_replace(text, inner, " ");
    }
    text = std::regex_replace(text, std::regex(R"(\b(in|cm|m|yd|x)\b)"), " ");
    return std::regex_search(text, std::regex("[A-Za-z]"));
}

TEST(CuttingSheetLanguage, DiagramsAndThePrintedListSpeakTheReadersLanguage) {
    for (const Pattern kind : {kDiamond, kShwoosh}) {
        SCOPED_TRACE(static_cast<int>(kind));
        State s = startupState();
        s.design.PatternKind = kind;
        s.design.ShwooshIncrement = Value::dbl(0.02);
        s.file.DesignName = "sunset";
        computeDerivedSettled(s.design, s.derived);
        setTranslateFunction(&bracketed);
        setDecimalSeparator(",");
        CuttingOptions options;
        options.units = Units::Centimetres;
        const CuttingList list = cuttingList(s, options);

        RecordingSurface drawn;
        drawCuttingSheet(list, cuttingSheet(list, drawn, 720, 3000), drawn);
        RecordingSurface printed;
        printCuttingList(list, printed, 720, 1000);
        setTranslateFunction(nullptr);
        setDecimalSeparator(".");

        bool titled = false;
        for (const RecordingSurface* rec : {&drawn, &printed})
            for (const RecordedOp& o : rec->texts()) {
                SCOPED_TRACE(o.text);
                EXPECT_FALSE(holdsAnUntranslatedWord(o.text));
                EXPECT_FALSE(std::regex_search(o.text, std::regex(R"(\d\.\d)")));
                titled = titled || o.text.rfind("[[Cutting diagrams: ", 0) == 0;
            }
        EXPECT_TRUE(titled);
        // The Shwoosh's note is drawn in the language as well.
        EXPECT_EQ(!list.noteTexts.empty(), kind == kShwoosh);
    }
}

} // namespace
} // namespace weftora
