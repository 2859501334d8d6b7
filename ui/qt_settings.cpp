#include "ui/qt_settings.h"

#include <QSettings>

namespace weftora {

QtSettings::QtSettings(const QString& file)
    : settings_(file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("weftora"),
                                                             QStringLiteral("weftora"))
                               : std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

QtSettings::~QtSettings() = default;

std::string QtSettings::value(const std::string& key) const {
    return settings_->value(QString::fromStdString(key)).toString().toStdString();
}

void QtSettings::setValue(const std::string& key, const std::string& value) {
    settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings_->sync();
}

} // namespace weftora
