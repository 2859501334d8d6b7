// Placeholder until this area's commands are built.
#include "ui/commands.h"

namespace weftora {

void onMenu5Click(Form1&) {}
void onMenu6Click(Form1&) {}
void onMenu7Click(Form1&) {}
void onMenu8Click(Form1&) {}

} // namespace weftora
