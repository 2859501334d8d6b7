// The default printer as a drawing surface in twips: the first output after an end of document
// begins a document, endDoc() hands it to the system's default printer (CUPS), one page per
// document. Without any printer the page is written as a PDF file instead.
#pragma once

#include "render/qt/printer_surface.h"
#include "window/platform.h"

#include <QBuffer>
#include <memory>
#include <string>
#include <vector>

namespace weftora {

class QtDefaultPrinter : public PrinterSurface {
  public:
    QtDefaultPrinter();
    ~QtDefaultPrinter() override;

    // Font names the default printer offers; the PDF that stands in for a missing printer
    // offers the same fonts, so the list is never empty for want of a printer.
    std::vector<std::string> fonts() const;
    // Where the PDF goes when there is no printer: set by the print command before printing.
    void setFallbackPdfPath(const std::string& path) { fallbackPdf_ = path; }
    const std::string& fallbackPdfPath() const { return fallbackPdf_; }
    // Where the last ended document went (a queue name or a file path).
    const std::string& lastDestination() const { return lastDestination_; }
    // Whether the last ended document went to the fallback file instead of a printer.
    bool lastWentToFile() const { return lastToFile_; }
    // Whether the last ended document reached its printer or file.
    bool lastSucceeded() const { return lastOk_; }
    // The same, as the platform reports it.
    PrintOutcome lastOutcome() const;

    // false: behave as on a machine without any printer (tests, and a user who wants files).
    void setUseSystemPrinters(bool use) { useSystemPrinters_ = use; }
    // The title the print queue shows for the documents.
    void setDocumentName(const std::string& name) { documentName_ = name; }
    const std::string& documentName() const { return documentName_; }
    // The system's default printer, or empty when there is none (or system printers are off).
    std::string defaultPrinterName() const;
    // Whether the named queue takes jobs now; a queue that cannot be asked is taken to.
    static bool queueAcceptsJobs(const std::string& name);

  protected:
    QPagedPaintDevice* openDevice() override;
    QPagedPaintDevice* openFallbackDevice() override;
    void documentEnded(bool ok) override;

  private:
    QPagedPaintDevice* openPdf();

    std::string fallbackPdf_;
    std::string lastDestination_;
    std::string documentName_ = "Weftora";
    bool useSystemPrinters_ = true;
    bool lastToFile_ = false;
    bool lastOk_ = false;
    std::unique_ptr<QPagedPaintDevice> device_;
    std::unique_ptr<QBuffer> pdfBytes_; // the PDF as it is written, saved whole at the end
    std::string deviceDestination_;
    bool deviceIsFile_ = false;
    bool deviceRefused_ = false; // the printer would not take the document
    bool lastRefused_ = false;
};

} // namespace weftora
