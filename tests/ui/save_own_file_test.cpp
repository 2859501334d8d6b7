// Save file with the design's own file proposed: Enter saves over it, whatever the length of its
// name, after Save as and after Get file; a long name typed into the box is still refused.
#include "io/design_file.h"
#include "tests/ui/file_test_support.h"
#include "ui/desktop_files.h"

#include <gtest/gtest.h>

namespace weftora {
namespace {

class SaveOwnFile : public test::FileTest {
  protected:
    // Save file, Enter on what the box proposes; the proposed text is the box's answer.
    void saveFileAsProposed() {
        platform.queueAnswer(s().file.DesignPath);
        onMenu13Click(f());
    }
    Pattern savedKind(const std::string& name) {
        const DesignReadResult read = readDesignFile(path(name));
        EXPECT_TRUE(read.file) << name;
        return read.file ? read.file->design.PatternKind : kDiamond;
    }
};

TEST_F(SaveOwnFile, AfterSaveAsEnterSavesOverTheLongNamedFile) {
    platform.queueFileAnswer(path("Summer runner 2024.dmd"));
    saveAsWithDialog(f());
    ASSERT_EQ(savedKind("Summer runner 2024.dmd"), kDiamond);
    f().menuItem(Control::ShwooshItem)->trigger(); // Shwoosh
    saveFileAsProposed();
    EXPECT_EQ(platform.inputBoxCalls().back().defaultText, path("Summer runner 2024.dmd"));
    EXPECT_EQ(savedKind("Summer runner 2024.dmd"), kShwoosh);
    EXPECT_NE(f().label(Control::MessageLine)->text().toStdString(), s().messages.MsgNameTooLong);
    EXPECT_EQ(s().file.DesignName, "Summer runner 2024");
    EXPECT_EQ(platform.answersLeft(), 0u);
}

TEST_F(SaveOwnFile, AfterGetFileEnterSavesOverTheLongNamedFile) {
    putFixture("startup.dmd", "Winter hallway.dmd");
    pickAndDisplay("Winter hallway.dmd");
    ASSERT_EQ(s().file.DesignPath, path("Winter hallway.dmd"));
    f().menuItem(Control::ZigZagItem)->trigger(); // ZigZag
    saveFileAsProposed();
    EXPECT_EQ(savedKind("Winter hallway.dmd"), kZigZag);
    EXPECT_EQ(platform.answersLeft(), 0u);
}

TEST_F(SaveOwnFile, ALongNameTypedIsStillRefused) {
    putFixture("startup.dmd", "Winter hallway.dmd");
    pickAndDisplay("Winter hallway.dmd");
    platform.queueAnswer(path("Spring runner.dmd"));
    platform.queueAnswer(""); // then the box is cancelled
    onMenu13Click(f());
    EXPECT_FALSE(exists("Spring runner.dmd"));
    EXPECT_EQ(f().label(Control::MessageLine)->text().toStdString(), s().messages.MsgNameTooLong);
}

} // namespace
} // namespace weftora
