// The Cutting list window as widgets show it: the list and the cutting sheet of `weftora plan` for
// the design on show, typing and the units box passed on, its messages laid out whole, and the
// buttons. The rules themselves are tested on the window layer (tests/window).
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

    // Typing in the fields reaches the list, and the text and the sheet follow.
    CuttingOptions wide;
    wide.fabricWidth = 60;
    wide.extra = 10;
    w.fabricWidth->setText("60");
    w.extra->setText("10");
    EXPECT_EQ(w.state().field(CuttingField::FabricWidth), "60");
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

// The units box converts the fields the window shows, and back.
TEST_F(CuttingListTest, SwitchingUnitsConvertsTheFieldsShown) {
    CuttingListWindow& w = showCuttingList(f());
    w.fabricWidth->setText("60");
    w.units->setCurrentIndex(1);
    EXPECT_EQ(w.fabricWidth->text(), "152.4");
    EXPECT_EQ(w.selvedge->text(), "1.27");
    EXPECT_EQ(w.seam->text(), "0.64");
    EXPECT_EQ(w.join->text(), "0.64");
    EXPECT_EQ(w.extra->text(), "0");
    EXPECT_EQ(w.text->toPlainText().toStdString(), w.state().text());
    w.units->setCurrentIndex(0);
    EXPECT_EQ(w.fabricWidth->text(), "60");
    EXPECT_EQ(w.state().units(), Units::Inches);
}

TEST_F(CuttingListTest, UnusableFieldsShowTheirMessageWhollyAndDisableTheCommands) {
    CuttingListWindow& w = showCuttingList(f());
    for (const char* typed : {"abc", "21.9"}) {
        SCOPED_TRACE(typed);
        w.selvedge->setText(typed);
        EXPECT_EQ(w.message->text().toStdString(), w.state().message());
        EXPECT_EQ(w.text->toPlainText().toStdString(), w.state().message());
        EXPECT_FALSE(w.copy->isEnabled());
        EXPECT_FALSE(w.printButton->isEnabled());
        EXPECT_FALSE(w.save->isEnabled());
        // The message is not cut off: it wraps, and the line is as tall as its wrapped text.
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.message->isVisible());
        EXPECT_TRUE(w.message->wordWrap());
        EXPECT_GE(w.message->height(), w.message->heightForWidth(w.message->width()));
        EXPECT_LE(w.message->width(), w.width());
        w.selvedge->setText("0.5");
        EXPECT_TRUE(w.copy->isEnabled());
        EXPECT_FALSE(w.message->isVisible());
    }
    // A narrow window wraps the longest message rather than cutting it.
    w.resize(260, w.height());
    w.selvedge->setText("21.9");
    QCoreApplication::processEvents();
    EXPECT_GE(w.message->height(), w.message->heightForWidth(w.message->width()));
}

// The buttons reach their commands: Print says where the pages went, Copy puts the text on the
// clipboard, Save as CSV writes the list.
TEST_F(CuttingListTest, TheButtonsPrintCopyAndSave) {
    CuttingListWindow& w = showCuttingList(f());
    platform.setPrintOutcome({PrintOutcome::Kind::SavedNoPrinter, path("weftora-cutting.pdf")});
    w.printButton->click();
    EXPECT_FALSE(w.message->isHidden());
    EXPECT_EQ(w.message->text().toStdString(),
              "No printer found. The cutting list was saved as " + path("weftora-cutting.pdf"));

    w.copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w.text->toPlainText());

    platform.queueFileAnswer(path("list"));
    w.save->click();
    EXPECT_EQ(bytesOf("list.csv"), cuttingListCsv(*w.list()));
}

} // namespace
} // namespace weftora::test
