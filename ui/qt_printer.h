// The default printer as a drawing surface in twips: the first output after an end of document
// begins a document, endDoc() hands it to the system's default printer (CUPS), one page per
// document. Without any printer the page is written as a PDF file instead.
#pragma once

#include "render/surface.h"

#include <memory>
#include <string>
#include <vector>

namespace weftora {

class QtDefaultPrinter : public Surface {
public:
    QtDefaultPrinter();
    ~QtDefaultPrinter() override;

    // Font names the default printer offers (empty without a printer).
    std::vector<std::string> fonts() const;
    // Where the PDF goes when there is no printer: set by the print command before printing.
    void setFallbackPdfPath(const std::string& path) { fallbackPdf_ = path; }
    // Where the last ended document went (a queue name or a file path).
    const std::string& lastDestination() const { return lastDestination_; }

    void clear() override {}
    void endDoc() override;
    double textWidth(const std::string& text) const override;
    double lineHeight() const override;

protected:
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void drawText(double x, double y, const std::string& text) override;

private:
    std::string fallbackPdf_;
    std::string lastDestination_;
};

} // namespace weftora
