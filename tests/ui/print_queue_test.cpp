// Print through a real print queue: the main window on the real platform clicks Print, CUPS
// takes the job, and the cups-pdf queue writes the PDF, which is rendered and looked at. Needs
// a cups-pdf queue as the default printer (scripts/print_queue.sh sets one up); without it the
// tests say so and skip. They never print on a real printer.
#include "print_pdf_support.h"
#include "ui/qt_platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <iostream>

namespace weftora {
namespace {

// The queue's device URI from lpstat, e.g. "cups-pdf:/".
QString deviceUri(const QString& queue) {
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-v"), queue});
    if (!p.waitForFinished(10000))
        return {};
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    const int colon = out.indexOf(QStringLiteral(": "));
    return colon < 0 ? QString() : out.mid(colon + 2);
}

// Folders where cups-pdf may put a job of this user: its configured Out folder (with ${HOME}
// and ${USER} filled in), its default, and the folder of anonymous jobs.
QStringList cupsPdfFolders() {
    const QString home = QDir::homePath();
    const QString user = qEnvironmentVariable("USER", QStringLiteral("root"));
    QStringList folders;
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : conf.readAll().split('\n')) {
            const QString line = QString::fromLocal8Bit(raw).trimmed();
            for (const char* key : {"Out ", "AnonDirName "})
                if (line.startsWith(QLatin1String(key))) {
                    QString dir = line.mid(static_cast<int>(qstrlen(key))).trimmed();
                    dir.replace(QStringLiteral("${HOME}"), home);
                    dir.replace(QStringLiteral("${USER}"), user);
                    folders << dir;
                }
        }
    }
    folders << home + QStringLiteral("/PDF") << QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")
            << QStringLiteral("/var/spool/cups-pdf/") + user;
    folders.removeDuplicates();
    return folders;
}

// The PDF whose name holds the token, once cups-pdf has finished writing it; bounded wait.
QString waitForPdf(const QString& token, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    QString found;
    qint64 lastSize = -1;
    while (timer.elapsed() < timeoutMs) {
        for (const QString& folder : cupsPdfFolders()) {
            QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files);
            while (it.hasNext()) {
                const QString path = it.next();
                if (QFileInfo(path).fileName().contains(token))
                    found = path;
            }
        }
        if (!found.isEmpty()) {
            // Written completely: the size holds still and the file ends as a PDF does.
            const qint64 size = QFileInfo(found).size();
            QFile f(found);
            if (size > 0 && size == lastSize && f.open(QIODevice::ReadOnly)) {
                f.seek(std::max<qint64>(0, size - 64));
                if (f.readAll().contains("%%EOF"))
                    return found;
            }
            lastSize = size;
        }
        QCoreApplication::processEvents();
        QThread::msleep(200);
    }
    return {};
}

class PrintQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::havePoppler())
            GTEST_SKIP() << "pdftoppm and pdfinfo (poppler-utils) are needed to look at the page";
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            GTEST_SKIP() << "no default printer: run `bash scripts/print_queue.sh` to add the "
                            "cups-pdf queue Weftora_PDF";
        queue_ = info.printerName();
        if (!deviceUri(queue_).startsWith(QStringLiteral("cups-pdf:")))
            GTEST_SKIP() << "the default printer " << queue_.toStdString()
                         << " is not a cups-pdf queue; these tests print only to PDF";
        ASSERT_TRUE(dir_.isValid());
        // Where the page's printable area begins, as the queue reports it to Qt.
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setFullPage(false);
        const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Inch);
        originInches_ = paint.topLeft();
        pageInches_ = printer.pageLayout().fullRect(QPageLayout::Inch).size();
    }

    // Prints with the window's Print command and fetches the PDF the queue wrote.
    QImage printAndFetch(Form1& f, QtPlatform& platform, const char* what) {
        const QString token = QStringLiteral("weftoratest%1%2%3")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QLatin1String(what))
                                  .arg(QDateTime::currentMSecsSinceEpoch());
        // The job is named after the design, and cups-pdf names the file after the job.
        const std::string name = f.state().file.DesignName;
        f.state().file.DesignName = token.toStdString();
        f.menuItem(Control::PrintItem)->trigger();
        f.state().file.DesignName = name;
        EXPECT_FALSE(platform.defaultPrinter().lastWentToFile()) << "went to the queue";
        EXPECT_EQ(platform.lastPrintDestination(), queue_.toStdString());
        EXPECT_TRUE(f.label(Control::MessageLine)->isHidden())
            << "a printer took the page: no message";
        const QString pdf = waitForPdf(token, 60000);
        if (pdf.isEmpty()) {
            ADD_FAILURE() << "the queue wrote no PDF named after " << token.toStdString()
                          << " within 60 s in " << cupsPdfFolders().join(", ").toStdString();
            return {};
        }
        EXPECT_EQ(test::pdfPageCount(pdf), 1) << pdf.toStdString();
        const QImage page = test::renderPdfPage(pdf, kDpi, dir_.filePath(QLatin1String(what)));
        // WEFTORA_KEEP_PRINTS keeps the queue's PDF for a person to look at.
        if (qEnvironmentVariableIsSet("WEFTORA_KEEP_PRINTS"))
            std::cout << "printed: " << pdf.toStdString() << std::endl;
        else
            QFile::remove(pdf);
        if (page.isNull())
            ADD_FAILURE() << "pdftoppm could not render " << pdf.toStdString();
        return page;
    }

    // The rendered pixel at a point in twips from the printable area's top-left corner.
    QRgb at(const QImage& page, double x, double y) const {
        // The rendered page may be the queue's page size; scale by the image's own size.
        const double sx = page.width() / pageInches_.width();
        const double sy = page.height() / pageInches_.height();
        return page.pixel(static_cast<int>((x / 1440 + originInches_.x()) * sx),
                          static_cast<int>((y / 1440 + originInches_.y()) * sy));
    }

    struct Probe {
        const char* what;
        double x, y;
        int colourNumber; // 0: white paper
    };
    void expectProbes(const QImage& page, const Palette& palette,
                      std::initializer_list<Probe> probes) {
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.what);
            const Rgb want = p.colourNumber ? palette.entries[p.colourNumber] : Rgb{255, 255, 255};
            const QRgb got = at(page, p.x, p.y);
            EXPECT_TRUE(test::nearColour(got, want, 12))
                << "got (" << qRed(got) << ", " << qGreen(got) << ", " << qBlue(got) << "), want ("
                << want.r << ", " << want.g << ", " << want.b << ")";
        }
    }

    static constexpr int kDpi = 100;
    QString queue_;
    QTemporaryDir dir_;
    QPointF originInches_;
    QSizeF pageInches_;
};

TEST_F(PrintQueue, StartUpRugSheetComesOutAsOnePageWithItsColours) {
    QtPlatform platform;
    Form1 f(platform);
    const QImage page = printAndFetch(f, platform, "rug");
    ASSERT_FALSE(page.isNull());
    const Palette& palette = f.state().palette;
    // The rug is 5.8 inches high on paper and, as 30 of its 60 inches, 4176 twips wide from
    // x 1000, whatever the shape of the screen.
    // Pick 1, just above y 8490, holds colour 46 for 14.775 of the 30 inches, then colour 39.
    // The segment bar: 46, 39, 6, 9 at 35 twips per percent from x 600, y 13700 to 14050.
    const double rugWidth = 4176.0;
    expectProbes(page, palette,
                 {{"pick 1, first segment", 1000 + 0.25 * rugWidth, 8470, 46},
                  {"pick 1, second segment", 1000 + 0.75 * rugWidth, 8470, 39},
                  {"left of the rug", 850, 8000, 0},
                  {"right of the rug", 1000 + rugWidth + 200, 8000, 0},
                  {"bar, segment 1", 1037, 13875, 46},
                  {"bar, segment 2", 2087, 13875, 39},
                  {"bar, segment 3", 3137, 13875, 6},
                  {"bar, segment 4", 3837, 13875, 9},
                  {"below the bar", 2087, 14300, 0}});
}

TEST_F(PrintQueue, ZigZagFabricPlanComesOutAsOnePageWithItsPanels) {
    QtPlatform platform;
    Form1 f(platform);
    f.menuItem(Control::ZigZagItem)->trigger();
    f.menuItem(Control::FabricItem)->trigger();
    const QImage page = printAndFetch(f, platform, "zigzagplan");
    ASSERT_FALSE(page.isNull());
    const Palette& palette = f.state().palette;
    // The pair fills the printed width (S / G = 1.76): the left banner from x 4000, 2686 twips
    // wide and 2045 tall; the right banner ends on x 10000, 2768 wide and 3409 tall; both stand
    // on y 8500. Panels of 25, 35, 25 and 15 percent in colours 46, 39, 6 and 9.
    expectProbes(page, palette,
                 {{"left banner, panel 1", 4300, 7500, 46},
                  {"left banner, panel 2", 5100, 7500, 39},
                  {"left banner, panel 4", 6500, 7500, 9},
                  {"right banner, panel 1", 7550, 7500, 46},
                  {"right banner, panel 4", 9800, 7500, 9},
                  {"above the left banner", 4300, 6000, 0},
                  {"right banner, taller", 7550, 6000, 46},
                  {"between the banners", 6950, 7500, 0}});
}

} // namespace
} // namespace weftora
