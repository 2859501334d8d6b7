// What Print says on the message line, by where the page went.
#include "window_test_support.h"

#include "window/fabric_command.h"
#include "window/print_command.h"

namespace weftora::test {
namespace {

using WindowPrint = WindowTest;

// One row for each outcome the test covers. The page's path is the same throughout, so the wording
// is all that differs.
TEST_F(WindowPrint, TheMessageLineSaysWhereThePageWent) {
    using K = PrintOutcome::Kind;
    const struct {
        K kind;
        std::string said;
    } cases[] = {
        {K::Printed, ""},
        {K::SavedNoPrinter, "No printer found. The page was saved as /d/rug.pdf"},
        {K::SavedRefused, "The printer did not take the page. It was saved as /d/rug.pdf"},
        {K::NotSaved, "No printer took the page, and it could not be saved as /d/rug.pdf"},
        {K::OutOfMemory,
         "There was not enough memory for the whole page. It is incomplete: /d/rug.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // An old message is put up each time, so the Printed row proves that Print clears the line
        // and does not merely add nothing to it.
        w().showMessage("an earlier message");
        platform.setPrintOutcome({c.kind, "/d/rug.pdf"});
        onPrintClicked(w());
        EXPECT_EQ(message(), c.said);
        EXPECT_FALSE(w().shown(Control::WelcomeLine));
    }
}

TEST_F(WindowPrint, ThePageFallsBackBesideTheDesignNamedForWhatIsShown) {
    // Set by hand without a file on disk: the path gives only the folder for the PDF, and the name
    // its beginning.
    s().file.DesignPath = "/designs/sunset.dmd";
    s().file.DesignName = "sunset";
    onPrintClicked(w());
    EXPECT_EQ(platform.printFallbackPdf(), "/designs/sunset-rug.pdf");
    // Print follows the view: the same design gives "-rug" over the rug and "-fabric" over the
    // plan.
    onFabricClicked(w());
    onPrintClicked(w());
    EXPECT_EQ(platform.printFallbackPdf(), "/designs/sunset-fabric.pdf");
}

} // namespace
} // namespace weftora::test
