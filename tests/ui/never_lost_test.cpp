// Every file the window writes is put in place whole or not at all, under the name the user was
// asked about; no file the window reads can stop it: FIFOs and devices where designs, locks or
// the weaving progress should be are refused without being opened, and large files unread.
#include "file_test_support.h"

#include "io/design_file.h"
#include "io/folder_listing.h"
#include "io/recovery_file.h"
#include "io/weaving_progress_file.h"
#include "model/figures.h"
#include "ui/cutting_list_window.h"
#include "ui/desktop_files.h"
#include "ui/export_command.h"
#include "ui/keeping_line.h"
#include "ui/output_names.h"
#include "ui/qt_platform.h"
#include "ui/undo.h"
#include "ui/weaving_guide.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace weftora::test {
namespace {

// A test that would hang for ever without the mend ends with a crash instead.
struct Watchdog {
    // SIGALRM ends the process by default, so a blocked open fails the run after `seconds`. The
    // destructor cancels the alarm. A process has one such alarm, so a second Watchdog alive at
    // the same time would replace the first.
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
};

// Returns the first visible top-level widget that casts to T, or null when there is none. Hidden
// widgets are passed over, so a dialog that was built but not yet shown does not count.
template <typename T> T* shownTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Runs `act` on the widget of type T once it is shown (a modal dialog's own event loop runs the
// timer), polling for up to ten seconds while `owner` lasts.
template <typename T>
void whenShown(QObject* owner, std::function<void(T&)> act, int tries = 1000) {
    // Each try is a single shot of 10 ms that arms the next, so 1000 tries make about ten seconds.
    // With `owner` as the context object, Qt drops a pending shot when the owner is destroyed.
    // When the tries run out, `act` is simply not run.
    QTimer::singleShot(10, owner, [owner, act = std::move(act), tries] {
        if (T* t = shownTopLevel<T>())
            act(*t);
        else if (tries > 0)
            whenShown<T>(owner, act, tries - 1);
    });
}

// The scripted platform with the desktop's real save dialog, the Qt one, driven by the test.
struct DialogPlatform : ScriptedPlatform {
    FileAnswer saveFileDialog(const std::string& title, const std::string& proposed,
                              const std::vector<std::string>& filters) override {
        // Just the save dialog goes to the real platform; what is not overridden here stays with
        // ScriptedPlatform.
        return qt.saveFileDialog(title, proposed, filters);
    }
    QtPlatform qt;
};

// Drives the window's commands through Qt's own save dialog. A test arms the answer first and runs
// the command afterwards, because the command blocks in the dialog until it is answered.
class RealDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        folder = QFile::encodeName(tmp.path()).toStdString();
        // Both folders are set before the window is built on this platform, so that it starts out
        // in the temporary folder and not in the user's own.
        platform.setCurrentFolder(folder);
        platform.setStateFolder(folder + "/state");
        form = std::make_unique<Form1>(platform);
        form->show();
    }
    // Types `name` into the dialog and accepts it; a question about replacing a file is
    // recorded and answered `replace`.
    void answerDialog(const QString& name, bool replace) {
        // The watcher for a message box can outlive its answer, since it goes on polling for ten
        // seconds when no question comes. The number taken here lets it see that a later answer
        // has begun, and leave that answer's box alone.
        const int mine = ++round;
        whenShown<QFileDialog>(form.get(), [this, name, replace, mine](QFileDialog& dialog) {
            // The file name field is found by the object name it has in Qt's widget dialog; a
            // native desktop dialog would have no such child.
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setText(name);
            // Armed before the dialog is accepted: accepting may open the question, whose event
            // loop blocks this function until the box is answered.
            whenShown<QMessageBox>(form.get(), [this, replace, mine](QMessageBox& box) {
                if (mine != round)
                    return; // a question of a later answer
                // The text is taken before the click, as the click closes the box.
                question = box.text().toStdString();
                box.button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            // accept() is protected in QFileDialog, so it is invoked by name. The direct
            // connection runs it here and now, which makes the visibility test that follows see
            // its outcome.
            QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
            if (dialog.isVisible())
                dialog.reject(); // the replacement was refused: the dialog is left
        });
    }
    // A file that is missing or cannot be opened reads as an empty string.
    std::string read(const std::string& name) const {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void put(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // when this returns.
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }

    // Members are destroyed in reverse order: the window goes before the platform it refers to,
    // and the folder is removed last.
    QTemporaryDir tmp;
    std::string folder;
    DialogPlatform platform;
    std::unique_ptr<Form1> form;
    // The text of the last replace question. Tests clear it before each command, so an empty
    // string means that nothing was asked.
    std::string question;
    int round = 0;
};

TEST_F(RealDialog, TheReplaceQuestionIsAskedOfTheNameThatIsWritten) {
    form->state().design.RugWidth = Value::whole(41);
    struct Case {
        const char* what;
        // Held as a function so that the loop can arm the dialog's answer before the command runs
        // and blocks.
        std::function<void()> command;
        const char* written;
    };
    // The name typed is "other" in each case, with no extension. The question and the file written
    // must both carry the full name, such as other.png.
    const Case cases[] = {
        {"Save as", [this] { saveAsWithDialog(*form); }, "other.dmd"},
        {"Export picture", [this] { exportWithDialog(*form); }, "other.png"},
        {"cutting list CSV", [this] { showCuttingList(*form).saveCsv(); }, "other.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.written, "the earlier file\n");
        question.clear();
        // Answering no comes first, while the earlier file is still there; the same file then
        // serves for the yes.
        answerDialog(QStringLiteral("other"), false);
        c.command();
        EXPECT_NE(question.find(c.written), std::string::npos) << question;
        EXPECT_EQ(read(c.written), "the earlier file\n") << "answered no: left as it was";

        question.clear();
        answerDialog(QStringLiteral("other"), true);
        c.command();
        EXPECT_NE(question.find(c.written), std::string::npos) << question;
        EXPECT_NE(read(c.written), "the earlier file\n") << "answered yes: replaced";
        // The bare name as typed must not have been written beside the full one.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "/other")));
    }
}

TEST_F(RealDialog, ANameThatIsNotUtf8IsWrittenUnderItsOwnBytes) {
    // The byte E9 followed by a slash is not valid UTF-8, so turning this path into a QString puts
    // U+FFFD in its place and the real byte is lost. The name on the screen therefore names no
    // folder on the disk.
    const std::string odd = folder + "/caf\xe9"; // Latin-1 "café": not UTF-8
    ASSERT_EQ(::mkdir(odd.c_str(), 0700), 0);
    std::ofstream(odd + "/r\xfe.png") << "the earlier file\n";
    const QString shownOdd = QString::fromStdString(odd);
    // Typed as the dialog shows the folder, and picked as it lists the file.
    answerDialog(shownOdd + QStringLiteral("/typed"), false);
    exportWithDialog(*form);
    EXPECT_EQ(::access((odd + "/typed.png").c_str(), F_OK), 0) << "written in the real folder";
    answerDialog(shownOdd + QString::fromStdString("/r\xfe.png"), true);
    exportWithDialog(*form);
    EXPECT_NE(question.find("r\xEF\xBF\xBD.png already exists"), std::string::npos)
        << "asked, though the dialog could not know the file: " << question << " / "
        << form->label(Control::MessageLine)->text().toStdString();
    EXPECT_NE(read("caf\xe9/r\xfe.png"), "the earlier file\n") << "the listed file is replaced";
    // The two are typed.png and the replaced r\xfe.png. A third would be a file written under the
    // name with U+FFFD in it. A folder that cannot be listed counts as empty and fails here.
    EXPECT_EQ(listFolder(odd).value_or(FolderEntries{}).files.size(), 2u)
        << "no file under another name";
    // The folder of the last export and the recent designs are kept by their bytes too.
    EXPECT_EQ(platform.setting("export/folder"), odd);
    rememberRecentDesign(platform, odd + "/r\xfe.dmd");
    EXPECT_EQ(recentDesigns(platform).front(), odd + "/r\xfe.dmd");

    // Qt's own removal of the temporary folder cannot name these files.
    for (const std::string& name : listFolder(odd).value_or(FolderEntries{}).files)
        ::unlink((odd + "/" + name).c_str());
    ::rmdir(odd.c_str());
}

class NeverLost : public FileTest {
  protected:
    void SetUp() override {
        // The base set-up runs first because `state` is made from its `folder`. The editing set-up
        // is run after the state folder is known.
        FileTest::SetUp();
        state = folder + "/state";
        platform.setStateFolder(state);
        EditingTest::SetUp(); // the window keeps its designs in that folder
    }
    // The mount is taken off before the base class clears up. `mounted` is set just when mount()
    // succeeded, and MNT_DETACH works even while a file on it is still open.
    void TearDown() override {
        if (!mounted.empty())
            ::umount2(mounted.c_str(), MNT_DETACH);
        FileTest::TearDown();
    }
    // A small file system of its own, full but for the files put on it first.
    bool fullDisk(const std::vector<std::pair<std::string, std::string>>& files) {
        disk = path("disk");
        makeFolder("disk");
        // On failure errno is left as mount() set it, for the caller's skip message.
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            return false;
        mounted = disk;
        // The earlier files go on while there is still room; after the filler they could not be
        // written.
        for (const auto& [name, bytes] : files)
            std::ofstream(disk + "/" + name, std::ios::binary) << bytes;
        std::ofstream filler(disk + "/filler", std::ios::binary);
        const std::string block(1024, 'x');
        // Up to 128 blocks of 1 KiB are offered, twice the 64 KiB of the disk, so the loop ends on
        // a failed write. The flush after each block makes that failure show at once instead of
        // staying in the stream's buffer.
        for (int i = 0; i < 128 && filler; ++i)
            filler << block << std::flush;
        return true;
    }
    std::vector<std::string> filesOn(const std::string& where) const {
        std::vector<std::string> names;
        // Hidden and system entries are listed too, so a leftover temporary file with a leading
        // dot is seen. QDir sorts by name by default, so two listings can be compared directly.
        for (const QString& n : QDir(QString::fromStdString(where))
                                    .entryList(QDir::Files | QDir::Hidden | QDir::System))
            names.push_back(n.toStdString());
        return names;
    }
    static std::string contents(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string state, disk, mounted;
};

TEST_F(NeverLost, OnAFullDiskEveryOutputSaysWhyAndLeavesTheEarlierFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system for the full disk needs root";
    f().resize(1024, 768);
    const std::string earlier = "the earlier file\n";
    const char* names[] = {"rug.png", "rug2x.png", "rug.svg", "rug.pdf", "list.csv"};
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* n : names)
        files.emplace_back(n, earlier);
    if (!fullDisk(files))
        GTEST_SKIP() << "tmpfs cannot be mounted here: " << std::strerror(errno);
    // Taken after the disk is filled, so the filler is in both listings and any difference comes
    // from the exports.
    const std::vector<std::string> before = filesOn(disk);

    struct Case {
        const char* name;
        PictureKind kind;
        const char* filter;
    };
    for (const Case& c :
         {Case{"rug.png", PictureKind::Png, "PNG picture (*.png)"},
          Case{"rug2x.png", PictureKind::Png2x, "PNG picture at twice the pixels (*.png)"},
          Case{"rug.svg", PictureKind::Svg, "SVG drawing (*.svg)"},
          Case{"rug.pdf", PictureKind::Pdf, "PDF of the printed page (*.pdf)"}}) {
        SCOPED_TRACE(c.name);
        // The export is run once directly to learn its reason, then through the command, whose
        // message must give that same reason after the path.
        const SaveResult direct = exportPicture(f(), disk + "/" + c.name, c.kind);
        EXPECT_FALSE(direct.ok);
        EXPECT_NE(direct.reason.find(std::strerror(ENOSPC)), std::string::npos) << direct.reason;
        platform.queueFileAnswer(disk + "/" + c.name, c.filter);
        exportWithDialog(f());
        EXPECT_EQ(label2(), "The picture could not be saved as " + disk + "/" + c.name + ": " +
                                direct.reason);
        EXPECT_EQ(contents(disk + "/" + c.name), earlier);
    }
    platform.queueFileAnswer(disk + "/list.csv");
    CuttingListWindow& list = showCuttingList(f());
    EXPECT_FALSE(list.saveCsv());
    // The cutting list reports its failure in its own text, not on the main window's message line.
    EXPECT_NE(
        list.findChild<QPlainTextEdit*>()->toPlainText().toStdString().find(std::strerror(ENOSPC)),
        std::string::npos);
    EXPECT_EQ(contents(disk + "/list.csv"), earlier);
    EXPECT_EQ(filesOn(disk), before) << "no fragment stays behind";
}

TEST_F(NeverLost, AnExportToAFifoIsRefusedWithoutOpeningIt) {
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // Opening a FIFO for writing blocks until a reader comes, and there is none here. An export
    // that opened it would hang until the alarm.
    const Watchdog watchdog(30);
    for (const PictureKind kind :
         {PictureKind::Png, PictureKind::Png2x, PictureKind::Svg, PictureKind::Pdf}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const SaveResult r = exportPicture(f(), path("pipe"), kind);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.reason.find("not a regular file"), std::string::npos) << r.reason;
    }
    struct stat st {};
    // lstat looks at the name itself without following a link, so this shows that the FIFO was
    // neither replaced nor removed.
    ASSERT_EQ(::lstat(path("pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(NeverLost, SaveAsSavesWhereSaveFileDoesAndAddsNoExtensionOverAFileUnasked) {
    // A file with a second hard link is written in place, both names keeping the new design.
    put("linked.dmd", fixtureBytes("one_segment.dmd"));
    // Renaming a new file over linked.dmd would leave "other name.dmd" with the old contents. That
    // is why the check below reads the second name and not the one saved to.
    ASSERT_EQ(::link(path("linked.dmd").c_str(), path("other name.dmd").c_str()), 0);
    s().design.RugWidth = Value::whole(44);
    platform.queueFileAnswer(path("linked.dmd"));
    saveAsWithDialog(f());
    EXPECT_EQ(label2(), "");
    EXPECT_EQ(bytesOf("other name.dmd"), designFileText(s().design, s().labels));

    // "notes.txt" is saved as "notes.txt.dmd": a file of that name is not replaced unasked.
    put("notes.txt.dmd", "the earlier file\n");
    platform.queueFileAnswer(path("notes.txt"));
    // Counted beforehand, so that exactly one beep is put down to the refusal.
    const int beeps = platform.beeps();
    saveAsWithDialog(f());
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_EQ(bytesOf("notes.txt.dmd"), "the earlier file\n");
    EXPECT_NE(label2().find(path("notes.txt.dmd") + " is there already"), std::string::npos)
        << label2();
    // The refused save leaves the path at the last file that was really saved.
    EXPECT_EQ(s().file.DesignPath, path("linked.dmd"));
}

TEST_F(NeverLost, ARefusedOpenNeverBecomesTheDesignsPath) {
    putFixture("one_segment.dmd", "first.dmd");
    ASSERT_TRUE(openDesignFile(f(), path("first.dmd")));
    ASSERT_EQ(::mkfifo(path("pipe.dmd").c_str(), 0600), 0);
    rememberRecentDesign(platform, path("pipe.dmd"));
    const Watchdog watchdog(30);
    // The refusal must leave the path and the name together on the design opened before; a mix of
    // the two would send a later save to the wrong file.
    EXPECT_FALSE(openDesignFile(f(), path("pipe.dmd")));
    EXPECT_EQ(s().file.DesignPath, path("first.dmd"));
    EXPECT_EQ(s().file.DesignName, "first");
    // The next edit looks at the design's file; a FIFO there would block it for good.
    f().menuItem(Control::ShwooshItem)->trigger();
    EXPECT_EQ(s().design.PatternKind, kShwoosh);
}

TEST_F(NeverLost, AFifoWhereALockShouldBeDoesNotBlockTheStart) {
    ASSERT_TRUE(makePrivateFolder(state));
    // The name holds a process number, as the lock made from getpid() below shows. 99999997 is
    // above Linux's highest, 4194304, so no running program can own this file.
    std::ofstream(state + "/recovery-99999997-1.dmd", std::ios::binary)
        << fixtureBytes("three_colour_diamond.dmd");
    ASSERT_EQ(::mkfifo((state + "/recovery-99999997-1.lock").c_str(), 0600), 0);
    // And where this program's own lock would go.
    ASSERT_EQ(
        ::mkfifo((state + "/recovery-" + std::to_string(::getpid()) + "-1.lock").c_str(), 0600), 0);
    const Watchdog watchdog(30);
    // A second window, opened after the files are in place: the one from the set-up started before
    // them and could not have met these locks.
    Window w;
    w.platform.setStateFolder(state);
    Form1& g = w.open();
    ASSERT_TRUE(keepingLine(g));
    EXPECT_NE(keepingLine(g)->text().toStdString().find("The unsaved design of"),
              std::string::npos);
    g.menuItem(Control::ZigZagItem)->trigger(); // kept under a name of its own
    EXPECT_EQ(findKeptDesigns(state).size(), 1u) << "the ended program's; this one's is held";
    restoreUnsavedDesign(g);
    // Three segments are those of three_colour_diamond.dmd, so the design came from the ended
    // program's file and not from the zigzag just set.
    EXPECT_EQ(g.state().design.SegmentCount, 3);
}

TEST_F(NeverLost, AProgressFileThatIsNoFileOrTooLargeIsNotReadAndTheGuideSaysSo) {
    putFixture("one_segment.dmd", "rug.dmd");
    ASSERT_TRUE(openDesignFile(f(), path("rug.dmd")));
    ASSERT_TRUE(makePrivateFolder(state));
    const std::string progress = state + "/" + kProgressFileName;
    // Memory for a few times the bound, not for what /dev/zero would give.
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said;
    };
    // The first two must be refused by their kind, because /dev/zero never ends and a FIFO without
    // a writer blocks. The third is a regular file and is refused by its size, 3145728 bytes.
    const Case cases[] = {
        {"a link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", progress.c_str()), 0); },
         "is not a regular file"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(progress.c_str(), 0600), 0); },
         "is not a regular file"},
        {"a file of 3 MB",
         [&] { std::ofstream(progress, std::ios::binary) << std::string(3 << 20, '1'); },
         "set aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(progress.c_str());
        ::unlink((progress + ".damaged").c_str());
        // The progress file and its .damaged copy are removed first, as an earlier round may have
        // left either; symlink and mkfifo fail where the name exists.
        c.make();
        const Watchdog watchdog(30);
        WeavingGuide& again = showWeavingGuide(f()); // as F5 opens it
        EXPECT_FALSE(again.messageLabel()->isHidden());
        EXPECT_NE(again.messageLabel()->text().toStdString().find(c.said), std::string::npos)
            << again.messageLabel()->text().toStdString();
        again.setPick(2); // kept at once: nothing is opened, nothing blocks
        EXPECT_EQ(again.pick(), 2);
        // Deleted so that the next round gets a guide that has to look at the new file.
        delete &again;
    }
    // The 3 MB case is the last of the loop, so the copy set aside is its own. The size shows that
    // it was kept whole, not cut at the reading bound.
    EXPECT_EQ(contents(progress + ".damaged").size(), std::size_t(3) << 20) << "its bytes kept";
    ASSERT_TRUE(QFile::exists(QString::fromStdString(progress)));
    // setPick in the last round began this file, and its entry stands under the design's path.
    EXPECT_EQ(readProgressFile(progress).count(path("rug.dmd")), 1u) << "a new file is begun";
}

TEST_F(NeverLost, TheGuideRefusesMeasurementsThatAreNoDistanceAcrossTheRug) {
    putFixture("one_segment.dmd", "rug.dmd");
    ASSERT_TRUE(openDesignFile(f(), path("rug.dmd")));
    WeavingGuide& g = showWeavingGuide(f());
    g.changeField()->setValue(1);
    // Made from the design's own width, so the limit expected in the message is this rug's and not
    // a fixed number.
    const std::string width = lengthText(s().design.RugWidth.number(), Units::Inches);
    // 1e308 is still a finite double, so a test for infinity alone would let it through. 1e-300
    // lies between 0 and the width and is refused all the same. 99999 is an ordinary number, but
    // wider than the rug.
    for (const char* typed : {"1e308", "-1", "text", "inf", "1e-300", "99999"}) {
        SCOPED_TRACE(typed);
        g.measuredField()->setText(QString::fromLatin1(typed));
        QTest::keyClick(g.measuredField(), Qt::Key_Return);
        EXPECT_TRUE(g.progress().measurements.empty());
        EXPECT_FALSE(g.messageLabel()->isHidden());
        EXPECT_FALSE(g.messageLabel()->text().isEmpty());
    }
    // The message left after the loop belongs to 99999, the last value typed.
    EXPECT_NE(g.messageLabel()->text().toStdString().find("from 0 to " + width + "."),
              std::string::npos)
        << g.messageLabel()->text().toStdString();
}

TEST_F(NeverLost, AStateFolderThatCannotBeWrittenIsNamedOnceAndAgainWhenItWorks) {
    // A file where the state folder's parent should be: nothing can be kept.
    put("blocked", "a file, not a folder\n");
    // No folder can be made below a regular file, not even by root, so this fails whoever runs the
    // test, which taking away permissions would not do.
    platform.setStateFolder(path("blocked") + "/weftora");
    EditingTest::SetUp();
    // A line that is missing or hidden reads as empty, so the searches below need no case for it.
    const auto said = [&] {
        const QLabel* line = keepingLine(f());
        return !line || line->isHidden() ? std::string() : line->text().toStdString();
    };
    f().menuItem(Control::ShwooshItem)->trigger();
    EXPECT_NE(said().find("Unsaved changes are not being kept"), std::string::npos) << said();
    f().menuItem(Control::ZigZagItem)->trigger();
    EXPECT_EQ(said().find("Unsaved changes"), std::string::npos) << "said once";
    // With the file gone the whole path can be made, and the next edit has to try again by itself:
    // nothing else tells the program that the folder works.
    ASSERT_EQ(::unlink(path("blocked").c_str()), 0);
    f().menuItem(Control::ShwooshItem)->trigger();
    EXPECT_NE(said().find("Unsaved changes are being kept again."), std::string::npos) << said();
    EXPECT_EQ(findKeptDesigns(path("blocked") + "/weftora").size(), 0u) << "held, not ended";
    struct stat st {};
    ASSERT_EQ(::stat((path("blocked") + "/weftora").c_str(), &st), 0);
    // The mask leaves the permission bits without the file type: the folder made late must be open
    // to its owner alone, like one made at the start.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(NeverLost, TheOfferComesFirstBeforeADamagedCopyAndAKilledSavesCopyIsOffered) {
    ASSERT_TRUE(makePrivateFolder(state));
    // A word stands where the width should be a number, so this copy cannot be read as a design.
    std::ofstream(state + "/recovery-99999996-1.dmd") << "Width of rug (inches)\r\n thirty \r\n";
    // The old contents of a design whose in-place save was killed before it ended.
    std::ofstream(state + "/kept-sunset.dmd-Ab12Cd", std::ios::binary)
        << fixtureBytes("three_colour_diamond.dmd");
    // And of a picture: not a design, left alone.
    std::ofstream(state + "/kept-rug.png-Ab12Cd", std::ios::binary) << "a picture";
    // Run again now that the files are there, so that the window starts with them in its state
    // folder.
    EditingTest::SetUp();
    ASSERT_TRUE(keepingLine(f()));
    const std::string said = keepingLine(f())->text().toStdString();
    // rfind from position 0 finds the text at the very start or not at all. The offer must come
    // first, with the damaged copy named after it.
    EXPECT_EQ(said.rfind("The unsaved design of", 0), 0u) << said;
    EXPECT_NE(said.find("damaged"), std::string::npos) << said;
    restoreUnsavedDesign(f());
    EXPECT_EQ(s().design.SegmentCount, 3);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(state + "/kept-sunset.dmd-Ab12Cd")))
        << "taken back, and kept as this program's own";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(state + "/kept-rug.png-Ab12Cd")));
}

