// The name a window output is written under: the dialog's answer with the system's bytes put
// back, its extension added, and a check that adding it replaces no file the dialog did not ask
// about. Shared by Save as, Export picture and the cutting list's CSV.
#pragma once

#include <string>

namespace weftora {

// The answer with ext (".dmd") added unless it ends in it, in any case of letters.
std::string withExtension(const std::string& answer, const std::string& ext);

// Empty when the output may be written to final; else the message that refuses it: final is
// not the name the dialog asked about (answer), and a file of that name is there already.
std::string replacesUnasked(const std::string& answer, const std::string& final);

// A path as a dialog gives it back, shown with U+FFFD for each byte that is not UTF-8, with the
// system's bytes put back: each leading step that reads as the proposed path's step shows is
// that step of the proposed path, and each further step that names no entry by its bytes is the
// one entry of its folder that shows as it does.
std::string systemBytesOf(const std::string& shownPath, const std::string& proposed);

} // namespace weftora
