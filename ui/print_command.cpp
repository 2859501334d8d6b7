// Placeholder until this area's commands are built.
#include "ui/commands.h"

namespace weftora {

void onMenu14Click(Form1&) {}

} // namespace weftora
