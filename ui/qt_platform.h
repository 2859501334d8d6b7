// The real platform on Qt: QInputDialog for the input box, the desktop's beep, the primary
// screen's metrics, the font database and the default printer.
#pragma once

#include "ui/platform.h"
#include "ui/qt_printer.h"

namespace weftora {

class QtPlatform : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, int leftTwips, int topTwips) override;
    std::string pathBox(const std::string& prompt, const std::string& title,
                        const std::string& proposed, int leftTwips, int topTwips) override;
    void beep() override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    double screenWidthTwips() const override;
    double screenHeightTwips() const override;
    std::vector<std::string> screenFonts() const override;
    std::vector<std::string> printerFonts() const override;
    std::string currentFolder() const override;
    std::string stateFolder() const override;
    Surface& printer() override { return printer_; }
    std::string lastPrintDestination() const override { return printer_.lastDestination(); }

    QtDefaultPrinter& defaultPrinter() { return printer_; }

  private:
    std::string askBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText, int leftTwips, int topTwips,
                       bool cursorAtEnd);
    QtDefaultPrinter printer_;
};

// Font families the system offers under their own names plus the well-known names that
// fontconfig answers with a metric-compatible face (Times New Roman with Liberation Serif),
// so that a lookup by the classic name finds a font that measures as designed.
std::vector<std::string> screenFontFamilies();

} // namespace weftora
