// Folder and file names that are not valid UTF-8: the picker shows them with U+FFFD, but opens
// and saves the real names, and the save box's answer keeps the real bytes it was proposed.
#include "file_test_support.h"

#include "io/design_file.h"
#include "io/folder_listing.h"
#include "model/defaults.h"

#include <fstream>

namespace weftora::test {
namespace {

// What the box shows of a path: each byte that is not UTF-8 as U+FFFD.
std::string shown(const std::string& bytes) {
    return QString::fromStdString(bytes).toStdString();
}

class NonUtf8Names : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        odd = folder + "/caf\xe9";    // Latin-1 "café": not UTF-8
        oddFile = odd + "/r\xfe.dmd"; // the same for the file
        ASSERT_EQ(::mkdir(odd.c_str(), 0755), 0);
        std::ofstream(oddFile, std::ios::binary) << fixtureBytes("one_segment.dmd");
        ASSERT_NE(shown(oddFile), oddFile);
    }
    std::string bytesAt(const std::string& p) const {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> filesIn(const std::string& p) const {
        std::vector<std::string> names = listFolder(p).value_or(FolderEntries{}).files;
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string odd, oddFile;
};

TEST_F(NonUtf8Names, OpenSaveOverAndSaveNewKeepTheRealNames) {
    // Open: the picker lists the folder and the file by their shown names.
    platform.setCurrentFolder(odd);
    Form3& picker = getFile();
    EXPECT_EQ(picker.dirPath().toStdString(), shown(odd));
    click(picker.fileList(), item(picker.fileList(), QString::fromStdString(shown("r\xfe.dmd"))));
    EXPECT_EQ(s().file.DesignPath, oddFile);
    onCommand12Click(f());
    EXPECT_EQ(label2(), "");
    EXPECT_EQ(s().design.SegmentCount, 1);

    // Save over: Enter on the proposed path, as the box shows it.
    s().design.RugWidth = Value::whole(44);
    platform.queueAnswer(shown(oddFile));
    onMenu13Click(f());
    EXPECT_EQ(label2(), "");
    EXPECT_EQ(s().file.DesignPath, oddFile);
    EXPECT_EQ(bytesAt(oddFile), designFileText(s().design, s().labels));
    EXPECT_EQ(filesIn(odd), std::vector<std::string>{"r\xfe.dmd"}) << "no second file";

    // Save new: a name added to the proposed start folder.
    s().file.FileChosen = false;
    s().file.StartFolder = odd + "/";
    platform.queueAnswer(shown(odd) + "/new");
    onMenu13Click(f());
    EXPECT_EQ(label2(), "");
    EXPECT_EQ(s().file.DesignPath, odd + "/new.dmd");
    EXPECT_EQ(filesIn(odd), (std::vector<std::string>{"new.dmd", "r\xfe.dmd"}));
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{}) << "nothing saved beside the folder";
}

} // namespace
} // namespace weftora::test
