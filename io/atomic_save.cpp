// The save that never leaves half a file: temporary file, flushed, renamed over the old one; or,
// where a rename would change what the file is, a write in place behind a kept copy.
#include "io/atomic_save.h"

#include "io/bounded_read.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace weftora {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

SaveResult failure(const char* what) {
    return SaveResult{false, std::string(what) + ": " + std::strerror(errno)};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The name a path ends at after every link, also when the last link points to nothing.
std::optional<std::string> resolveLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n < 0)
            return std::nullopt;
        const std::string to(buf.data(), static_cast<std::size_t>(n));
        path = to.front() == '/' ? to : folderOf(path) + "/" + to;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool inMyGroups(gid_t gid) {
    if (gid == ::getegid())
        return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(n));
    const int got = ::getgroups(n, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == gid)
            return true;
    return false;
}

// A write-protected file stays protected, also from root, who passes every access test.
bool mayWrite(const std::string& target, const struct stat& st) {
    if (::geteuid() == 0)
        return (st.st_mode & 0222) != 0;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// Whether a new file made by the caller can be given the old one's owner and group.
bool canTakeOwnership(const struct stat& st) {
    return ::geteuid() == 0 || (st.st_uid == ::geteuid() && inMyGroups(st.st_gid));
}

void syncFolder(const std::string& folder) {
    // Makes a rename or a removal durable; a folder that cannot be synced is no failure.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

struct Attempt {
    SaveResult result;
    bool folderRefused = false; // the folder would not take a new file or the rename
};

Attempt saveByRename(const std::string& target, std::string_view bytes, const struct stat* old,
                     int newFileMode) {
    std::string temp = folderOf(target) + "/.weftora-save-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return {failure("cannot create"), errno == EACCES || errno == EPERM};
    // The new file keeps the old one's owner, group and permissions, or gets those of any new
    // file. The owner goes first: changing it may clear set-id bits.
    mode_t mode = 0;
    if (old) {
        mode = old->st_mode & 07777;
    } else if (newFileMode >= 0) {
        mode = static_cast<mode_t>(newFileMode) & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const char* step = nullptr;
    if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
        ::fchown(fd, old->st_uid, old->st_gid) != 0)
        step = "cannot set owner";
    else if (::fchmod(fd, mode) != 0)
        step = "cannot set permissions";
    else if (!writeAll(fd, bytes))
        step = "cannot write";
    else if (::fsync(fd) != 0)
        step = "cannot flush";
    if (step) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = err;
        return {failure(step)};
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        return {failure("cannot close")};
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        return {failure("cannot replace"), err == EACCES || err == EPERM};
    }
    syncFolder(folderOf(target));
    return {SaveResult{true, {}}};
}

// Copies everything from one descriptor to another, both from their start.
bool copyAll(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) != 0 || ::lseek(to, 0, SEEK_SET) != 0)
        return false;
    std::vector<char> buf(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(from, buf.data(), buf.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(to, std::string_view(buf.data(), static_cast<std::size_t>(n))))
            return false;
    }
}

