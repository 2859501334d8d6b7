// Save file on the main window as it is drawn: the new name on the summary and on the Fabric
// plan. The prompts, name tests, messages and failed saves are the window layer's
// (tests/window/file_save_test.cpp).
#include "file_test_support.h"

#include "window/fabric_command.h"

namespace weftora::test {
namespace {

using FileSave = FileTest;

TEST_F(FileSave, TheSummaryShowsTheNewName) {
    platform.queueAnswer(folder + "/rug1");
    onMenu13Click(f());
    ASSERT_EQ(s().file.DesignName, "rug1");
    // The heading of the summary carries the name: a redraw without it draws differently.
    const QImage named = f().canvas().image().copy();
    s().file.DesignName.clear();
    f().RedrawDesign();
    EXPECT_NE(f().canvas().image(), named);
}

TEST_F(FileSave, WhileTheFabricPlanIsShownTheSaveLeavesItOnShowUnderTheNewName) {
    onFabricClicked(f().window());
    const QImage unnamed = f().canvas().image().copy();
    platform.queueAnswer(folder + "/plan");
    onMenu13Click(f());
    EXPECT_TRUE(exists("plan.dmd"));
    EXPECT_EQ(s().file.DesignName, "plan");
    EXPECT_TRUE(s().view.FabricShown);
    // The plan on show is the one the Fabric command draws for the named design, which the
    // printed plan names too.
    const QImage shown = f().canvas().image().copy();
    EXPECT_NE(shown, unnamed) << "the title line still lacks the name";
    onFabricClicked(f().window());
    EXPECT_EQ(shown, f().canvas().image());
}

} // namespace
} // namespace weftora::test
