/*
 * Reads and writes settings through one shared QtSettings, created by whichever method is called
 * first, so a platform never asked makes none.
 */
#include "support/scripted_platform.h"

namespace weftora {

std::string ScriptedPlatform::setting(const std::string& key) const {
    if (!settings_)
        settings_ = std::make_unique<QtSettings>(settingsFile());
    return settings_->value(key);
}

void ScriptedPlatform::setSetting(const std::string& key, const std::string& value) {
    if (!settings_)
        settings_ = std::make_unique<QtSettings>(settingsFile());
    settings_->setValue(key, value);
}

} // namespace weftora
