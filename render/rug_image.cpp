// Placeholder until the rug image is built.
#include "render/rug_image.h"

namespace weftora {

void ComputePixelsPerPick(State&) {}
void DrawRug(State& state, Surface&, Surface*) { state.view.ToPrinter = 0; }

} // namespace weftora
