// Reading a file the program did not just write: only a regular file, opened without blocking,
// and never more than a bound. A FIFO, a device or a link to one is refused before it is opened
// for reading, so that no read waits for a writer or runs on for ever. POSIX, no Qt.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace weftora {

enum class ReadFault {
    None,
    Missing,         // nothing by that name
    CannotOpen,      // it is there, and the system refused it (reason says why)
    NotARegularFile, // a folder, a FIFO, a device or a socket
    TooLarge,        // longer than the bound
};

struct BoundedRead {
    std::optional<std::string> bytes; // set only when the whole file was read
    ReadFault fault = ReadFault::None;
    std::string reason; // the system's reason, when there is one
};

// The whole file, following links, when it is a regular file of at most maxBytes.
BoundedRead readRegularFile(const std::string& path, std::size_t maxBytes);

// Whether path names a regular file (after links), found without opening it.
bool isRegularFile(const std::string& path);

} // namespace weftora
