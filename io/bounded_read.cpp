// The type is looked at before the open and again on what was opened, in case the name changed
// hands between the two.
#include "io/bounded_read.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace weftora {

BoundedRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    BoundedRead r;
    const auto fail = [&r](ReadFault fault, int err) {
        r.fault = fault;
        r.reason = err ? std::strerror(err) : "";
        return r;
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return fail(errno == ENOENT ? ReadFault::Missing : ReadFault::CannotOpen, errno);
    if (!S_ISREG(st.st_mode))
        return fail(ReadFault::NotARegularFile, 0);
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(ReadFault::TooLarge, 0);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(ReadFault::CannotOpen, errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ReadFault::NotARegularFile, 0);
    }
    // Read in steps, so that the bound, not the size the file claims, limits what is held; one
    // byte past the bound tells a file that grew since it was looked at.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[64 * 1024];
    while (bytes.size() <= maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes + 1 - bytes.size());
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return fail(ReadFault::CannotOpen, err);
        }
        if (n == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (bytes.size() > maxBytes)
        return fail(ReadFault::TooLarge, 0);
    r.bytes = std::move(bytes);
    return r;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace weftora
