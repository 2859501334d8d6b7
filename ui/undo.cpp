// Placeholder until the undo history lands: features can already mark their steps.
#include "ui/undo.h"

namespace weftora {

void recordDesignStep(Form1&, const std::string&) {}

} // namespace weftora
