// The colour check of the design in a window of its own.
#pragma once

namespace weftora {

class Form1;

// Shows the colour check of the design as it stands, in a window of its own (made once).
void showColourCheck(Form1& f);

} // namespace weftora
