// The Cutting list window's behaviour: the list of `weftora plan` for the design on show, its
// fields (converted when the units change, remembered for every window), its messages, Copy,
// Print and Save as CSV.
#include "window_test_support.h"

#include "window/cutting_list_window.h"
#include "window/pattern_menu.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

class CuttingListTest : public WindowTest {
  protected:
    void SetUp() override {
        platform.setCurrentFolder(folder);
        WindowTest::SetUp();
    }
    std::string path(const std::string& name) const { return folder + "/" + name; }
    std::string bytesOf(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    ScratchFolder scratch{"cutting"};
    const std::string folder = scratch.path();
};

TEST_F(CuttingListTest, ShowsTheListOfTheDesignOnShowAndFollowsTheFields) {
    CuttingListState list(w(), Units::Inches);
    int told = 0;
    list.setChanged([&] { ++told; });
    EXPECT_EQ(list.text(), cuttingListText(cuttingList(s(), {})));
    EXPECT_FALSE(list.messageShown());
    EXPECT_TRUE(list.commandsEnabled());
    EXPECT_EQ(list.field(CuttingField::FabricWidth), "44");
    EXPECT_EQ(list.field(CuttingField::Selvedge), "0.5");
    EXPECT_EQ(list.field(CuttingField::Seam), "0.25");
    EXPECT_EQ(list.field(CuttingField::Join), "0.25");
    EXPECT_EQ(list.field(CuttingField::Extra), "0");

    CuttingOptions wide;
    wide.fabricWidth = 60;
    wide.extra = 10;
    list.type(CuttingField::FabricWidth, "60");
    list.type(CuttingField::Extra, "10");
    EXPECT_EQ(told, 2);
    EXPECT_EQ(list.text(), cuttingListText(cuttingList(s(), wide)));
    ASSERT_TRUE(list.list());
    EXPECT_EQ(cuttingListCsv(*list.list()), cuttingListCsv(cuttingList(s(), wide)));
    EXPECT_EQ(list.copyText(), list.text());

    // A changed design shows at the next refresh, the fields as the weaver left them.
    onShwooshClicked(w());
    EXPECT_EQ(list.text().find("SHWOOSH"), std::string::npos) << "not before it is asked";
    list.refresh();
    EXPECT_NE(list.text().find("SHWOOSH"), std::string::npos);
    onZigZagClicked(w());
    list.refresh();
    EXPECT_NE(list.text().find("Left banner"), std::string::npos);
    EXPECT_EQ(list.field(CuttingField::FabricWidth), "60");
}

// Switching units converts the figures in the fields, and back; the list follows, and the
// choice is remembered for every window and the next start.
TEST_F(CuttingListTest, SwitchingUnitsConvertsTheFieldsAndIsRemembered) {
    CuttingListState list(w(), Units::Inches);
    EXPECT_EQ(platform.setting("units"), "") << "nothing is remembered until the weaver chooses";
    list.type(CuttingField::FabricWidth, "60");
    list.chooseUnits(Units::Centimetres);
    EXPECT_EQ(platform.setting("units"), "cm");
    EXPECT_EQ(list.field(CuttingField::FabricWidth), "152.4");
    EXPECT_EQ(list.field(CuttingField::Selvedge), "1.27");
    EXPECT_EQ(list.field(CuttingField::Seam), "0.64");
    EXPECT_EQ(list.field(CuttingField::Join), "0.64");
    EXPECT_EQ(list.field(CuttingField::Extra), "0") << "a percentage has no unit";
    CuttingOptions cm{Units::Centimetres, 152.4, 1.27, 0.64, 0.64, 0.0, {}};
    EXPECT_EQ(list.text(), cuttingListText(cuttingList(s(), cm)));
    list.chooseUnits(Units::Inches);
    EXPECT_EQ(platform.setting("units"), "in");
    EXPECT_EQ(list.field(CuttingField::FabricWidth), "60");
    EXPECT_EQ(list.field(CuttingField::Selvedge), "0.5");
    EXPECT_EQ(list.field(CuttingField::Seam), "0.25");

    // What is not a number stays as typed.
    list.type(CuttingField::Seam, "abc");
    list.chooseUnits(Units::Centimetres);
    EXPECT_EQ(list.field(CuttingField::Seam), "abc");

    // The remembered choice outweighs the locale's units; without one the locale's are taken,
    // each with its own defaults.
    EXPECT_EQ(CuttingListState(w(), Units::Inches).units(), Units::Centimetres);
    platform.setSetting("units", "");
    const CuttingListState metric(w(), Units::Centimetres, ",");
    EXPECT_EQ(metric.units(), Units::Centimetres);
    EXPECT_EQ(metric.field(CuttingField::FabricWidth), "112");
    EXPECT_EQ(metric.field(CuttingField::Seam), "0,6") << "figures in the locale's separator";
}

// A locale's comma and the program's point are both read; a figure with both is none.
TEST_F(CuttingListTest, FieldsTakeEitherSeparator) {
    CuttingListState list(w(), Units::Inches, ",");
    list.type(CuttingField::Seam, "0,5");
    ASSERT_TRUE(list.options().options);
    EXPECT_EQ(list.options().options->seam, 0.5);
    list.type(CuttingField::Seam, " 0.5 ");
    ASSERT_TRUE(list.options().options);
    EXPECT_EQ(list.options().options->seam, 0.5);
    list.type(CuttingField::Seam, "1,5.2");
    EXPECT_FALSE(list.list());
    EXPECT_EQ(list.message(), "The seam allowance must be a number, not '1,5.2'.");
}

TEST_F(CuttingListTest, UnusableFieldsSaySoInFullAndOfferNothing) {
    CuttingListState list(w(), Units::Inches);
    const struct {
        CuttingField field;
        const char* typed;
        const char* says;
    } cases[] = {
        {CuttingField::FabricWidth, "abc", "The fabric width must be a number, not 'abc'."},
        {CuttingField::FabricWidth, "0", "The fabric width must be a number above 0."},
        {CuttingField::FabricWidth, "", "The fabric width must be a number, not ''."},
        {CuttingField::Seam, "-1", "The seam allowance must be a number of 0 or more."},
        {CuttingField::Join, "j", "The join allowance must be a number, not 'j'."},
        {CuttingField::Selvedge, "s", "The selvedge trim must be a number, not 's'."},
        {CuttingField::Extra, "x", "The extra must be a number, not 'x'."},
        {CuttingField::Selvedge, "21.9",
         "The fabric less its selvedge trim leaves no room for a panel between its seams."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string before = list.field(c.field);
        list.type(c.field, c.typed);
        EXPECT_FALSE(list.list().has_value());
        EXPECT_TRUE(list.messageShown());
        EXPECT_EQ(list.message(), c.says);
        EXPECT_EQ(list.text(), c.says);
        EXPECT_FALSE(list.commandsEnabled());
        EXPECT_EQ(list.copyText(), "");
        list.type(c.field, before);
        EXPECT_TRUE(list.list().has_value());
        EXPECT_FALSE(list.messageShown());
    }

    // Without a list, Print and Save do nothing at all.
    list.type(CuttingField::Extra, "x");
    const std::size_t printed = platform.recordingPrinter().ops().size();
    list.print();
    EXPECT_EQ(platform.recordingPrinter().ops().size(), printed);
    EXPECT_FALSE(list.saveCsv());
    EXPECT_TRUE(platform.fileDialogCalls().empty());
    EXPECT_EQ(platform.beeps(), 0);
}

// Print sends the list and then the diagrams, on pages of their own, as one document through
// the program's print path; the message line says where it went.
TEST_F(CuttingListTest, PrintsTheListThenTheDiagramsOnPagesOfTheirOwn) {
    CuttingListState list(w(), Units::Inches);
    platform.setPrintOutcome({PrintOutcome::Kind::SavedNoPrinter, path("weftora-cutting.pdf")});
    list.print();
    const std::vector<RecordedOp>& ops = platform.recordingPrinter().ops();
    const auto at = [&](const std::string& text) {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == RecordedOp::Kind::Text && ops[i].text == text)
                return static_cast<std::ptrdiff_t>(i);
        return std::ptrdiff_t{-1};
    };
    const std::ptrdiff_t listAt = at("Cutting list: DIAMOND rug");
    const std::ptrdiff_t diagrams = at("Cutting diagrams: DIAMOND rug");
    ASSERT_GE(listAt, 0);
    ASSERT_GT(diagrams, listAt);
    const auto pageBreak =
        std::find_if(ops.begin() + listAt, ops.begin() + diagrams,
                     [](const RecordedOp& o) { return o.kind == RecordedOp::Kind::NewPage; });
    EXPECT_NE(pageBreak, ops.begin() + diagrams) << "the diagrams begin a page";
    EXPECT_EQ(ops.back().kind, RecordedOp::Kind::EndDoc);
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(),
                            [](const RecordedOp& o) { return o.kind == RecordedOp::Kind::EndDoc; }),
              1);
    EXPECT_EQ(platform.printFallbackPdf(), folder + "/weftora-cutting.pdf");
    EXPECT_EQ(platform.printJobTitle(), "weftora - cutting list");
    EXPECT_EQ(list.message(),
              "No printer found. The cutting list was saved as " + path("weftora-cutting.pdf"));
    EXPECT_EQ(platform.beeps(), 1);

    // Every outcome in its own words; only a print that reached a printer goes without a beep.
    const struct {
        PrintOutcome::Kind kind;
        const char* says;
    } outcomes[] = {
        {PrintOutcome::Kind::Printed, "The cutting list was printed."},
        {PrintOutcome::Kind::SavedRefused,
         "The printer did not take the cutting list. It was saved as /x.pdf"},
        {PrintOutcome::Kind::NotSaved,
         "No printer took the cutting list, and it could not be saved as /x.pdf"},
        {PrintOutcome::Kind::OutOfMemory,
         "There was not enough memory for the whole cutting list. It is incomplete: /x.pdf"},
    };
    for (const auto& o : outcomes) {
        SCOPED_TRACE(o.says);
        const int beeps = platform.beeps();
        platform.setPrintOutcome({o.kind, "/x.pdf"});
        list.print();
        EXPECT_EQ(list.message(), o.says);
        EXPECT_EQ(platform.beeps() - beeps, o.kind == PrintOutcome::Kind::Printed ? 0 : 1);
    }
    // The next change of a field says what the fields say again.
    list.type(CuttingField::Extra, "5");
    EXPECT_FALSE(list.messageShown());
}

