// Open..., Open recent, Save as... and Export picture... as the window layer runs them: the
// dialog is the scripted platform's, the picture a writer the test gives.
#include "window_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "window/design_keeper.h"
#include "window/desktop_files.h"
#include "window/export_command.h"
#include "window/file_commands.h"
#include "window/recent_designs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

class DesktopFiles : public WindowTest {
  protected:
    // The platform gets its folder before the base set-up, so a window opened there already finds
    // it. StartFolder is written afterwards, so that the set-up cannot overwrite it.
    void SetUp() override {
        platform.setCurrentFolder(root);
        WindowTest::SetUp();
        s().file.StartFolder = root + "/";
    }
    std::string path(const std::string& name) const { return root + "/" + name; }
    // copy_file throws when the fixture is missing or the name is already taken, so a test that
    // puts the same name twice ends there.
    void putFixture(const std::string& fixture, const std::string& name) {
        fs::copy_file(std::string(WEFTORA_FIXTURES) + "/" + fixture, path(name));
    }

    // Must stay declared above root: members are initialised in the order of declaration, and root
    // takes its value from this folder.
    ScratchFolder scratch{"desktop"};
    const std::string root = scratch.path();
};

TEST_F(DesktopFiles, OpenReadsWithTheSameReaderAsGetFile) {
    putFixture("zigzag_no_reversals.dmd", "a long design name.dmd");
    platform.queueFileAnswer(path("a long design name.dmd"));
    s().view.FabricShown = true; // the Fabric plan on show: opening brings the rug view back
    w().setEnabled(Control::FabricItem, false);
    // The null second argument means there is no keeper to record an undo step.
    openWithDialog(w(), nullptr);
    ASSERT_EQ(platform.fileDialogCalls().size(), 1u);
    EXPECT_EQ(platform.fileDialogCalls()[0].filters,
              std::vector<std::string>{"Weftora designs (*.dmd)"});
    EXPECT_EQ(platform.fileDialogCalls()[0].start, root);
    // The expected design is read from the same file with readDesignFile, so the test holds
    // whatever the fixture contains.
    EXPECT_EQ(s().design, readDesignFile(path("a long design name.dmd")).file->design);
    EXPECT_EQ(s().file.DesignName, "a long design name");
    EXPECT_TRUE(s().file.FileChosen);
    EXPECT_FALSE(s().view.FabricShown);
    EXPECT_TRUE(w().control(Control::FabricItem).enabled);
    EXPECT_GT(redraws, 0);
    EXPECT_EQ(recentDesigns(platform), std::vector<std::string>{path("a long design name.dmd")});
}

TEST_F(DesktopFiles, AnOpeningIsOneUndoableStep) {
    putFixture("zigzag_no_reversals.dmd", "other.dmd");
    DesignKeeper keeper(w());
    // The keeper is started before the opening, so that the start-up design is the state its first
    // undo returns to.
    keeper.start();
    const DesignRecord before = s().design;
    platform.queueFileAnswer(path("other.dmd"));
    openWithDialog(w(), &keeper);
    // Stops the test if the fixture equals the start-up design, as undo and redo would then prove
    // nothing.
    ASSERT_NE(s().design, before);
    EXPECT_EQ(keeper.undoText(), "Undo Open other");
    keeper.undo();
    EXPECT_EQ(s().design, before);
    keeper.redo();
    EXPECT_EQ(s().design, readDesignFile(path("other.dmd")).file->design);
}

TEST_F(DesktopFiles, ACancelledOrRefusedOpenLeavesTheDesignAndItsPath) {
    const DesignRecord before = s().design;
    const FileState names = s().file;
    openWithDialog(w(), nullptr); // no answer queued: cancelled
    EXPECT_EQ(s().design, before);
    EXPECT_EQ(message(), "");

    putFixture("not_a_number.dmd", "bad.dmd");
    platform.queueFileAnswer(path("bad.dmd"));
    openWithDialog(w(), nullptr);
    EXPECT_EQ(s().design, before);
    // The count covers both attempts, so the cancelled one made no beep and the refused one made a
    // single beep.
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(message(), readErrorMessage(path("bad.dmd"), readDesignFile(path("bad.dmd")).error));
    EXPECT_TRUE(recentDesigns(platform).empty());
    // A refused file never becomes the design's: a later Save file would not propose it.
    EXPECT_EQ(s().file.DesignPath, names.DesignPath);
    EXPECT_EQ(s().file.DesignName, names.DesignName);
    EXPECT_EQ(s().file.FileChosen, names.FileChosen);
}

