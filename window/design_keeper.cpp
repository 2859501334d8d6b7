// Undo, redo and the kept unsaved design, against the window layer: each step a snapshot of the
// design, the kept copy put in the state folder after every change, the designs an ended
// program kept offered in the keeper's note.
#include "window/design_keeper.h"

#include "io/design_file.h"
#include "model/calculations.h"
#include "model/translation.h"
#include "window/fabric_command.h"
#include "window/main_window.h"

#include <cstdio>
#include <ctime>

namespace weftora {

namespace {

bool sameName(const DesignSnapshot& a, const DesignSnapshot& b) {
    return a.DesignName == b.DesignName && a.DesignPath == b.DesignPath &&
           a.FileChosen == b.FileChosen;
}

std::string fileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "5 March 2026, 14:03" in local time, the month in the reader's language.
std::string dateAndTime(std::int64_t seconds) {
    static const char* const kMonths[] = {WEFTORA_TRANSLATE_NOOP("Months", "January"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "February"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "March"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "April"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "May"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "June"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "July"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "August"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "September"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "October"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "November"),
                                          WEFTORA_TRANSLATE_NOOP("Months", "December")};
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return {};
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", local.tm_hour, local.tm_min);
    return std::to_string(local.tm_mday) + " " + translate("Months", kMonths[local.tm_mon % 12]) +
           " " + std::to_string(local.tm_year + 1900) + ", " + clock;
}

// The design's file name as kept beside it: FileChosen, the name and the path, one a line (the
// path last, so that it may hold anything).
std::string fileNote(const FileState& file) {
    return std::string(file.FileChosen ? "1" : "0") + "\n" + file.DesignName + "\n" +
           file.DesignPath;
}

void takeFileNote(const std::string& note, DesignSnapshot& into) {
    into.DesignName.clear();
    into.DesignPath.clear();
    into.FileChosen = false;
    const std::size_t first = note.find('\n');
    const std::size_t second = first == std::string::npos ? first : note.find('\n', first + 1);
    if (second == std::string::npos)
        return;
    into.FileChosen = note.compare(0, first, "1") == 0;
    into.DesignName = note.substr(first + 1, second - first - 1);
    into.DesignPath = note.substr(second + 1);
}

// The kept design's name from its note ("sunset"), or nothing for one never named.
std::string keptName(const std::string& note) {
    DesignSnapshot file;
    takeFileNote(note, file);
    return file.DesignName;
}

std::string offerText(const KeptDesign& kept, bool another) {
    const std::string name = keptName(kept.note);
    const std::string when =
        dateAndTime(kept.modified) + (name.empty() ? "" : ", \"" + name + "\"");
    return withArgs(another ? translate("Keeping", "Another unsaved design, of %1, was kept. To "
                                                   "bring it back: Restore unsaved design in the "
                                                   "right-click menu, or Ctrl+R.")
                            : translate("Keeping", "The unsaved design of %1, was kept. To bring "
                                                   "it back: Restore unsaved design in the "
                                                   "right-click menu, or Ctrl+R."),
                    {when});
}

} // namespace

DesignKeeper::DesignKeeper(MainWindow& window)
    : w_(window), history_(takeSnapshot(window.state())),
      startupText_(designFileText(window.state().design, window.state().labels)),
      recovery_(window.platform().keptDesigns()) {}

void DesignKeeper::start() {
    std::string damaged;
    offerKeptDesigns(damaged);
    say(damaged);
    commandsChanged();
}

bool DesignKeeper::editorOpen() const {
    return w_.editorOpen();
}

void DesignKeeper::afterCommand(const std::string& what, bool readsFile) {
    // An open editor holds a design in the making; its OK or Cancel decides.
    if (showing_ || editorOpen())
        return;
    // A read that failed withdraws the pick; that is no step.
    const bool read = readsFile && w_.state().file.FileChosen;
    // The names the window watches are English sources; a command's own entry text is already
    // in the reader's language, and a translator gives it back unchanged.
    step(read ? withArgs(translate("Undo", "Open %1"), {w_.state().file.DesignName})
              : translate("Undo", what.c_str()),
         read);
}

void DesignKeeper::record(const std::string& what) {
    if (showing_)
        return;
    step(what, true);
}

void DesignKeeper::step(const std::string& what, bool countsName) {
    DesignSnapshot now = takeSnapshot(w_.state());
    const DesignSnapshot& was = history_.current();
    // Compared as a file holds them: a size list read again from its unchanged text (its whole
    // numbers now double-precision ones) shows and saves the same and is no step.
    const bool changed =
        designFileText(now.design, now.labels) != designFileText(was.design, was.labels) ||
        (countsName && !sameName(now, was));
    // Without a step the current one still follows the window (a save's new name, the view).
    if (changed)
        history_.push(what, std::move(now));
    else
        history_.amend(std::move(now));
    // What was news before this step is news no more; the offer stays while it can be taken.
    if (changed)
        news_.clear();
    keepOrDiscard();
    commandsChanged();
}

void DesignKeeper::undo() {
    if (!history_.canUndo())
        return;
    show(history_.undo());
}

void DesignKeeper::redo() {
    if (!history_.canRedo())
        return;
    show(history_.redo());
}

void DesignKeeper::show(const DesignSnapshot& snapshot) {
    showing_ = true;
    // The design replaces whatever an open editor was making.
    for (Control c :
         {Control::ReversalFrame, Control::ReversalPrompt, Control::ReversalBox,
          Control::ReversalsOkButton, Control::ReversalsCancelButton, Control::SizeFrame,
          Control::SizePrompt, Control::SizeBox, Control::SizesOkButton, Control::SizesCancelButton,
          Control::ColourFrame, Control::ColourPrompt, Control::ColourBox, Control::ColoursOkButton,
          Control::ColoursCancelButton, Control::ColourChart, Control::WelcomeLine,
          Control::MessageLine})
        w_.hide(c);
    State& s = w_.state();
    const bool sameButtons =
        !s.view.FabricShown && s.design.PatternKind == snapshot.design.PatternKind;
    putSnapshot(s, snapshot);
    // The rug is drawn first in any case; the plan is drawn from its figures, as Fabric does.
    s.view.FabricShown = false;
    w_.setEnabled(Control::FabricItem, true);
    w_.RedrawDesign();
    // Buttons shown and hidden again for nothing would each be repainted.
    if (!sameButtons)
        w_.showButtonsForPatternKind();
    if (snapshot.FabricShown)
        onFabricClicked(w_);
    showing_ = false;
    keepOrDiscard();
    commandsChanged();
}

bool DesignKeeper::inItsFile(const std::string& text) const {
    const State& s = w_.state();
    if (s.file.DesignPath.empty())
        return false;
    // Looked at after every change: a FIFO or a device by the design's name must not block it.
    const BoundedRead file =
        w_.platform().designFiles().readBytes(s.file.DesignPath, kMaxDesignFileBytes);
    if (!file.bytes)
        return false;
    const std::string& bytes = *file.bytes;
    if (bytes == text)
        return true;
    // A file written by another program reads into the same design without the same bytes.
    DesignReadResult read = readDesignText(bytes);
    if (!read.file || read.file->labels != s.labels)
        return false;
    if (read.file->design == s.design)
        return true;
    // Its reversal points beyond the end of the rug went at the redraw after reading, as the
    // summary's clearing of the entries above the count.
    Derived derived;
    computeDerivedSettled(read.file->design, derived);
    clearReversalsAboveCount(read.file->design);
    return read.file->design == s.design;
}

void DesignKeeper::keepOrDiscard() {
    const State& s = w_.state();
    const std::string text = designFileText(s.design, s.labels);
    if (text == startupText_ || inItsFile(text)) {
        recovery_->discard();
        return;
    }
    // A state folder that cannot be written keeps nothing; the window works on as before, and
    // says so once, and once more when keeping works again.
    const SaveResult kept = w_.platform().makeStateFolder()
                                ? recovery_->keep(s.design, s.labels, fileNote(s.file))
                                : SaveResult{false, "the folder cannot be made"};
    if (kept.ok != keeping_ && w_.platform().keepsState()) {
        keeping_ = kept.ok;
        news_ = kept.ok ? translate("Keeping", "Unsaved changes are being kept again.")
                        : withArgs(translate("Keeping", "Unsaved changes are not being kept: "
                                                        "%1: %2."),
                                   {w_.platform().stateFolder(), kept.reason});
    }
    say(news_);
}

void DesignKeeper::say(const std::string& news) {
    news_ = news;
    std::string text = offered_.empty() ? "" : offerText(offered_.front(), offerIsAnother_);
    if (!news.empty())
        text += (text.empty() ? "" : "  ") + news;
    if (text == note_)
        return;
    note_ = std::move(text);
    if (onNoteChanged)
        onNoteChanged();
}

void DesignKeeper::offerKeptDesigns(std::string& damaged) {
    for (const KeptDesign& kept : recovery_->ofEndedPrograms()) {
        const DesignReadResult read = recovery_->read(kept.path);
        if (read.file) {
            offered_.push_back(kept);
            continue;
        }
        const std::string aside = recovery_->setAside(kept.path);
        if (!damaged.empty())
            damaged += "  ";
        damaged += withArgs(translate("Undo", "A kept unsaved design is damaged: %1"),
                            {readErrorMessage(kept.path, read.error)});
        damaged += aside.empty() ? translate("Keeping", " It was removed.")
                                 : withArgs(translate("Keeping", " It was set aside as %1."),
                                            {fileName(aside)});
    }
}

void DesignKeeper::restore() {
    if (offered_.empty())
        return;
    // A step of its own: what was news goes, and what is offered next is another design.
    news_.clear();
    offerIsAnother_ = true;
    std::string message;
    while (!offered_.empty()) {
        const KeptDesign kept = offered_.front();
        offered_.pop_front();
        const DesignReadResult read = recovery_->read(kept.path);
        if (!read.file) {
            // Damaged since the start, or taken by another program meanwhile.
            if (!message.empty())
                message += "  ";
            message += withArgs(translate("Undo", "A kept unsaved design could not be read: %1"),
                                {readErrorMessage(kept.path, read.error)});
            continue;
        }
        // The design on show, when it is in no file, stays on disk as a kept design of its own
        // and is offered again, so that restoring one never loses another.
        const KeptDesign let = recovery_->release();
        if (!let.path.empty())
            offered_.push_back(let);
        DesignSnapshot restored = history_.current();
        restored.design = read.file->design;
        restored.labels = read.file->labels;
        // The file the design was last read from or saved to, so that Save offers it again.
        takeFileNote(kept.note, restored);
        restored.FabricShown = false;
        history_.push(translate("Undo", "restore unsaved design"), restored);
        // Shown, and so kept as this program's own, before the earlier program's copy goes.
        show(history_.current());
        if (recovery_->holdsDesign() ||
            designFileText(restored.design, restored.labels) == startupText_)
            recovery_->remove(kept.path);
        break;
    }
    // The keeping's own news of the restored design's keeping, after what the restore says.
    say(message.empty() || news_.empty() ? message + news_ : message + "  " + news_);
    commandsChanged();
}

std::string DesignKeeper::undoText() const {
    return entryText(WEFTORA_TRANSLATE_NOOP("Undo", "Undo"), history_.undoName(),
                     history_.canUndo());
}

std::string DesignKeeper::redoText() const {
    return entryText(WEFTORA_TRANSLATE_NOOP("Undo", "Redo"), history_.redoName(),
                     history_.canRedo());
}

std::string DesignKeeper::entryText(const char* verb, const std::string& what, bool possible) {
    std::string text = translate("Undo", verb);
    if (possible && !what.empty())
        text += " " + what;
    return text;
}

void DesignKeeper::commandsChanged() {
    if (onCommandsChanged)
        onCommandsChanged();
}

} // namespace weftora
