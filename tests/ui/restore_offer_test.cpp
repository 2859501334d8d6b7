// The offer of an unsaved design names the design it was, so that the weaver knows which one
// waits; one never saved under a name is offered by its time alone.
#include "tests/ui/file_test_support.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace weftora {
namespace {

TEST(RestoreOffer, NamesTheDesignItKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = QFile::encodeName(dir.path()).toStdString();
    std::ofstream(root + "/sunset.dmd") << test::fixtureBytes("startup.dmd");
    const auto start = [&] {
        auto w = std::make_unique<test::Window>();
        w->platform.setStateFolder(root + "/state");
        w->platform.setCurrentFolder(root);
        w->open();
        return w;
    };
    {
        auto first = start();
        ASSERT_TRUE(openDesignAtStart(*first->form, root + "/sunset.dmd"));
        first->form->menuItem(Control::ShwooshItem)
            ->trigger(); // changed, not saved: kept when the program ends
    }
    auto next = start();
    const std::string said = next->form->label(Control::MessageLine)->text().toStdString();
    EXPECT_EQ(said.rfind("The unsaved design of ", 0), 0u) << said;
    EXPECT_NE(said.find(", \"sunset\", was kept."), std::string::npos) << said;
}

} // namespace
} // namespace weftora
