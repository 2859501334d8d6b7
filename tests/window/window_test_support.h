// The main window's behaviour on a scripted desktop and recording surfaces: no widgets, no Qt.
#pragma once

#include "render/recording_surface.h"
#include "support/scripted_window_platform.h"
#include "window/main_window.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace weftora::test {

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
