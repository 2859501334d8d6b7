// The weaving progress file: what is written reads back, odd paths and bad lines.
#include "io/weaving_progress_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace weftora {
namespace {

namespace fs = std::filesystem;

// A fresh folder, removed again at the end.
struct TempDir {
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "weftora-progress-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string filePath(const std::string& name) const { return (fs::path(path) / name).string(); }
    std::string path;
};

TEST(WeavingProgress, WrittenBookReadsBack) {
    TempDir dir;
    const std::string path = dir.filePath("state/weftora/weaving-progress");
    ProgressBook book;
    book["/home/ann/rugs/blue.dmd"] = {37, {{12, 1, 14.2}, {30, 2, 0.1 + 0.2}}};
    book["/home/ann/my rugs/tab\there.dmd"] = {2, {}};
    book[""] = {240, {{240, 3, 29.999}}};       // a design never saved
    ASSERT_TRUE(writeProgressFile(path, book)); // the folders are made
    EXPECT_EQ(readProgressFile(path), book);
    // Written again over the old one.
    book["/home/ann/rugs/blue.dmd"].pick = 38;
    ASSERT_TRUE(writeProgressFile(path, book));
    EXPECT_EQ(readProgressFile(path), book);
}

TEST(WeavingProgress, WhatDoesNotReadIsLeftOut) {
    const std::string header = "weftora weaving progress 1\n";
    struct Case {
        const char* name;
        std::string text;
        std::size_t designs;
    };
    for (const Case& c : {
             Case{"NoHeader", "5\t\t/a.dmd\n", 0},
             Case{"Good", header + "5\t\t/a.dmd\n", 1},
             Case{"PickNotWhole", header + "5.5\t\t/a.dmd\n", 0},
             Case{"PickZero", header + "0\t\t/a.dmd\n", 0},
             Case{"NoPath", header + "5\t\n", 0},
             Case{"BadMeasurement", header + "5\t3,1\t/a.dmd\n6\t3,1,2\t/b.dmd\n", 1},
             Case{"NotANumber", header + "5\t3,1,x\t/a.dmd\n", 0},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readProgressText(c.text).size(), c.designs);
    }
    EXPECT_TRUE(readProgressFile("/nonexistent/weaving-progress").empty());
    // A path with a line end cannot be kept in a line.
    EXPECT_EQ(readProgressText(progressText({{"/a\nb.dmd", {3, {}}}})).size(), 0u);
}

TEST(WeavingProgress, AFolderThatCannotBeMadeFails) {
    TempDir dir;
    const std::string file = dir.filePath("plain");
    std::ofstream(file) << "x";
    EXPECT_FALSE(writeProgressFile(file + "/weaving-progress", {{"/a.dmd", {3, {}}}}));
}

} // namespace
} // namespace weftora
