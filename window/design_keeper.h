// The undo history of the main window and the kept copy of an unsaved design. A command that
// has changed the design (and redrawn it) records one step; undo and redo bring back the design,
// its labels, its file name and its view exactly as they were at a step. After every change a
// design that is in no file is kept (in the state folder on the desktop), so that a kill or a crash
// loses nothing.
#pragma once

#include "io/recovery_file.h"
#include "model/design_history.h"
#include "window/storage.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace weftora {

class MainWindow;

class DesignKeeper {
  public:
    explicit DesignKeeper(MainWindow& window);
    DesignKeeper(const DesignKeeper&) = delete;
    DesignKeeper& operator=(const DesignKeeper&) = delete;

    // Offers what an ended program kept, and says what is damaged.
    void start();
    // After one of the window's own commands, named for the menu (an English source text, shown
    // translated): a step when the design changed. `readsFile` for Display, whose step is named
    // for the file it opened.
    void afterCommand(const std::string& what, bool readsFile);
    // The design as it now stands becomes one undoable step ("Undo <what>", `what` in the
    // reader's language); a call that finds nothing changed takes no step.
    void record(const std::string& what);
    // Each does nothing when it has nothing to do.
    void undo();
    void redo();
    // Takes back the newest design kept by a program that has ended, as one undoable step.
    void restore();

    // The menu entries: their texts and whether they can be used.
    std::string undoText() const;
    std::string redoText() const;
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    bool canRestore() const { return !offered_.empty(); }
    // Called whenever the entries may have changed.
    std::function<void()> onCommandsChanged;

    // What the keeping has to say: the offer of a kept design (while one waits), that changes
    // are not being kept or are kept again, a damaged copy. Not one of the designed messages:
    // the view shows it outside the designed controls, so that it covers none of them. Empty
    // when there is nothing to say.
    const std::string& note() const { return note_; }
    // Called whenever note() has changed.
    std::function<void()> onNoteChanged;

  private:
    bool editorOpen() const;
    void step(const std::string& what, bool countsName);
    void show(const DesignSnapshot& snapshot);
    void keepOrDiscard();
    bool inItsFile(const std::string& text) const;
    // The offer, if one waits, then `news`: what has just happened, said until the next step.
    void say(const std::string& news);
    void offerKeptDesigns(std::string& damaged);
    void commandsChanged();
    static std::string entryText(const char* verb, const std::string& what, bool possible);

    MainWindow& w_;
    DesignHistory history_;
    const std::string startupText_;
    std::unique_ptr<KeptDesigns> recovery_;
    std::deque<KeptDesign> offered_;
    bool offerIsAnother_ = false; // the one offered after a restore
    std::string news_;
    std::string note_;
    bool showing_ = false;
    bool keeping_ = true; // the last keeping worked, or none was needed yet
};

} // namespace weftora
