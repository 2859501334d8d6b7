#include "ui/qt_printer.h"

#include "ui/qt_platform.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace weftora {

QtDefaultPrinter::QtDefaultPrinter() = default;

QtDefaultPrinter::~QtDefaultPrinter() {
    // A document left open is finished, so nothing half-written stays behind.
    endDoc();
}

std::vector<std::string> QtDefaultPrinter::fonts() const {
    return screenFontFamilies();
}

std::string QtDefaultPrinter::defaultPrinterName() const {
    if (!useSystemPrinters_)
        return {};
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? std::string() : info.printerName().toStdString();
}

QPagedPaintDevice* QtDefaultPrinter::openDevice() {
    device_.reset();
    deviceRefused_ = false;
    const std::string name = defaultPrinterName();
    if (name.empty())
        return openPdf();
    auto printer =
        std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer->setDocName(QString::fromStdString(documentName_));
    printer->setCreator(QStringLiteral("Weftora"));
    printer->setColorMode(QPrinter::Color);
    printer->setFullPage(false);
    printer->setCopyCount(1);
    device_ = std::move(printer);
    deviceDestination_ = name;
    deviceIsFile_ = false;
    return device_.get();
}

QPagedPaintDevice* QtDefaultPrinter::openFallbackDevice() {
    // The printer would not take the document: the page goes to the file instead.
    device_.reset();
    if (deviceIsFile_)
        return nullptr;
    deviceRefused_ = true;
    return openPdf();
}

QPagedPaintDevice* QtDefaultPrinter::openPdf() {
    device_.reset();
    deviceDestination_ = fallbackPdf_;
    deviceIsFile_ = true;
    if (fallbackPdf_.empty())
        return nullptr;
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(fallbackPdf_));
    writer->setResolution(600);
    writer->setCreator(QStringLiteral("Weftora"));
    writer->setTitle(QString::fromStdString(documentName_));
    preparePage(*writer);
    device_ = std::move(writer);
    return device_.get();
}

void QtDefaultPrinter::documentEnded(bool ok) {
    device_.reset();
    lastDestination_ = deviceDestination_;
    lastToFile_ = deviceIsFile_;
    lastOk_ = ok;
    lastRefused_ = deviceRefused_;
}

PrintOutcome QtDefaultPrinter::lastOutcome() const {
    using Kind = PrintOutcome::Kind;
    if (!lastToFile_)
        return {Kind::Printed, lastDestination_};
    if (!lastOk_)
        return {Kind::NotSaved, lastDestination_};
    return {lastRefused_ ? Kind::SavedRefused : Kind::SavedNoPrinter, lastDestination_};
}

} // namespace weftora
