// The desktop's storage: designs are files, read and saved by io/, and the kept unsaved designs
// live in the user's state folder.
#pragma once

#include "window/storage.h"

namespace weftora {

class FileDesignFiles final : public DesignFiles {
  public:
    DesignReadResult readDesign(const std::string& path) override;
    BoundedRead readBytes(const std::string& path, std::size_t maxBytes) override;
    SaveResult writeBytes(const std::string& path, const std::string& bytes,
                          const std::string& keepFolder) override;
    bool isFolder(const std::string& path) override;
};

class StateFolderKeptDesigns final : public KeptDesigns {
  public:
    explicit StateFolderKeptDesigns(std::string folder);
    SaveResult keep(const DesignRecord& design, const FieldLabels& labels,
                    const std::string& note) override;
    void discard() override;
    KeptDesign release() override;
    bool holdsDesign() const override;
    std::vector<KeptDesign> ofEndedPrograms() override;
    DesignReadResult read(const std::string& path) override;
    void remove(const std::string& path) override;
    std::string setAside(const std::string& path) override;

  private:
    std::string folder_;
    RecoveryFile own_;
};

} // namespace weftora
