// Export picture...'s writing as the window layer does it, with pictures the test makes: whole or
// not at all, and a file written in place keeping its copy in the state folder.
#include "window_test_support.h"

#include "window/export_command.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

class WritePicture : public WindowTest {
  protected:
    void SetUp() override { WindowTest::SetUp(); }

    // Makes "png <kind>" or writes "drawing <kind>", unless told to fail.
    PictureMaker maker(bool fails = false) {
        PictureMaker m;
        m.png = [this, fails](PictureKind kind) -> std::optional<std::string> {
            made.push_back(kind);
            if (fails)
                return std::nullopt;
            return "png " + std::to_string(static_cast<int>(kind));
        };
        m.drawing = [this, fails](PictureKind kind, const std::string& scratch) {
            made.push_back(kind);
            if (fails)
                return false;
            std::ofstream(scratch) << "drawing " << static_cast<int>(kind);
            return true;
        };
        return m;
    }

    ScratchFolder scratch{"export"};
    const std::string root = scratch.path();
    std::vector<PictureKind> made;
};

TEST_F(WritePicture, EachKindIsMadeByItsWayAndPutInPlaceWhole) {
    const struct {
        PictureKind kind;
        std::string bytes;
    } cases[] = {{PictureKind::Png, "png 0"},
                 {PictureKind::Png2x, "png 1"},
                 {PictureKind::Svg, "drawing 2"},
                 {PictureKind::Pdf, "drawing 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string path = root + "/picture";
        std::ofstream(path) << "earlier";
        made.clear();
        const SaveResult ok = writePicture(platform, path, c.kind, maker());
        EXPECT_TRUE(ok.ok) << ok.reason;
        EXPECT_EQ(made, std::vector<PictureKind>{c.kind});
        EXPECT_EQ(bytesOf(path), c.bytes);

        std::ofstream(path) << "earlier";
        const SaveResult failed = writePicture(platform, path, c.kind, maker(true));
        EXPECT_FALSE(failed.ok);
        EXPECT_EQ(bytesOf(path), "earlier") << "a picture not made leaves the file as it was";
        if (c.kind == PictureKind::Png || c.kind == PictureKind::Png2x) {
            EXPECT_EQ(failed.reason, "the picture could not be made");
        }
    }
}

TEST_F(WritePicture, AFileWithAnotherLinkIsWrittenInPlaceOnlyWithAStateFolder) {
    const std::string path = root + "/linked.png";
    std::ofstream(path) << "earlier";
    ASSERT_EQ(::link(path.c_str(), (root + "/other-name.png").c_str()), 0);

    // The scripted desktop gives no state folder: there is nowhere to keep the old contents.
    const SaveResult refused = writePicture(platform, path, PictureKind::Png, maker());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(bytesOf(root + "/other-name.png"), "earlier");

    platform.setStateFolder(root + "/state");
    const SaveResult kept = writePicture(platform, path, PictureKind::Png, maker());
    EXPECT_TRUE(kept.ok) << kept.reason;
    EXPECT_EQ(bytesOf(root + "/other-name.png"), "png 0") << "both names keep one file";
    EXPECT_TRUE(fs::is_directory(root + "/state"));
}

} // namespace
} // namespace weftora::test
