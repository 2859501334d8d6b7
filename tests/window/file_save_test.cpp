// Save file as the window layer runs it: its prompts, the name tests and their messages, the path
// it settles on, and saves that fail without harm to the file already there.
#include "window_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "window/file_commands.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

// The run before "8-character" is split over two literals, 4 blanks and 14, which join into the 18
// counted below. Changing either piece changes the prompt that is compared with the box.
const std::string kPromptNew =
    "Write new file name                                             No DMD extension needed    "
    "              8-character limit             -- NO SPACES --";
const std::string kPromptPicked = "Write new file name (8-character limit -- NO SPACES)       "
                                  "                     or HIT ENTER for no change";
const std::string kBadFileName = "Bad file name.       Press 'Save file' again";

// A file that cannot be opened gives an empty string, not an error, so a missing file shows up as
// a mismatch in the comparison.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string fixtureBytes(const std::string& name) {
    return fileBytes(std::string(WEFTORA_FIXTURES) + "/" + name);
}

// Every path is valid UTF-8 here: the box shows it as it is.
std::string asIs(const std::string& bytes) {
    // Handed to saveFile as the way a path is shown in the box; with the bytes unchanged, what is
    // typed and what is shown are the same text.
    return bytes;
}

class FileSave : public WindowTest {
  protected:
    void SetUp() override {
        platform.setCurrentFolder(folder);
        reopen();
    }
    // A window as the program starts it in the folder.
    void reopen() {
        // Runs the base set-up again, so that a test can go through many saves, each starting
        // without the names the one before left.
        WindowTest::SetUp();
        s().file.StartFolder = folder + "/";
    }
    std::string path(const std::string& name) const { return folder + "/" + name; }
    // Takes a name inside the test's folder, not a full path; fileBytes is the one for full paths.
    std::string bytesOf(const std::string& name) const { return fileBytes(path(name)); }
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    void putFixture(const std::string& fixture, const std::string& name) {
        put(name, fixtureBytes(fixture));
    }
    // A failed ASSERT here ends only this helper: the calling test is marked as failed but still
    // runs on.
    void pickAndDisplay(const std::string& name) { ASSERT_TRUE(openDesignPath(w(), path(name))); }
    // Answers must be queued before this call. With none queued, saveFile asks once and returns
    // without saving.
    void save() { saveFile(w(), asIs); }
    // What the folder holds, hidden entries too.
    std::vector<std::string> entries(const std::string& in) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(in))
            names.push_back(e.path().filename().string());
        // A directory iterator gives entries in no set order, so they are sorted to compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder scratch{"save"};
    const std::string folder = scratch.path();
};

TEST_F(FileSave, PromptTextsCountTheirBlanks) {
    // The runs named: 45, 18 and 13 blanks; 28 blanks.
    EXPECT_NE(kPromptNew.find("name" + std::string(45, ' ') + "No DMD"), std::string::npos);
    // Each search has the words on both sides of the run, so one blank more or fewer is not found.
    EXPECT_NE(kPromptNew.find("needed" + std::string(18, ' ') + "8-char"), std::string::npos);
    EXPECT_NE(kPromptNew.find("limit" + std::string(13, ' ') + "-- NO"), std::string::npos);
    EXPECT_NE(kPromptPicked.find(")" + std::string(28, ' ') + "or HIT"), std::string::npos);
    EXPECT_NE(kBadFileName.find("." + std::string(7, ' ') + "Press"), std::string::npos);

    save();
    ASSERT_EQ(platform.inputBoxCalls().size(), 1u);
    const auto& box = platform.inputBoxCalls()[0];
    EXPECT_EQ(box.prompt, kPromptNew);
    EXPECT_EQ(box.title, "FILE SAVING");
    EXPECT_EQ(box.defaultText, folder + "/");
    EXPECT_EQ(box.leftTwips, 4000);
    EXPECT_EQ(box.topTwips, 4000);
    // Typing goes after the proposed folder instead of over it.
    EXPECT_TRUE(box.cursorAtEnd);
}

