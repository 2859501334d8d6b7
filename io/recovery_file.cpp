// The kept designs: naming, the lock that tells a running program's file from an orphan, and
// the scan of the state folder.
#include "io/recovery_file.h"

#include <algorithm>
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

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Whether a running program holds the lock. flock belongs to the open file, so this also
// tells apart two windows of one process.
bool heldByRunningProgram(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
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
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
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
    SaveResult result = saveDesignFile(path_, design, labels);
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

std::string noteOf(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string note(kMaxNoteBytes, '\0');
    const ssize_t got = ::pread(fd, note.data(), note.size(), 0);
    ::close(fd);
    note.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return note;
}

} // namespace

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
        if (name.substr(0, kPrefix.size()) != kPrefix || !endsWith(name, kSuffix))
            continue;
        const std::string path = folder + "/" + std::string(name);
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (heldByRunningProgram(lockPathOf(path)))
            continue;
        found.push_back({path, static_cast<std::int64_t>(st.st_mtime), noteOf(lockPathOf(path))});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const KeptDesign& a, const KeptDesign& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.path > b.path;
    });
    return found;
}

void removeKeptDesign(const std::string& path) {
    ::unlink(path.c_str());
    ::unlink(lockPathOf(path).c_str());
}

std::string setAsideKeptDesign(const std::string& path) {
    const std::string stem = path.substr(0, path.size() - kSuffix.size());
    std::string aside = stem + ".damaged";
    for (int n = 2; exists(aside) && n <= kNamesPerProcess; ++n)
        aside = stem + ".damaged-" + std::to_string(n);
    ::unlink(lockPathOf(path).c_str());
    if (!exists(aside) && ::rename(path.c_str(), aside.c_str()) == 0)
        return aside;
    ::unlink(path.c_str());
    return {};
}

} // namespace weftora
