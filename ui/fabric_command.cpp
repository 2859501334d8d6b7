// Placeholder until this area's commands are built.
#include "ui/commands.h"

namespace weftora {

void onMenu9Click(Form1&) {}

} // namespace weftora