TEST_F(DesktopFiles, RecentKeepsTheLastTenMostRecentFirstAndOffersOnlyFiles) {
    for (int i = 0; i < 12; ++i)
        putFixture("startup.dmd", "d" + std::to_string(i) + ".dmd");
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(openDesignFile(w(), nullptr, path("d" + std::to_string(i) + ".dmd")));
    ASSERT_TRUE(openDesignFile(w(), nullptr, path("d5.dmd"))); // again: it moves to the front
    // The list expected is d5, then d11 down to d6, then d4, d3 and d2. d5 is skipped in the loop
    // because it already stands in front, and the cut to ten drops d1 and d0.
    std::vector<std::string> want{path("d5.dmd")};
    for (int i = 11; i >= 0; --i)
        if (i != 5)
            want.push_back(path("d" + std::to_string(i) + ".dmd"));
    want.resize(10);
    EXPECT_EQ(recentDesigns(platform), want);
    EXPECT_EQ(openableRecentDesigns(platform), want);

    // A FIFO by a recent name is never offered (opening it would block).
    fs::remove(path("d11.dmd"));
    ASSERT_EQ(::mkfifo(path("d11.dmd").c_str(), 0600), 0);
    // Nine names are left to offer: the place of the one left out is not filled from older
    // designs.
    want.erase(std::find(want.begin(), want.end(), path("d11.dmd")));
    EXPECT_EQ(openableRecentDesigns(platform), want);
}

// Get file with Display, and Save file, open and save designs too.
TEST_F(DesktopFiles, RecentHoldsWhatGetFileAndSaveFileTouched) {
    putFixture("startup.dmd", "picked.dmd");
    ASSERT_TRUE(openDesignPath(w(), path("picked.dmd"))); // as a pick and a click on Display
    platform.queueAnswer(path("saved"));
    // The function passed in returns the bytes unchanged, so it adds nothing of its own to the
    // save.
    saveFile(w(), [](const std::string& bytes) { return bytes; });
    EXPECT_EQ(recentDesigns(platform),
              (std::vector<std::string>{path("saved.dmd"), path("picked.dmd")}));
}

TEST_F(DesktopFiles, SaveAsTakesAnyNameEndingInDmd) {
    // A width other than the start-up one, so that the bytes compared below carry a change made in
    // the window.
    s().design.RugWidth = Value::text("41");
    struct Case {
        const char* answer;
        const char* file;
        const char* name;
    };
    // A name without the extension gains ".dmd". "upper.DMD" already has it in capitals, so the
    // file keeps its spelling and the design's name still loses it.
    for (const Case& c :
         {Case{"a much longer name", "a much longer name.dmd", "a much longer name"},
          Case{"upper.DMD", "upper.DMD", "upper"}}) {
        SCOPED_TRACE(c.answer);
        platform.queueFileAnswer(path(c.answer));
        saveAsWithDialog(w());
        ASSERT_TRUE(fs::exists(path(c.file)));
        EXPECT_EQ(bytesOf(path(c.file)), designFileText(s().design, s().labels));
        EXPECT_EQ(s().file.DesignPath, path(c.file));
        EXPECT_EQ(s().file.DesignName, c.name);
        EXPECT_TRUE(s().file.FileChosen);
        EXPECT_EQ(recentDesigns(platform).front(), path(c.file));
    }
    // The dialog proposes the design's own file.
    EXPECT_EQ(platform.fileDialogCalls().back().start, root + "/a much longer name.dmd");
}

TEST_F(DesktopFiles, SaveAsRefusesToReplaceAFileUnaskedAndSaysAFailedSave) {
    std::ofstream(path("kept.dmd")) << "someone's file\n";
    // The dialog was answered with "kept", so nobody was asked about kept.dmd, and the save must
    // stop before touching it.
    platform.queueFileAnswer(path("kept")); // ".dmd" added would replace a file not asked about
    saveAsWithDialog(w());
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(message(), "The design was not saved: " + path("kept.dmd") +
                             " is there already. To replace it, give its whole name.");
    EXPECT_EQ(bytesOf(path("kept.dmd")), "someone's file\n");

    const FileState before = s().file;
    platform.queueFileAnswer(root + "/no such folder/x.dmd");
    saveAsWithDialog(w());
    EXPECT_EQ(platform.beeps(), 2);
    // rfind with position 0 tests for a beginning only. The system's reason follows the colon, and
    // its wording is left uncompared.
    EXPECT_EQ(
        message().rfind("The design could not be saved as " + root + "/no such folder/x.dmd: ", 0),
        0u)
        << message();
    // A failed save must leave the design's path and name alone, or the next save would propose a
    // file that was never written.
    EXPECT_EQ(s().file.DesignPath, before.DesignPath);
    EXPECT_EQ(s().file.DesignName, before.DesignName);
    EXPECT_TRUE(recentDesigns(platform).empty());
}

struct NameCase {
    const char* answer;
    const char* filter;
    const char* path;
    PictureKind kind;
};
// GoogleTest finds this by the argument's type and uses it to show a case; without it a failure
// would print the struct's raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.answer << " / " << c.filter;
}

class PictureNames : public ::testing::TestWithParam<NameCase> {};

// The name's extension decides the kind; the filter when it has none or one no picture has.
TEST_P(PictureNames, TheNameThenTheFilterDecide) {
    const PictureName name = pictureNameOf(GetParam().answer, GetParam().filter);
    EXPECT_EQ(name.path, GetParam().path);
    EXPECT_EQ(name.kind, GetParam().kind);
}

