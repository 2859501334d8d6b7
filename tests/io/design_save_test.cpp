// Saving a design file: the new bytes replace the old file in one step, and a save that fails
// anywhere leaves the old file as it was and no stray temporary file behind.
#include "io/design_file.h"
#include "model/defaults.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace weftora {
namespace {

namespace fs = std::filesystem;

// Gives each test a new folder of its own, so that entries() can show whether a save left anything
// besides the files the test made.
class DesignSave : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "weftora-save-XXXXXX").string();
        // mkdtemp puts the final name into the string itself, so dir can be set only after this
        // call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // A folder without write permission would keep its files from being removed, so the
        // owner's rights come back first. The error code keeps a failed cleanup from throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    // A file that is gone reads as empty, which differs from oldBytes and so fails the comparison.
    static std::string bytesOf(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put(const fs::path& p, const std::string& bytes) {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the next step.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        // A directory iterator gives entries in no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    // Not a design text, so it cannot be taken for something a save wrote. Its 25 bytes also fit
    // under the 100-byte limit set below, which lets the old contents be put back while that limit
    // still holds.
    const std::string oldBytes = "the design saved before\r\n";
};

DesignRecord wideDesign() {
    DesignRecord d = startupDesign();
    d.RugWidth = Value::whole(44);
    return d;
}

TEST_F(DesignSave, WritesTheFileThenReplacesItKeepingItsPermissions) {
    const fs::path file = dir / "rug1.dmd";
    SaveResult r = saveDesignFile(file.string(), startupDesign(), startupLabels());
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(bytesOf(file), designFileText(startupDesign(), startupLabels()));

    ::chmod(file.c_str(), 0640);
    r = saveDesignFile(file.string(), wideDesign(), startupLabels());
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(bytesOf(file), designFileText(wideDesign(), startupLabels()));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permission bits. A new file made under a
    // common umask would have 0644 or 0600, so 0640 shows that the mode was carried over.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), std::vector<std::string>{"rug1.dmd"});
}

TEST_F(DesignSave, ThroughALinkReplacesTheFileItPointsTo) {
    put(dir / "real.dmd", oldBytes);
    // The target is relative, so it must be resolved from the link's folder and not from the
    // current one.
    fs::create_symlink("real.dmd", dir / "link.dmd");
    const SaveResult r = saveDesignFile((dir / "link.dmd").string(), wideDesign(), startupLabels());
    ASSERT_TRUE(r.ok) << r.reason;
    // A rename onto the link's own name would have put a regular file in its place.
    EXPECT_TRUE(fs::is_symlink(dir / "link.dmd"));
    EXPECT_EQ(bytesOf(dir / "real.dmd"), designFileText(wideDesign(), startupLabels()));
}

TEST_F(DesignSave, FailuresLeaveWhatWasThere) {
    put(dir / "afile", oldBytes);
    fs::create_directory(dir / "afolder.dmd");
    const fs::path cases[] = {
        dir / "afile" / "rug1.dmd",   // its folder is a file
        dir / "missing" / "rug1.dmd", // its folder does not exist
        dir / "afolder.dmd",          // it is a folder
    };
    for (const fs::path& p : cases) {
        SCOPED_TRACE(p.string());
        const SaveResult r = saveDesignFile(p.string(), startupDesign(), startupLabels());
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.reason.empty());
    }
    EXPECT_EQ(bytesOf(dir / "afile"), oldBytes);
    EXPECT_TRUE(fs::is_directory(dir / "afolder.dmd"));
    // The failed saves must neither create the missing folder nor leave a temporary file.
    EXPECT_EQ(entries(), (std::vector<std::string>{"afile", "afolder.dmd"}));
}

TEST_F(DesignSave, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    // A file size limit makes the write itself fail after the first bytes, for root as well.
    const fs::path file = dir / "rug1.dmd";
    put(file, oldBytes);
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
    // the write returns an error instead.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered, so the process may raise it again without privileges.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // No ASSERT stands between setting the limit and restoring it, because leaving the test there
    // would keep the limit for all later tests.
    const SaveResult r = saveDesignFile(file.string(), startupDesign(), startupLabels());
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("cannot write"), std::string::npos) << r.reason;
    EXPECT_EQ(bytesOf(file), oldBytes);
    EXPECT_EQ(entries(), std::vector<std::string>{"rug1.dmd"});
}

TEST_F(DesignSave, AWriteInPlaceThatFailsHalfWayPutsTheOldContentsBack) {
    // A hard link makes the save write in place; the size limit stops it part way.
    const fs::path file = dir / "rug1.dmd";
    put(file, oldBytes);
    // A rename would give rug1.dmd a new file and leave other.dmd with the old one, so the two
    // names would part.
    fs::create_hard_link(file, dir / "other.dmd");
    fs::create_directory(dir / "keep");
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult r =
        saveDesignFile(file.string(), startupDesign(), startupLabels(), (dir / "keep").string());
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("cannot write"), std::string::npos) << r.reason;
    EXPECT_EQ(bytesOf(file), oldBytes);
    // Still two links: the old contents went back into the same file, not into a new one under its
    // name.
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    EXPECT_TRUE(fs::is_empty(dir / "keep")) << "the kept copy goes once the old file is whole";
}

TEST_F(DesignSave, AFolderThatRefusesWritingKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root; the half-way failure covers this";
    const fs::path file = dir / "rug1.dmd";
    put(file, oldBytes);
    // Without write permission no new file can be made in the folder, though rug1.dmd itself could
    // still be opened for writing. The old bytes therefore also show that the save did not turn to
    // writing in place.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const SaveResult r = saveDesignFile(file.string(), startupDesign(), startupLabels());
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(bytesOf(file), oldBytes);
}

} // namespace
} // namespace weftora
