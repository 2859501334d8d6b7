// Get file, the picker's pick and Display on the window layer, in a temporary folder: what the
// window shows before the picker opens, what a pick leaves, and what Display reads or refuses.
#include "window_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "window/desktop_files.h"
#include "window/fabric_command.h"
#include "window/file_commands.h"
#include "window/file_picker.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

// Handed to every FilePicker here as its order of names. std::string compares byte by byte, so "B"
// comes before "a" and the order does not change with the locale of the machine.
bool byBytes(const std::string& a, const std::string& b) {
    return a < b;
}

// Gives each test a window whose current folder is an empty scratch folder. Tests copy fixtures in
// under names of their own, pick them through a FilePicker and let displayPickedFile do the
// reading. The picker and Display meet only in s().file, so several tests write or check
// DesignPath and FileChosen there directly.
class GetFile : public WindowTest {
  protected:
    void SetUp() override {
        // The folder is set before the base SetUp makes the window ready, because the tests expect
        // the picker to open at root and not at a folder taken earlier.
        platform.setCurrentFolder(root);
        WindowTest::SetUp();
    }

    // Joins with exactly one slash. The tests compare DesignPath with this text character by
    // character, so a different joining would fail them even when it names the same file.
    std::string path(const std::string& name) const { return root + "/" + name; }
    // Makes the folders in between, so a name such as "j.smith/inside.dmd" works at once. An
    // existing copy is overwritten, which lets a loop put one fixture after another under the same
    // name.
    void putFixture(const std::string& fixture, const std::string& as) {
        fs::create_directories(fs::path(path(as)).parent_path());
        fs::copy_file(std::string(WEFTORA_FIXTURES) + "/" + fixture, path(as),
                      fs::copy_options::overwrite_existing);
    }
    // Get file, a pick in the folder the picker opens at, then Display.
    bool pickAndDisplay(const std::string& name) {
        // A failed pick is only an EXPECT, since ASSERT cannot be used in a function that returns
        // a value. The result is Display's alone, so a caller can expect false for a refused file
        // while the pick itself must still succeed.
        prepareForPick(w());
        FilePicker picker(w(), byBytes);
        EXPECT_TRUE(picker.pick(name));
        return displayPickedFile(w());
    }

    // Must stay declared before root: members are initialised in the order of declaration, and
    // root is read from this folder.
    ScratchFolder scratch{"getfile"};
    const std::string root = scratch.path();
};

TEST_F(GetFile, ThePickerOpensOverTheRugView) {
    // The plan and a visible message line are set up first, so that the checks below prove
    // prepareForPick takes both away.
    onFabricClicked(w()); // from the Fabric plan
    w().show(Control::MessageLine);
    prepareForPick(w());
    EXPECT_FALSE(s().view.FabricShown);
    EXPECT_FALSE(w().shown(Control::WelcomeLine));
    EXPECT_FALSE(w().messageShown());
    EXPECT_TRUE(w().control(Control::FabricItem).enabled);
}

TEST_F(GetFile, APickIsReadOnlyByDisplay) {
    putFixture("one_segment.dmd", "rug1.dmd");
    prepareForPick(w());
    FilePicker picker(w(), byBytes);
    ASSERT_TRUE(picker.pick("rug1.dmd"));
    // The pick leaves only the path in the state. A picker that read the file at once would
    // already show one segment here instead of the start-up design's four.
    EXPECT_EQ(s().design, startupDesign()) << "picking does not read";

    // Taken after the pick, so the growth checked below belongs to Display alone.
    const int before = redraws;
    ASSERT_TRUE(displayPickedFile(w()));
    EXPECT_FALSE(w().shown(Control::DisplayFileButton));
    EXPECT_GT(redraws, before);
    // The same file is read directly with the reader, so the window's result is compared with what
    // the file holds and no size has to be repeated here. The lists count from 1, so
    // SegmentSizes[1] is the first segment.
    const DesignFile expected = readDesignFile(path("rug1.dmd")).file.value();
    EXPECT_EQ(s().design.SegmentCount, 1);
    EXPECT_EQ(s().design.SegmentSizes[1], expected.design.SegmentSizes[1]);
    EXPECT_EQ(s().design.PatternKind, kShwoosh);
    EXPECT_EQ(platform.beeps(), 0);
}

