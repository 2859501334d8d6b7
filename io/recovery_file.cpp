// The kept designs: naming, the lock that tells a running program's file from an orphan, and
// the scan of the state folder.
#include "io/recovery_file.h"

#include "io/bounded_read.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace weftora {

namespace {

constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kSuffix = ".dmd";
constexpr std::string_view kLockSuffix = ".lock";
// Names tried for one process id before giving up; a leftover of a reused id takes one each.
constexpr int kNamesPerProcess = 1000;

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string lockPathOf(const std::string& path) {
    return path.substr(0, path.size() - kSuffix.size()) + std::string(kLockSuffix);
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isRecoveryName(std::string_view name) {
    return name.substr(0, kPrefix.size()) == kPrefix && endsWith(name, kSuffix);
}

// "kept-<name>.dmd-XXXXXX": the old contents of a design file, kept by an in-place save.
bool isKeptCopyName(std::string_view name) {
    if (name.substr(0, kKeptCopyPrefix.size()) != kKeptCopyPrefix)
        return false;
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos || dash < kKeptCopyPrefix.size() + kSuffix.size())
        return false;
    std::string ext(name.substr(dash - kSuffix.size(), kSuffix.size()));
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == kSuffix;
}

// Opens a file of the folder that must be a regular file of the caller's, without blocking on
// a FIFO and without following a link; -1 for anything else.
int openOwnRegular(const std::string& path, int flags, mode_t mode = 0) {
    const int fd =
        ::open(path.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Whether a running program holds the lock. flock belongs to the open file, so this also
// tells apart two windows of one process.
bool heldByRunningProgram(const std::string& lockPath) {
    const int fd = openOwnRegular(lockPath, O_RDONLY);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace

RecoveryFile::RecoveryFile(std::string folder) : folder_(std::move(folder)) {}

RecoveryFile::~RecoveryFile() {
    if (lockFd_ < 0)
        return;
    // The lock file stays with a kept design: it holds the note.
    if (!holdsDesign_)
        ::unlink(lockPath_.c_str());
    ::close(lockFd_);
}

bool RecoveryFile::claimName() {
    const std::string stem = folder_ + "/" + std::string(kPrefix) + std::to_string(::getpid());
    for (int n = 1; n <= kNamesPerProcess; ++n) {
        const std::string path = stem + "-" + std::to_string(n) + std::string(kSuffix);
        const std::string lock = lockPathOf(path);
        // A file left by an ended program with the same id is never overwritten.
        if (exists(path))
            continue;
        // A lock file nobody holds is a leftover of an ended program with the same id.
        // Anything but a regular file of ours by that name (a FIFO would block the start) is
        // passed over, as a leftover is.
        if (exists(lock) && !isRegularFile(lock))
            continue;
        const int fd = openOwnRegular(lock, O_RDWR | O_CREAT, 0600);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        // A leftover's note is not this program's.
        if (::ftruncate(fd, 0) != 0) {
            ::close(fd);
            continue;
        }
        path_ = path;
        lockPath_ = lock;
        lockFd_ = fd;
        return true;
    }
    return false;
}

SaveResult RecoveryFile::keep(const DesignRecord& design, const FieldLabels& labels,
                              const std::string& note) {
    if (lockFd_ < 0 && !claimName())
        return {false, "no name for the kept design in " + folder_};
    // Private: a design is the user's own business, also in a shared folder.
    SaveResult result = saveFileAtomically(path_, designFileText(design, labels), {}, 0600);
    if (!result.ok)
        return result;
    holdsDesign_ = true;
    // The note is a help, not the design: it is not flushed, and a failure to write it is none.
    if (note != note_ && ::ftruncate(lockFd_, 0) == 0 &&
        ::pwrite(lockFd_, note.data(), note.size(), 0) == static_cast<ssize_t>(note.size()))
        note_ = note;
    return result;
}

namespace {

constexpr std::size_t kMaxNoteBytes = 64 * 1024;

// A note another user wrote never decides where the design is saved.
std::string noteOf(const std::string& lockPath) {
    const int fd = openOwnRegular(lockPath, O_RDONLY);
    if (fd < 0)
        return {};
    std::string note(kMaxNoteBytes, '\0');
    const ssize_t got = ::pread(fd, note.data(), note.size(), 0);
    ::close(fd);
    note.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return note;
}

// Whether a save still running holds the copy it keeps.
bool heldBySave(const std::string& path) {
    const int fd = openOwnRegular(path, O_RDONLY);
    if (fd < 0)
        return true; // not one to offer either
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace

KeptDesign RecoveryFile::release() {
    KeptDesign let{};
    if (lockFd_ < 0)
        return let;
    if (holdsDesign_) {
        struct stat st {};
        let = {path_, ::stat(path_.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_mtime) : 0,
               note_};
    } else {
        ::unlink(lockPath_.c_str());
    }
    ::close(lockFd_);
    lockFd_ = -1;
    path_.clear();
    lockPath_.clear();
    note_.clear();
    holdsDesign_ = false;
    return let;
}

void RecoveryFile::discard() {
    if (!holdsDesign_)
        return;
    ::unlink(path_.c_str());
    holdsDesign_ = false;
}

std::vector<KeptDesign> findKeptDesigns(const std::string& folder) {
    std::vector<KeptDesign> found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        const bool recovery = isRecoveryName(name);
        if (!recovery && !isKeptCopyName(name))
            continue;
        const std::string path = folder + "/" + std::string(name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (recovery ? heldByRunningProgram(lockPathOf(path)) : heldBySave(path))
            continue;
        found.push_back({path, static_cast<std::int64_t>(st.st_mtime),
                         recovery ? noteOf(lockPathOf(path)) : std::string()});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const KeptDesign& a, const KeptDesign& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.path > b.path;
    });
    return found;
}

void removeKeptDesign(const std::string& path) {
    ::unlink(path.c_str());
    if (isRecoveryName(fileNameOf(path)))
        ::unlink(lockPathOf(path).c_str());
}

std::string setAsideKeptDesign(const std::string& path) {
    const bool recovery = isRecoveryName(fileNameOf(path));
    const std::string stem = recovery ? path.substr(0, path.size() - kSuffix.size()) : path;
    std::string aside = stem + ".damaged";
    for (int n = 2; exists(aside) && n <= kNamesPerProcess; ++n)
        aside = stem + ".damaged-" + std::to_string(n);
    if (recovery)
        ::unlink(lockPathOf(path).c_str());
    if (!exists(aside) && ::rename(path.c_str(), aside.c_str()) == 0)
        return aside;
    ::unlink(path.c_str());
    return {};
}

} // namespace weftora
