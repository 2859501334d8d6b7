// Display and Save file as the window layer runs them: the read that takes only a sound file,
// the name prompt's loop, and the path typed over a name that is not UTF-8.
#include "window_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "window/file_commands.h"
#include "window/pattern_menu.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

// As the input box shows a path: a byte that is not UTF-8 (here only \xE9) as U+FFFD.
std::string shown(const std::string& bytes) {
    std::string out;
    for (char c : bytes)
        out += c == '\xE9' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    return out;
}

class WindowFiles : public WindowTest {
  protected:
    void SetUp() override {
        platform.setCurrentFolder(root);
        WindowTest::SetUp();
    }
    void pick(const std::string& name) {
        s().file.DesignPath = root + "/" + name;
        s().file.FileChosen = true;
        s().file.DesignName = name.substr(0, name.size() - 4);
        w().show(Control::DisplayFileButton);
    }

    ScratchFolder scratch{"files"};
    const std::string root = scratch.path();
};

TEST_F(WindowFiles, DisplayTakesASoundFileAndWithdrawsABadOne) {
    std::ofstream(root + "/bad.dmd") << "not a design\n";
    pick("bad.dmd");
    EXPECT_FALSE(displayPickedFile(w()));
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(message().rfind("Cannot read bad.dmd", 0), 0u) << message();
    EXPECT_FALSE(s().file.FileChosen);
    EXPECT_TRUE(s().file.DesignName.empty());
    EXPECT_EQ(s().design, startupDesign());

    DesignRecord zigzag = startupDesign();
    zigzag.PatternKind = kZigZag;
    std::ofstream(root + "/zig.dmd", std::ios::binary) << designFileText(zigzag, s().labels);
    onShwooshClicked(w());
    pick("zig.dmd");
    EXPECT_TRUE(displayPickedFile(w()));
    EXPECT_EQ(s().design.PatternKind, kZigZag);
    EXPECT_TRUE(w().shown(Control::ReversalsButton));
    EXPECT_FALSE(w().shown(Control::ShwooshButton));
    EXPECT_FALSE(w().shown(Control::DisplayFileButton));
}

TEST_F(WindowFiles, SaveAsksAgainUntilANameIsFitThenWritesTheFileWhole) {
    s().file.StartFolder = root + "/";
    platform.queueAnswer(root + "/");                // no name
    platform.queueAnswer(root + "/muchtoolongname"); // more than 8 characters
    platform.queueAnswer(root + "/rug1");
    saveFile(w(), shown);

    const auto& calls = platform.inputBoxCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].title, "FILE SAVING");
    EXPECT_EQ(calls[0].defaultText, root + "/");
    EXPECT_TRUE(calls[0].cursorAtEnd);
    EXPECT_EQ(platform.messageAtBox, (std::vector<std::string>{"", s().messages.MsgAddFileName,
                                                               s().messages.MsgNameTooLong}));
    EXPECT_EQ(bytesOf(root + "/rug1.dmd"), designFileText(s().design, s().labels));
    EXPECT_EQ(s().file.DesignName, "rug1");
    EXPECT_EQ(s().file.DesignPath, root + "/rug1.dmd");
    EXPECT_FALSE(w().messageShown());
    // A reader hears each refusal, the redrawn rug, and where the design went.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"message: " + s().messages.MsgAddFileName,
                                        "message: " + s().messages.MsgNameTooLong, "view: rug",
                                        "told: The design was saved as " + root + "/rug1.dmd."}));
}

TEST_F(WindowFiles, ASaveThatFailsTellsAReaderOnlyTheMessage) {
    s().file.StartFolder = root + "/";
    fs::create_directory(root + "/rug3.dmd"); // no file can be written there
    platform.queueAnswer(root + "/rug3");
    saveFile(w(), shown);
    ASSERT_TRUE(w().messageShown());
    EXPECT_EQ(heard, (std::vector<std::string>{"message: " + message()}));
}

TEST_F(WindowFiles, AFolderNameThatIsNotUtf8KeepsItsBytesThroughTheBox) {
    const std::string folder = root + "/caf\xE9";
    fs::create_directories(folder);
    s().file.StartFolder = folder + "/";
    platform.queueAnswer(shown(folder) + "/rug2"); // the box gave back what it showed
    saveFile(w(), shown);
    EXPECT_TRUE(fs::exists(folder + "/rug2.dmd"));
    EXPECT_EQ(s().file.DesignPath, folder + "/rug2.dmd");
}

} // namespace
} // namespace weftora::test
