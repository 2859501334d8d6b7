// Get file, Display and Save file: reading the picked design into the window, and saving the
// design under a name of at most 8 characters.
#include "window/file_commands.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "model/save_name.h"
#include "model/translation.h"
#include "render/rug_image.h"
#include "window/fabric_command.h"
#include "window/list_editors.h"
#include "window/main_window.h"
#include "window/recent_designs.h"
#include "window/storage.h"

namespace weftora {

namespace {

constexpr const char* kSaveTitle = WEFTORA_TRANSLATE_NOOP("Prompts", "FILE SAVING");
constexpr int kSaveBoxTwips = 4000; // from the screen's left and top

// The runs of blanks are part of the prompts: they wrap the designed box's lines.
const std::string kPromptPicked =
    WEFTORA_TRANSLATE_NOOP("Prompts", "Write new file name (8-character limit -- NO SPACES)"
                                      "                            "
                                      "or HIT ENTER for no change");
const std::string kPromptNew =
    WEFTORA_TRANSLATE_NOOP("Prompts", "Write new file name"
                                      "                                             "
                                      "No DMD extension needed"
                                      "                  "
                                      "8-character limit"
                                      "             "
                                      "-- NO SPACES --");
const std::string kMsgNoDrive = WEFTORA_TRANSLATE_NOOP("Messages", "No drive given.   Try again.");
const std::string kMsgBadFileName =
    WEFTORA_TRANSLATE_NOOP("Messages", "Bad file name.       Press 'Save file' again");

// Whether the rug image of the design has at least one screen pixel per pick and across its width,
// by the check the prompts make.
bool enoughPixels(State& trial) {
    ComputePixelsPerPick(trial);
    const double across = trial.design.RugWidth.number() * trial.design.PicksPerInch.number() *
                          static_cast<double>(trial.PixelsPerPick);
    return trial.PixelsPerPick >= 1 && across >= 1;
}

// For a design read from a file: 0 when it can be drawn on this screen, else the line of the
// value at fault, the first of width, length and picks whose start-up value would be drawn.
int tooFewPixelsLine(const State& s, const DesignRecord& read) {
    State trial = s;
    trial.design = read;
    if (enoughPixels(trial))
        return 0;
    const DesignRecord start = startupDesign();
    const std::pair<Value DesignRecord::*, int> fields[] = {{&DesignRecord::RugWidth, 2},
                                                            {&DesignRecord::RugLength, 4},
                                                            {&DesignRecord::PicksPerInch, 6}};
    for (const auto& [field, line] : fields) {
        trial.design = read;
        trial.design.*field = start.*field;
        if (enoughPixels(trial))
            return line;
    }
    return 6;
}

// The answer of the box with the system's bytes put back: the box shows a name that is not UTF-8
// with U+FFFD in it, and every leading step of the answer that reads as the proposed path shows
// is that step of the proposed path.
std::string withSystemBytes(const std::string& answer, const std::string& proposed,
                            const ShownAsText& shown) {
    if (shown(proposed) == proposed)
        return answer; // valid UTF-8 throughout: nothing was changed for showing
    std::string out;
    std::size_t a = 0, p = 0;
    while (a < answer.size() && p < proposed.size()) {
        const std::size_t pe = std::min(proposed.find('/', p), proposed.size());
        const std::string step = proposed.substr(p, pe - p);
        const std::string shownStep = shown(step);
        const std::size_t ae = std::min(answer.find('/', a), answer.size());
        if (answer.compare(a, ae - a, shownStep) != 0)
            break;
        out += step;
        a = ae, p = pe;
        if (a < answer.size() && p < proposed.size()) {
            out += '/';
            ++a, ++p;
        } else {
            break;
        }
    }
    return out + answer.substr(a);
}

} // namespace

void prepareForPick(MainWindow& w) {
    w.state().view.FabricShown = false;
    w.hideWelcome();
    w.hideMessage();
    w.setEnabled(Control::FabricItem, true);
}

bool displayPickedFile(MainWindow& w) {
    State& s = w.state();
    w.hide(Control::DisplayFileButton);
    w.hideWelcome();
    s.file.DesignPath = repairPath(s.file.DesignPath);

    // Read into a copy; the design on show changes only when the whole file is sound.
    DesignReadResult read = w.platform().designFiles().readDesign(s.file.DesignPath);
    if (read.file) {
        if (const int line = tooFewPixelsLine(s, read.file->design)) {
            read.error = DesignFileError{DesignFileFault::TooFewPixels, line, {}};
            read.file.reset();
        }
    }
    if (!read.file) {
        w.platform().beep();
        w.showMessage(readErrorMessage(s.file.DesignPath, read.error));
        // The pick is withdrawn, so that no later summary or save takes the design on show for
        // the contents of that file.
        s.file.FileChosen = false;
        s.file.DesignName.clear();
        return false;
    }
    // An editor left open would write the lists it took at opening into the new design with its
    // Cancel; it is cancelled now, before the design it belongs to goes.
    cancelOpenEditors(w);
    s.design = read.file->design;
    s.labels = read.file->labels;
    // Reading brings the rug view back, also from the Fabric plan.
    s.view.FabricShown = false;
    w.setEnabled(Control::FabricItem, true);
    w.canvas().clear();
    w.RedrawDesign();
    w.showButtonsForPatternKind();
    rememberRecentDesign(w.platform(), s.file.DesignPath);
    return true;
}

void saveFile(MainWindow& w, const ShownAsText& shown) {
    State& s = w.state();
    w.hideMessage();
    w.hideWelcome();
    s.file.StartFolder = repairPath(s.file.StartFolder);
    // A start folder that has gone since is proposed no more: the home folder stands in for it.
    if (!w.platform().designFiles().isFolder(s.file.StartFolder)) {
        const std::string home = w.platform().homeFolder();
        s.file.StartFolder = home.ends_with('/') ? home : home + "/";
    }
    for (;;) {
        const bool picked = s.file.FileChosen;
        const std::string& proposed = picked ? s.file.DesignPath : s.file.StartFolder;
        const std::string answer =
            withSystemBytes(w.platform().pathBox(picked ? kPromptPicked : kPromptNew, kSaveTitle,
                                                 proposed, kSaveBoxTwips, kSaveBoxTwips),
                            proposed, shown);
        w.hideWelcome();
        w.hideMessage();
        if (answer.empty())
            return;
        // Enter on the design's own file saves over it, whatever its name's length: the
        // 8-character rule is for names typed into the box.
        const bool ownFile = picked && answer == proposed;
        const SaveName name =
            ownFile ? SaveName{SaveNameVerdict::Accepted, answer, designNameOfPath(answer)}
                    : checkSaveName(answer, s.file.StartFolder);
        switch (name.verdict) {
        case SaveNameVerdict::Accepted:
            break;
        case SaveNameVerdict::IsStartFolder:
        case SaveNameVerdict::NoName:
            w.platform().beep();
            w.showMessage(s.messages.MsgAddFileName);
            continue;
        case SaveNameVerdict::NoFolder:
            w.platform().beep();
            w.showMessage(kMsgNoDrive);
            continue;
        case SaveNameVerdict::TooLong:
            w.showMessage(s.messages.MsgNameTooLong);
            w.platform().beep();
            continue;
        }

        // A file that can only be written in place keeps its old contents in the state folder
        // until the new ones are whole.
        const std::string keep =
            w.platform().makeStateFolder() ? w.platform().stateFolder() : std::string();
        const SaveResult saved = w.platform().designFiles().writeBytes(
            name.path, designFileText(s.design, s.labels), keep);
        if (!saved.ok) {
            // The design is in no file by that name: the names stay those of the last save or
            // pick, and the file that was there is untouched.
            w.platform().beep();
            w.showMessage(kMsgBadFileName);
            return;
        }
        s.file.DesignPath = name.path;
        s.file.DesignName = name.designName;
        rememberRecentDesign(w.platform(), name.path);
        // The Fabric plan, while shown, stays, and its title line names the file as the
        // printed plan will.
        if (!s.view.FabricShown)
            w.RedrawDesign();
        else
            drawFabricPlanOnWindow(w);
        // The window says nothing of a save; a screen reader is told.
        w.tellScreenReader(
            withArgs(translate("Files", "The design was saved as %1."), {name.path}));
        return;
    }
}

bool openDesignPath(MainWindow& w, const std::string& path) {
    if (path.empty())
        return false;
    State& s = w.state();
    prepareForPick(w);
    const FileState before = s.file;
    s.file.DesignPath = path.front() == '/' ? path : w.platform().currentFolder() + "/" + path;
    s.file.FileChosen = true;
    const std::string name = designNameOfPath(s.file.DesignPath);
    s.file.DesignName = name;
    w.setText(Control::DisplayFileButton, withArgs(translate("Form1", "Display %1"), {name}));
    // A refused file never becomes the design's: the design on show keeps the names it had,
    // and no later look at "its" file opens the refused one (a FIFO would block it).
    if (!displayPickedFile(w)) {
        s.file = before;
        return false;
    }
    return true;
}

} // namespace weftora
