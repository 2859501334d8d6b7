// Placeholder until this area's commands are built.
#include "ui/commands.h"

namespace weftora {

void onCommand1Click(Form1&) {}
void onCommand2Click(Form1&) {}
void onCommand3Click(Form1&) {}
void onCommand4Click(Form1&) {}
void onCommand5Click(Form1&) {}
void onCommand7Click(Form1&) {}

} // namespace weftora