TEST_F(GetFile, CancelKeepsAnEarlierPickReadyToDisplay) {
    putFixture("zigzag_no_reversals.dmd", "zz.dmd");
    FilePicker first(w(), byBytes);
    ASSERT_TRUE(first.pick("zz.dmd"));
    // A second picker over the same window. What the first one picked is kept in the window's
    // state and not in the picker, so cancelling this one can clear FileChosen and still leave the
    // path and the Display button as they were.
    FilePicker second(w(), byBytes);
    second.cancel();

    EXPECT_FALSE(s().file.FileChosen);
    EXPECT_EQ(s().file.DesignPath, path("zz.dmd"));
    EXPECT_EQ(w().control(Control::DisplayFileButton).text, "Display zz");
    ASSERT_TRUE(w().shown(Control::DisplayFileButton));
    // Display works although FileChosen is false: the path left by the earlier pick is enough.
    EXPECT_TRUE(displayPickedFile(w()));
    EXPECT_EQ(s().design.PatternKind, kZigZag);
    EXPECT_EQ(s().design.ReversalCount, 0);
}

TEST_F(GetFile, FoldersOpenWithTheWayBackUpAndAPointInAFolderNameIsNoExtension) {
    // One call makes both levels. "rugs" gives j.smith a folder of its own to list, and the point
    // in "j.smith" would cut the design's name in the wrong place if the extension were sought in
    // the whole path.
    fs::create_directories(path("j.smith/rugs"));
    putFixture("startup.dmd", "j.smith/inside.dmd");
    putFixture("startup.dmd", "top.dmd");
    FilePicker picker(w(), byBytes);

    // A click in the folder list only lists the folder already open.
    picker.folderListClicked();
    EXPECT_EQ(picker.filePath(), root);
    // Only the open folder's own files are listed: inside.dmd lies one level down and must not
    // appear.
    EXPECT_EQ(picker.fileNames(), std::vector<std::string>{"top.dmd"});

    ASSERT_TRUE(picker.openFolder(path("j.smith")));
    EXPECT_EQ(picker.dirPath(), path("j.smith"));
    EXPECT_EQ(picker.fileNames(), std::vector<std::string>{"inside.dmd"});
    EXPECT_EQ(picker.folderRows().back().name, "rugs");

    // The way back up is in the list too.
    const auto& rows = picker.folderRows();
    // The row is looked up by its path and not by its position, so the test holds however the
    // folders above are arranged in the list.
    const auto up = std::find_if(rows.begin(), rows.end(),
                                 [&](const FilePicker::FolderRow& r) { return r.path == root; });
    ASSERT_NE(up, rows.end());
    ASSERT_TRUE(picker.openFolder(up->path));
    EXPECT_EQ(picker.dirPath(), root);
    // The step up left root open, and a pick is taken from the open folder, so j.smith has to be
    // opened again before inside.dmd can be picked.
    ASSERT_TRUE(picker.openFolder(path("j.smith")));

    ASSERT_TRUE(picker.pick("inside.dmd"));
    EXPECT_EQ(s().file.DesignPath, path("j.smith/inside.dmd"));
    // The name loses the folder and the last extension only: "j.smith/inside.dmd" gives "inside".
    EXPECT_EQ(s().file.DesignName, "inside");
    EXPECT_TRUE(displayPickedFile(w()));
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_FALSE(w().messageShown());
}

