// The ".dmd" design file: 24 CR LF lines of labels and values, on std streams.
#pragma once

#include "model/design.h"

#include <istream>
#include <ostream>
#include <string>

namespace weftora {

// Placeholder: the reader and writer are built with the design-file work.

} // namespace weftora