TEST(OutputNames, TheSystemsBytesComeBackFromWhatTheDialogShows) {
    QTemporaryDir tmp;
    const std::string root = QFile::encodeName(tmp.path()).toStdString();
    const std::string odd = root + "/caf\xe9";
    ASSERT_EQ(::mkdir(odd.c_str(), 0700), 0);
    std::ofstream(odd + "/r\xfe.png") << "x";
    // What the dialog gives back: through QString and out again, with U+FFFD for each byte that
    // was not UTF-8.
    const auto shown = [](const std::string& b) { return QString::fromStdString(b).toStdString(); };
    struct Case {
        std::string answer, proposed, expected;
    };
    // The first case is a file on the disk, though the proposed name is another. In the second no
    // such file exists, so its bytes can come just from the proposed name. In the third the folder
    // is real and the file name new. The last is plain and must come back unchanged.
    for (const Case& c : {
             Case{shown(odd + "/r\xfe.png"), root + "/x.png", odd + "/r\xfe.png"}, // listed
             Case{shown(odd + "/new\xff.png"), odd + "/new\xff.png", odd + "/new\xff.png"},
             Case{shown(odd) + "/typed.png", root + "/x.png", odd + "/typed.png"},
             Case{root + "/plain.png", root + "/plain.png", root + "/plain.png"},
         }) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(systemBytesOf(c.answer, c.proposed), c.expected);
    }
    // The extension is matched without regard to case, so a.PNG stays as it is. A different one is
    // kept and the right one added after it: a.txt becomes a.txt.png, not a.png.
    EXPECT_EQ(withExtension("a.PNG", ".png"), "a.PNG");
    EXPECT_EQ(withExtension("a.txt", ".png"), "a.txt.png");
}

} // namespace
} // namespace weftora::test
