// Print on a machine without any printer: the page is saved as a PDF beside the design, or in
// the start folder, Label2 says where, and the program carries on.
#include "print_pdf_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace weftora {
namespace {

using test::QtPrinterPlatform;

class NoPrinter : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        platform_.qtPrinter().setUseSystemPrinters(false);
        platform_.setCurrentFolder(dir_.path().toStdString());
        form_ = std::make_unique<Form1>(platform_);
    }
    Form1& f() { return *form_; }
    QString file(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QtPrinterPlatform platform_;
    std::unique_ptr<Form1> form_;
};

TEST_F(NoPrinter, SavesThePageInTheStartFolderAndSaysWhere) {
    ASSERT_TRUE(platform_.qtPrinter().defaultPrinterName().empty());
    f().menuItem(Control::PrintItem)->trigger();
    const QString pdf = file(QStringLiteral("weftora-rug.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(platform_.qtPrinter().lastWentToFile());
    EXPECT_EQ(platform_.lastPrintDestination(), pdf.toStdString());
    EXPECT_FALSE(f().label(Control::MessageLine)->isHidden());
    EXPECT_EQ(f().label(Control::MessageLine)->text().toStdString(),
              "No printer found. The page was saved as " + pdf.toStdString());
    EXPECT_FALSE(f().state().view.ToPrinter);

    if (!test::havePoppler())
        GTEST_SKIP() << "pdftoppm and pdfinfo (poppler-utils) are needed to look at the page";
    EXPECT_EQ(test::pdfPageCount(pdf), 1);
    // The segment bar: colour 46 from x 600 to 1475 twips, y 13700 to 14050, a quarter inch
    // of margin around the printable area.
    constexpr int dpi = 100;
    const QImage page = test::renderPdfPage(pdf, dpi, file(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());
    const auto at = [&](double x, double y) {
        return page.pixel(static_cast<int>((x / 1440 + 0.25) * dpi),
                          static_cast<int>((y / 1440 + 0.25) * dpi));
    };
    const Palette& palette = f().state().palette;
    EXPECT_TRUE(test::nearColour(at(1037, 13875), palette.entries[46]));
    EXPECT_TRUE(test::nearColour(at(3837, 13875), palette.entries[9]));
    // Pick 1 of the rug: colour 46 from the left edge, just above the image bottom.
    EXPECT_TRUE(test::nearColour(at(1200, 8480), palette.entries[46]));
}

TEST_F(NoPrinter, SavesBesideTheDesignAndPerView) {
    QDir(dir_.path()).mkdir(QStringLiteral("designs"));
    f().state().file.DesignPath = file(QStringLiteral("designs/RUG1.dmd")).toStdString();
    f().state().file.DesignName = "RUG1";
    f().menuItem(Control::PrintItem)->trigger();
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("designs/RUG1-rug.pdf"))));
    f().menuItem(Control::FabricItem)->trigger();
    f().menuItem(Control::PrintItem)->trigger();
    const QString plan = file(QStringLiteral("designs/RUG1-fabric.pdf"));
    EXPECT_TRUE(QFile::exists(plan));
    EXPECT_NE(f().label(Control::MessageLine)->text().toStdString().find(plan.toStdString()),
              std::string::npos);
}

TEST_F(NoPrinter, TheJobIsNamedAfterTheDesignAndTheView) {
    // A printer that writes files names them after the job: one title for every job would
    // write each page over the one before.
    const struct {
        const char* name;
        bool plan;
        const char* title;
    } cases[] = {{"", false, "Weftora - rug sheet"},
                 {"sunset", false, "sunset - rug sheet"},
                 {"sunset", true, "sunset - fabric plan"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        f().state().file.DesignName = c.name;
        if (c.plan && !f().state().view.FabricShown)
            f().menuItem(Control::FabricItem)->trigger();
        f().menuItem(Control::PrintItem)->trigger();
        EXPECT_EQ(platform_.qtPrinter().documentName(), c.title);
        if (test::havePoppler()) {
            EXPECT_EQ(test::pdfTitle(QString::fromStdString(platform_.lastPrintDestination()))
                          .toStdString(),
                      c.title);
        }
    }
}

TEST_F(NoPrinter, AnUnwritableFolderIsReportedAndTheProgramRunsOn) {
    f().state().file.StartFolder = file(QStringLiteral("missing/")).toStdString();
    f().menuItem(Control::PrintItem)->trigger();
    EXPECT_FALSE(platform_.qtPrinter().lastSucceeded());
    EXPECT_FALSE(f().label(Control::MessageLine)->isHidden());
    EXPECT_NE(f().label(Control::MessageLine)->text().toStdString().find("could not be saved"),
              std::string::npos);

    // The window still answers: a pattern command redraws, and the next Print goes through.
    f().menuItem(Control::ShwooshItem)->trigger();
    EXPECT_EQ(f().state().design.PatternKind, kShwoosh);
    EXPECT_TRUE(f().label(Control::MessageLine)->isHidden());
    f().state().file.StartFolder = dir_.path().toStdString() + "/";
    f().menuItem(Control::PrintItem)->trigger();
    EXPECT_TRUE(platform_.qtPrinter().lastSucceeded());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("weftora-rug.pdf"))));
}

TEST_F(NoPrinter, EachPrintWritesTheSamePageAgain) {
    f().menuItem(Control::PrintItem)->trigger();
    const QString pdf = file(QStringLiteral("weftora-rug.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const qint64 first = QFileInfo(pdf).size();
    ASSERT_TRUE(QFile::remove(pdf));
    f().menuItem(Control::PrintItem)->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(QFileInfo(pdf).size(), first);
    if (test::havePoppler()) {
        EXPECT_EQ(test::pdfPageCount(pdf), 1);
    }
}

} // namespace
} // namespace weftora
