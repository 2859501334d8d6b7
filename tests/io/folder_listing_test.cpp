// Folder entries by their bytes: names that are not UTF-8 come back as they are, links as what
// they name, and what is neither a folder nor a regular file not at all.
#include "io/folder_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace weftora {
namespace {

namespace fs = std::filesystem;

TEST(FolderListing, NamesAreTheSystemsBytes) {
    std::string pattern = (fs::temp_directory_path() / "weftora-list-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string dir = pattern;
    std::ofstream(dir + "/r\xfe.dmd") << "x";
    std::ofstream(dir + "/.hidden.dmd") << "x";
    fs::create_directory(dir + "/caf\xe9");
    fs::create_symlink("r\xfe.dmd", dir + "/link.dmd");
    fs::create_symlink("gone.dmd", dir + "/dangling.dmd");
    ASSERT_EQ(::mkfifo((dir + "/pipe.dmd").c_str(), 0644), 0);

    const std::optional<FolderEntries> e = listFolder(dir);
    ASSERT_TRUE(e);
    std::vector<std::string> files = e->files;
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"link.dmd", "r\xfe.dmd"}));
    EXPECT_EQ(e->folders, std::vector<std::string>{"caf\xe9"});
    EXPECT_TRUE(isReadableFolder(dir + "/caf\xe9"));
    EXPECT_FALSE(isReadableFolder(dir + "/r\xfe.dmd"));
    EXPECT_FALSE(listFolder(dir + "/missing"));
    fs::remove_all(dir);
}

TEST(FolderListing, CleanPathTakesStepsBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a//b/./../c/", "/a/c"}, {"/", "/"}, {"/..", "/"}, {"a/../..", ".."}, {"", "."}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(cleanPath(in), out) << in;
}

} // namespace
} // namespace weftora
