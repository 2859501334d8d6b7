// Reading a design while a list editor is open, and a start folder that has gone: the editor is
// cancelled before the read (so its Cancel cannot write old lists into the new design), and the
// picker and the save box fall back to the home folder, never to "/".
#include "file_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "window/list_editors.h"

namespace weftora::test {
namespace {

class HomePlatform : public WatchingPlatform {
  public:
    std::string home;
    std::string homeFolder() const override { return home; }
};

using ReadEdges = FileTest;

TEST_F(ReadEdges, AReadCancelsOpenEditorsFirst) {
    putFixture("one_segment.dmd", "one.dmd");
    const DesignRecord fromFile = readDesignFile(path("one.dmd")).file.value().design;
    struct Case {
        const char* what;
        void (*open)(MainWindow&);
        Control cancel;
        Control text;
    };
    const Case cases[] = {
        {"sizes", onSizesClicked, Control::SizesCancelButton, Control::SizeBox},
        {"colours", onColoursClicked, Control::ColoursCancelButton, Control::ColourBox},
        {"reversals", onReversalsClicked, Control::ReversalsCancelButton, Control::ReversalBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s().design = startupDesign();
        c.open(f().window());
        ASSERT_FALSE(f().textBox(c.text)->isHidden());
        s().file.DesignPath = path("one.dmd");
        onCommand12Click(f());
        EXPECT_TRUE(f().textBox(c.text)->isHidden()) << "the editor is closed by the read";
        // No Cancel is left to write the old lists into the new design.
        EXPECT_TRUE(f().button(c.cancel)->isHidden());
        EXPECT_EQ(s().design.SegmentCount, fromFile.SegmentCount);
        EXPECT_EQ(s().design.SegmentSizes[1].number(), fromFile.SegmentSizes[1].number());
        EXPECT_EQ(s().design.SegmentColors[1].number(), fromFile.SegmentColors[1].number());
        EXPECT_EQ(s().design.ReversalCount, fromFile.ReversalCount);
    }
}

TEST_F(ReadEdges, AStartFolderThatHasGoneFallsBackToTheHomeFolder) {
    HomePlatform home;
    home.home = path("home");
    makeFolder("home");
    makeFolder("gone");
    home.setCurrentFolder(path("gone"));
    form.reset();
    form = std::make_unique<Form1>(home);
    home.form = form.get();
    QDir(QString::fromStdString(path("gone"))).removeRecursively();

    onMenu12Click(f());
    ASSERT_TRUE(f().picker());
    EXPECT_EQ(f().picker()->dirPath().toStdString(), path("home"));
    f().picker()->onCancelClicked();

    onMenu13Click(f()); // no answer: the box is cancelled
    ASSERT_EQ(home.inputBoxCalls().size(), 1u);
    EXPECT_EQ(home.inputBoxCalls()[0].defaultText, path("home") + "/");
}

} // namespace
} // namespace weftora::test
