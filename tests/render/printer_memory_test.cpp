// The printed page's memory stays bounded however many runs the drawing lays: a long batch of
// filled boxes is rastered a part at a time into one page image, with the same pixels.
#include "render/qt/canvas_surface.h"
#include "render/qt/printer_surface.h"
#include "render/rug_sheet.h"
#include "rug_test_support.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace weftora {
namespace {

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
// The process's data in bytes, as the kernel counts it against RLIMIT_DATA.
long long dataBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long long kb = 0;
    while (status >> key) {
        if (key == "VmData:") {
            status >> kb;
            return kb * 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

TEST(PrinterMemory, ABatchLongerThanAPartGivesThePixelsOfOneRaster) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is needed to look at the page";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    PdfPrinterSurface paper(pdf.toStdString());
    // Red boxes across a band, then blue ones over its left half that straddle a part's end.
    const std::size_t reds = PrinterSurface::kRasterPartBoxes - 1000, blues = 3000;
    paper.beginBoxes();
    for (std::size_t i = 0; i < reds; ++i)
        paper.filledBox(1000 + static_cast<double>(i % 4000), 2000,
                        1001 + static_cast<double>(i % 4000), 3000, kRed);
    for (std::size_t i = 0; i < blues; ++i)
        paper.filledBox(1000 + static_cast<double>(i % 2000), 2000,
                        1001 + static_cast<double>(i % 2000), 3000, kBlue);
    paper.endBoxes();
    paper.endDoc();
    ASSERT_TRUE(paper.lastWritten());
    EXPECT_EQ(paper.rasterImageCount(), 1u);

    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"),
             QStringLiteral("-png"), pdf, pdf + QStringLiteral(".page")});
    p.waitForFinished(60000);
    const QImage page =
        QImage(pdf + QStringLiteral(".page.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    // Twips from the printable corner (a quarter inch in) to pixels at 72 dots to the inch.
    const auto at = [&](double x, double y) {
        return page.pixel(static_cast<int>((x / 1440 + 0.25) * 72),
                          static_cast<int>((y / 1440 + 0.25) * 72));
    };
    EXPECT_EQ(qBlue(at(1500, 2500)), 255) << "the later boxes win on the left";
    EXPECT_EQ(qRed(at(1500, 2500)), 0);
    EXPECT_EQ(qRed(at(4500, 2500)), 255) << "the earlier ones stay on the right";
    EXPECT_EQ(qBlue(at(4500, 2500)), 0);
}

// A hand-made design the reader takes whose walk reaches the run cap in its first pick: 400
// segments of a millionth of the rug each.
State runCapDesign() {
    return rugtest::preparedState([](State& s) {
        s.design.SegmentCount = kMaxSegments;
        for (int i = 1; i <= kMaxSegments; ++i) {
            s.design.SegmentSizes[i] = Value::dbl(1e-6);
            s.design.SegmentColors[i] = Value::whole(i % 2 ? 46 : 9);
        }
    });
}

TEST(PrinterMemory, TheRunCapDesignPrintsWithinItsBound) {
    if (kSanitized) // a data limit would measure the sanitizer's own allocator
        GTEST_SKIP() << "a data limit measures the sanitizer's allocator, not the page's memory";
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("cap.pdf")).toStdString();
    // In a child, so that the limit and an abort stay there.
    const pid_t child = ::fork();
    if (child == 0) {
        State s = runCapDesign();
        CanvasSurface window(1024, 768, Rgb{255, 255, 255});
        PdfPrinterSurface paper(pdf);
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(dataBytes() + 200LL * 1024 * 1024);
        if (::setrlimit(RLIMIT_DATA, &limit) != 0)
            ::_exit(3);
        s.view.ToPrinter = true;
        PrintRugSheet(s, window, paper);
        paper.endDoc();
        ::_exit(paper.lastWritten() && !paper.ranOutOfMemory() ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the print died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: no limit, 4: not written or out of memory";
    EXPECT_GT(QFile(QString::fromStdString(pdf)).size(), 0);
}

// The rug's runs reach the printer straight into a raster of the page (and so need no more
// memory than that); as filled boxes, as any other batch does, they need far more.
class BoxByBoxPdf : public PdfPrinterSurface {
  public:
    using PdfPrinterSurface::PdfPrinterSurface;
    RunRaster* beginRunRaster(double, double, double, double) override { return nullptr; }
};

TEST(PrinterMemory, MemoryThatRunsOutIsReportedNotAnAbort) {
    if (kSanitized) // a data limit would measure the sanitizer's own allocator
        GTEST_SKIP() << "a data limit measures the sanitizer's allocator, not the page's memory";
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("short.pdf")).toStdString();
    const pid_t child = ::fork();
    if (child == 0) {
        State s = runCapDesign();
        CanvasSurface window(1024, 768, Rgb{255, 255, 255});
        BoxByBoxPdf paper(pdf);
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(dataBytes() + 40LL * 1024 * 1024);
        if (::setrlimit(RLIMIT_DATA, &limit) != 0)
            ::_exit(3);
        s.view.ToPrinter = true;
        PrintRugSheet(s, window, paper);
        paper.endDoc();
        ::_exit(paper.ranOutOfMemory() ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the print died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: no limit, 4: no word of the memory";
}

} // namespace
} // namespace weftora
