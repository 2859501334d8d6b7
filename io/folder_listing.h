// The entries of a folder as the system names them: bytes, not text, so that a name that is not
// valid UTF-8 can still be opened and saved. POSIX, no Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace weftora {

struct FolderEntries {
    std::vector<std::string> folders; // folders, and links to folders; no hidden ones
    std::vector<std::string> files;   // regular files, and links to them; no hidden ones
};

// The visible entries of the folder, unsorted; nullopt when it cannot be listed.
[[nodiscard]] std::optional<FolderEntries> listFolder(const std::string& folder);

// Whether the folder exists and its entries can be listed and opened.
[[nodiscard]] bool isReadableFolder(const std::string& folder);

// The path with "." and empty steps removed and ".." taken back, as an absolute path keeps it:
// "/a//b/./../c/" is "/a/c".
std::string cleanPath(const std::string& path);

} // namespace weftora
