// Get file, the picker's lists and Display, on real widgets in a temporary folder.
#include "file_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "ui/qt_platform.h"
#include "window/fabric_command.h"

namespace weftora::test {
namespace {

using FilePicker = FileTest;

// The folder list's entry for a folder name, whatever its indent.
QListWidgetItem* dirItem(Form3& picker, const QString& name) {
    for (int i = 0; i < picker.folderList()->count(); ++i)
        if (picker.folderList()->item(i)->text().trimmed() == name)
            return picker.folderList()->item(i);
    ADD_FAILURE() << "no folder " << name.toStdString();
    return nullptr;
}

TEST_F(FilePicker, OpensBorderlessAtItsPlaceWithItsTextsOnTheCurrentFolder) {
    putFixture("startup.dmd", "b.dmd");
    putFixture("startup.dmd", "A.DMD");
    put("notes.txt", "not a design");
    makeFolder("sub.dmd");         // a folder is no file, whatever its name
    onFabricClicked(f().window()); // from the Fabric plan
    f().window().show(Control::MessageLine);

    Form3& picker = getFile();
    EXPECT_FALSE(s().view.FabricShown);
    EXPECT_TRUE(f().label(Control::WelcomeLine)->isHidden());
    EXPECT_TRUE(f().label(Control::MessageLine)->isHidden());
    EXPECT_TRUE(f().menuItem(Control::FabricItem)->isEnabled());

    EXPECT_TRUE(picker.isVisible());
    EXPECT_TRUE(picker.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(picker.geometry(), QRect(74, 58, 360, 294));
    EXPECT_EQ(picker.palette().color(QPalette::Window), QColor(128, 255, 255));
    EXPECT_EQ(picker.driveLabel()->text(), "Drive");
    EXPECT_EQ(picker.folderHint()->text(), "Double-click on drive letter (e.g., /) to choose new "
                                           "folder.    Then double-click on folder name.");
    EXPECT_EQ(picker.fileHint()->text(), "Single-click on a file name");
    EXPECT_EQ(picker.cancelButton()->text(), "Cancel");
    EXPECT_EQ(picker.fileList()->geometry(), QRect(156, 173, 169, 106));

    EXPECT_EQ(picker.dirPath().toStdString(), folder);
    EXPECT_EQ(picker.folderList()->currentItem()->data(Qt::UserRole).toString().toStdString(),
              folder);
    EXPECT_EQ(fileList(picker), (std::vector<std::string>{"A.DMD", "b.dmd"}));
    // The drive shown is the mount point that holds the folder.
    const std::string drive = picker.driveList()->currentText().toStdString();
    EXPECT_TRUE(drive == "/" || folder.rfind(drive + "/", 0) == 0) << drive;
}

TEST_F(FilePicker, DrivesAreTheRootAndTheMountedFileSystems) {
    QStringList drives;
    for (const std::string& root : QtPlatform().mountedVolumes())
        drives.push_back(QString::fromStdString(root));
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.front(), "/");
    EXPECT_EQ(drives.removeDuplicates(), 0);
    for (const QString& d : drives)
        EXPECT_TRUE(QFileInfo(d).isDir()) << d.toStdString();
}

TEST_F(FilePicker, AClickOnAFileRemembersItAndOnlyDisplayReadsIt) {
    putFixture("one_segment.dmd", "rug1.dmd");
    Form3& picker = getFile();
    click(picker.fileList(), item(picker.fileList(), "rug1.dmd"));

    EXPECT_EQ(s().file.DesignPath, path("rug1.dmd"));
    EXPECT_TRUE(s().file.FileChosen);
    EXPECT_EQ(s().file.DesignName, "rug1");
    EXPECT_EQ(f().button(Control::DisplayFileButton)->text(), "Display rug1");
    EXPECT_FALSE(f().button(Control::DisplayFileButton)->isHidden());
    EXPECT_FALSE(f().picker());
    EXPECT_EQ(s().design, startupDesign()) << "picking does not read";

    markCanvas();
    f().button(Control::DisplayFileButton)->click();
    EXPECT_TRUE(f().button(Control::DisplayFileButton)->isHidden());
    EXPECT_TRUE(redrawn());
    const DesignFile expected = readDesignFile(path("rug1.dmd")).file.value();
    EXPECT_EQ(s().design.SegmentCount, 1);
    EXPECT_EQ(s().design.SegmentSizes[1], expected.design.SegmentSizes[1]);
    EXPECT_EQ(s().design.PatternKind, kShwoosh);
    EXPECT_EQ(platform.beeps(), 0);
}

TEST_F(FilePicker, EnterOrADoubleClickOnAFilePicksItOnce) {
    putFixture("startup.dmd", "keys.dmd");
    Form3& byKey = getFile();
    byKey.fileList()->setFocus();
    byKey.fileList()->setCurrentItem(item(byKey.fileList(), "keys.dmd"));
    QTest::keyClick(byKey.fileList(), Qt::Key_Return);
    EXPECT_EQ(s().file.DesignPath, path("keys.dmd"));
    EXPECT_FALSE(f().picker());

    s().file = FileState{};
    Form3& byMouse = getFile();
    doubleClick(byMouse.fileList(), item(byMouse.fileList(), "keys.dmd"));
    EXPECT_EQ(s().file.DesignPath, path("keys.dmd"));
    EXPECT_TRUE(s().file.FileChosen);
    EXPECT_EQ(f().button(Control::DisplayFileButton)->text(), "Display keys");
}

TEST_F(FilePicker, CancelKeepsAnEarlierPickReadyToDisplay) {
    putFixture("zigzag_no_reversals.dmd", "zz.dmd");
    Form3& first = getFile();
    click(first.fileList(), item(first.fileList(), "zz.dmd"));
    Form3& second = getFile();
    second.cancelButton()->click();
    QCoreApplication::processEvents();

    EXPECT_FALSE(f().picker());
    EXPECT_FALSE(s().file.FileChosen);
    EXPECT_EQ(s().file.DesignPath, path("zz.dmd"));
    EXPECT_EQ(f().button(Control::DisplayFileButton)->text(), "Display zz");
    ASSERT_FALSE(f().button(Control::DisplayFileButton)->isHidden());
    f().button(Control::DisplayFileButton)->click();
    EXPECT_EQ(s().design.PatternKind, kZigZag);
    EXPECT_EQ(s().design.ReversalCount, 0);
}

TEST_F(FilePicker, FoldersOpenOnDoubleClickAndASingleClickListsTheOpenFolder) {
    makeFolder("j.smith/rugs");
    putFixture("startup.dmd", "j.smith/inside.dmd");
    putFixture("startup.dmd", "top.dmd");
    Form3& picker = getFile();

    // One click on a folder only lists the folder already open.
    click(picker.folderList(), dirItem(picker, "j.smith"));
    EXPECT_EQ(picker.dirPath().toStdString(), folder);
    EXPECT_EQ(fileList(picker), std::vector<std::string>{"top.dmd"});

    doubleClick(picker.folderList(), dirItem(picker, "j.smith"));
    EXPECT_EQ(picker.dirPath().toStdString(), path("j.smith"));
    EXPECT_EQ(fileList(picker), std::vector<std::string>{"inside.dmd"});
    EXPECT_NE(picker.folderList()->findItems("rugs", Qt::MatchEndsWith).size(), 0);

    // The way back up is in the list too.
    const QString parentName = QFileInfo(tmp.path()).fileName();
    doubleClick(picker.folderList(), dirItem(picker, parentName));
    EXPECT_EQ(picker.dirPath().toStdString(), folder);
    doubleClick(picker.folderList(), dirItem(picker, "j.smith"));

    // A file in a folder with a point in its name is picked and read like any other.
    click(picker.fileList(), item(picker.fileList(), "inside.dmd"));
    EXPECT_EQ(s().file.DesignPath, path("j.smith/inside.dmd"));
    EXPECT_EQ(s().file.DesignName, "inside");
    onCommand12Click(f());
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_TRUE(f().label(Control::MessageLine)->isHidden());
}

TEST_F(FilePicker, AFolderOrDriveThatCannotBeReadKeepsThePreviousOne) {
    put("plain", "a file, not a folder");
    Form3& picker = getFile();
    const int drive = picker.driveList()->currentIndex();
    for (const std::string& bad : {path("gone"), path("plain")}) {
        SCOPED_TRACE(bad);
        const int beeps = platform.beeps();
        picker.driveList()->addItem(QString::fromStdString(bad));
        picker.driveList()->setCurrentIndex(picker.driveList()->count() - 1);
        EXPECT_EQ(platform.beeps(), beeps + 1);
        EXPECT_EQ(picker.driveList()->currentIndex(), drive);
        EXPECT_EQ(picker.dirPath().toStdString(), folder);
        EXPECT_FALSE(picker.openFolder(QString::fromStdString(bad)));
        EXPECT_EQ(picker.dirPath().toStdString(), folder);
    }
    // The root drive can always be shown.
    EXPECT_TRUE(picker.chooseDrive("/"));
    EXPECT_EQ(picker.driveList()->currentText(), "/");
    EXPECT_EQ(picker.dirPath(), "/");
    EXPECT_EQ(picker.folderList()->currentItem()->data(Qt::UserRole).toString(), "/");
}

TEST_F(FilePicker, AFileAtTheRootGetsItsDoubledSlashMended) {
    Form3& picker = getFile();
    ASSERT_TRUE(picker.openFolder("/"));
    // No design is written to the real root: the name alone is enough to see the path.
    picker.fileList()->addItem("nowhere-weftora.dmd");
    click(picker.fileList(), item(picker.fileList(), "nowhere-weftora.dmd"));
    EXPECT_EQ(s().file.DesignPath, "//nowhere-weftora.dmd");
    onCommand12Click(f());
    EXPECT_EQ(s().file.DesignPath, "/nowhere-weftora.dmd");

    // Doubled slashes and trailing blanks anywhere in a picked path.
    putFixture("one_segment.dmd", "rug1.dmd");
    s().file.DesignPath = folder + "//rug1.dmd   ";
    onCommand12Click(f());
    EXPECT_EQ(s().file.DesignPath, path("rug1.dmd"));
    EXPECT_EQ(s().design.SegmentCount, 1);
}

TEST_F(FilePicker, DisplayShowsTheButtonsOfTheKindRead) {
    struct Case {
        const char* fixture;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> seven{"Command1", "Command2", "Command3", "Command4",
                                         "Command5", "Command8", "Command9"};
    std::vector<std::string> withCommand7 = seven, withCommand11 = seven;
    withCommand7.insert(withCommand7.begin() + 5, "Command7");
    withCommand11.push_back("Command11");
    const Case cases[] = {
        {"startup.dmd", seven},
        {"one_segment.dmd", withCommand7},
        {"zigzag_no_reversals.dmd", withCommand11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        putFixture(c.fixture, "kind.dmd");
        onFabricClicked(f().window()); // the Fabric plan hides them all first
        pickAndDisplay("kind.dmd");
        EXPECT_EQ(shownParameterButtons(f()), c.shown);
        EXPECT_FALSE(s().view.FabricShown);
        EXPECT_TRUE(f().menuItem(Control::FabricItem)->isEnabled());
    }
}

TEST_F(FilePicker, ABrokenFileIsRefusedAndTheDesignOnShowStaysWhole) {
    putFixture("one_segment.dmd", "good.dmd");
    putFixture("relabelled.dmd", "labels.dmd");
    const char* broken[] = {"count_too_large.dmd", "ends_early.dmd", "colour_out_of_range.dmd",
                            "pattern_kind_out_of_range.dmd", "comma_in_value.dmd"};
    for (const char* fixture : broken) {
        SCOPED_TRACE(fixture);
        pickAndDisplay("good.dmd");
        pickAndDisplay("labels.dmd"); // labels of their own, and the design of start-up
        pickAndDisplay("good.dmd");
        const DesignRecord before = s().design;
        const FieldLabels labelsBefore = s().labels;
        putFixture(fixture, fixture);
        const int beeps = platform.beeps();
        pickAndDisplay(fixture);

        EXPECT_EQ(platform.beeps(), beeps + 1);
        EXPECT_EQ(s().design, before);
        EXPECT_EQ(s().labels, labelsBefore);
        ASSERT_FALSE(f().label(Control::MessageLine)->isHidden());
        const std::string message = f().label(Control::MessageLine)->text().toStdString();
        EXPECT_EQ(message.rfind("Cannot read " + std::string(fixture) + ", line ", 0), 0u)
            << message;
        EXPECT_FALSE(s().file.FileChosen);
        EXPECT_EQ(s().file.DesignName, "");
    }
}

TEST_F(FilePicker, AFileGoneBeforeDisplayIsRefused) {
    putFixture("one_segment.dmd", "brief.dmd");
    Form3& picker = getFile();
    click(picker.fileList(), item(picker.fileList(), "brief.dmd"));
    QFile::remove(QString::fromStdString(path("brief.dmd")));
    onCommand12Click(f());
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(s().design, startupDesign());
    EXPECT_EQ(f().label(Control::MessageLine)->text().toStdString(),
              "Cannot read brief.dmd:  it cannot be opened (No such file or directory).  The "
              "design is unchanged.");
}

TEST_F(FilePicker, ADesignNamedAtStartIsReadAndDisplayed) {
    putFixture("zigzag_no_reversals.dmd", "start.dmd");
    for (const std::string& given : {path("start.dmd"), std::string("start.dmd")}) {
        SCOPED_TRACE(given);
        EditingTest::SetUp(); // a fresh window each time
        const int beeps = platform.beeps();
        markCanvas();
        openDesignAtStart(f(), given);
        EXPECT_EQ(s().file.DesignPath, path("start.dmd"));
        EXPECT_TRUE(s().file.FileChosen);
        EXPECT_EQ(s().file.DesignName, "start");
        EXPECT_EQ(s().design.PatternKind, kZigZag);
        EXPECT_TRUE(redrawn());
        EXPECT_TRUE(f().button(Control::DisplayFileButton)->isHidden());
        EXPECT_TRUE(f().label(Control::WelcomeLine)->isHidden());
        EXPECT_EQ(shownParameterButtons(f()).back(), "Command11");
        EXPECT_EQ(platform.beeps(), beeps);
    }
    EditingTest::SetUp();
    const int beeps = platform.beeps();
    openDesignAtStart(f(), path("missing.dmd"));
    EXPECT_EQ(s().design, startupDesign());
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_FALSE(f().label(Control::MessageLine)->isHidden());
}

} // namespace
} // namespace weftora::test
