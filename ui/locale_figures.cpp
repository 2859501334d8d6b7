/*
 * Carries figures between Qt strings and the window layer's figure functions, handing them the
 * default QLocale's decimal separator at each call.
 */
#include "ui/locale_figures.h"

#include "window/tool_figures.h"

#include <QLocale>

namespace weftora {

QString localeFigure(const std::string& figure) {
    return QString::fromStdString(shownFigure(figure, QLocale().decimalPoint().toStdString()));
}

std::optional<double> typedFigure(const QString& typed) {
    return typedFigure(typed.toStdString(), QLocale().decimalPoint().toStdString());
}

} // namespace weftora