TEST_F(GetFile, AFolderThatIsAFileOrGoneKeepsThePreviousOne) {
    std::ofstream(path("plain")) << "a file, not a folder";
    // Drive 0 is the root, drive 1 a folder that was never made, and drive 2 the ordinary file
    // written above. Both bad kinds must be refused in the same way.
    platform.setMountedVolumes({"/", path("gone"), path("plain")});
    FilePicker picker(w(), byBytes);
    for (int drive : {1, 2}) {
        SCOPED_TRACE(picker.drives()[static_cast<std::size_t>(drive)]);
        // Read again in each round because the count goes on over the whole test. It is compared
        // before openFolder is called, so the one beep belongs to chooseDrive.
        const int beeps = platform.beeps();
        EXPECT_FALSE(picker.chooseDrive(drive));
        EXPECT_EQ(platform.beeps(), beeps + 1);
        // A refused drive must leave the selected drive and the open folder as they were, or the
        // lists would show one place while the drive names another.
        EXPECT_EQ(picker.driveIndex(), 0);
        EXPECT_EQ(picker.dirPath(), root);
        EXPECT_FALSE(picker.openFolder(picker.drives()[static_cast<std::size_t>(drive)]));
        EXPECT_EQ(picker.dirPath(), root);
    }
    // The root drive can always be shown.
    EXPECT_TRUE(picker.chooseDrive(0));
    EXPECT_EQ(picker.dirPath(), "/");
    // openFolderRow is an index into folderRows; for the root it must point at the row of "/"
    // itself.
    EXPECT_EQ(picker.folderRows()[static_cast<std::size_t>(picker.openFolderRow())].path, "/");
}

TEST_F(GetFile, APickedPathHasItsDoubledSlashesAndTrailingBlanksMended) {
    FilePicker picker(w(), byBytes);
    ASSERT_TRUE(picker.openFolder("/"));
    // No design is written to the real root: the name alone is enough to see the path.
    ASSERT_TRUE(picker.pick("nowhere-weftora.dmd"));
    // The folder "/" joined to the name by another slash gives two slashes, and the pick stores
    // them unchanged.
    EXPECT_EQ(s().file.DesignPath, "//nowhere-weftora.dmd");
    EXPECT_FALSE(displayPickedFile(w()));
    // The path is mended although the read failed, so the mending comes before the attempt to open
    // the file.
    EXPECT_EQ(s().file.DesignPath, "/nowhere-weftora.dmd");

    putFixture("one_segment.dmd", "rug1.dmd");
    // Set by hand to put both faults in one path: a doubled slash in the middle and three blanks
    // at the end. The file exists only under the mended name, so a successful read proves that
    // both are gone.
    s().file.DesignPath = root + "//rug1.dmd   ";
    s().file.FileChosen = true;
    EXPECT_TRUE(displayPickedFile(w()));
    EXPECT_EQ(s().file.DesignPath, path("rug1.dmd"));
    EXPECT_EQ(s().design.SegmentCount, 1);
}