SaveResult saveInPlace(const std::string& target, std::string_view bytes, const struct stat& old,
                       const std::string& keepFolder) {
    if (keepFolder.empty()) {
        errno = EACCES;
        return failure("cannot replace");
    }
    // Not blocking on open, and the very file that was looked at: anything else is refused.
    const int fd = ::open(target.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failure("cannot open");
    struct stat now {};
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != old.st_dev ||
        now.st_ino != old.st_ino) {
        ::close(fd);
        errno = EINVAL;
        return failure("cannot replace");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    // Named after the file, so that a copy left by a save that was killed can be found again.
    const std::size_t slash = target.rfind('/');
    std::string kept = keepFolder + "/" + std::string(kKeptCopyPrefix) +
                       (slash == std::string::npos ? target : target.substr(slash + 1)) + "-XXXXXX";
    const int keep = ::mkostemp(kept.data(), O_CLOEXEC);
    if (keep < 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return failure("cannot keep a copy");
    }
    // Held while the save runs, so that a program starting meanwhile does not take the copy for
    // one left by a save that was killed.
    ::flock(keep, LOCK_EX | LOCK_NB);
    if (!copyAll(fd, keep) || ::fsync(keep) != 0) {
        const int err = errno;
        ::close(keep);
        ::unlink(kept.c_str());
        ::close(fd);
        errno = err;
        return failure("cannot keep a copy");
    }
    syncFolder(keepFolder);

    const char* step = nullptr;
    if (::lseek(fd, 0, SEEK_SET) != 0 || !writeAll(fd, bytes))
        step = "cannot write";
    else if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        step = "cannot write";
    else if (::fsync(fd) != 0)
        step = "cannot flush";
    if (!step) {
        ::close(keep);
        ::unlink(kept.c_str());
        if (::close(fd) != 0)
            return failure("cannot close");
        syncFolder(keepFolder);
        return SaveResult{true, {}};
    }
    // Put the old contents back; the kept copy goes only once they are whole again.
    SaveResult r = failure(step);
    const bool restored =
        copyAll(keep, fd) && ::ftruncate(fd, old.st_size) == 0 && ::fsync(fd) == 0;
    ::close(keep);
    ::close(fd);
    if (restored)
        ::unlink(kept.c_str());
    else
        r.reason += "; the old contents are kept in " + kept;
    return r;
}

} // namespace

SaveResult saveFileAtomically(const std::string& path, std::string_view bytes,
                              const std::string& keepFolder, int newFileMode) {
    const std::optional<std::string> resolved = resolveLinks(path);
    if (!resolved)
        return failure("cannot follow the link");
    const std::string& target = *resolved;
    struct stat st {};
    const bool exists = ::lstat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return failure("cannot replace");
    }
    // A FIFO or a device node is never opened, let alone replaced.
    if (exists && !S_ISREG(st.st_mode))
        return SaveResult{false, "cannot replace: not a regular file"};
    if (exists && !mayWrite(target, st)) {
        errno = EACCES;
        return failure("cannot replace");
    }
    // A rename would split a hard link or hand the file to the caller.
    if (exists && (st.st_nlink > 1 || !canTakeOwnership(st)))
        return saveInPlace(target, bytes, st, keepFolder);
    const Attempt a = saveByRename(target, bytes, exists ? &st : nullptr, newFileMode);
    if (!a.result.ok && a.folderRefused && exists)
        return saveInPlace(target, bytes, st, keepFolder);
    return a.result;
}

SaveResult saveFileMadeBy(const std::string& path,
                          const std::function<bool(const std::string& scratch)>& make,
                          const std::string& keepFolder, std::size_t maxBytes) {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/weftora-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return failure("cannot make a scratch folder");
    const std::string scratch = folder + "/output";
    SaveResult r;
    errno = 0;
    if (!make(scratch)) {
        r = SaveResult{false, "cannot write the output"};
        // The writer's own reason, when it left one.
        if (errno == ENOSPC || errno == EDQUOT || errno == EIO)
            r.reason += std::string(": ") + std::strerror(errno);
    } else {
        const BoundedRead made = readRegularFile(scratch, maxBytes);
        if (!made.bytes)
            r = SaveResult{false, made.fault == ReadFault::TooLarge
                                      ? std::string("cannot write: the output is too large")
                                      : "cannot write the output: " + made.reason};
        else
            r = saveFileAtomically(path, *made.bytes, keepFolder);
    }
    ::unlink(scratch.c_str());
    ::rmdir(folder.c_str());
    return r;
}

bool makePrivateFolder(const std::string& path) {
    if (path.empty())
        return false;
    // Each missing step in turn, from the top.
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string step = at == std::string::npos ? path : path.substr(0, at);
        if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (at == std::string::npos)
            break;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::chmod(path.c_str(), st.st_mode & 0700);
    return ::access(path.c_str(), W_OK | X_OK) == 0;
}

} // namespace weftora
