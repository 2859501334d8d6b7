#include "ui/qt_settings.h"

#include <QSettings>

namespace weftora {

QtSettings::QtSettings(const QString& file)
    : settings_(file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("weftora"),
                                                             QStringLiteral("weftora"))
                               : std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

QtSettings::~QtSettings() = default;

std::string QtSettings::value(const std::string& key) const {
    // Text and bytes alike: a value kept as text gives its UTF-8.
    return settings_->value(QString::fromStdString(key)).toByteArray().toStdString();
}

void QtSettings::setValue(const std::string& key, const std::string& value) {
    // Paths are the system's bytes: one that is not UTF-8 is kept as bytes, not as text that
    // would name another file.
    const QString text = QString::fromStdString(value);
    if (text.toStdString() == value)
        settings_->setValue(QString::fromStdString(key), text);
    else
        settings_->setValue(QString::fromStdString(key), QByteArray::fromStdString(value));
    settings_->sync();
}

} // namespace weftora
