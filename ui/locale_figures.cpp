#include "ui/locale_figures.h"

#include "model/number.h"

#include <QLocale>

namespace weftora {

QString localeFigure(const std::string& figure) {
    QString shown = QString::fromStdString(figure);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        shown.replace(QLatin1Char('.'), point);
    return shown;
}

std::optional<double> typedFigure(const QString& typed) {
    QString text = typed.trimmed();
    // One separator only: "1,5" is one and a half, "1,5.2" is no figure at all.
    if (text.contains(QLatin1Char(',')) && text.contains(QLatin1Char('.')))
        return std::nullopt;
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String(".") && point != QLatin1String(","))
        text.replace(point, QLatin1String("."));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return parseNumber(text.toStdString());
}

} // namespace weftora
