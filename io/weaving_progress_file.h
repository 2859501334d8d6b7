// The weaving progress of every design, kept in one small text file of the user's state folder
// and keyed by the design file's path; the design files themselves are left as they are.
#pragma once

#include "model/weaving_progress.h"

#include <map>
#include <optional>
#include <string>

namespace weftora {

// The file's name in the state folder.
inline constexpr const char* kProgressFileName = "weaving-progress";

using ProgressBook = std::map<std::string, WeavingProgress>;

// Every design's progress in the file; an absent or unreadable file, or a line that does not
// read, gives nothing for it.
ProgressBook readProgressFile(const std::string& path);

// Writes the whole book through a temporary file renamed over the old one, creating the folder
// when needed. Designs whose path holds a line end are left out. False when it could not.
bool writeProgressFile(const std::string& path, const ProgressBook& book);

// The book's text: a header line, then per design "pick<TAB>measurements<TAB>path", the
// measurements as "pick,change,at" joined by ";".
std::string progressText(const ProgressBook& book);
ProgressBook readProgressText(const std::string& text);

} // namespace weftora
