// The window layer's file commands and keeping on a storage that is no file system, as the
// browser page gives them: every read, write, folder check and kept copy goes through the
// platform's storage. The paths used here exist on no disk, so a command that reached past the
// storage to the files would find nothing.
#include "window_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "window/design_keeper.h"
#include "window/file_commands.h"
#include "window/pattern_menu.h"
#include "window/recent_designs.h"
#include "window/storage.h"

#include <map>

namespace weftora::test {
namespace {

struct Memory {
    std::map<std::string, std::string> files;
    std::string folder = "/designs/";
    bool refuseWrites = false;
    // Kept designs by name: the window's own and those of ended programs.
    struct Kept {
        std::string bytes, note;
        std::int64_t modified = 0;
    };
    std::map<std::string, Kept> kept;
    std::vector<std::string> setAside;
};

class MemoryFiles final : public DesignFiles {
  public:
    explicit MemoryFiles(Memory& m) : m_(m) {}
    DesignReadResult readDesign(const std::string& path) override {
        const auto it = m_.files.find(path);
        if (it != m_.files.end())
            return readDesignText(it->second);
        DesignReadResult r;
        r.error = DesignFileError{DesignFileFault::CannotOpen, 0, "not in the storage"};
        return r;
    }
    BoundedRead readBytes(const std::string& path, std::size_t) override {
        const auto it = m_.files.find(path);
        if (it == m_.files.end())
            return {std::nullopt, ReadFault::Missing, {}};
        return {it->second, ReadFault::None, {}};
    }
    SaveResult writeBytes(const std::string& path, const std::string& bytes,
                          const std::string&) override {
        if (m_.refuseWrites)
            return {false, "refused"};
        m_.files[path] = bytes;
        return {true, {}};
    }
    bool isFolder(const std::string& path) override { return path == m_.folder; }

  private:
    Memory& m_;
};

class MemoryKept final : public KeptDesigns {
  public:
    explicit MemoryKept(Memory& m) : m_(m) {}
    SaveResult keep(const DesignRecord& design, const FieldLabels& labels,
                    const std::string& note) override {
        m_.kept[kOwn] = {designFileText(design, labels), note, 0};
        return {true, {}};
    }
    void discard() override { m_.kept.erase(kOwn); }
    KeptDesign release() override { return {}; }
    bool holdsDesign() const override { return m_.kept.contains(kOwn); }
    std::vector<KeptDesign> ofEndedPrograms() override {
        std::vector<KeptDesign> ended;
        for (const auto& [name, k] : m_.kept)
            if (name != kOwn)
                ended.push_back({name, k.modified, k.note});
        return ended;
    }
    DesignReadResult read(const std::string& path) override {
        return readDesignText(m_.kept.at(path).bytes);
    }
    void remove(const std::string& path) override { m_.kept.erase(path); }
    std::string setAside(const std::string& path) override {
        m_.setAside.push_back(path);
        m_.kept.erase(path);
        return "aside-" + path;
    }

    static constexpr const char* kOwn = "own";

  private:
    Memory& m_;
};

class StorageSeam : public ::testing::Test, public WindowObserver {
  protected:
    class MemoryPlatform : public ScriptedWindowPlatform {
      public:
        explicit MemoryPlatform(Memory& m) : files_(m), m_(m) {}
        DesignFiles& designFiles() override { return files_; }
        std::unique_ptr<KeptDesigns> keptDesigns() override {
            return std::make_unique<MemoryKept>(m_);
        }
        bool makeStateFolder() override { return true; }
        bool keepsState() const override { return true; }
        std::string homeFolder() const override { return "/elsewhere"; }

      private:
        MemoryFiles files_;
        Memory& m_;
    };

    void SetUp() override {
        // A folder of the storage only.
        platform.setCurrentFolder("/designs");
        window = std::make_unique<MainWindow>(platform, canvas, chart);
        window->setObserver(this);
        window->loadSequence();
    }
    State& s() { return window->state(); }
    std::string message() {
        return window->messageShown() ? window->control(Control::MessageLine).text : "";
    }
    static std::string wideDesign() {
        DesignRecord d = startupDesign();
        d.RugWidth = Value::whole(45);
        return designFileText(d, startupState().labels);
    }

    void controlChanged(Control) override {}
    void focusRequested(Control) override {}
    void tabOrderChanged() override {}
    void redrawn() override {}