// Answers typed one box after another, and what each box had behind it.
TEST_F(FileSave, NameTestsAskAgainWithTheirMessage) {
    // Set up once for all the cases: a folder with a point in its name, a plain folder, and a file
    // that must come through untouched.
    fs::create_directory(path("j.smith"));
    fs::create_directory(path("sub"));
    put("afile", "a file where a folder should be");
    const std::string start = folder + "/";
    const Messages m = startupMessages();
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        std::vector<std::string> messagesAtBoxes; // the message line behind each box
        std::string savedAs;                      // "" when nothing is saved
        int beeps;
    };
    const Case cases[] = {
        {"a name after the start folder", {start + "rug1"}, {""}, "rug1.dmd", 0},
        {"Enter on the start folder",
         {start, start + "rug1"},
         {"", m.MsgAddFileName},
         "rug1.dmd",
         1},
        {"another extension", {start + "rug1.txt"}, {""}, "rug1.dmd", 0},
        {"anything after the first point", {start + "rug1.old.dmd"}, {""}, "rug1.dmd", 0},
        {"nine characters",
         {start + "ninechars", start + "eightchr"},
         {"", m.MsgNameTooLong},
         "eightchr.dmd",
         1},
        {"nine with an extension", {start + "ninechars.dmd", ""}, {"", m.MsgNameTooLong}, "", 1},
        {"eight characters in more bytes",
         {start + "Gr\u00fc\u00dfe12"},
         {""},
         "Gr\u00fc\u00dfe12.dmd",
         0},
        {"nine characters in more bytes",
         {start + "Gr\u00fc\u00dfe1234", ""},
         {"", m.MsgNameTooLong},
         "",
         1},
        {"no folder", {"rug1", ""}, {"", "No drive given.   Try again."}, "", 1},
        {"a point in a folder name", {start + "j.smith/rug2"}, {""}, "j.smith/rug2.dmd", 0},
        {"a point in the folder and the name",
         {start + "j.smith/rug2.txt"},
         {""},
         "j.smith/rug2.dmd",
         0},
        {"a folder and no name", {start + "sub/", ""}, {"", m.MsgAddFileName}, "", 1},
        {"cancel", {""}, {""}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        for (const std::string& a : c.answers)
            platform.queueAnswer(a);
        // The boxes and beeps are counted from here, so that only what this case adds is compared.
        const std::size_t boxes = platform.messageAtBox.size();
        const int beeps = platform.beeps();
        save();

        // An answer left over would mean that the save stopped asking too early.
        EXPECT_EQ(platform.answersLeft(), 0u);
        const std::vector<std::string> seen(platform.messageAtBox.begin() +
                                                static_cast<std::ptrdiff_t>(boxes),
                                            platform.messageAtBox.end());
        EXPECT_EQ(seen, c.messagesAtBoxes);
        EXPECT_EQ(platform.beeps() - beeps, c.beeps);
        // A refusal's message does not outlast the asking, whether it ended in a save or a cancel.
        EXPECT_EQ(message(), "");
        if (c.savedAs.empty()) {
            EXPECT_EQ(redraws, 0);
            EXPECT_EQ(s().file.DesignName, "");
            EXPECT_EQ(s().file.DesignPath, "");
        } else {
            EXPECT_GT(redraws, 0);
            EXPECT_EQ(s().file.DesignPath, path(c.savedAs));
            EXPECT_EQ(bytesOf(c.savedAs), designFileText(s().design, s().labels));
            // For "j.smith/rug2.dmd" this gives "rug2.dmd", and without the last 4 characters
            // "rug2". With no slash, rfind returns npos, and npos + 1 wraps to 0, which keeps the
            // whole name.
            const std::string name = c.savedAs.substr(c.savedAs.rfind('/') + 1);
            EXPECT_EQ(s().file.DesignName, name.substr(0, name.size() - 4));
            // Several cases save as rug1.dmd; a file left behind could hide a later case that
            // wrote nothing, and would spoil the listing after the loop.
            fs::remove(path(c.savedAs));
        }
        // Saving under a typed name does not count as picking a file.
        EXPECT_FALSE(s().file.FileChosen);
    }
    // No save went astray: only what the cases made is left.
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"afile", "j.smith", "sub"}));
    EXPECT_TRUE(fs::is_empty(path("j.smith")));
}

