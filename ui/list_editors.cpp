// Placeholder until this area's commands are built.
#include "ui/commands.h"

namespace weftora {

void onCommand8Click(Form1&) {}
void onCommand9Click(Form1&) {}
void onCommand11Click(Form1&) {}
void onSizeTextChange(Form1&) {}
void onColorTextChange(Form1&) {}
void onRevTextChange(Form1&) {}
void onCommand10Click(Form1&) {}
void onCommand15Click(Form1&) {}
void onCommand6Click(Form1&) {}
void onCommand16Click(Form1&) {}
void onCommand13Click(Form1&) {}
void onCommand14Click(Form1&) {}

} // namespace weftora
