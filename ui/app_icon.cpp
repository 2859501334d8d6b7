// The program's icon from the pictures compiled into the program, the same ones the desktop
// installs; PNGs at every size, so no image plugin is needed to show it.
#include "ui/app_icon.h"

#include <QFile>

// Resources in a static library are only linked in when something names their initialiser,
// and the initialiser must be named outside any namespace.
static void initIconResource() {
    Q_INIT_RESOURCE(app_icon);
}

namespace weftora {

QIcon weftoraIcon() {
    initIconResource();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(":/icons/%1.png").arg(size);
        if (QFile::exists(path)) {
            icon.addFile(path, QSize(size, size));
        }
    }
    return icon;
}

} // namespace weftora
