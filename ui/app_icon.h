// The program's own icon, for the main window and the desktop.
#pragma once

#include <QIcon>

namespace weftora {

QIcon weftoraIcon();

} // namespace weftora