    Memory memory;
    MemoryPlatform platform{memory};
    RecordingSurface canvas;
    RecordingSurface chart;
    std::unique_ptr<MainWindow> window;
};

TEST_F(StorageSeam, GetFileReadsTheStoragesDesignAndRefusesANameItHasNot) {
    memory.files["/designs/wide.dmd"] = wideDesign();
    ASSERT_TRUE(openDesignPath(*window, "/designs/wide.dmd"));
    EXPECT_EQ(s().design.RugWidth.number(), 45);
    EXPECT_EQ(s().file.DesignName, "wide");
    EXPECT_EQ(recentDesigns(platform), std::vector<std::string>{"/designs/wide.dmd"});

    EXPECT_FALSE(openDesignPath(*window, "/designs/gone.dmd"));
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_NE(message().find("gone.dmd"), std::string::npos) << message();
    EXPECT_NE(message().find("not in the storage"), std::string::npos) << message();
    EXPECT_EQ(s().design.RugWidth.number(), 45) << "a refused name keeps the design on show";
}

TEST_F(StorageSeam, SaveFileAsksChecksAndWritesThroughTheStorage) {
    s().design.RugWidth = Value::whole(45);
    // The start folder is the storage's (on no disk), so it is proposed, not the home folder.
    platform.queueAnswer("wide"); // no folder: asked again
    platform.queueAnswer("/designs/wide");
    saveFile(*window, [](const std::string& t) { return t; });
    ASSERT_EQ(platform.inputBoxCalls().size(), 2u);
    EXPECT_EQ(platform.inputBoxCalls()[0].defaultText, "/designs/");
    EXPECT_EQ(platform.beeps(), 1);
    ASSERT_TRUE(memory.files.contains("/designs/wide.dmd"));
    EXPECT_EQ(memory.files["/designs/wide.dmd"], wideDesign());
    EXPECT_EQ(s().file.DesignName, "wide");
    EXPECT_EQ(recentDesigns(platform).front(), "/designs/wide.dmd");

    // A write the storage refuses: the designed message, and the names stay the last save's.
    memory.refuseWrites = true;
    platform.queueAnswer("/designs/other");
    saveFile(*window, [](const std::string& t) { return t; });
    EXPECT_EQ(message(), "Bad file name.       Press 'Save file' again");
    EXPECT_EQ(s().file.DesignPath, "/designs/wide.dmd");
    EXPECT_FALSE(memory.files.contains("/designs/other.dmd"));
}

TEST_F(StorageSeam, TheKeeperKeepsOffersAndRestoresThroughTheStorage) {
    DesignRecord zigzag = startupDesign();
    zigzag.PatternKind = Pattern::ZigZag;
    memory.kept["ended"] = {designFileText(zigzag, s().labels), "1\nsunset\n/designs/sunset.dmd",
                            1'700'000'000};
    memory.kept["damaged"] = {"not a design", "", 1'600'000'000};
    DesignKeeper keeper(*window);
    keeper.start();
    EXPECT_NE(keeper.note().find("\"sunset\""), std::string::npos) << keeper.note();
    EXPECT_NE(keeper.note().find("It was set aside as aside-damaged."), std::string::npos)
        << keeper.note();
    EXPECT_EQ(memory.setAside, std::vector<std::string>{"damaged"});

    // A change not in any file is kept, with its file name beside it.
    onShwooshClicked(*window);
    keeper.afterCommand("Shwoosh", false);
    ASSERT_TRUE(memory.kept.contains("own"));
    EXPECT_EQ(memory.kept["own"].bytes, designFileText(s().design, s().labels));

    // Restored: the ended program's design and file name, and its copy taken out of the storage.
    ASSERT_TRUE(keeper.canRestore());
    keeper.restore();
    EXPECT_EQ(s().design.PatternKind, Pattern::ZigZag);
    EXPECT_EQ(s().file.DesignPath, "/designs/sunset.dmd");
    EXPECT_FALSE(memory.kept.contains("ended"));
    EXPECT_EQ(memory.kept["own"].bytes, designFileText(zigzag, s().labels));

    // Saved into the storage, the design is in its file: its kept copy goes.
    platform.queueAnswer("/designs/sunset.dmd");
    saveFile(*window, [](const std::string& t) { return t; });
    keeper.afterCommand("Save file", false);
    EXPECT_TRUE(memory.files.contains("/designs/sunset.dmd"));
    EXPECT_FALSE(memory.kept.contains("own"));
}

} // namespace
} // namespace weftora::test
