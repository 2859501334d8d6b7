#include "ui/table_font.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace weftora {

QFont tableFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // qt6ct with no fixed font set hands out its general, proportional one, and the columns of
    // the colour check and the cutting list no longer line up.
    if (!QFontInfo(font).fixedPitch()) {
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    }
    return font;
}

} // namespace weftora