TEST_F(FileSave, AfterAPickEnterSavesOverThePickedFileWithItsLabels) {
    putFixture("relabelled.dmd", "mine.dmd");
    pickAndDisplay("mine.dmd");
    // Changed after the display, so the file saved must differ from the fixture in this one value
    // and keep the labels it was read with.
    s().design.RugWidth = Value::text("33");
    platform.queueAnswer(path("mine.dmd")); // Enter on the proposed path
    save();

    const auto& box = platform.inputBoxCalls().back();
    EXPECT_EQ(box.prompt, kPromptPicked);
    EXPECT_EQ(box.defaultText, path("mine.dmd"));
    std::string expected = fixtureBytes("relabelled.dmd");
    // The fixture holds the width as a number with a blank on each side, four characters; the text
    // value "33" is written without blanks, so the expected file is two bytes shorter. If " 30 "
    // were not in the fixture, replace would throw.
    expected.replace(expected.find(" 30 "), 4, "33");
    EXPECT_EQ(bytesOf("mine.dmd"), expected);
    EXPECT_EQ(s().file.DesignName, "mine");
    EXPECT_TRUE(s().file.FileChosen);
}

TEST_F(FileSave, StartFolderAtTheRootLosesItsDoubledSlash) {
    // Both the second slash and the blanks after it must go, from the stored folder as well as
    // from the text proposed in the box.
    s().file.StartFolder = folder + "//  ";
    save();
    EXPECT_EQ(s().file.StartFolder, folder + "/");
    EXPECT_EQ(platform.inputBoxCalls().back().defaultText, folder + "/");
}

TEST_F(FileSave, AFailedSaveSaysSoOnceAndKeepsTheNamesAndTheOldFile) {
    putFixture("one_segment.dmd", "kept.dmd");
    pickAndDisplay("kept.dmd");
    put("afile", "a file where a folder should be");
    const int beeps = platform.beeps();
    // The name passes the tests, but its folder is a plain file, so the failure comes only when
    // the design is written.
    platform.queueAnswer(path("afile/rug1"));
    save();

    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_EQ(message(), kBadFileName);
    // The names still point to the file displayed before, not to the path that failed.
    EXPECT_EQ(s().file.DesignPath, path("kept.dmd"));
    EXPECT_EQ(s().file.DesignName, "kept");
    EXPECT_EQ(bytesOf("afile"), "a file where a folder should be");
    EXPECT_EQ(bytesOf("kept.dmd"), fixtureBytes("one_segment.dmd"));
}

TEST_F(FileSave, AWriteThatFailsLeavesThePickedFileAsItWas) {
    // A file size limit makes the write fail part way, also for root.
    putFixture("one_segment.dmd", "kept.dmd");
    pickAndDisplay("kept.dmd");
    // Makes the design differ from the file on disk, so that a write that went through would show
    // in the bytes.
    s().design.RugWidth = Value::whole(31);
    platform.queueAnswer(path("kept.dmd"));
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an
    // error that the save can report.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered, to 64 bytes; the hard limit stays, so the old value can be
    // set again without special rights.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for every file the process writes, so it and the signal handler are put back
    // straight after the save, before the checks.
    save();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(message(), kBadFileName);
    EXPECT_EQ(bytesOf("kept.dmd"), fixtureBytes("one_segment.dmd"));
    // No half-written file stays beside the old one either.
    EXPECT_EQ(entries(folder), std::vector<std::string>{"kept.dmd"});
}

TEST_F(FileSave, AFolderThatRefusesWritingKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root; the failing write covers this";
    fs::create_directory(path("locked"));
    putFixture("one_segment.dmd", "locked/kept.dmd");
    ::chmod(path("locked").c_str(), 0500);
    platform.queueAnswer(path("locked/kept"));
    // Mode 0500 lets the owner list and enter the folder but not add, rename or remove entries. It
    // goes back to 0700 before the checks, since the folder could not be emptied otherwise.
    save();
    ::chmod(path("locked").c_str(), 0700);
    EXPECT_EQ(message(), kBadFileName);
    EXPECT_EQ(bytesOf("locked/kept.dmd"), fixtureBytes("one_segment.dmd"));
}

} // namespace
} // namespace weftora::test
