// The Cutting list window: the list of `weftora plan` for the design on show, its fields, Copy
// and Save as CSV.
#include "file_test_support.h"

#include "model/cutting_list.h"
#include "ui/cutting_list_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace weftora::test {
namespace {

class CuttingListTest : public FileTest {};

TEST_F(CuttingListTest, ShowsTheListOfTheDesignOnShowInTheChosenUnits) {
    CuttingListWindow& w = showCuttingList(f());
    EXPECT_EQ(w.text->toPlainText().toStdString(),
              cuttingListText(cuttingList(s(), {})));
    EXPECT_EQ(w.fabricWidth->text(), "44");
    EXPECT_EQ(w.seam->text(), "0.25");

    // Centimetres bring their own defaults.
    w.units->setCurrentIndex(1);
    EXPECT_EQ(w.fabricWidth->text(), "112");
    EXPECT_EQ(w.seam->text(), "0.6");
    CuttingOptions cm;
    cm.units = Units::Centimetres;
    EXPECT_EQ(w.text->toPlainText().toStdString(),
              cuttingListText(cuttingList(s(), cm)));

    w.fabricWidth->setText("150");
    cm.fabricWidth = 150;
    EXPECT_EQ(w.text->toPlainText().toStdString(),
              cuttingListText(cuttingList(s(), cm)));

    // A changed design shows when the window is active again, and when it is asked for again
    // (in the same window).
    f().menu7->trigger();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_NE(w.text->toPlainText().indexOf("SHWOOSH"), -1);
    f().menu8->trigger();
    EXPECT_EQ(&showCuttingList(f()), &w);
    EXPECT_NE(w.text->toPlainText().indexOf("Left banner"), -1);
}

TEST_F(CuttingListTest, UnusableFieldsSaySoAndOfferNothing) {
    CuttingListWindow& w = showCuttingList(f());
    for (const char* bad : {"0", "-3", "wide", ""}) {
        SCOPED_TRACE(bad);
        w.fabricWidth->setText(bad);
        EXPECT_FALSE(w.list().has_value());
        EXPECT_NE(w.text->toPlainText().indexOf("must be a number"), -1);
        EXPECT_FALSE(w.copy->isEnabled());
        EXPECT_FALSE(w.save->isEnabled());
    }
    w.fabricWidth->setText("44");
    w.seam->setText("-1");
    EXPECT_FALSE(w.list().has_value());
    w.seam->setText("0");
    EXPECT_TRUE(w.list().has_value());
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
