// Kept designs in the state folder: the file is a design file, one per program, a running
// program's file is never offered, an ended one's is, newest first, and a damaged one can be
// set aside.
#include "io/recovery_file.h"
#include "model/defaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <utime.h>

namespace weftora {
namespace {

namespace fs = std::filesystem;

// Covers both sides of keeping a design: a RecoveryFile writes and holds a copy in a folder, while
// findKeptDesigns, setAsideKeptDesign and removeKeptDesign deal with the copies found there. Each
// test gets a fresh temporary folder and the start-up design, so what is offered comes from that
// test alone. Destroying a RecoveryFile stands in for its program ending, which is why some tests
// end one early or close a scope before looking at what is offered.
class KeptDesigns : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "weftora-kept-XXXXXX").string();
        // mkdtemp fills in the X's within the buffer itself, so it needs writable storage, and dir
        // takes the name only after it worked.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        design = startupDesign();
        labels = startupLabels();
    }
    void TearDown() override {
        // The error code overload keeps a failed removal from throwing out of the teardown, which
        // also runs, with dir still empty, when SetUp stopped early.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> offered() const {
        std::vector<std::string> names;
        for (const KeptDesign& k : findKeptDesigns(dir))
            names.push_back(fs::path(k.path).filename().string());
        return names;
    }
    static void age(const std::string& path, time_t when) {
        const utimbuf times{when, when};
        ASSERT_EQ(::utime(path.c_str(), &times), 0);
    }

    std::string dir;
    DesignRecord design;
    FieldLabels labels;
};

TEST_F(KeptDesigns, TheKeptFileIsTheDesignFileAndGoesWhenDiscarded) {
    RecoveryFile own(dir);
    EXPECT_EQ(own.path(), "");
    design.PatternKind = kShwoosh;
    ASSERT_TRUE(own.keep(design, labels).ok);
    EXPECT_EQ(fs::path(own.path()).parent_path(), fs::path(dir));
    const DesignReadResult read = readDesignFile(own.path());
    ASSERT_TRUE(read.file);
    EXPECT_EQ(designFileText(read.file->design, read.file->labels), designFileText(design, labels));
    own.discard();
    EXPECT_FALSE(fs::exists(own.path()));
    EXPECT_FALSE(own.holdsDesign());
}

TEST_F(KeptDesigns, ARunningProgramsFileIsNotOfferedAndAnEndedOnesIs) {
    auto first = std::make_unique<RecoveryFile>(dir);
    RecoveryFile second(dir);
    ASSERT_TRUE(first->keep(design, labels).ok);
    ASSERT_TRUE(second.keep(design, labels).ok);
    EXPECT_NE(first->path(), second.path());
    EXPECT_TRUE(offered().empty());

    const std::string ended = first->path();
    ASSERT_TRUE(first->keep(design, labels, "1\nsunset\n/rugs/sun set.dmd").ok);
    // Ending the first holder frees its copy while the second is still alive, so exactly one of
    // the two files may be offered.
    first.reset();
    EXPECT_EQ(offered(), std::vector<std::string>{fs::path(ended).filename().string()});
    EXPECT_EQ(findKeptDesigns(dir).front().note, "1\nsunset\n/rugs/sun set.dmd");

    // A new program with the same process id takes a name of its own.
    RecoveryFile third(dir);
    // Reusing the freed name would overwrite a design that is still waiting to be recovered.
    ASSERT_TRUE(third.keep(design, labels).ok);
    EXPECT_NE(third.path(), ended);
    EXPECT_TRUE(fs::exists(ended));
}

TEST_F(KeptDesigns, NewestFirstAndOnlyKeptDesignFiles) {
    // All five hold valid design text, so the name alone decides. Each stream is a temporary
    // closed at the end of its statement; a later flush would overwrite the times set below.
    for (const char* name : {"recovery-1-1.dmd", "recovery-2-1.dmd", "recovery-3-1.dmd",
                             "other.dmd", "recovery-4-1.damaged"})
        std::ofstream(dir + "/" + name) << designFileText(design, labels);
    // Times run against the numbers in the names: 2 has 3000000, 3 has 2000000 and 1 has 1000000,
    // which gives the order 2, 3, 1.
    age(dir + "/recovery-1-1.dmd", 1000000);
    age(dir + "/recovery-2-1.dmd", 3000000);
    age(dir + "/recovery-3-1.dmd", 2000000);
    EXPECT_EQ(offered(), (std::vector<std::string>{"recovery-2-1.dmd", "recovery-3-1.dmd",
                                                   "recovery-1-1.dmd"}));
    EXPECT_EQ(findKeptDesigns(dir).front().modified, 3000000);
    EXPECT_TRUE(findKeptDesigns(dir + "/missing").empty());
}

