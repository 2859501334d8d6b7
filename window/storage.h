// Where the window's commands keep designs: a design's bytes by name, and the unsaved design kept
// after every change with those an ended program left. The desktop's are the files and the state
// folder (window/file_storage.h); the browser page keeps both in its own storage.
#pragma once

#include "io/atomic_save.h"
#include "io/bounded_read.h"
#include "io/design_file.h"
#include "io/recovery_file.h"

#include <string>
#include <vector>

namespace weftora {

// Designs by name (a path on the desktop).
class DesignFiles {
  public:
    virtual ~DesignFiles() = default;
    // The design by that name, read whole and checked, as Get file reads it.
    [[nodiscard]] virtual DesignReadResult readDesign(const std::string& path) = 0;
    // The bytes by that name when there is a regular file of at most maxBytes.
    [[nodiscard]] virtual BoundedRead readBytes(const std::string& path, std::size_t maxBytes) = 0;
    // Puts the bytes in place whole, or leaves what was there (keepFolder: see atomic_save.h).
    [[nodiscard]] virtual SaveResult writeBytes(const std::string& path, const std::string& bytes,
                                                const std::string& keepFolder) = 0;
    // Whether the name is a folder that files can be saved in.
    [[nodiscard]] virtual bool isFolder(const std::string& path) = 0;
};

// This program's kept unsaved design, and the designs kept by programs that have ended.
class KeptDesigns {
  public:
    virtual ~KeptDesigns() = default;
    // Keeps the design in place of the one kept before; the note is kept beside it.
    [[nodiscard]] virtual SaveResult keep(const DesignRecord& design, const FieldLabels& labels,
                                          const std::string& note) = 0;
    // Removes this program's kept design, if any.
    virtual void discard() = 0;
    // Lets go of this program's kept design without removing it: it becomes one an ended program
    // left. Its path is empty when there was none.
    virtual KeptDesign release() = 0;
    virtual bool holdsDesign() const = 0;
    // Those of programs that have ended, newest first.
    [[nodiscard]] virtual std::vector<KeptDesign> ofEndedPrograms() = 0;
    [[nodiscard]] virtual DesignReadResult read(const std::string& path) = 0;
    // Removes one that has been taken back.
    virtual void remove(const std::string& path) = 0;
    // Puts aside one that cannot be read, so that it is offered no more: its new name, or empty
    // when it was removed instead.
    virtual std::string setAside(const std::string& path) = 0;
};

} // namespace weftora
