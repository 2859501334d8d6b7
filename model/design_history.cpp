// The undo history as a list with a position in it.
#include "model/design_history.h"

#include <utility>

namespace weftora {

namespace {
// The name getters return references, so the empty answer needs a string that outlives the call.
const std::string kNothing;
}

DesignSnapshot takeSnapshot(const State& s) {
    DesignSnapshot snapshot;
    snapshot.design = s.design;
    snapshot.labels = s.labels;
    snapshot.DesignName = s.file.DesignName;
    snapshot.DesignPath = s.file.DesignPath;
    snapshot.FileChosen = s.file.FileChosen;
    snapshot.FabricShown = s.view.FabricShown;
    return snapshot;
}

// Derived quantities are not part of a snapshot, so they still describe the previous design until
// they are computed again.
void putSnapshot(State& s, const DesignSnapshot& snapshot) {
    s.design = snapshot.design;
    s.labels = snapshot.labels;
    s.file.DesignName = snapshot.DesignName;
    s.file.DesignPath = snapshot.DesignPath;
    s.file.FileChosen = snapshot.FileChosen;
    s.view.FabricShown = snapshot.FabricShown;
}

// The start is entry 0 with at_ at 0, so current() has an entry to return from the beginning.
DesignHistory::DesignHistory(DesignSnapshot start, std::size_t steps) : steps_(steps) {
    entries_.push_back({std::string(), std::move(start)});
}

void DesignHistory::push(std::string what, DesignSnapshot snapshot) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at_) + 1, entries_.end());
    entries_.push_back({std::move(what), std::move(snapshot)});
    // The start entry is not a step, hence the extra one: with 200 steps, 201 entries may stay.
    // Dropping the front makes the next oldest snapshot the point undo ends at.
    if (entries_.size() > steps_ + 1)
        entries_.pop_front();
    at_ = entries_.size() - 1;
}

const std::string& DesignHistory::undoName() const {
    return canUndo() ? entries_[at_].what : kNothing;
}

const std::string& DesignHistory::redoName() const {
    // An entry is named for the change leading to it, so redo reads the one after at_, while undo
    // reads at_ itself.
    return canRedo() ? entries_[at_ + 1].what : kNothing;
}

const DesignSnapshot& DesignHistory::undo() {
    if (canUndo())
        --at_;
    return current();
}

const DesignSnapshot& DesignHistory::redo() {
    if (canRedo())
        ++at_;
    return current();
}

} // namespace weftora
