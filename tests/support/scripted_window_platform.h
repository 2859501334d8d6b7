// A platform that plays a script instead of asking the desktop: a screen of chosen size, queued
// answers for the input box, a beep counter, font lists, mounted volumes, settings in memory and
// a recording printer whose outcome is scripted too. The window layer's tests run on it with no
// Qt at all; ScriptedPlatform (scripted_platform.h) adds settings in a file for the UI tests.
#pragma once

#include "render/recording_surface.h"
#include "window/platform.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace weftora {

class ScriptedWindowPlatform : public Platform {
  public:
    // One call of the input box as the program made it.
    struct InputBoxCall {
        std::string prompt;
        std::string title;
        std::string defaultText;
        int leftTwips = 0;
        int topTwips = 0;
        // Asked through pathBox: the cursor at the end of the proposed text.
        bool cursorAtEnd = false;
    };

    explicit ScriptedWindowPlatform(int widthPixels = 1024, int heightPixels = 768,
                                    double twipsPerPixel = 15);

    // Answers the next input boxes will give, in order; with none left the box is cancelled.
    void queueAnswer(const std::string& answer) { answers_.push_back(answer); }
    std::size_t answersLeft() const { return answers_.size(); }
    const std::vector<InputBoxCall>& inputBoxCalls() const { return calls_; }
    int beeps() const { return beeps_; }

    void setScreen(int widthPixels, int heightPixels, double twipsPerPixel = 15);
    void setScreenFonts(std::vector<std::string> fonts) { screenFonts_ = std::move(fonts); }
    void setPrinterFonts(std::vector<std::string> fonts) { printerFonts_ = std::move(fonts); }
    void setCurrentFolder(std::string folder) { folder_ = std::move(folder); }
    void setStateFolder(std::string folder) {
        stateFolder_ = std::move(folder);
        stateFolderGiven_ = true;
    }
    void setMountedVolumes(std::vector<std::string> roots) { volumes_ = std::move(roots); }
    // What the next prints report, and the fallback PDF path the program last asked for.
    void setPrintOutcome(PrintOutcome outcome) { outcome_ = std::move(outcome); }
    const std::string& printFallbackPdf() const { return fallbackPdf_; }
    RecordingSurface& recordingPrinter() { return printer_; }

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, int leftTwips, int topTwips) override;
    std::string pathBox(const std::string& prompt, const std::string& title,
                        const std::string& proposed, int leftTwips, int topTwips) override;
    void beep() override { ++beeps_; }
    double twipsPerPixelX() const override { return twipsPerPixel_; }
    double twipsPerPixelY() const override { return twipsPerPixel_; }
    double screenWidthTwips() const override { return width_ * twipsPerPixel_; }
    double screenHeightTwips() const override { return height_ * twipsPerPixel_; }
    std::vector<std::string> screenFonts() const override { return screenFonts_; }
    std::vector<std::string> printerFonts() const override { return printerFonts_; }
    std::string currentFolder() const override { return folder_; }
    std::vector<std::string> mountedVolumes() const override { return volumes_; }
    std::string stateFolder() const override { return stateFolder_; }
    // Only a folder the test gave is ever made.
    bool makeStateFolder() override { return stateFolderGiven_ && Platform::makeStateFolder(); }
    bool keepsState() const override { return stateFolderGiven_; }
    Surface& printer() override { return printer_; }
    void setPrintFallbackPdf(const std::string& path) override { fallbackPdf_ = path; }
    void setPrintJobTitle(const std::string& title) override { jobTitle_ = title; }
    const std::string& printJobTitle() const { return jobTitle_; }
    PrintOutcome lastPrintOutcome() const override { return outcome_; }

    // File dialogs answer from a queue, in order; with none left they are cancelled.
    struct FileDialogCall {
        std::string title;
        std::string start; // the folder or proposed path
        std::vector<std::string> filters;
    };
    void queueFileAnswer(std::string path, std::string filter = {}) {
        fileAnswers_.push_back({std::move(path), std::move(filter)});
    }
    const std::vector<FileDialogCall>& fileDialogCalls() const { return fileCalls_; }
    std::string openFileDialog(const std::string& title, const std::string& folder,
                               const std::vector<std::string>& filters) override;
    FileAnswer saveFileDialog(const std::string& title, const std::string& proposed,
                              const std::vector<std::string>& filters) override;

    // Settings kept for the life of this platform.
    std::string setting(const std::string& key) const override;
    void setSetting(const std::string& key, const std::string& value) override;

  private:
    int width_;
    int height_;
    double twipsPerPixel_;
    std::deque<std::string> answers_;
    std::vector<InputBoxCall> calls_;
    int beeps_ = 0;
    std::vector<std::string> screenFonts_{"Arial", "Courier New", "Times New Roman"};
    std::vector<std::string> printerFonts_{"Arial", "Courier New", "Times New Roman"};
    std::string folder_ = "/tmp";
    std::vector<std::string> volumes_{"/"};
    // Tests that keep state give a temporary folder; this one is never written without them.
    std::string stateFolder_ = "/nonexistent/weftora-state";
    bool stateFolderGiven_ = false;
    RecordingSurface printer_{100, 200};
    std::string jobTitle_;
    std::string fallbackPdf_;
    PrintOutcome outcome_;
    std::deque<FileAnswer> fileAnswers_;
    std::vector<FileDialogCall> fileCalls_;
    std::map<std::string, std::string> settings_;
};

} // namespace weftora
