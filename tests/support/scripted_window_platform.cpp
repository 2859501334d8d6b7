/*
 * Stands in for the desktop with answers a test queues beforehand. Each box or dialog records its
 * arguments first, then hands out the oldest queued answer, or an empty one when none is left.
 * Input boxes and file dialogs keep separate queues and records, so their answers cannot mix.
 */
#include "support/scripted_window_platform.h"

namespace weftora {

ScriptedWindowPlatform::ScriptedWindowPlatform(int widthPixels, int heightPixels,
                                               double twipsPerPixel)
    : width_(widthPixels), height_(heightPixels), twipsPerPixel_(twipsPerPixel) {}

// Sizes are derived on request: 1024 pixels at 15 twips each report a width of 15360 twips.
void ScriptedWindowPlatform::setScreen(int widthPixels, int heightPixels, double twipsPerPixel) {
    width_ = widthPixels;
    height_ = heightPixels;
    twipsPerPixel_ = twipsPerPixel;
}

std::string ScriptedWindowPlatform::inputBox(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText, int leftTwips,
                                             int topTwips) {
    calls_.push_back({prompt, title, defaultText, leftTwips, topTwips});
    if (answers_.empty())
        return {};
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::string ScriptedWindowPlatform::pathBox(const std::string& prompt, const std::string& title,
                                            const std::string& proposed, int leftTwips,
                                            int topTwips) {
    std::string answer = inputBox(prompt, title, proposed, leftTwips, topTwips);
    // inputBox records the call even when no answer is left, so back() exists and is this call.
    calls_.back().cursorAtEnd = true;
    return answer;
}

std::string ScriptedWindowPlatform::openFileDialog(const std::string& title,
                                                   const std::string& folder,
                                                   const std::vector<std::string>& filters) {
    // Open and save dialogs share one queue and one record; the answer's filter is dropped here.
    return saveFileDialog(title, folder, filters).path;
}

Platform::FileAnswer
ScriptedWindowPlatform::saveFileDialog(const std::string& title, const std::string& proposed,
                                       const std::vector<std::string>& filters) {
    fileCalls_.push_back({title, proposed, filters});
    if (fileAnswers_.empty())
        return {};
    FileAnswer answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    // An answer queued without a filter takes the first one offered; a cancelled dialog has
    // already returned.
    if (answer.filter.empty() && !filters.empty())
        answer.filter = filters.front();
    return answer;
}

std::string ScriptedWindowPlatform::setting(const std::string& key) const {
    // A lookup by find leaves the map unchanged, and an unknown key reads as empty.
    const auto it = settings_.find(key);
    return it == settings_.end() ? std::string() : it->second;
}

void ScriptedWindowPlatform::setSetting(const std::string& key, const std::string& value) {
    settings_[key] = value;
}

} // namespace weftora
