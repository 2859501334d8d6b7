// The user's settings in QSettings: the desktop's place for them, or a file of the caller's
// choosing (tests give a temporary one, so the user's own settings are never touched).
#pragma once

#include <QString>
#include <memory>
#include <string>

class QSettings;

namespace weftora {

class QtSettings {
  public:
    // Empty: the user's settings of the program; otherwise an INI file at that path.
    explicit QtSettings(const QString& file = {});
    ~QtSettings();

    std::string value(const std::string& key) const;
    void setValue(const std::string& key, const std::string& value);

  private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace weftora
