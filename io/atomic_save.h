// Replacing a file's contents so that a save that fails at any point leaves the file as it was.
// POSIX only; the design file and any other output the program writes go through it.
#pragma once

#include <string>
#include <string_view>

namespace weftora {

struct SaveResult {
    bool ok = false;
    std::string reason; // the system's reason when not ok
};

// Writes bytes to a temporary file in the folder of path, flushes it to disk and renames it
// over path.
SaveResult saveFileAtomically(const std::string& path, std::string_view bytes);

} // namespace weftora
