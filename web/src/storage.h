// The page's storage behind the window layer's seam: designs by name and the kept unsaved
// designs, held in memory so that the commands read and write them at once as they do files,
// and written through to the browser's storage (IndexedDB) by the page's sink. A reload loads
// them back before the keeping starts.
#pragma once

#include "window/storage.h"

#include <emscripten/val.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace weftora::web {

class PageStorage final : public DesignFiles {
  public:
    // The key of this page's own kept design, unique to this visit.
    explicit PageStorage(std::string ownKey);

    // The sink's functions put(key, value), remove(key) and write(path, bytes) (the file the
    // weaver keeps, on disk or as a download) take every change from now on, called as plain
    // functions (embind's method calls need thread-local storage, which this build has not); what
    // was stored before comes in as [key, value] pairs. Changes made before it came are handed over
    // now.
    // The kept designs of the visits still open (by their keys) are theirs, not offered here.
    void attach(emscripten::val sink, emscripten::val entries, emscripten::val openVisits);
    const std::string& visitKey() const { return ownKey_; }
    // A file given to the page (the file chooser's): read as a file of that name.
    void putFile(const std::string& path, std::string bytes);

    DesignReadResult readDesign(const std::string& path) override;
    BoundedRead readBytes(const std::string& path, std::size_t maxBytes) override;
    SaveResult writeBytes(const std::string& path, const std::string& bytes,
                          const std::string& keepFolder) override;
    bool isFolder(const std::string& path) override;

    // The settings (the recent designs among them), kept as the files are.
    std::string setting(const std::string& key) const;
    void setSetting(const std::string& key, const std::string& value);

    // Of the files, only those named stay in the browser's storage (the recent designs).
    void keepFilesNamed(const std::vector<std::string>& paths);

    // The keeping of this page's unsaved design, for one window.
    std::unique_ptr<KeptDesigns> keptDesigns();

  private:
    friend class PageKeptDesigns;
    struct Kept {
        std::string bytes, note;
        double modified = 0; // seconds since the epoch
    };
    void put(const std::string& key, const emscripten::val& value);
    void remove(const std::string& key);
    void storeKept(const std::string& key);

    std::string ownKey_;
    emscripten::val sink_ = emscripten::val::undefined();
    std::map<std::string, std::string> files_;
    std::set<std::string> stored_; // the files in the browser's storage
    std::map<std::string, std::string> settings_;
    std::map<std::string, Kept> kept_; // by key: this page's own and those of earlier visits
    int windows_ = 0;
};

} // namespace weftora::web
