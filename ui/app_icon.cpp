// Placeholder until the icon is drawn.
#include "ui/app_icon.h"

namespace weftora {

QIcon weftoraIcon() { return QIcon(); }

} // namespace weftora
