// The main window's behaviour on a scripted desktop and recording surfaces: no widgets, no Qt.
#pragma once

#include "render/recording_surface.h"
#include "support/scripted_window_platform.h"
#include "window/main_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace weftora::test {

// A file's whole bytes; empty when it cannot be read.
inline std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A folder of one test's own in the temporary folder, gone with the test.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("weftora-" + name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no scratch folder " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Notes what a view would hear, and the message line as each input box opens.
class WindowTest : public ::testing::Test, public WindowObserver {
  protected:
    class Platform : public ScriptedWindowPlatform {
      public:
        using ScriptedWindowPlatform::ScriptedWindowPlatform;
        MainWindow* window = nullptr;
        // The message line's text while shown, "" while hidden, as each box opened.
        std::vector<std::string> messageAtBox;
        std::string inputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultText, int left, int top) override {
            if (window)
                messageAtBox.push_back(
                    window->messageShown() ? window->control(Control::MessageLine).text : "");
            return ScriptedWindowPlatform::inputBox(prompt, title, defaultText, left, top);
        }
    };

    void SetUp() override { open(); }
    void open(int width = 1024, int height = 768, double twipsPerPixel = 15) {
        platform.setScreen(width, height, twipsPerPixel);
        window = std::make_unique<MainWindow>(platform, canvas, chart);
        window->setObserver(this);
        platform.window = window.get();
        window->loadSequence();
        redraws = 0;
        focused.clear();
        heard.clear();
    }

    MainWindow& w() { return *window; }
    State& s() { return window->state(); }
    std::string message() {
        return w().messageShown() ? w().control(Control::MessageLine).text : std::string();
    }
    // The parameter buttons shown, by their designed names.
    std::vector<std::string> shownButtons() {
        std::vector<std::string> names;
        for (Control b : kParameterButtons)
            if (w().shown(b))
                names.push_back(designOf(b).objectName);
        return names;
    }

    void controlChanged(Control) override {}
    void focusRequested(Control role) override { focused.push_back(role); }
    void tabOrderChanged() override {}
    void redrawn() override { ++redraws; }
    void messageOnLine() override { heard.push_back("message: " + message()); }
    void viewOnCanvas(WindowView view) override {
        heard.push_back(view == WindowView::Plan ? "view: plan" : "view: rug");
    }
    void forScreenReader(const std::string& text) override { heard.push_back("told: " + text); }

    Platform platform;
    RecordingSurface canvas;
    RecordingSurface chart;
    std::unique_ptr<MainWindow> window;
    int redraws = 0;
    std::vector<Control> focused;
    // What a screen reader would be given, in order: messages, views drawn, words told.
    std::vector<std::string> heard;
};

} // namespace weftora::test
