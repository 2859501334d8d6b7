// What the desktop provides, behind one seam: the modal input box, the beep, the screen's
// metrics, the font lists, the folders and mounted volumes, and the default printer with the
// outcome of each print. The Qt implementation is the real one; tests put a scripted one
// (tests/support/scripted_platform.h) in its place.
#pragma once

#include "render/surface.h"

#include <string>
#include <vector>

namespace weftora {

// Where a printed document went.
struct PrintOutcome {
    enum class Kind {
        Printed,        // a printer took it
        SavedNoPrinter, // there is no printer: it was written to the PDF at destination
        SavedRefused,   // the printer would not take it: written to the PDF instead
        NotSaved,       // no printer took it, and the PDF at destination could not be written
    };
    Kind kind = Kind::Printed;
    std::string destination; // the printer's name, or the PDF's path; may be empty when printed
};

class Platform {
  public:
    virtual ~Platform() = default;

    // A modal box with a prompt, a title and a default text, its top-left corner at the given
    // twips from the top-left of the screen. Gives back the text when confirmed, empty text when
    // cancelled.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText, int leftTwips, int topTwips) = 0;
    // The system's warning sound.
    virtual void beep() = 0;

    // Screen metrics.
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    virtual double screenWidthTwips() const = 0;
    virtual double screenHeightTwips() const = 0;

    // Font names of the screen and of the default printer (empty without a printer).
    virtual std::vector<std::string> screenFonts() const = 0;
    virtual std::vector<std::string> printerFonts() const = 0;

    // The program's current folder, without a trailing "/".
    virtual std::string currentFolder() const = 0;
    // The mounted file systems that can hold designs, "/" first and the others in order.
    virtual std::vector<std::string> mountedVolumes() const = 0;
    // The user's state folder for this program (recovery file, copies kept during a save in
    // place, weaving progress), without a trailing "/". It may not exist yet.
    virtual std::string stateFolder() const = 0;

    // The default printer as a drawing surface in twips. Its first output after an end of
    // document begins a new document; endDoc() hands the document to the printer.
    virtual Surface& printer() = 0;
    // Where the next documents go when no printer takes them.
    virtual void setPrintFallbackPdf(const std::string& path) = 0;
    // What became of the last ended document.
    virtual PrintOutcome lastPrintOutcome() const = 0;
    std::string lastPrintDestination() const { return lastPrintOutcome().destination; }

    // The desktop's file dialogs. `filters` are name filters ("Designs (*.dmd)"); the answer is
    // the chosen path (empty when cancelled) and, for saving, the filter chosen.
    struct FileAnswer {
        std::string path;
        std::string filter;
    };
    virtual std::string openFileDialog(const std::string& title, const std::string& folder,
                                       const std::vector<std::string>& filters) = 0;
    virtual FileAnswer saveFileDialog(const std::string& title, const std::string& proposed,
                                      const std::vector<std::string>& filters) = 0;

    // The user's settings that outlive the program (recent designs, the export folder), by key;
    // an unknown key gives empty text.
    virtual std::string setting(const std::string& key) const = 0;
    virtual void setSetting(const std::string& key, const std::string& value) = 0;
};

} // namespace weftora
