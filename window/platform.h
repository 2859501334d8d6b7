// What the desktop provides, behind one seam: the modal input box, the beep, the screen's
// metrics, the font lists, the folders and mounted volumes, and the default printer with the
// outcome of each print. The Qt implementation is the real one; tests put a scripted one
// (tests/support/scripted_window_platform.h) in its place. Designs and the kept unsaved ones
// are reached through its storage (window/storage.h), the desktop's files unless a platform
// keeps them elsewhere.
#pragma once

#include "io/atomic_save.h"
#include "render/surface.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace weftora {

class DesignFiles;
class KeptDesigns;

// Where a printed document went.
struct PrintOutcome {
    enum class Kind {
        Printed,        // a printer took it
        SavedNoPrinter, // there is no printer: it was written to the PDF at destination
        SavedRefused,   // the printer would not take it: written to the PDF instead
        NotSaved,       // no printer took it, and the PDF at destination could not be written
        OutOfMemory,    // memory ran out while the page was made: destination got it incomplete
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
    // The same box for a path to complete: the cursor stands at the end of the proposed text
    // instead of selecting it, so that typing adds a name to the proposed folder.
    virtual std::string pathBox(const std::string& prompt, const std::string& title,
                                const std::string& proposed, int leftTwips, int topTwips) {
        return inputBox(prompt, title, proposed, leftTwips, topTwips);
    }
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
    // The user's home folder, without a trailing "/": where a start folder that has gone falls
    // back to.
    virtual std::string homeFolder() const {
        const char* home = std::getenv("HOME");
        return home && *home ? std::string(home) : std::string("/");
    }
    // The mounted file systems that can hold designs, "/" first and the others in order.
    virtual std::vector<std::string> mountedVolumes() const = 0;
    // The user's state folder for this program (recovery file, copies kept during a save in
    // place, weaving progress), without a trailing "/". It may not exist yet.
    virtual std::string stateFolder() const = 0;
    // Makes the state folder, and the folders above it, private (0700) when it is missing;
    // false when it cannot be made or written in.
    virtual bool makeStateFolder() { return makePrivateFolder(stateFolder()); }
    // False where the program is run without a state folder at all (tests that give none): no
    // word is then said of what is not kept.
    virtual bool keepsState() const { return true; }

    // Designs by name: the desktop's files unless the platform has a storage of its own.
    virtual DesignFiles& designFiles();
    // The keeping of this program's unsaved design and the finding of those ended programs
    // left: in the state folder unless the platform keeps them elsewhere. One for each window.
    virtual std::unique_ptr<KeptDesigns> keptDesigns();

    // The default printer as a drawing surface in twips. Its first output after an end of
    // document begins a new document; endDoc() hands the document to the printer.
    virtual Surface& printer() = 0;
    // Where the next documents go when no printer takes them.
    virtual void setPrintFallbackPdf(const std::string& path) = 0;
    // The title of the next documents, which the print queue shows and a printer that writes
    // files names them after.
    virtual void setPrintJobTitle(const std::string& title) = 0;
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
