// The name a window output is written under: its extension added, and a check that adding it
// replaces no file the dialog did not ask about. Shared by Save as, Export picture and the
// cutting list's CSV.
#pragma once

#include <string>

namespace weftora {

// The answer with ext (".dmd") added unless it ends in it, in any case of letters.
[[nodiscard]] std::string withExtension(const std::string& answer, const std::string& ext);

// Empty when the output may be written to final; else the message that refuses it: final is
// not the name the dialog asked about (answer), and a file of that name is there already.
[[nodiscard]] std::string replacesUnasked(const std::string& answer, const std::string& final);

} // namespace weftora
