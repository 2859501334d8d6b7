// The page's designs and kept designs in memory, written through to IndexedDB: the window
// layer's saves and the keeping are synchronous, the browser's storage is not.
#include "web/src/storage.h"

#include "io/design_reader.h"
#include "io/design_writer.h"

#include <emscripten/val.h>

#include <algorithm>
#include <set>
#include <vector>

namespace weftora::web {

namespace {

using emscripten::val;

// These prefixes divide one key space: attach sorts entries by them, and the code that writes an
// entry adds the same prefix. A file "/a" is stored as "file:/a".
const std::string kFileKey = "file:";
const std::string kSettingKey = "setting:";
const std::string kKeptKey = "kept:";
const std::string kAsideKey = "aside:";
// As the system says it of a file that is not there.
const char* const kNoSuchFile = "No such file or directory";

// Used for whatever goes to the sink as bytes; the text need not be valid UTF-8.
val bytesOf(const std::string& bytes) {
    // A copy, not a view on wasm memory: the sink keeps it beyond this call.
    val view = val(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    // Constructing a Uint8Array from another copies its elements. The view alone would go stale
    // once the string is freed or wasm memory grows.
    return val::global("Uint8Array").new_(view);
}

// The bytes of a Uint8Array (or a string): embind's string takes either.
std::string stringOf(const val& bytes) {
    // Anything else, such as a record without bytes, gives an empty string instead of a failing
    // conversion.
    if (!bytes.isString() && !bytes.instanceof (val::global("Uint8Array")))
        return {};
    return bytes.as<std::string>();
}

// Seconds since the epoch to the millisecond, so that designs kept within one second still
// come in the order they were kept.
double now() {
    // Date.now counts milliseconds, so 5250 becomes 5.25; the fraction is what orders designs
    // within a second.
    return val::global("Date")["now"]().as<double>() / 1000;
}

// The answer for a name not held in memory, shared by readDesign and the kept designs' read, so
// that both report it as a file that cannot be opened.
DesignReadResult missing() {
    DesignReadResult r;
    r.error = DesignFileError{DesignFileFault::CannotOpen, 0, kNoSuchFile};
    return r;
}

} // namespace

// One window's keeping: its own design under a key of this visit, the others those of visits
// that have ended.
class PageKeptDesigns final : public KeptDesigns {
  public:
    // base_ is declared before key_ and so is ready when key_ is built from it. Base "v-1" gives
    // the key "kept:v-1". The storage must outlive this object.
    PageKeptDesigns(PageStorage& storage, std::string key)
        : storage_(storage), base_(std::move(key)), key_(kKeptKey + base_) {}

