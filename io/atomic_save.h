// Replacing a file's contents so that a save that fails at any point leaves the file as it was,
// and the file keeps what it is: its links, owner, group and mode. POSIX only; the design file
// and any other output the program writes go through it.
#pragma once

#include <string>
#include <string_view>

namespace weftora {

struct SaveResult {
    bool ok = false;
    std::string reason; // the system's reason when not ok
};

// Writes bytes to path. Links are followed to the file they name, a dangling one to the name it
// points to. Where it can, the save writes a temporary file in the folder, flushes it and renames
// it over the file, taking over the old file's owner, group and mode. A file with other hard
// links, one whose owner the caller cannot give a new file, and one in a folder that refuses the
// rename are written in place instead, with a copy of the old contents kept in keepFolder until
// the new ones are whole (keepFolder must exist; without it such a save is refused). Refused: a
// file that is not a regular file, and one its mode does not let the caller write (also root).
SaveResult saveFileAtomically(const std::string& path, std::string_view bytes,
                              const std::string& keepFolder = {});

} // namespace weftora
