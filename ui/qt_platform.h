// The real platform on Qt: QInputDialog for the input box, the desktop's beep, the primary
// screen's metrics, the font database, the mounted volumes and the default printer.
#pragma once

#include "render/qt/screen_fonts.h"
#include "ui/qt_printer.h"
#include "ui/qt_settings.h"
#include "window/platform.h"

namespace weftora {

// Serves the program's platform calls through Qt. Dialogs and screen measures are asked of Qt on
// each call, while printing and settings go to two members that keep state between calls. A print
// job therefore has an order: path and title, then drawing on printer(), then lastPrintOutcome()
// once the document has ended.
class QtPlatform : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, int leftTwips, int topTwips) override;
    // Shares askBox with inputBox, but leaves the cursor after unselected text, so typing extends
    // the proposal.
    std::string pathBox(const std::string& prompt, const std::string& title,
                        const std::string& proposed, int leftTwips, int topTwips) override;
    void beep() override;
    // 1440 over the logical dpi: 96 dpi gives 15, also the answer without a screen.
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    double screenWidthTwips() const override;
    double screenHeightTwips() const override;
    std::vector<std::string> screenFonts() const override;
    std::vector<std::string> printerFonts() const override;
    std::string currentFolder() const override;
    std::vector<std::string> mountedVolumes() const override;
    std::string stateFolder() const override;
    Surface& printer() override { return printer_; }
    // Leave the path alone while a document is open: the reported destination is copied at
    // opening, but the PDF is saved to the path held at the end.
    void setPrintFallbackPdf(const std::string& path) override {
        printer_.setFallbackPdfPath(path);
    }
    void setPrintJobTitle(const std::string& title) override { printer_.setDocumentName(title); }
    PrintOutcome lastPrintOutcome() const override { return printer_.lastOutcome(); }

    std::string openFileDialog(const std::string& title, const std::string& folder,
                               const std::vector<std::string>& filters) override;
    FileAnswer saveFileDialog(const std::string& title, const std::string& proposed,
                              const std::vector<std::string>& filters) override;
    std::string setting(const std::string& key) const override { return settings_.value(key); }
    void setSetting(const std::string& key, const std::string& value) override {
        settings_.setValue(key, value);
    }

    QtDefaultPrinter& defaultPrinter() { return printer_; }

  private:
    std::string askBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText, int leftTwips, int topTwips,
                       bool cursorAtEnd);
    // Its destructor ends an open document, so destroying the platform can still write a PDF.
    QtDefaultPrinter printer_;
    QtSettings settings_;
};

} // namespace weftora