    // Each keep replaces the last under the same key. It reports success as soon as memory holds
    // the design; before a sink is attached storeKept does nothing, and attach hands the design
    // over later.
    SaveResult keep(const DesignRecord& design, const FieldLabels& labels,
                    const std::string& note) override {
        storage_.kept_[key_] = PageStorage::Kept{designFileText(design, labels), note, now()};
        storage_.storeKept(key_);
        holds_ = true;
        return {true, {}};
    }
    // Does nothing unless a design is held, so it may be called repeatedly. A released design is
    // out of its reach, since key_ has moved on.
    void discard() override {
        if (!holds_)
            return;
        storage_.kept_.erase(key_);
        storage_.remove(key_);
        holds_ = false;
    }
    // Lets go of the design without deleting it: the entry stays in memory and in the store. The
    // next keep gets a new key, "kept:v-1-1" after "kept:v-1", so it cannot overwrite the released
    // one.
    KeptDesign release() override {
        if (!holds_)
            return {};
        const PageStorage::Kept& kept = storage_.kept_[key_];
        KeptDesign let{key_, static_cast<std::int64_t>(kept.modified), kept.note};
        holds_ = false;
        key_ = kKeptKey + base_ + "-" + std::to_string(++released_);
        return let;
    }
    bool holdsDesign() const override { return holds_; }
    // Lists every entry except the one under the present key, so designs this window has released
    // appear too. Those of other open visits were left out by attach.
    std::vector<KeptDesign> ofEndedPrograms() override {
        // The exact time travels beside each design because KeptDesign has whole seconds only:
        // 100.2 and 100.9 would both read 100 and lose their order.
        std::vector<std::pair<double, KeptDesign>> ended;
        for (const auto& [key, kept] : storage_.kept_)
            if (key != key_)
                ended.push_back(
                    {kept.modified, {key, static_cast<std::int64_t>(kept.modified), kept.note}});
        // Newest first, to the millisecond.
        std::sort(ended.begin(), ended.end(), [](const auto& a, const auto& b) {
            // Equal times fall back to the key, which keeps the order the same from call to call.
            return a.first != b.first ? a.first > b.first : a.second.path < b.second.path;
        });
        std::vector<KeptDesign> designs;
        for (auto& [modified, design] : ended)
            designs.push_back(std::move(design));
        return designs;
    }
    DesignReadResult read(const std::string& path) override {
        const auto it = storage_.kept_.find(path);
        return it == storage_.kept_.end() ? missing() : readDesignText(it->second.bytes);
    }
    void remove(const std::string& path) override {
        storage_.kept_.erase(path);
        storage_.remove(path);
    }
    // Returns the new key, or an empty string when nothing is held under the path. The note and
    // time are not carried over.
    std::string setAside(const std::string& path) override {
        const auto it = storage_.kept_.find(path);
        if (it == storage_.kept_.end())
            return {};
        // Kept under a name the loading passes over, with its bytes, as the desktop renames it.
        const std::string aside = kAsideKey + path.substr(kKeptKey.size());
        // Put before the removal, so the bytes are sent under the new key before the old one is
        // given up. The substr above is in range because every key in kept_ starts with "kept:".
        storage_.put(aside, bytesOf(it->second.bytes));
        remove(path);
        return aside;
    }

