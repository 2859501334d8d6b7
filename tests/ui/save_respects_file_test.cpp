// Save file over files that are more than a name in a folder: protected files, folders the user
// cannot write, links of every kind and other people's files. Each save runs as a user other
// than root (a child process drops to made-up ids when the suite runs as root), and each case
// looks at the file and at the message afterwards.
#include "file_test_support.h"

#include "io/design_file.h"
#include "ui/desktop_files.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace weftora::test {
namespace {

// Ids no account needs to exist for: root may take any of them.
constexpr uid_t kSaver = 4101;
// The saver's own group. saveAs also puts the saver in kSharedGroup, so a file of
// kOther:kSharedGroup with mode 0664 can be written through its group although the saver does not
// own it.
constexpr gid_t kSaverGroup = 4101;
constexpr uid_t kOther = 4102;
constexpr gid_t kSharedGroup = 4103;

const std::string kBadFileName = "Bad file name.       Press 'Save file' again";

// With `follow` false the entry itself is looked at, so a symlink is seen as a link and not as its
// target.
struct stat statOf(const std::string& p, bool follow = true) {
    struct stat st {};
    EXPECT_EQ(follow ? ::stat(p.c_str(), &st) : ::lstat(p.c_str(), &st), 0) << p;
    return st;
}

// A case lays out folder "c", saves through saveAs with the rights of `saver`, and then looks at
// the files from the test's own process.
class SaveRespectsFile : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        // As root the made-up ids stand in for the user; otherwise the saver is whoever runs the
        // suite. The test folder is opened to 0755 below so that a child that has dropped its ids
        // can still reach the case's files.
        asRoot = ::geteuid() == 0;
        saver = asRoot ? kSaver : ::geteuid();
        saverGroup = asRoot ? kSaverGroup : ::getegid();
        ::chmod(folder.c_str(), 0755);
        makeFolder("state");
        own("state", saver, saverGroup, 0700);
        platform.setStateFolder(path("state/weftora"));
        // The two texts come from different designs, so comparing bytes tells a save from a
        // refusal. `newBytes` is taken once and relies on each new form starting with the same
        // design.
        oldBytes = fixtureBytes("one_segment.dmd");
        newBytes = designFileText(s().design, s().labels);
    }

    // Without root the ids are ignored and only the mode is set, so a case that asks for another
    // owner must be marked needsRoot.
    void own(const std::string& name, uid_t uid, gid_t gid, mode_t mode) const {
        if (asRoot) {
            EXPECT_EQ(::lchown(path(name).c_str(), uid, gid), 0) << name;
        }
        EXPECT_EQ(::chmod(path(name).c_str(), mode), 0) << name;
    }
    // The folder of a case, owned by the saver unless said otherwise.
    void caseFolder(mode_t mode = 0755, uid_t owner = 0) const {
        // Owner 0 stands for the saver, so this helper cannot make a folder that belongs to root.
        makeFolder("c");
        own("c", owner ? owner : saver, saverGroup, mode);
    }
    // Owner 0 and group 0 mean the saver's, as in caseFolder.
    void oldFile(const std::string& name, mode_t mode, uid_t owner = 0, gid_t group = 0) const {
        put(name, oldBytes);
        own(name, owner ? owner : saver, group ? group : saverGroup, mode);
    }

    // Save file with the answer, as the saver. Gives Label2 and the beeps afterwards.
    std::pair<std::string, int> saveAs(const std::string& answer) {
        // Save as... (the desktop's dialog) saves by the same rules as Save file.
        if (viaSaveAs)
            platform.queueFileAnswer(path(answer) + ".dmd");
        else
            platform.queueAnswer(path(answer));
        const auto save = [this] { viaSaveAs ? saveAsWithDialog(f()) : onMenu13Click(f()); };
        if (!asRoot) {
            save();
            return {label2(), platform.beeps()};
        }
        // The child works on a copy of this process: the label it sets, the beeps it counts and
        // the answer it takes do not change here. The pipe carries the message and the count back.
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            // The order matters: setting groups needs root's rights, which setuid gives up for
            // good, so it comes last. Exit code 3 makes the parent's status check fail.
            const gid_t groups[] = {kSaverGroup, kSharedGroup};
            if (::setgroups(2, groups) != 0 || ::setgid(kSaverGroup) != 0 || ::setuid(kSaver) != 0)
                ::_exit(3);
            save();
            // The count goes first, ended by a newline, as in "1\nBad file name...". Leaving by
            // _exit then skips the destructors and exit handlers copied from the parent, which
            // still needs its test folder.
            const std::string out = std::to_string(platform.beeps()) + "\n" + label2();
            (void)!::write(fds[1], out.data(), out.size());
            ::_exit(0);
        }
        ::close(fds[1]);
        std::string out;
        char buf[512];
        // read gives 0 only when no write end is open, hence the parent's close above. Reading
        // before waitpid also keeps the child from blocking on a full pipe.
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
            out.append(buf, static_cast<std::size_t>(n));
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saver did not run";
        const std::size_t nl = out.find('\n');
        // No report came back; -1 beeps matches neither the 0 nor the 1 that a case expects.
        if (nl == std::string::npos)
            return {"", -1};
        return {out.substr(nl + 1), std::stoi(out.substr(0, nl))};
    }

    // Hidden files count too. A state folder that does not exist gives an empty list.
    QStringList keptCopies() const {
        return QDir(QString::fromStdString(path("state/weftora")))
            .entryList(QDir::Files | QDir::Hidden);
    }

    bool asRoot = false;
    bool viaSaveAs = false;
    uid_t saver = 0;
    gid_t saverGroup = 0;
    std::string oldBytes;
    std::string newBytes;
};

