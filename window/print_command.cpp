// The Print command: the set-up of fonts and labels, then the rug sheet or, while the fabric
// plan is shown, the printed plan, as one document on the default printer. Without a printer
// the page is saved as a PDF beside the design and the message line says where.
#include "window/print_command.h"

#include "model/colour_vision.h"
#include "render/rug_sheet.h"
#include "render/window_view.h"
#include "window/main_window.h"

#include <new>

namespace weftora {

namespace {

const char* const kTimesNewRoman = "Times New Roman";

// The folder part of a path, with its separator; empty when the path has none.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Where the page goes when no printer takes it: beside the design, or in the start folder.
std::string fallbackPdfPath(const State& state) {
    std::string folder = folderOf(state.file.DesignPath);
    if (folder.empty())
        folder = state.file.StartFolder;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    const std::string base = state.file.DesignName.empty() ? "weftora" : state.file.DesignName;
    return folder + base + (state.view.FabricShown ? "-fabric.pdf" : "-rug.pdf");
}

} // namespace

void onPrintClicked(MainWindow& w) {
    State& s = w.state();
    Platform& platform = w.platform();
    Surface& paper = platform.printer();
    Surface& window = w.canvas();

    w.hideWelcome();
    w.hideMessage();
    // Every match is taken; the search does not stop at the first.
    for (const std::string& name : platform.printerFonts())
        if (name == kTimesNewRoman)
            paper.setFontName(name);
    for (const std::string& name : platform.screenFonts())
        if (name == kTimesNewRoman)
            window.setFontName(name);
    w.ChooseFontSize();
    window.setFontBold(false);
    paper.setFontSize(8);
    window.setFontBold(false);

    platform.setPrintFallbackPdf(fallbackPdfPath(s));
    platform.setPrintJobTitle(printJobTitle(s.file.DesignName, s.view.FabricShown));

    // The page is drawn with the window and shows what the window shows, "View as" included.
    SeenPalette seen(s, w.seenAs);
    const bool sheet = !s.view.FabricShown;
    try {
        printPage(s, window, paper);
    } catch (const std::bad_alloc&) {
        // Memory that runs out is a message, never an abort; the page is ended as it stands.
        s.view.ToPrinter = false;
        paper.endDoc();
        w.showMessage("There was not enough memory to print the page.");
        return;
    }
    if (sheet && RugSheetHidesReversalButton(s.design))
        w.hide(Control::ReversalsButton);

    const PrintOutcome outcome = platform.lastPrintOutcome();
    // A page in simulated colours says so, printed or kept.
    const std::string note = simulatedColoursNote(w.seenAs);
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        if (!note.empty())
            w.showMessage("The page was printed. " + note);
        return;
    case PrintOutcome::Kind::SavedNoPrinter:
        w.showMessage("No printer found. The page was saved as " + outcome.destination +
                      (note.empty() ? "" : ". " + note));
        break;
    case PrintOutcome::Kind::SavedRefused:
        w.showMessage("The printer did not take the page. It was saved as " + outcome.destination +
                      (note.empty() ? "" : ". " + note));
        break;
    case PrintOutcome::Kind::NotSaved:
        w.showMessage("No printer took the page, and it could not be saved as " +
                      outcome.destination);
        break;
    case PrintOutcome::Kind::OutOfMemory:
        w.showMessage("There was not enough memory for the whole page. It is incomplete: " +
                      outcome.destination);
        break;
    }
}

} // namespace weftora