  private:
    PageStorage& storage_;
    std::string base_;
    std::string key_;
    int released_ = 0;
    bool holds_ = false;
};

PageStorage::PageStorage(std::string ownKey) : ownKey_(std::move(ownKey)) {}

// The sink is set first because the hand-over at the end writes through it. Entries are then
// merged without replacing what memory already holds, as this visit's values are newer.
void PageStorage::attach(val sink, val entries, val openVisits) {
    sink_ = std::move(sink);
    // A visit's kept designs are "kept:<visit>-<window>...".
    std::vector<std::string> theirs;
    const int open = static_cast<int>(openVisits["length"].as<double>());
    // This visit's own key is skipped, so its entries are not shut out. The closing hyphen keeps
    // visit "v1" from also matching "kept:v12-1".
    for (int i = 0; i < open; ++i)
        if (const std::string key = openVisits[i].as<std::string>(); key != ownKey_)
            theirs.push_back(kKeptKey + key + "-");
    const auto ofOpenVisit = [&](const std::string& key) {
        return std::any_of(theirs.begin(), theirs.end(),
                           [&](const std::string& prefix) { return key.starts_with(prefix); });
    };
    const int count = static_cast<int>(entries["length"].as<double>());
    // Entries with a prefix not handled here, such as "aside:", are passed over and stay in the
    // store.
    for (int i = 0; i < count; ++i) {
        const val entry = entries[i];
        const std::string key = entry[0].as<std::string>();
        const val value = entry[1];
        if (key.starts_with(kFileKey)) {
            files_.try_emplace(key.substr(kFileKey.size()), stringOf(value));
            stored_.insert(key.substr(kFileKey.size()));
        } else if (key.starts_with(kSettingKey) && value.isString())
            settings_.try_emplace(key.substr(kSettingKey.size()), value.as<std::string>());
        else if (key.starts_with(kKeptKey) && !kept_.contains(key) && !ofOpenVisit(key))
            kept_[key] = Kept{stringOf(value["bytes"]),
                              value["note"].isString() ? value["note"].as<std::string>() : "",
                              value["modified"].isNumber() ? value["modified"].as<double>() : 0};
    }
    // What this visit kept or saved before the storage was there.
    for (const auto& [key, kept] : kept_)
        if (key.starts_with(kKeptKey + ownKey_))
            storeKept(key);
    // This includes the settings just loaded, which go back with the value they had.
    for (const auto& [key, value] : settings_)
        put(kSettingKey + key, val(value));
}

// Reaches memory only; keepFilesNamed decides whether the file goes to the browser's storage.
void PageStorage::putFile(const std::string& path, std::string bytes) {
    files_[path] = std::move(bytes);
}

DesignReadResult PageStorage::readDesign(const std::string& path) {
    const auto it = files_.find(path);
    return it == files_.end() ? missing() : readDesignText(it->second);
}

// The limit is inclusive: with maxBytes 10, ten bytes are read and eleven are refused. The size is
// checked before anything is copied.
BoundedRead PageStorage::readBytes(const std::string& path, std::size_t maxBytes) {
    const auto it = files_.find(path);
    if (it == files_.end())
        return {std::nullopt, ReadFault::Missing, kNoSuchFile};
    if (it->second.size() > maxBytes)
        return {std::nullopt, ReadFault::TooLarge, {}};
    return {it->second, ReadFault::None, {}};
}

// Accepts "/rug" but refuses "rug", "/" and "/a/rug", leaving memory untouched. The keep folder is
// not used. An accepted file is readable at once, with or without a sink.
SaveResult PageStorage::writeBytes(const std::string& path, const std::string& bytes,
                                   const std::string&) {
    // The page has one folder: a name in any other is in none.
    if (!path.starts_with('/') || path.find('/', 1) != std::string::npos || path.size() < 2)
        return {false, kNoSuchFile};
    files_[path] = bytes;
    if (!sink_.isUndefined())
        sink_["write"](path, bytesOf(bytes));
    return {true, {}};
}

bool PageStorage::isFolder(const std::string& path) {
    return path == "/";
}

// An unknown key and one set to an empty string look the same to the caller.
std::string PageStorage::setting(const std::string& key) const {
    const auto it = settings_.find(key);
    return it == settings_.end() ? std::string() : it->second;
}

void PageStorage::setSetting(const std::string& key, const std::string& value) {
    settings_[key] = value;
    put(kSettingKey + key, val(value));
}

// Sends only differences between the wanted names and stored_. With /a and /b stored and /b and /c
// wanted, /c is put and /a removed. Bytes stay in memory either way, and a wanted name not in
// files_ is passed over.
void PageStorage::keepFilesNamed(const std::vector<std::string>& paths) {
    const std::set<std::string> wanted(paths.begin(), paths.end());
    for (const auto& [path, bytes] : files_) {
        const bool want = wanted.contains(path);
        if (want && !stored_.contains(path)) {
            put(kFileKey + path, bytesOf(bytes));
            stored_.insert(path);
        } else if (!want && stored_.contains(path)) {
            remove(kFileKey + path);
            stored_.erase(path);
        }
    }
}

// The counter gives each window its own key, "v-1" then "v-2" for visit "v", in the form that
// attach matches for open visits.
std::unique_ptr<KeptDesigns> PageStorage::keptDesigns() {
    return std::make_unique<PageKeptDesigns>(*this, ownKey_ + "-" + std::to_string(++windows_));
}

// Without a sink the change is dropped here; attach later sends the settings and this visit's kept
// designs from memory.
void PageStorage::put(const std::string& key, const val& value) {
    if (!sink_.isUndefined())
        sink_["put"](key, value);
}

void PageStorage::remove(const std::string& key) {
    if (!sink_.isUndefined())
        sink_["remove"](key);
}

// Writes the whole record anew under its key. The field names must match those attach reads back.
void PageStorage::storeKept(const std::string& key) {
    const auto it = kept_.find(key);
    if (it == kept_.end() || sink_.isUndefined())
        return;
    val o = val::object();
    o.set("bytes", bytesOf(it->second.bytes));
    o.set("note", it->second.note);
    o.set("modified", it->second.modified);
    put(key, o);
}

} // namespace weftora::web
