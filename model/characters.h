// Lengths of names as a person counts them: characters, not bytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace weftora {

// The number of characters of UTF-8 text. A byte that does not belong to a sound UTF-8
// sequence (a name in another encoding) counts as one character.
std::size_t characterCount(std::string_view text);

} // namespace weftora
