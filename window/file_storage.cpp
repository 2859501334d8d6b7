// The desktop's storage over io/: each call is the io/ function the commands called before the
// page needed a storage of its own.
#include "window/file_storage.h"

#include "io/design_reader.h"
#include "window/platform.h"

#include <memory>
#include <sys/stat.h>

namespace weftora {

DesignReadResult FileDesignFiles::readDesign(const std::string& path) {
    return readDesignFile(path);
}

BoundedRead FileDesignFiles::readBytes(const std::string& path, std::size_t maxBytes) {
    return readRegularFile(path, maxBytes);
}

SaveResult FileDesignFiles::writeBytes(const std::string& path, const std::string& bytes,
                                       const std::string& keepFolder) {
    return saveFileAtomically(path, bytes, keepFolder);
}

bool FileDesignFiles::isFolder(const std::string& path) {
    // As std::filesystem::is_directory without its error: links followed, a name that is not
    // there is no folder.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

StateFolderKeptDesigns::StateFolderKeptDesigns(std::string folder)
    : folder_(std::move(folder)), own_(folder_) {}

SaveResult StateFolderKeptDesigns::keep(const DesignRecord& design, const FieldLabels& labels,
                                        const std::string& note) {
    return own_.keep(design, labels, note);
}

void StateFolderKeptDesigns::discard() {
    own_.discard();
}

KeptDesign StateFolderKeptDesigns::release() {
    return own_.release();
}

bool StateFolderKeptDesigns::holdsDesign() const {
    return own_.holdsDesign();
}

std::vector<KeptDesign> StateFolderKeptDesigns::ofEndedPrograms() {
    return findKeptDesigns(folder_);
}

DesignReadResult StateFolderKeptDesigns::read(const std::string& path) {
    return readDesignFile(path);
}

void StateFolderKeptDesigns::remove(const std::string& path) {
    removeKeptDesign(path);
}

std::string StateFolderKeptDesigns::setAside(const std::string& path) {
    return setAsideKeptDesign(path);
}

// The files hold no state of their own: one reader and writer serves every window.
DesignFiles& Platform::designFiles() {
    static FileDesignFiles files;
    return files;
}

std::unique_ptr<KeptDesigns> Platform::keptDesigns() {
    return std::make_unique<StateFolderKeptDesigns>(stateFolder());
}

} // namespace weftora
