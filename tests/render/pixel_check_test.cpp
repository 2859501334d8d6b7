// The pixel check speaks when it fails: the wrong pixel in the message, and both images written
// where the message says.
#include "support/pixel_check.h"

#include <QFile>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace weftora {
namespace {

// A 2 x 1 image, white then black, checked as if both were white.
void checkWrongly() {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::white);
    image.setPixelColor(1, 0, Qt::black);
    test::PixelCheck check(image, "tiny");
    // Pixel (0, 0) is white and not black, so the first and third checks hold; only the middle one
    // fails, which leaves a single wrong pixel to report.
    check.expect(0, 0, QColor(Qt::white));
    check.expect(1, 0, QColor(Qt::white));
    check.expectNot(0, 0, Rgb{0, 0, 0});
}

TEST(PixelCheck, AFailureNamesThePixelAndWritesBothImages) {
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // The reporter diverts failures raised on this thread into the array until its block
        // closes. The assertions below must stay outside that block, or their own failures would
        // be collected instead of failing the test.
        checkWrongly();
    }
    // GetTestPartResult aborts the program on an index out of range, so the count is asserted
    // before either message is read.
    ASSERT_EQ(failures.size(), 2) << "the wrong pixel, then the files";
    const std::string pixel = failures.GetTestPartResult(0).message();
    EXPECT_NE(pixel.find("tiny pixel (1, 0) is rgb(0, 0, 0), expected rgb(255, 255, 255)"),
              std::string::npos)
        << pixel;
    const std::string files = failures.GetTestPartResult(1).message();
    const QString folder = test::testFolder();
    const std::string actualPath = (folder + "/tiny-1-actual.png").toStdString();
    const std::string expectedPath = (folder + "/tiny-1-expected.png").toStdString();
    EXPECT_NE(files.find(actualPath), std::string::npos) << files;
    EXPECT_NE(files.find(expectedPath), std::string::npos) << files;

    const QImage actual(QString::fromStdString(actualPath));
    const QImage expected(QString::fromStdString(expectedPath));
    ASSERT_FALSE(actual.isNull());
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(actual.pixelColor(1, 0), QColor(Qt::black));
    // The expected image holds the colour asked for at the failed pixel, where the actual one
    // keeps black.
    EXPECT_EQ(expected.pixelColor(1, 0), QColor(Qt::white));
    EXPECT_EQ(expected.pixelColor(0, 0), QColor(Qt::white));
}

TEST(PixelCheck, PassingChecksWriteNothing) {
    const QString folder = test::testFolder();
    QImage image(1, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    {
        test::PixelCheck check(image, "fine");
        EXPECT_TRUE(check.expect(0, 0, QColor(Qt::red)));
        EXPECT_TRUE(check.expectNot(0, 0, QColor(Qt::blue)));
        EXPECT_EQ(check.failures(), 0);
    }
    // Looked for after the block, so that a file written by the check's destructor would be
    // noticed too.
    EXPECT_FALSE(QFile::exists(folder + "/fine-1-actual.png"));
}

} // namespace
} // namespace weftora