TEST_F(CuttingListTest, SaveAsCsvWritesTheListBesideTheDesign) {
    CuttingListState list(w(), Units::Inches);
    platform.queueFileAnswer(path("list"));
    EXPECT_TRUE(list.saveCsv());
    const auto& call = platform.fileDialogCalls().back();
    EXPECT_EQ(call.title, "Save cutting list as CSV");
    EXPECT_EQ(call.start, folder + "/weftora-cutting.csv");
    EXPECT_EQ(call.filters, std::vector<std::string>{"CSV (*.csv)"});
    EXPECT_EQ(bytesOf("list.csv"), cuttingListCsv(*list.list()));

    // A cancelled dialog writes nothing and says nothing.
    const std::string shown = list.text();
    EXPECT_FALSE(list.saveCsv());
    EXPECT_EQ(list.text(), shown);
    EXPECT_EQ(platform.beeps(), 0);
}

// A save that fails says why below the list, with a beep; a file the dialog did not name is
// never replaced by the added extension.
TEST_F(CuttingListTest, AFailedSaveSaysWhyBelowTheList) {
    CuttingListState list(w(), Units::Inches);
    const std::string shown = list.text();
    std::ofstream(path("notes.csv")) << "the earlier file\n";
    platform.queueFileAnswer(path("notes"));
    EXPECT_FALSE(list.saveCsv());
    EXPECT_EQ(bytesOf("notes.csv"), "the earlier file\n");
    EXPECT_EQ(list.text().rfind(
                  shown + "\n\nThe list could not be saved as " + path("notes.csv") + ": ", 0),
              0u)
        << list.text();
    EXPECT_EQ(platform.beeps(), 1);

    platform.queueFileAnswer(folder + "/missing/list.csv");
    EXPECT_FALSE(list.saveCsv());
    EXPECT_NE(list.text().find("The list could not be saved as " + folder + "/missing/list.csv: "),
              std::string::npos);
    EXPECT_NE(list.text().find(std::strerror(ENOENT)), std::string::npos) << list.text();
    EXPECT_EQ(platform.beeps(), 2);
    EXPECT_FALSE(fs::exists(folder + "/missing"));
}

} // namespace
} // namespace weftora::test