// Runs the table twice, once for each command, and expects the same outcome for the files; only
// the wording of a refusal differs.
TEST_F(SaveRespectsFile, EachKindOfFileIsSavedOrRefusedAndKeepsWhatItIs) {
    struct Case {
        const char* what;
        bool needsRoot; // other owners and groups can only be made by root
        std::function<void()> setUp;
        const char* answer;
        // True expects no message and no beep, false a message and exactly one beep.
        bool saved;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"plain file", false, [&] { caseFolder(), oldFile("c/rug1.dmd", 0640); }, "c/rug1", true,
         [&] {
             EXPECT_EQ(bytesOf("c/rug1.dmd"), newBytes);
             // The mask drops the file type and keeps the permission and special bits. 0640
             // differs from the 0644 that a new file commonly gets, so a lost mode would show.
             EXPECT_EQ(statOf(path("c/rug1.dmd")).st_mode & 07777, 0640u);
             EXPECT_EQ(statOf(path("c/rug1.dmd")).st_uid, saver);
         }},
        {"read-only file", false, [&] { caseFolder(), oldFile("c/rug1.dmd", 0444); }, "c/rug1",
         false,
         [&] {
             // The folder is writable, so a rename could replace this file; its own read-only mode
             // must be respected all the same.
             EXPECT_EQ(bytesOf("c/rug1.dmd"), oldBytes);
             EXPECT_EQ(statOf(path("c/rug1.dmd")).st_mode & 07777, 0444u);
         }},
        {"read-only folder", false,
         [&] {
             caseFolder();
             oldFile("c/rug1.dmd", 0644);
             // Closed only after the file is in it. No new file can be made beside the old one
             // now, so the save has to write into the file itself.
             own("c", saver, saverGroup, 0555);
         },
         "c/rug1", true,
         [&] {
             EXPECT_EQ(bytesOf("c/rug1.dmd"), newBytes);
             EXPECT_EQ(
                 QDir(QString::fromStdString(path("c"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"rug1.dmd"});
         }},
        {"sticky folder of another user", true,
         [&] {
             // In a sticky folder the saver may add files but not rename over or remove one of
             // kOther's, so the existing file must be written and keep its owner.
             caseFolder(01777, kOther);
             oldFile("c/rug1.dmd", 0666, kOther, kSharedGroup);
         },
         "c/rug1", true,
         [&] {
             EXPECT_EQ(bytesOf("c/rug1.dmd"), newBytes);
             EXPECT_EQ(statOf(path("c/rug1.dmd")).st_uid, kOther);
         }},
        {"hard link", false,
         [&] {
             caseFolder();
             oldFile("c/rug1.dmd", 0644);
             ASSERT_EQ(::link(path("c/rug1.dmd").c_str(), path("c/other.dmd").c_str()), 0);
         },
         "c/rug1", true,
         [&] {
             EXPECT_EQ(bytesOf("c/rug1.dmd"), newBytes);
             // A rename would give one name a new file and leave the other with the old bytes.
             EXPECT_EQ(bytesOf("c/other.dmd"), newBytes) << "the link was split";
             EXPECT_EQ(statOf(path("c/rug1.dmd")).st_nlink, 2u);
         }},
        {"symlink", false,
         [&] {
             caseFolder();
             oldFile("c/real.dmd", 0644);
             ASSERT_EQ(::symlink("real.dmd", path("c/rug1.dmd").c_str()), 0);
         },
         "c/rug1", true,
         [&] {
             EXPECT_TRUE(S_ISLNK(statOf(path("c/rug1.dmd"), false).st_mode));
             EXPECT_EQ(bytesOf("c/real.dmd"), newBytes);
         }},
        {"dangling link", false,
         [&] {
             caseFolder();
             ASSERT_EQ(::symlink("named.dmd", path("c/rug1.dmd").c_str()), 0);
         },
         "c/rug1", true,
         [&] {
             // The save makes the missing target and leaves the link a link.
             EXPECT_TRUE(S_ISLNK(statOf(path("c/rug1.dmd"), false).st_mode));
             EXPECT_EQ(bytesOf("c/named.dmd"), newBytes);
         }},
        {"link to a FIFO", false,
         [&] {
             caseFolder();
             // A plain open for writing would wait here for a reader, so the save must refuse the
             // FIFO without hanging on it.
             ASSERT_EQ(::mkfifo(path("c/pipe").c_str(), 0666), 0);
             ASSERT_EQ(::symlink("pipe", path("c/rug1.dmd").c_str()), 0);
         },
         "c/rug1", false,
         [&] {
             EXPECT_TRUE(S_ISFIFO(statOf(path("c/pipe"), false).st_mode));
             EXPECT_TRUE(S_ISLNK(statOf(path("c/rug1.dmd"), false).st_mode));
         }},
        {"link to a device node", true,
         [&] {
             caseFolder();
             ASSERT_EQ(::mknod(path("c/null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
             ASSERT_EQ(::symlink("null", path("c/rug1.dmd").c_str()), 0);
         },
         "c/rug1", false, [&] { EXPECT_TRUE(S_ISCHR(statOf(path("c/null"), false).st_mode)); }},
        {"another owner's group-writable file", true,
         [&] {
             caseFolder();
             oldFile("c/rug1.dmd", 0664, kOther, kSharedGroup);
         },
         "c/rug1", true,
         [&] {
             const struct stat st = statOf(path("c/rug1.dmd"));
             EXPECT_EQ(bytesOf("c/rug1.dmd"), newBytes);
             // The saver cannot give a new file to kOther, so an unchanged owner means the old
             // file was written in place.
             EXPECT_EQ(st.st_uid, kOther);
             EXPECT_EQ(st.st_gid, kSharedGroup);
             EXPECT_EQ(st.st_mode & 07777, 0664u);
         }},
    };
    for (const bool saveAsCommand : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(saveAsCommand ? "Save as: " : "Save file: ") + c.what);
            viaSaveAs = saveAsCommand;
            if (c.needsRoot && !asRoot) {
                std::cout << "[ SKIPPED  ] " << c.what
                          << ": only root can make another owner or a device node\n";
                // GTEST_SKIP would end the whole test; this leaves out the one case.
                continue;
            }
            // A new form starts without the last case's message. The platform lives on and its
            // beep count with it, so beeps are compared as a difference.
            form.reset();
            form = std::make_unique<Form1>(platform);
            platform.form = form.get();
            const int beepsBefore = platform.beeps();
            c.setUp();
            const auto [message, beeps] = saveAs(c.answer);
            if (c.saved) {
                EXPECT_EQ(message, "");
                EXPECT_EQ(beeps - beepsBefore, 0);
            } else {
                if (viaSaveAs)
                    EXPECT_EQ(
                        message.rfind("The design could not be saved as " + path(c.answer), 0), 0u)
                        << message;
                else
                    EXPECT_EQ(message, kBadFileName);
                EXPECT_EQ(beeps - beepsBefore, 1);
            }
            c.check();
            EXPECT_EQ(keptCopies(), QStringList{}) << "a kept copy was left behind";
            ::chmod(path("c").c_str(), 0755);
            // The mode is put back to 0755 first, since the 0555 folder would not let an ordinary
            // user remove its entries.
            QDir(QString::fromStdString(path("c"))).removeRecursively();
        }
}

// Here the save runs in the test's own process, still as root. A file newly made by root would be
// root's, so owner, group and mode must be carried over from the old one.
TEST_F(SaveRespectsFile, RootSavingAUsersFileLeavesItTheUsers) {
    if (!asRoot)
        GTEST_SKIP() << "only root can save another user's file by rename";
    caseFolder();
    // The group differs from the folder's, so it cannot come out right merely by being inherited.
    oldFile("c/rug1.dmd", 0640, kSaver, kSharedGroup);
    platform.queueAnswer(path("c/rug1"));
    onMenu13Click(f());
    const struct stat st = statOf(path("c/rug1.dmd"));
    EXPECT_EQ(label2(), "");
    EXPECT_EQ(bytesOf("c/rug1.dmd"), newBytes);
    EXPECT_EQ(st.st_uid, kSaver);
    EXPECT_EQ(st.st_gid, kSharedGroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

} // namespace
} // namespace weftora::test
