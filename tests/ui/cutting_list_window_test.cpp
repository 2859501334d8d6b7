// The Cutting list window: the list and the cutting sheet of `weftora plan` for the design on
// show, its fields (converted when the units change), its messages, Copy, Print and Save as CSV.
#include "file_test_support.h"

#include "model/cutting_list.h"
#include "render/qt/cutting_sheet_picture.h"
#include "ui/cutting_list_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace weftora::test {
namespace {

class CuttingListTest : public FileTest {};

TEST_F(CuttingListTest, ShowsTheListAndTheSheetOfTheDesignOnShow) {
    CuttingListWindow& w = showCuttingList(f());
    EXPECT_EQ(w.text->toPlainText().toStdString(), cuttingListText(cuttingList(s(), {})));
    EXPECT_EQ(w.fabricWidth->text(), "44");
    EXPECT_EQ(w.selvedge->text(), "0.5");
    EXPECT_EQ(w.seam->text(), "0.25");
    EXPECT_EQ(w.join->text(), "0.25");
    EXPECT_EQ(w.extra->text(), "0");

    // The window's sheet is the picture `weftora plan --diagram` writes, pixel for pixel.
    const auto shownSheet = [&] {
        return w.sheet->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto exported = [](const CuttingList& list) {
        const std::string png = cuttingSheetPng(list);
        return QImage::fromData(QByteArray::fromStdString(png), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_TRUE(w.list());
    EXPECT_FALSE(shownSheet().isNull());
    EXPECT_EQ(shownSheet(), exported(*w.list()));

    CuttingOptions wide;
    wide.fabricWidth = 60;
    wide.extra = 10;
    w.fabricWidth->setText("60");
    w.extra->setText("10");
    EXPECT_EQ(w.text->toPlainText().toStdString(), cuttingListText(cuttingList(s(), wide)));
    EXPECT_EQ(shownSheet(), exported(cuttingList(s(), wide)));

    // A changed design shows when the window is active again, and when it is asked for again
    // (in the same window).
    f().menuItem(Control::ShwooshItem)->trigger();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_NE(w.text->toPlainText().indexOf("SHWOOSH"), -1);
    f().menuItem(Control::ZigZagItem)->trigger();
    EXPECT_EQ(&showCuttingList(f()), &w);
    EXPECT_NE(w.text->toPlainText().indexOf("Left banner"), -1);
}

// Switching units converts the figures in the fields, and back; the list follows.
TEST_F(CuttingListTest, SwitchingUnitsConvertsTheFields) {
    CuttingListWindow& w = showCuttingList(f());
    w.fabricWidth->setText("60");
    w.units->setCurrentIndex(1);
    EXPECT_EQ(w.fabricWidth->text(), "152.4");
    EXPECT_EQ(w.selvedge->text(), "1.27");
    EXPECT_EQ(w.seam->text(), "0.64");
    EXPECT_EQ(w.join->text(), "0.64");
    EXPECT_EQ(w.extra->text(), "0") << "a percentage has no unit";
    CuttingOptions cm{Units::Centimetres, 152.4, 1.27, 0.64, 0.64, 0.0, {}};
    EXPECT_EQ(w.text->toPlainText().toStdString(), cuttingListText(cuttingList(s(), cm)));
    w.units->setCurrentIndex(0);
    EXPECT_EQ(w.fabricWidth->text(), "60");
    EXPECT_EQ(w.selvedge->text(), "0.5");
    EXPECT_EQ(w.seam->text(), "0.25");

    // What is not a number stays as typed.
    w.seam->setText("abc");
    w.units->setCurrentIndex(1);
    EXPECT_EQ(w.seam->text(), "abc");
}

TEST_F(CuttingListTest, UnusableFieldsSaySoInFullAndOfferNothing) {
    CuttingListWindow& w = showCuttingList(f());
    const struct {
        QLineEdit* field;
        const char* typed;
        const char* says;
    } cases[] = {
        {w.fabricWidth, "abc", "The fabric width must be a number, not 'abc'."},
        {w.fabricWidth, "0", "The fabric width must be a number above 0."},
        {w.fabricWidth, "", "The fabric width must be a number, not ''."},
        {w.seam, "-1", "The seam allowance must be a number of 0 or more."},
        {w.extra, "x", "The extra must be a number, not 'x'."},
        {w.selvedge, "21.9",
         "The fabric less its selvedge trim leaves no room for a panel between its seams."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = c.field->text();
        c.field->setText(c.typed);
        EXPECT_FALSE(w.list().has_value());
        EXPECT_EQ(w.message->text().toStdString(), c.says);
        EXPECT_EQ(w.text->toPlainText().toStdString(), c.says);
        EXPECT_FALSE(w.copy->isEnabled());
        EXPECT_FALSE(w.printButton->isEnabled());
        EXPECT_FALSE(w.save->isEnabled());
        // The message is not cut off: it wraps, and the line is as tall as its wrapped text.
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.message->isVisible());
        EXPECT_TRUE(w.message->wordWrap());
        EXPECT_GE(w.message->height(), w.message->heightForWidth(w.message->width()));
        EXPECT_LE(w.message->width(), w.width());
        c.field->setText(before);
        EXPECT_TRUE(w.list().has_value());
        EXPECT_FALSE(w.message->isVisible());
    }
    // A narrow window wraps the longest message rather than cutting it.
    w.resize(260, w.height());
    w.selvedge->setText("21.9");
    QCoreApplication::processEvents();
    EXPECT_GE(w.message->height(), w.message->heightForWidth(w.message->width()));
}

// Print sends the list and then the diagrams, on pages of their own, as one document through
// the program's print path; without a printer it says where the PDF went.
TEST_F(CuttingListTest, PrintsTheListThenTheDiagramsOnPagesOfTheirOwn) {
    CuttingListWindow& w = showCuttingList(f());
    platform.setPrintOutcome({PrintOutcome::Kind::SavedNoPrinter, path("weftora-cutting.pdf")});
    w.printButton->click();
    const std::vector<RecordedOp>& ops = platform.recordingPrinter().ops();
    const auto at = [&](const std::string& text) {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == RecordedOp::Kind::Text && ops[i].text == text)
                return static_cast<std::ptrdiff_t>(i);
        return std::ptrdiff_t{-1};
    };
    const std::ptrdiff_t list = at("Cutting list: DIAMOND rug");
    const std::ptrdiff_t diagrams = at("Cutting diagrams: DIAMOND rug");
    ASSERT_GE(list, 0);
    ASSERT_GT(diagrams, list);
    const auto pageBreak =
        std::find_if(ops.begin() + list, ops.begin() + diagrams,
                     [](const RecordedOp& o) { return o.kind == RecordedOp::Kind::NewPage; });
    EXPECT_NE(pageBreak, ops.begin() + diagrams) << "the diagrams begin a page";
    EXPECT_EQ(ops.back().kind, RecordedOp::Kind::EndDoc);
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(),
                            [](const RecordedOp& o) { return o.kind == RecordedOp::Kind::EndDoc; }),
              1);
    EXPECT_EQ(platform.printFallbackPdf(), folder + "/weftora-cutting.pdf");
    EXPECT_EQ(w.message->text().toStdString(),
              "No printer found. The cutting list was saved as " + path("weftora-cutting.pdf"));
}

TEST_F(CuttingListTest, CopyAndSaveAsCsvGiveTheSameList) {
    CuttingListWindow& w = showCuttingList(f());
    w.copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w.text->toPlainText());

    platform.queueFileAnswer(path("list"));
    w.save->click();
    EXPECT_EQ(platform.fileDialogCalls().back().filters, std::vector<std::string>{"CSV (*.csv)"});
    EXPECT_EQ(bytesOf("list.csv"), cuttingListCsv(*w.list()));
}

} // namespace
} // namespace weftora::test
