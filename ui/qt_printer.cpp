#include "ui/qt_printer.h"

#include "io/atomic_save.h"
#include "ui/qt_platform.h"

#include <cups/cups.h>
#include <dlfcn.h>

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

namespace {

// libcups is opened when a page is printed, not linked: it brings Kerberos, GnuTLS and Avahi
// with it, whose loading every start of the program (and every command line) would pay for.
// Qt's print support has loaded it by then anyway.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;

    static const Cups& library() {
        static const Cups cups = [] {
            Cups c;
            if (void* handle = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL)) {
                c.getNamedDest = reinterpret_cast<decltype(&cupsGetNamedDest)>(
                    ::dlsym(handle, "cupsGetNamedDest"));
                c.getOption =
                    reinterpret_cast<decltype(&cupsGetOption)>(::dlsym(handle, "cupsGetOption"));
                c.freeDests =
                    reinterpret_cast<decltype(&cupsFreeDests)>(::dlsym(handle, "cupsFreeDests"));
            }
            return c;
        }();
        return cups;
    }
    bool usable() const { return getNamedDest && getOption && freeDests; }
};

} // namespace

bool QtDefaultPrinter::queueAcceptsJobs(const std::string& name) {
    const Cups& cups = Cups::library();
    // Without libcups there is no CUPS queue to ask; the printer's own answer stands.
    if (!cups.usable())
        return true;
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    if (!dest)
        return true;
    const char* accepting =
        cups.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool yes = !accepting || std::string(accepting) != "false";
    cups.freeDests(1, dest);
    return yes;
}

QPagedPaintDevice* QtDefaultPrinter::openDevice() {
    device_.reset();
    deviceRefused_ = false;
    const std::string name = defaultPrinterName();
    if (name.empty())
        return openPdf();
    // A queue that rejects jobs would take the page and drop it without a word.
    if (!queueAcceptsJobs(name)) {
        deviceRefused_ = true;
        return openPdf();
    }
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
    // Written to memory first and saved as a design is, so that a full disk or a failed write
    // never leaves a cut-off file or destroys an earlier one of the same name.
    pdfBytes_ = std::make_unique<QBuffer>();
    pdfBytes_->open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(pdfBytes_.get());
    writer->setResolution(600);
    writer->setCreator(QStringLiteral("Weftora"));
    writer->setTitle(QString::fromStdString(documentName_));
    preparePage(*writer);
    device_ = std::move(writer);
    return device_.get();
}

void QtDefaultPrinter::documentEnded(bool ok) {
    device_.reset();
    if (deviceIsFile_ && pdfBytes_) {
        if (ok) {
            const QByteArray& bytes = pdfBytes_->data();
            ok = saveFileAtomically(
                     fallbackPdf_,
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                     .ok;
        }
        pdfBytes_.reset();
    }
    lastDestination_ = deviceDestination_;
    lastToFile_ = deviceIsFile_;
    lastOk_ = ok;
    lastRefused_ = deviceRefused_;
}

PrintOutcome QtDefaultPrinter::lastOutcome() const {
    using Kind = PrintOutcome::Kind;
    if (ranOutOfMemory())
        return {Kind::OutOfMemory, lastDestination_};
    if (!lastToFile_)
        return {Kind::Printed, lastDestination_};
    if (!lastOk_)
        return {Kind::NotSaved, lastDestination_};
    return {lastRefused_ ? Kind::SavedRefused : Kind::SavedNoPrinter, lastDestination_};
}

} // namespace weftora
