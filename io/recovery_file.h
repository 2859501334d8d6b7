// Unsaved designs kept in the user's state folder, so that a kill or a crash loses nothing.
// Each running program keeps at most one file, recovery-<pid>-<n>.dmd, and holds a lock on
// recovery-<pid>-<n>.lock while it runs; a kept design whose lock nobody holds belongs to a
// program that has ended, and is offered to the next one. POSIX, no Qt.
#pragma once

#include "io/design_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace weftora {

struct KeptDesign {
    std::string path;
    std::int64_t modified = 0; // seconds since the epoch, as the file system says
    std::string note;          // as the program gave it; empty when there is none
};

// This program's own kept design.
class RecoveryFile {
  public:
    // folder: the state folder; nothing is created or locked until the first keep().
    explicit RecoveryFile(std::string folder);
    // Lets go of the lock; a kept design stays for the next start to offer, with its note.
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Writes the design atomically (the design-file save); the folder must exist. The note (the
    // program keeps the design's file name there) is kept beside it, in the lock file.
    SaveResult keep(const DesignRecord& design, const FieldLabels& labels,
                    const std::string& note = {});
    // Removes the kept design, if any.
    void discard();
    // Lets go of the kept design without removing it: it stays on disk, with its note, as the
    // design of an ended program does, and the next keep() takes a name of its own. Gives the
    // design let go; its path is empty when there was none.
    KeptDesign release();
    bool holdsDesign() const { return holdsDesign_; }
    // The kept design's path; empty before the first keep() and after release().
    const std::string& path() const { return path_; }

  private:
    bool claimName();

    std::string folder_;
    std::string path_;
    std::string lockPath_;
    std::string note_;
    int lockFd_ = -1;
    bool holdsDesign_ = false;
};

// Kept designs of programs that have ended, newest first: this user's own only, never one
// another user wrote into the folder. Copies left in the folder by an in-place save of a design
// that was killed ("kept-<name>.dmd-XXXXXX") are among them, without a note.
std::vector<KeptDesign> findKeptDesigns(const std::string& folder);
// Removes a kept design once it has been taken back, with its lock file.
void removeKeptDesign(const std::string& path);
// Renames a kept design that cannot be read so that it is offered no more, keeping its bytes;
// gives the new path, or empty when it could not be renamed (it is then removed).
std::string setAsideKeptDesign(const std::string& path);

} // namespace weftora
