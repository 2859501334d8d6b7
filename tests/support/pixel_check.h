// Pixel expectations on a rendered image that show themselves when they fail: each wrong pixel
// is a failure with its place and both colours, and at the end of the check the actual image
// and the expected one are written side by side into the test's folder, their paths named in
// the failure. The expected image is the actual one with every checked pixel in the colour it
// should have; a pixel that must not have a colour, and has it, is magenta there.
#pragma once

#include "model/design.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace weftora::test {

// The folder for one test's files: <temp>/weftora-tests/<suite>.<test>, made when first asked.
inline QString testFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name =
        info ? QString::fromStdString(std::string(info->test_suite_name()) + "." + info->name())
             : QStringLiteral("outside-a-test");
    name.replace('/', '_');
    const QString folder = QDir::temp().filePath(QStringLiteral("weftora-tests/") + name);
    QDir().mkpath(folder);
    return folder;
}

inline std::string colourText(const QColor& c) {
    return "rgb(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
           std::to_string(c.blue()) + ")";
}

class PixelCheck {
  public:
    // `what` names the image in the files' names (letters, digits and '-').
    explicit PixelCheck(const QImage& actual, std::string what = "image")
        : actual_(actual.convertToFormat(QImage::Format_RGB32)), expected_(actual_),
          what_(std::move(what)) {}
    PixelCheck(const PixelCheck&) = delete;
    PixelCheck& operator=(const PixelCheck&) = delete;
    ~PixelCheck() { writeIfFailed(); }

    QColor at(int x, int y) const { return actual_.pixelColor(x, y); }

    // The pixel has the colour; false, and a failure, when it has not.
    bool expect(int x, int y, const QColor& want) {
        const QColor got = at(x, y);
        expected_.setPixelColor(x, y, want);
        if (got.rgb() == want.rgb())
            return true;
        fail(x, y, "is " + colourText(got) + ", expected " + colourText(want));
        return false;
    }
    bool expect(int x, int y, Rgb want) { return expect(x, y, QColor(want.r, want.g, want.b)); }

    // The pixel has any colour but this one.
    bool expectNot(int x, int y, const QColor& unwanted) {
        const QColor got = at(x, y);
        if (got.rgb() != unwanted.rgb())
            return true;
        expected_.setPixelColor(x, y, QColor(255, 0, 255));
        fail(x, y, "is " + colourText(got) + ", which it must not be");
        return false;
    }
    bool expectNot(int x, int y, Rgb unwanted) {
        return expectNot(x, y, QColor(unwanted.r, unwanted.g, unwanted.b));
    }

    int failures() const { return failures_; }

  private:
    void fail(int x, int y, const std::string& what) {
        ++failures_;
        ADD_FAILURE() << what_ << " pixel (" << x << ", " << y << ") " << what;
    }

    void writeIfFailed() {
        if (failures_ == 0 || written_)
            return;
        written_ = true;
        const QDir folder(testFolder());
        // Several checks in one test each get files of their own; a later run overwrites them.
        static std::map<QString, int> used;
        const QString base = folder.filePath(QString::fromStdString(what_));
        const QString stem = base + "-" + QString::number(++used[base]);
        const QString actualPath = stem + "-actual.png";
        const QString expectedPath = stem + "-expected.png";
        const bool saved = actual_.save(actualPath) && expected_.save(expectedPath);
        ADD_FAILURE() << failures_ << " pixel(s) of " << what_ << " differ; "
                      << (saved ? "" : "could not write ") << "actual " << actualPath.toStdString()
                      << ", expected " << expectedPath.toStdString();
    }

    QImage actual_;
    QImage expected_;
    std::string what_;
    int failures_ = 0;
    bool written_ = false;
};

} // namespace weftora::test
