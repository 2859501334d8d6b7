// Reader of the ".dmd" design file: the design is handed over only when the whole file is sound.
#pragma once

#include "io/design_file.h"

#include <istream>
#include <string>
#include <string_view>

namespace weftora {

// Lines end at LF, with or without CR before it. After a read the design holds numbers only.
DesignReadResult readDesignText(std::string_view bytes);
DesignReadResult readDesign(std::istream& in);
DesignReadResult readDesignFile(const std::string& path);

// The line for the user: names the file (its name without folders) and what is wrong.
std::string readErrorMessage(const std::string& path, const DesignFileError& error);

} // namespace weftora
