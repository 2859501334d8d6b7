// The undo history: a plain list of snapshots of what a change can alter (the design record,
// its labels, the file name and the view), each named for the change that led to it. It keeps
// designs, never images, so its size is the records' size.
#pragma once

#include "model/design.h"

#include <cstddef>
#include <deque>
#include <string>

namespace weftora {

// Undo steps kept; the oldest goes when one more is taken.
inline constexpr std::size_t kUndoSteps = 200;

struct DesignSnapshot {
    DesignRecord design;
    FieldLabels labels;
    std::string DesignName;
    std::string DesignPath;
    bool FileChosen = false;
    bool FabricShown = false;

    bool operator==(const DesignSnapshot&) const = default;
};

// What a change takes from the state and what an undo puts back.
DesignSnapshot takeSnapshot(const State& s);
// Puts the snapshot into the state; the start folder and everything else stay.
void putSnapshot(State& s, const DesignSnapshot& snapshot);

class DesignHistory {
  public:
    explicit DesignHistory(DesignSnapshot start, std::size_t steps = kUndoSteps);

    // The snapshot of the window as it stands: the start, or the last step taken or redone.
    const DesignSnapshot& current() const { return entries_[at_].snapshot; }

    // A new step after the current one; the steps that could be redone are gone.
    void push(std::string what, DesignSnapshot snapshot);
    // The current snapshot brought up to date without a step (a save's new name, the view).
    void amend(DesignSnapshot snapshot) { entries_[at_].snapshot = std::move(snapshot); }

    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < entries_.size(); }
    std::size_t undoSteps() const { return at_; }
    std::size_t redoSteps() const { return entries_.size() - 1 - at_; }
    // The change the next undo or redo takes back or brings again; empty when there is none.
    const std::string& undoName() const;
    const std::string& redoName() const;

    // One step back or forward; gives the snapshot that is current then. Only when possible.
    const DesignSnapshot& undo();
    const DesignSnapshot& redo();

  private:
    struct Entry {
        std::string what; // the change that led here; empty for the start
        DesignSnapshot snapshot;
    };
    std::deque<Entry> entries_;
    std::size_t at_ = 0;
    std::size_t steps_;
};

} // namespace weftora
