// What the commands share: a design read from a file with its name, as opening it in the window
// would give. Their words are read by cli_options.h.
#pragma once

#include "model/design.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace weftora::cli {

// The design in the file, in the state the window would hold after opening it at start-up on
// the given layout: its record and labels, its name (the file name less ".dmd"), its derived
// quantities. On a missing or bad file the reader's message goes to err and nothing comes back.
std::optional<State> readDesignState(const std::string& path, std::ostream& err);

} // namespace weftora::cli
