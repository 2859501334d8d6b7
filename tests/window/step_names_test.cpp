// The undo steps' names in the reader's language: the window's own command names, a file's
// opening and the restore are translated when the step is taken.
#include "window_test_support.h"

#include "model/translation.h"
#include "window/design_keeper.h"
#include "window/desktop_files.h"
#include "window/prompts.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

std::string swedish(const char* context, const char* text) {
    if (std::strcmp(context, "Undo") != 0)
        return text;
    static const std::pair<const char*, const char*> kWords[] = {{"Undo", "Ångra"},
                                                                 {"Redo", "Gör om"},
                                                                 {"rug width", "mattans bredd"},
                                                                 {"Open %1", "Öppna %1"}};
    for (const auto& [english, translated] : kWords)
        if (std::strcmp(text, english) == 0)
            return translated;
    return text;
}

class TranslatedStepNames : public WindowTest {
  protected:
    void SetUp() override {
        platform.setStateFolder(folder + "/state");
        WindowTest::SetUp();
        setTranslateFunction(&swedish);
    }
    void TearDown() override { setTranslateFunction(nullptr); }
    ScratchFolder scratch{"steps"};
    const std::string folder = scratch.path();
};

TEST_F(TranslatedStepNames, TheWindowsCommandsAndAnOpeningAreNamedInTheLanguage) {
    DesignKeeper k(w());
    k.start();
    platform.queueAnswer("12");
    onRugWidthClicked(w());
    k.afterCommand("rug width", false);
    EXPECT_EQ(k.undoText(), "Ångra mattans bredd");

    const std::string other = folder + "/other.dmd";
    fs::copy_file(std::string(WEFTORA_FIXTURES) + "/zigzag_no_reversals.dmd", other);
    ASSERT_TRUE(openDesignFile(w(), &k, other));
    EXPECT_EQ(k.undoText(), "Ångra Öppna other");
    k.undo();
    EXPECT_EQ(k.redoText(), "Gör om Öppna other");
    // A context-menu command's name is its entry's text, already in the language: it stays.
    k.undo();
    platform.queueAnswer("20");
    onRugWidthClicked(w());
    k.afterCommand("Drift förhandsvisning", false);
    EXPECT_EQ(k.undoText(), "Ångra Drift förhandsvisning");
}

} // namespace
} // namespace weftora::test
