// The scripted platform of the UI tests and the window benchmark: the scripted desktop of the
// window layer's tests with its settings in an INI file of a temporary folder of its own, as the
// real program keeps them. It is no part of the program.
#pragma once

#include "support/scripted_window_platform.h"
#include "ui/qt_settings.h"

#include <QTemporaryDir>
#include <memory>

namespace weftora {

class ScriptedPlatform : public ScriptedWindowPlatform {
  public:
    using ScriptedWindowPlatform::ScriptedWindowPlatform;

    // Settings in an INI file of a temporary folder of this platform's own.
    std::string setting(const std::string& key) const override;
    void setSetting(const std::string& key, const std::string& value) override;
    // Never the user's own: without a temporary folder, a place nothing can be written.
    QString settingsFile() const {
        return settingsDir_.isValid() ? settingsDir_.filePath(QStringLiteral("settings.ini"))
                                      : QStringLiteral("/nonexistent/weftora-settings.ini");
    }

  private:
    QTemporaryDir settingsDir_;
    mutable std::unique_ptr<QtSettings> settings_;
};

} // namespace weftora
