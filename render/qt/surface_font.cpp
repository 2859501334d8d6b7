/*
 * Builds a QFont snapshot of a surface's settings; later changes to the surface need a new call.
 */
#include "render/qt/surface_font.h"

#include <QString>

namespace weftora {

QFont surfaceFont(const Surface& surface) {
    QFont font(QString::fromStdString(surface.fontName()));
    font.setPointSizeF(surface.fontSize() > 0 ? surface.fontSize() : 8.25);
    font.setBold(surface.fontBold());
    font.setItalic(surface.fontItalic());
    return font;
}

} // namespace weftora
