// Reads of outside files: only regular files, never blocking, never past the bound; and outputs
// made by a writer of their own put in place whole or not at all, in folders kept private.
#include "io/atomic_save.h"
#include "io/bounded_read.h"
#include "io/weaving_progress_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace weftora {
namespace {

namespace fs = std::filesystem;

// Checks, on real files, how outside files are read and how outputs and private state are written.
// SetUp gives each test a fresh folder and TearDown deletes it with its contents, so tests share
// no files and the path helpers are usable only in between. Reads are judged by their fault and
// bytes against a bound, writes by what stands at the final path after success and after failure,
// and private state by its permission bits.
class Outside : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "weftora-outside-XXXXXX").string();
        // mkdtemp replaces the XXXXXX inside the buffer it is given, so it needs writable storage,
        // and dir is taken from pattern only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the teardown.
        fs::remove_all(dir, ec);
    }
    std::string at(const std::string& name) const { return dir + "/" + name; }
    std::string contents(const std::string& name) const {
        std::ifstream in(at(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string dir;
};

TEST_F(Outside, OnlyARegularFileWithinTheBoundIsRead) {
    std::ofstream(at("small")) << "twelve bytes";
    std::ofstream(at("large")) << std::string(101, 'x');
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // rather than fail it.
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    // Reading /dev/zero never reaches an end, and the link shows that the kind of the target
    // decides, since the link to a regular file below is accepted.
    ASSERT_EQ(::symlink("/dev/zero", at("zero").c_str()), 0);
    ASSERT_EQ(::symlink(at("small").c_str(), at("link").c_str()), 0);
    struct Case {
        const char* name;
        ReadFault fault;
    };
    for (const Case& c :
         {Case{"small", ReadFault::None}, Case{"link", ReadFault::None},
          Case{"large", ReadFault::TooLarge}, Case{"fifo", ReadFault::NotARegularFile},
          Case{"zero", ReadFault::NotARegularFile}, Case{"missing", ReadFault::Missing},
          Case{"", ReadFault::NotARegularFile}}) {
        SCOPED_TRACE(c.name);
        const BoundedRead r = readRegularFile(at(c.name), 100);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.bytes.has_value(), c.fault == ReadFault::None);
        if (r.bytes) {
            EXPECT_EQ(*r.bytes, "twelve bytes");
        }
    }
    // The bound is inclusive: the same 101 bytes refused under a bound of 100 are read whole under
    // 101.
    EXPECT_EQ(readRegularFile(at("large"), 101).bytes.value_or(""), std::string(101, 'x'));
}

TEST_F(Outside, AnOutputMadeByAWriterIsPutInPlaceWholeOrNotAtAll) {
    std::ofstream(at("out.pdf")) << "earlier";
    ASSERT_EQ(::chmod(at("out.pdf").c_str(), 0640), 0);
    const auto writer = [](const std::string& bytes, bool ok) {
        return [bytes, ok](const std::string& scratch) {
            // The temporary stream closes at the end of this statement, so the bytes are in the
            // scratch file before the writer returns.
            std::ofstream(scratch, std::ios::binary) << bytes;
            return ok;
        };
    };
    // The writer leaves bytes in the scratch file and then reports failure, so the earlier output
    // must survive a half-made one.
    EXPECT_FALSE(saveFileMadeBy(at("out.pdf"), writer("half", false)).ok);
    EXPECT_EQ(contents("out.pdf"), "earlier");
    // Here the writer reports success, but its 14 bytes exceed the limit of 4, so the refusal
    // comes from the size alone.
    const SaveResult large = saveFileMadeBy(at("out.pdf"), writer("too many bytes", true), {}, 4);
    EXPECT_FALSE(large.ok);
    EXPECT_NE(large.reason.find("too large"), std::string::npos) << large.reason;
    EXPECT_EQ(contents("out.pdf"), "earlier");
    ASSERT_TRUE(saveFileMadeBy(at("out.pdf"), writer("whole", true)).ok);
    EXPECT_EQ(contents("out.pdf"), "whole");
    struct stat st {};
    ASSERT_EQ(::stat(at("out.pdf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its mode";
    // A FIFO by the output's name is refused without being opened, and stays.
    ASSERT_EQ(::mkfifo(at("pipe.svg").c_str(), 0600), 0);
    EXPECT_FALSE(saveFileMadeBy(at("pipe.svg"), writer("x", true)).ok);
    EXPECT_EQ(fs::status(at("pipe.svg")).type(), fs::file_type::fifo);
    // The two entries are out.pdf and pipe.svg; a scratch file left by any of the four saves above
    // would raise the count.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir), {}).size(), 2u)
        << "no scratch file left";
}

TEST_F(Outside, StateFoldersAndTheProgressFileArePrivate) {
    ASSERT_TRUE(makePrivateFolder(at("a/b/weftora")));
    // The parents made on the way must be private too, not just the last folder.
    for (const char* folder : {"a", "a/b", "a/b/weftora"}) {
        struct stat st {};
        ASSERT_EQ(::stat(at(folder).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    ASSERT_EQ(::chmod(at("a/b/weftora").c_str(), 0755), 0);
    ASSERT_TRUE(makePrivateFolder(at("a/b/weftora"))) << "an existing one is made private";
    struct stat st {};
    ASSERT_EQ(::stat(at("a/b/weftora").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::ofstream(at("file")) << "x";
    // A regular file stands where the parent folder would be, so the folder cannot be made.
    EXPECT_FALSE(makePrivateFolder(at("file/weftora")));

    const std::string progress = at("a/b/weftora/weaving-progress");
    ASSERT_TRUE(writeProgressFile(progress, {{"/r.dmd", {3, {}}}}));
    ASSERT_EQ(::stat(progress.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Outside, AProgressFileBeyondTheBoundIsSetAsideWithItsBytes) {
    const std::string progress = at("weaving-progress");
    // The filler alone is as long as the bound, so the header line in front pushes the file past
    // it whatever the bound is.
    const std::string big =
        "weftora weaving progress 1\n" + std::string(kMaxProgressFileBytes, '#');
    std::ofstream(progress, std::ios::binary) << big;
    const ProgressFileRead read = readProgressFileChecked(progress);
    EXPECT_TRUE(read.book.empty());
    EXPECT_NE(read.problem.find("set aside"), std::string::npos) << read.problem;
    EXPECT_FALSE(fs::exists(progress));
    EXPECT_EQ(contents("weaving-progress.damaged"), big);
}

} // namespace
} // namespace weftora
