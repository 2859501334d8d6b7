// Replacing a file's contents so that a save that fails at any point leaves the file as it was,
// and the file keeps what it is: its links, owner, group and mode. POSIX only; the design file
// and any other output the program writes go through it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace weftora {

// Every save's outcome: dropping one would lose a failed save without a word.
struct [[nodiscard]] SaveResult {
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
// A new file gets newFileMode, or without it (-1) what the umask leaves of 0666.
SaveResult saveFileAtomically(const std::string& path, std::string_view bytes,
                              const std::string& keepFolder = {}, int newFileMode = -1);

// For writers that can only write to a path of their own (a PDF or SVG writer): make() writes
// the whole output to the scratch path it is given, in a private folder of its own; the bytes
// are then put in place as saveFileAtomically does. A make() that fails, or an output larger
// than maxBytes, leaves the file at path as it was.
SaveResult saveFileMadeBy(const std::string& path,
                          const std::function<bool(const std::string& scratch)>& make,
                          const std::string& keepFolder = {},
                          std::size_t maxBytes = std::size_t(1) << 30);

// The leading name of the copy an in-place save keeps of the old contents in keepFolder,
// "kept-<file name>-XXXXXX"; a copy left by a save that was killed keeps that name.
inline constexpr std::string_view kKeptCopyPrefix = "kept-";

// Makes the folder and every missing folder above it private to the caller (0700), and makes an
// existing one of the caller's private too. True when it is a folder the caller can write in.
bool makePrivateFolder(const std::string& path);

} // namespace weftora
