// Start-up values: the design the user sees first, the labels, the palette and the messages.
#pragma once

#include "model/design.h"

namespace weftora {

Messages startupMessages();
Palette startupPalette();
FieldLabels startupLabels();
DesignRecord startupDesign();

// Fills messages, palette, labels and design in start-up order, then FileChosen false.
void setStartupValues(State& state);

// A state as start-up leaves it on a 1024 x 768 screen, for tests and tools.
State startupState();

} // namespace weftora