TEST_F(GetFile, DisplayShowsTheButtonsOfTheKindRead) {
    using Names = std::vector<std::string>;
    const Names seven{"Command1", "Command2", "Command3", "Command4",
                      "Command5", "Command8", "Command9"};
    Names withCommand7 = seven, withCommand11 = seven;
    // Position 5 is where Command8 stands, so Command7 goes in between Command5 and Command8. The
    // order matters because whole vectors are compared with what shownButtons returns.
    withCommand7.insert(withCommand7.begin() + 5, "Command7");
    withCommand11.push_back("Command11");
    // The start-up file is a diamond, one_segment a Shwoosh and zigzag_no_reversals a ZigZag, so
    // each of the three button sets is met once.
    const struct {
        const char* fixture;
        Names shown;
    } cases[] = {
        {"startup.dmd", seven},
        {"one_segment.dmd", withCommand7},
        {"zigzag_no_reversals.dmd", withCommand11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        putFixture(c.fixture, "kind.dmd");
        onFabricClicked(w()); // the Fabric plan hides them all first
        EXPECT_TRUE(pickAndDisplay("kind.dmd"));
        EXPECT_EQ(shownButtons(), c.shown);
        EXPECT_FALSE(s().view.FabricShown);
        EXPECT_TRUE(w().control(Control::FabricItem).enabled);
    }
}

TEST_F(GetFile, ABrokenFileIsRefusedAndTheDesignOnShowStaysWhole) {
    putFixture("one_segment.dmd", "good.dmd");
    putFixture("relabelled.dmd", "labels.dmd");
    // Each fixture is broken in its own way, but all must end alike: one beep, a message with the
    // file and line, and nothing of the design or its labels changed.
    for (const char* fixture : {"count_too_large.dmd", "ends_early.dmd", "colour_out_of_range.dmd",
                                "pattern_kind_out_of_range.dmd", "comma_in_value.dmd"}) {
        SCOPED_TRACE(fixture);
        ASSERT_TRUE(pickAndDisplay("good.dmd"));
        ASSERT_TRUE(pickAndDisplay("labels.dmd")); // labels of their own, the start-up design
        // The one-segment design is read last, so the design on show differs from the start-up
        // one. A refusal that fell back to the start-up design would be caught by the comparison
        // below.
        ASSERT_TRUE(pickAndDisplay("good.dmd"));
        // Copies, not references: the state is changed in place, and a reference would compare it
        // with itself.
        const DesignRecord before = s().design;
        const FieldLabels labelsBefore = s().labels;
        // Kept under its own name because the message quotes the file's name.
        putFixture(fixture, fixture);
        const int beeps = platform.beeps();
        EXPECT_FALSE(pickAndDisplay(fixture));

        EXPECT_EQ(platform.beeps(), beeps + 1);
        EXPECT_EQ(s().design, before);
        EXPECT_EQ(s().labels, labelsBefore);
        // rfind with position 0 finds the text only at the very start, so this checks the
        // beginning of the message and leaves the line number and the reason open.
        EXPECT_EQ(message().rfind("Cannot read " + std::string(fixture) + ", line ", 0), 0u)
            << message();
        // The refused file must not stay chosen or lend its name to the design that is still on
        // show.
        EXPECT_FALSE(s().file.FileChosen);
        EXPECT_EQ(s().file.DesignName, "");
    }
}

TEST_F(GetFile, AFileGoneBeforeDisplayIsRefused) {
    putFixture("one_segment.dmd", "brief.dmd");
    FilePicker picker(w(), byBytes);
    ASSERT_TRUE(picker.pick("brief.dmd"));
    // Removed between the pick and Display, so the pick succeeds and only the read can fail.
    fs::remove(path("brief.dmd"));
    EXPECT_FALSE(displayPickedFile(w()));
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(s().design, startupDesign());
    // The whole text is compared, including the system's own words for a file that does not exist.
    EXPECT_EQ(message(), "Cannot read brief.dmd:  it cannot be opened (No such file or "
                         "directory).  The design is unchanged.");
}

TEST_F(GetFile, ADesignNamedAtStartIsReadAndDisplayed) {
    putFixture("zigzag_no_reversals.dmd", "start.dmd");
    // The same file is given once with its full path and once by its bare name. The bare name is
    // resolved against the current folder, so both rounds must end with the same full DesignPath.
    for (const std::string& given : {path("start.dmd"), std::string("start.dmd")}) {
        SCOPED_TRACE(given);
        open(); // a fresh window each time
        // No keeper is passed here, so opening has to work without one; the recovery tests pass
        // theirs in this place.
        EXPECT_TRUE(openDesignFile(w(), nullptr, given));
        EXPECT_EQ(s().file.DesignPath, path("start.dmd"));
        EXPECT_TRUE(s().file.FileChosen);
        EXPECT_EQ(s().file.DesignName, "start");
        EXPECT_EQ(s().design.PatternKind, kZigZag);
        EXPECT_GT(redraws, 0);
        EXPECT_FALSE(w().shown(Control::DisplayFileButton));
        EXPECT_FALSE(w().shown(Control::WelcomeLine));
        // Command11 stands last only when a ZigZag is shown, so the buttons followed the file and
        // not the start-up diamond.
        EXPECT_EQ(shownButtons().back(), "Command11");
        EXPECT_EQ(platform.beeps(), 0);
    }
    // A new window again, so that the design can be compared with the start-up one after the
    // failed read.
    open();
    EXPECT_FALSE(openDesignFile(w(), nullptr, path("missing.dmd")));
    EXPECT_EQ(s().design, startupDesign());
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_TRUE(w().messageShown());
}

} // namespace
} // namespace weftora::test
