// Looking at printed PDFs in tests: the page count and a page rendered to an image with
// poppler's tools, and the window on a platform whose printer is the real Qt printer.
#pragma once

#include "form1_test_support.h"
#include "ui/qt_printer.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace weftora::test {

inline bool havePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline int pdfPageCount(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The Title field of a PDF's information, as pdfinfo reads it.
inline QString pdfTitle(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Title:"))
            return QString::fromUtf8(line.mid(6).trimmed());
    return {};
}

// Page 1 of a PDF at the given resolution, and the page's size in points from pdfinfo.
inline QImage renderPdfPage(const QString& pdf, int dpi, const QString& prefix) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
             QStringLiteral("-png"), pdf, prefix});
    p.waitForFinished(60000);
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline bool nearColour(QRgb a, Rgb b, int tolerance = 6) {
    return std::abs(qRed(a) - b.r) <= tolerance && std::abs(qGreen(a) - b.g) <= tolerance &&
           std::abs(qBlue(a) - b.b) <= tolerance;
}

// The bounding box, in pixels, of the pixels of a colour.
inline QRect colourBounds(const QImage& img, Rgb colour) {
    QRect r;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (nearColour(line[x], colour))
                r = r.united(QRect(x, y, 1, 1));
    }
    return r;
}

// A scripted desktop whose printer is the real Qt printer.
class QtPrinterPlatform : public ScriptedPlatform {
  public:
    QtDefaultPrinter& qtPrinter() { return printer_; }
    Surface& printer() override { return printer_; }
    std::vector<std::string> printerFonts() const override { return printer_.fonts(); }
    void setPrintFallbackPdf(const std::string& path) override {
        printer_.setFallbackPdfPath(path);
    }
    void setPrintJobTitle(const std::string& title) override { printer_.setDocumentName(title); }
    PrintOutcome lastPrintOutcome() const override { return printer_.lastOutcome(); }

  private:
    QtDefaultPrinter printer_;
};

} // namespace weftora::test
