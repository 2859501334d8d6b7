// The file picker's behaviour without widgets: its lists, its drives and what a pick leaves on
// the main window.
#include "window_test_support.h"

#include "window/file_picker.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

// Orders names by byte value, so capitals come before small letters whatever the locale: "A.DMD"
// stands before "b.dmd".
bool byBytes(const std::string& a, const std::string& b) {
    return a < b;
}

class WindowFilePicker : public WindowTest {
  protected:
    void SetUp() override {
        // Two designs, one with its extension in capitals, and two near misses that the list must
        // leave out.
        for (const char* name : {"b.dmd", "A.DMD", "notes.txt", "c.dmd.bak"})
            std::ofstream(root + "/" + name) << "x";
        fs::create_directories(root + "/sub.dmd"); // a folder is no file, whatever its name
        fs::create_directories(root + "/inner");
        platform.setCurrentFolder(root);
        WindowTest::SetUp();
    }

    ScratchFolder scratch{"picker"};
    // Stays below scratch: members are built in the order they are declared, and this one reads
    // the folder's path.
    const std::string root = scratch.path();
};

TEST_F(WindowFilePicker, ListsTheWayDownTheFoldersInsideAndOnlyTheDesigns) {
    FilePicker picker(w(), byBytes);
    EXPECT_EQ(picker.dirPath(), root);
    EXPECT_EQ(picker.fileNames(), (std::vector<std::string>{"A.DMD", "b.dmd"}));
    const auto& rows = picker.folderRows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.front().path, "/");
    const auto& open = rows[static_cast<std::size_t>(picker.openFolderRow())];
    EXPECT_EQ(open.path, root);
    // The folders inside follow the open one, a step further in, in the lists' order.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(picker.openFolderRow()) + 3);
    // With the open folder at row i there are i + 3 rows: i + 1 down to the open one, then inner
    // and sub.dmd.
    EXPECT_EQ(rows[rows.size() - 2].path, root + "/inner");
    EXPECT_EQ(rows.back().name, "sub.dmd");
    EXPECT_EQ(rows.back().depth, open.depth + 1);

    // The way back through ".." comes out as the plain root path, not as the text passed in.
    EXPECT_TRUE(picker.openFolder(root + "/inner/.."));
    EXPECT_EQ(picker.dirPath(), root);
    EXPECT_FALSE(picker.openFolder(root + "/gone"));
    EXPECT_EQ(picker.dirPath(), root) << "nothing changes for a folder that cannot be read";
}

TEST_F(WindowFilePicker, OpensAtHomeWhenTheCurrentFolderHasGone) {
    platform.setCurrentFolder(root + "/gone");
    const char* was = std::getenv("HOME");
    // Copied before setenv, which may overwrite or free the text that getenv pointed to.
    const std::string home = was ? was : "";
    setenv("HOME", (root + "/inner").c_str(), 1);
    FilePicker picker(w(), byBytes);
    // HOME matters only while the picker is built, so it is put back before a check can fail.
    if (was)
        setenv("HOME", home.c_str(), 1);
    else
        unsetenv("HOME");
    EXPECT_EQ(picker.dirPath(), root + "/inner");
}

TEST_F(WindowFilePicker, ADriveThatCannotBeReadBeepsAndKeepsThePreviousOne) {
    // Drive 0 is "/", drive 1 the test's own folder and drive 2 a folder that does not exist. Both
    // 0 and 1 hold the current folder, and the longer root wins.
    platform.setMountedVolumes({"/", root, root + "/gone"});
    FilePicker picker(w(), byBytes);
    EXPECT_EQ(picker.driveIndex(), 1) << "the longest root that holds the folder";
    EXPECT_FALSE(picker.chooseDrive(2));
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(picker.driveIndex(), 1);
    EXPECT_EQ(picker.dirPath(), root);
    EXPECT_TRUE(picker.chooseDrive(0));
    EXPECT_EQ(picker.dirPath(), "/");
}

TEST_F(WindowFilePicker, APickIsRememberedAndOfferedOnTheDisplayButton) {
    FilePicker picker(w(), byBytes);
    EXPECT_TRUE(picker.pick("b.dmd"));
    EXPECT_EQ(s().file.DesignPath, root + "/b.dmd");
    EXPECT_TRUE(s().file.FileChosen);
    EXPECT_EQ(s().file.DesignName, "b");
    EXPECT_TRUE(w().shown(Control::DisplayFileButton));
    EXPECT_EQ(w().control(Control::DisplayFileButton).text, "Display b");
    EXPECT_FALSE(picker.pick("A.DMD")) << "the picker is done after the first pick";
    EXPECT_EQ(s().file.DesignName, "b");

    // The pick above left FileChosen set; cancelling a second picker on the same window clears it.
    FilePicker again(w(), byBytes);
    again.cancel();
    EXPECT_FALSE(s().file.FileChosen);
}

} // namespace
} // namespace weftora::test
