// Figures in the tool windows as the reader's locale writes them: the decimal separator of the
// locale on show, and either separator taken in a field. The designed window and the files keep
// their point and never come here.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace weftora {

// A figure written with a point ("2.5"), shown with the locale's separator ("2,5" in Swedish).
QString localeFigure(const std::string& figure);

// A typed figure with a point or a comma as its separator, read as the window reads numbers.
std::optional<double> typedFigure(const QString& typed);

} // namespace weftora
