// The weaving progress of every design, kept in one small text file of the user's state folder
// and keyed by the design file's path; the design files themselves are left as they are.
#pragma once

#include "io/atomic_save.h"
#include "model/weaving_progress.h"

#include <cstddef>

#include <map>
#include <optional>
#include <string>

namespace weftora {

// The file's name in the state folder.
inline constexpr const char* kProgressFileName = "weaving-progress";
// A book of ten thousand designs is far below this; anything larger is not the program's file.
inline constexpr std::size_t kMaxProgressFileBytes = 1024 * 1024;

using ProgressBook = std::map<std::string, WeavingProgress>;

struct [[nodiscard]] ProgressFileRead {
    ProgressBook book;
    // Empty when the file was read or is not there yet; else, for the user, why the progress
    // could not be read: a file that is not a regular file (never opened), one too large (set
    // aside as "<name>.damaged", so that the next save starts afresh), or the system's reason.
    std::string problem;
};

// Every design's progress in the file, read without blocking and never past
// kMaxProgressFileBytes; a line that does not read gives nothing for its design.
ProgressFileRead readProgressFileChecked(const std::string& path);
// The same, the book alone.
ProgressBook readProgressFile(const std::string& path);

// Writes the whole book through the atomic save (atomic_save.h), private to the user (0600),
// making the folder (0700) when needed. Designs whose path holds a line end are left out.
SaveResult saveProgressFile(const std::string& path, const ProgressBook& book);
[[nodiscard]] bool writeProgressFile(const std::string& path, const ProgressBook& book);

// The book's text: a header line, then per design "pick<TAB>measurements<TAB>path", the
// measurements as "pick,change,at" joined by ";".
std::string progressText(const ProgressBook& book);
ProgressBook readProgressText(const std::string& text);

} // namespace weftora
