// The picker's widgets in a temporary folder: its place, looks and texts, and which click or key
// does what. What Get file, a pick and Display do is tested on the window layer
// (tests/window/get_file_test.cpp).
#include "file_test_support.h"

#include "ui/qt_platform.h"

namespace weftora::test {
namespace {

using FilePicker = FileTest;

// The folder list's entry for a folder name, whatever its indent.
QListWidgetItem* dirItem(Form3& picker, const QString& name) {
    // The indent is part of the entry's text, as leading spaces, hence trimmed(). If two entries
    // share a name, the upper one is returned.
    for (int i = 0; i < picker.folderList()->count(); ++i)
        if (picker.folderList()->item(i)->text().trimmed() == name)
            return picker.folderList()->item(i);
    // ADD_FAILURE records the failure and carries on, so the null goes back to the caller; click()
    // and doubleClick() stop on it before they use it.
    ADD_FAILURE() << "no folder " << name.toStdString();
    return nullptr;
}

TEST_F(FilePicker, OpensBorderlessAtItsPlaceWithItsTextsOnTheCurrentFolder) {
    // Two of these four entries belong in the list. The extension counts in either case, so A.DMD
    // is in, while notes.txt fails on its extension and sub.dmd on being a folder.
    putFixture("startup.dmd", "b.dmd");
    putFixture("startup.dmd", "A.DMD");
    put("notes.txt", "not a design");
    makeFolder("sub.dmd"); // a folder is no file, whatever its name

    Form3& picker = getFile();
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
    // The entry's text is just for show; its full path is kept under Qt::UserRole.
    EXPECT_EQ(picker.folderList()->currentItem()->data(Qt::UserRole).toString().toStdString(),
              folder);
    // By the shown name, case ignored.
    EXPECT_EQ(fileList(picker), (std::vector<std::string>{"A.DMD", "b.dmd"}));
    // The drive shown is the mount point that holds the folder.
    const std::string drive = picker.driveList()->currentText().toStdString();
    // rfind(..., 0) == 0 tests for a prefix. The added slash keeps a drive /mnt/a from matching a
    // folder /mnt/ab, and the root needs its own case because "/" + "/" starts no folder path.
    EXPECT_TRUE(drive == "/" || folder.rfind(drive + "/", 0) == 0) << drive;
}

TEST_F(FilePicker, DrivesAreTheRootAndTheMountedFileSystems) {
    QStringList drives;
    // Asks the real platform, not the fixture's scripted one, so the result depends on the machine
    // and the test checks just what must hold anywhere.
    for (const std::string& root : QtPlatform().mountedVolumes())
        drives.push_back(QString::fromStdString(root));
    // front() below may not be called on an empty list.
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.front(), "/");
    // removeDuplicates() returns how many entries it removed, so 0 means that no drive was listed
    // twice.
    EXPECT_EQ(drives.removeDuplicates(), 0);
    for (const QString& d : drives)
        EXPECT_TRUE(QFileInfo(d).isDir()) << d.toStdString();
}

TEST_F(FilePicker, AClickOnAFilePicksItAndClosesThePicker) {
    putFixture("one_segment.dmd", "rug1.dmd");
    Form3& picker = getFile();
    click(picker.fileList(), item(picker.fileList(), "rug1.dmd"));

    EXPECT_EQ(s().file.DesignPath, path("rug1.dmd"));
    EXPECT_EQ(f().button(Control::DisplayFileButton)->text(), "Display rug1");
    EXPECT_FALSE(f().button(Control::DisplayFileButton)->isHidden());
    // The form lets go of the picker at the pick, and the widget follows by a deferred delete, so
    // the reference taken above must not be used from here on.
    EXPECT_FALSE(f().picker());
}

TEST_F(FilePicker, AnEntryWithoutItsBytesIsTakenByItsText) {
    Form3& picker = getFile();
    // No design is written: the name alone is enough to see the path.
    picker.fileList()->addItem("nowhere-weftora.dmd");
    // An entry made by addItem has a text and no further data, so the path has to come from the
    // open folder and that text. The design name is the text without .dmd.
    click(picker.fileList(), item(picker.fileList(), "nowhere-weftora.dmd"));
    EXPECT_EQ(s().file.DesignPath, path("nowhere-weftora.dmd"));
    EXPECT_EQ(s().file.DesignName, "nowhere-weftora");
}

TEST_F(FilePicker, EnterOrADoubleClickOnAFilePicksItOnce) {
    putFixture("startup.dmd", "keys.dmd");
    Form3& byKey = getFile();
    byKey.fileList()->setFocus();
    byKey.fileList()->setCurrentItem(item(byKey.fileList(), "keys.dmd"));
    QTest::keyClick(byKey.fileList(), Qt::Key_Return);
    EXPECT_EQ(s().file.DesignPath, path("keys.dmd"));
    EXPECT_FALSE(f().picker());

    // Clears what the key press picked, so that the checks below can pass only through the mouse.
    s().file = FileState{};
    Form3& byMouse = getFile();
    // The helper sends a plain click before the double click. The first already picks the file and
    // closes the picker, and the second must then change nothing.
    doubleClick(byMouse.fileList(), item(byMouse.fileList(), "keys.dmd"));
    EXPECT_EQ(s().file.DesignPath, path("keys.dmd"));
    EXPECT_TRUE(s().file.FileChosen);
    EXPECT_EQ(f().button(Control::DisplayFileButton)->text(), "Display keys");
}

TEST_F(FilePicker, CancelClosesThePickerWithNoFileChosen) {
    // A first pick puts the Display button on show, so that the cancelled second visit has an
    // earlier result to leave standing.
    putFixture("zigzag_no_reversals.dmd", "zz.dmd");
    Form3& first = getFile();
    click(first.fileList(), item(first.fileList(), "zz.dmd"));
    Form3& second = getFile();
    second.cancelButton()->click();
    QCoreApplication::processEvents();

    EXPECT_FALSE(f().picker());
    // Opening the picker again and cancelling ends with no file chosen, even though the first
    // visit had picked one.
    EXPECT_FALSE(s().file.FileChosen);
    EXPECT_FALSE(f().button(Control::DisplayFileButton)->isHidden()) << "the earlier pick";
}

TEST_F(FilePicker, FoldersOpenOnDoubleClickAndASingleClickListsTheOpenFolder) {
    // The dot in the name checks that a folder's name is kept whole and not cut as if it had an
    // extension.
    makeFolder("j.smith");
    putFixture("startup.dmd", "j.smith/inside.dmd");
    putFixture("startup.dmd", "top.dmd");
    Form3& picker = getFile();

    // One click on a folder only lists the folder already open.
    click(picker.folderList(), dirItem(picker, "j.smith"));
    EXPECT_EQ(picker.dirPath().toStdString(), folder);
    EXPECT_EQ(fileList(picker), std::vector<std::string>{"top.dmd"});

    // Now the path and the file list must move together: inside.dmd replaces top.dmd.
    doubleClick(picker.folderList(), dirItem(picker, "j.smith"));
    EXPECT_EQ(picker.dirPath().toStdString(), path("j.smith"));
    EXPECT_EQ(fileList(picker), std::vector<std::string>{"inside.dmd"});
}

TEST_F(FilePicker, ADriveThatCannotBeReadStaysUnchosenInTheList) {
    Form3& picker = getFile();
    // The choice that the list has to fall back to after the refusal.
    const int drive = picker.driveList()->currentIndex();
    const int beeps = platform.beeps();
    // No folder "gone" was made, so this drive cannot be read. It is added last, which gives it
    // the index count() - 1.
    picker.driveList()->addItem(QString::fromStdString(path("gone")));
    // Changing the index in code signals the picker as a user's choice does. The beep and the
    // return to the old entry happen within this call, so no events need processing before the
    // checks.
    picker.driveList()->setCurrentIndex(picker.driveList()->count() - 1);
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_EQ(picker.driveList()->currentIndex(), drive);
    EXPECT_EQ(picker.dirPath().toStdString(), folder);
    // The root drive can always be shown.
    EXPECT_TRUE(picker.chooseDrive("/"));
    EXPECT_EQ(picker.driveList()->currentText(), "/");
    EXPECT_EQ(picker.dirPath(), "/");
    EXPECT_EQ(picker.folderList()->currentItem()->data(Qt::UserRole).toString(), "/");
}

} // namespace
} // namespace weftora::test