TEST_F(KeptDesigns, ADamagedOneIsSetAsideWithItsBytesAndATakenOneRemoved) {
    const std::string damaged = dir + "/recovery-7-1.dmd";
    std::ofstream(damaged) << "not a design";
    std::ofstream(dir + "/recovery-7-1.lock");
    // Only the ending changes, from .dmd to .damaged, which takes the file out of the search, and
    // the lock beside it goes too.
    const std::string aside = setAsideKeptDesign(damaged);
    EXPECT_EQ(aside, dir + "/recovery-7-1.damaged");
    std::ifstream in(aside);
    std::string bytes;
    std::getline(in, bytes);
    EXPECT_EQ(bytes, "not a design");
    EXPECT_TRUE(offered().empty());
    EXPECT_FALSE(fs::exists(dir + "/recovery-7-1.lock"));

    // A second damaged file of that name does not replace the first one set aside.
    std::ofstream(damaged) << "again";
    EXPECT_EQ(setAsideKeptDesign(damaged), dir + "/recovery-7-1.damaged-2");

    const std::string taken = dir + "/recovery-8-1.dmd";
    std::ofstream(taken) << designFileText(design, labels);
    std::ofstream(dir + "/recovery-8-1.lock");
    removeKeptDesign(taken);
    EXPECT_FALSE(fs::exists(taken));
    EXPECT_FALSE(fs::exists(dir + "/recovery-8-1.lock"));
}

TEST_F(KeptDesigns, CopiesArePrivateAndAnotherUsersAreNeverOffered) {
    {
        // The inner scope ends this holder before the search; a copy still held would not be
        // offered.
        RecoveryFile mine(dir);
        ASSERT_TRUE(mine.keep(design, labels, "1\nmine\n/home/mine.dmd").ok);
        struct stat st {};
        ASSERT_EQ(::stat(mine.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    ASSERT_EQ(offered().size(), 1u);
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    // Another user's copy and note, in a folder both can write.
    for (const char* name :
         {"recovery-99999995-1.dmd", "recovery-99999995-1.lock", "kept-theirs.dmd-Xy12Zw"}) {
        std::ofstream(dir + "/" + name) << designFileText(design, labels);
        ASSERT_EQ(::chown((dir + "/" + name).c_str(), 65534, 65534), 0);
    }
    EXPECT_EQ(offered().size(), 1u) << "only this user's own";
    // A note of theirs beside a copy of ours does not decide where ours is saved.
    const std::string ours = findKeptDesigns(dir).front().path;
    const std::string lock = ours.substr(0, ours.size() - 4) + ".lock";
    ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
    // The design is still offered, but without its note. Root can read the lock file regardless,
    // so it is the owner that decides.
    EXPECT_EQ(findKeptDesigns(dir).front().note, "");
}

TEST_F(KeptDesigns, ALetGoDesignStaysOnDiskAndTheNextKeepTakesANewName) {
    RecoveryFile mine(dir);
    ASSERT_TRUE(mine.keep(design, labels, "note").ok);
    const std::string first = mine.path();
    // Unlike discard, release leaves the file in place and hands back its path and note, while the
    // object lives on and can keep another design.
    const KeptDesign let = mine.release();
    EXPECT_EQ(let.path, first);
    EXPECT_EQ(let.note, "note");
    EXPECT_EQ(offered(), std::vector<std::string>{fs::path(first).filename().string()})
        << "no longer held: offered as an ended program's";
    ASSERT_TRUE(mine.keep(design, labels).ok);
    EXPECT_NE(mine.path(), first);
    EXPECT_TRUE(fs::exists(first));
}

} // namespace
} // namespace weftora
