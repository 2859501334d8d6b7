#include "support/scripted_platform.h"

namespace weftora {

ScriptedPlatform::ScriptedPlatform(int widthPixels, int heightPixels, double twipsPerPixel)
    : width_(widthPixels), height_(heightPixels), twipsPerPixel_(twipsPerPixel) {}

void ScriptedPlatform::setScreen(int widthPixels, int heightPixels, double twipsPerPixel) {
    width_ = widthPixels;
    height_ = heightPixels;
    twipsPerPixel_ = twipsPerPixel;
}

std::string ScriptedPlatform::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText, int leftTwips,
                                       int topTwips) {
    calls_.push_back({prompt, title, defaultText, leftTwips, topTwips});
    if (answers_.empty())
        return {};
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::string ScriptedPlatform::pathBox(const std::string& prompt, const std::string& title,
                                      const std::string& proposed, int leftTwips, int topTwips) {
    std::string answer = inputBox(prompt, title, proposed, leftTwips, topTwips);
    calls_.back().cursorAtEnd = true;
    return answer;
}

} // namespace weftora
