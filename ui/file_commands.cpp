// Placeholder until this area's commands are built.
#include "ui/commands.h"

namespace weftora {

void onMenu12Click(Form1&) {}
void onCommand12Click(Form1&) {}
void onMenu13Click(Form1&) {}
void openDesignAtStart(Form1&, const std::string&) {}

} // namespace weftora