// The less plain cases: "rug.png" fits both PNG kinds, so the filter picks between them; "rug.txt"
// gains ".png" after its own ending, and an empty filter falls back to plain PNG; the dot in
// "/d.v1/rug" belongs to the folder, so the name counts as having no extension.
INSTANTIATE_TEST_SUITE_P(
    Export, PictureNames,
    ::testing::Values(NameCase{"/d/rug", "SVG drawing (*.svg)", "/d/rug.svg", PictureKind::Svg},
                      NameCase{"/d/rug.PDF", "PNG picture (*.png)", "/d/rug.PDF", PictureKind::Pdf},
                      NameCase{"/d/rug.png", "PNG picture at twice the pixels (*.png)",
                               "/d/rug.png", PictureKind::Png2x},
                      NameCase{"/d/rug.svg", "PNG picture at twice the pixels (*.png)",
                               "/d/rug.svg", PictureKind::Svg},
                      NameCase{"/d/rug.txt", "", "/d/rug.txt.png", PictureKind::Png},
                      NameCase{"/d.v1/rug", "PDF of the printed page (*.pdf)", "/d.v1/rug.pdf",
                               PictureKind::Pdf}));

class ExportPicture : public DesktopFiles {
  protected:
    // Writes a stand-in file, or fails with the reason given.
    PictureWriter writer(std::string failure = {}) {
        // The reason is captured by value because the parameter is gone by the time the writer
        // runs. The fixture is captured by pointer, so a writer must not outlive its test.
        return [this, failure](const std::string& to, PictureKind kind) {
            // Recorded before the failure check, so the list counts attempts, not just pictures
            // written.
            written.emplace_back(to, kind);
            if (!failure.empty())
                return SaveResult{false, failure};
            // The temporary stream closes at the end of this statement, so the file is complete
            // before success is returned.
            std::ofstream(to) << "picture";
            return SaveResult{true, {}};
        };
    }
    std::vector<std::pair<std::string, PictureKind>> written;
};

TEST_F(ExportPicture, ProposesTheViewsNameAndKeepsTheFolderOfTheLastExport) {
    s().file.DesignPath = path("sunset.dmd");
    s().file.DesignName = "sunset";
    fs::create_directory(path("pictures"));
    platform.queueFileAnswer(path("pictures/first"), "PNG picture (*.png)");
    exportWithDialog(w(), writer());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], std::make_pair(path("pictures/first.png"), PictureKind::Png));
    // The first proposal takes its folder and name from the design's path and name, though no
    // sunset.dmd exists on disk.
    EXPECT_EQ(platform.fileDialogCalls()[0].start, root + "/sunset-rug.png");
    EXPECT_EQ(platform.fileDialogCalls()[0].filters.size(), 4u);
    EXPECT_EQ(message(), "The picture was saved as " + path("pictures/first.png"));

    s().view.FabricShown = true;
    exportWithDialog(w(), writer()); // cancelled: nothing written, nothing said anew
    // The folder now comes from the last export and no longer from the design, while the ending
    // follows the view on show.
    EXPECT_EQ(platform.fileDialogCalls()[1].start, root + "/pictures/sunset-fabric.png");
    EXPECT_EQ(written.size(), 1u);

    // With no design file and no export yet, the start folder.
    platform.setSetting("export/folder", "");
    s().file.DesignPath.clear();
    s().file.DesignName.clear();
    exportWithDialog(w(), writer());
    EXPECT_EQ(platform.fileDialogCalls()[2].start, root + "/weftora-fabric.png");
}

TEST_F(ExportPicture, RefusesAnUnaskedReplacementAndSaysAFailure) {
    std::ofstream(path("rug.png")) << "kept";
    platform.queueFileAnswer(path("rug"), "PNG picture (*.png)");
    exportWithDialog(w(), writer());
    // The refusal comes before the writer is called, so the existing picture is never opened for
    // writing.
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(message(), "The picture was not saved: " + path("rug.png") +
                             " is there already. To replace it, give its whole name.");

    // Here the answer names the existing file in full, so the export goes ahead and it is the
    // writer that fails.
    platform.queueFileAnswer(path("rug.png"), "PNG picture (*.png)"); // asked by its whole name
    exportWithDialog(w(), writer("the disk is full"));
    EXPECT_EQ(platform.beeps(), 2);
    EXPECT_EQ(message(),
              "The picture could not be saved as " + path("rug.png") + ": the disk is full");
    // The folder is remembered after a successful export only; neither the refusal nor the failure
    // above has set it.
    EXPECT_EQ(platform.setting("export/folder"), "");
}

TEST_F(ExportPicture, SimulatedColoursAreNamedInTheMessage) {
    // The picture is exported as seen with this vision, so the message carries the note after the
    // path, parted by a full stop.
    w().seenAs = Vision::Deutan;
    platform.queueFileAnswer(path("seen.png"), "PNG picture (*.png)");
    exportWithDialog(w(), writer());
    EXPECT_EQ(message(), "The picture was saved as " + path("seen.png") + ". " +
                             simulatedColoursNote(Vision::Deutan));
}

} // namespace
} // namespace weftora::test
