// Names are counted in characters: a name in UTF-8 is as long as it reads, and bytes of another
// encoding count one each.
#include "model/characters.h"

#include <gtest/gtest.h>

namespace weftora {
namespace {

TEST(CharacterCount, CountsCharactersNotBytes) {
    const struct {
        const char* what;
        std::string_view text;
        std::size_t count;
    } cases[] = {
        {"empty", "", 0},
        {"ASCII", "rug1.dmd", 8},
        {"two-byte letters",
         "Gr\xC3\xBC\xC3\x9F"
         "e12",
         7},
        {"three-byte letter",
         "\xE2\x82\xAC"
         "1",
         2},
        {"four-byte letter", "\xF0\x9F\xA7\xB6", 1},
        {"Latin-1 bytes",
         "Gr\xFC\xDF"
         "e",
         5},
        {"a sequence cut short", "a\xC3", 2},
        {"a stray continuation byte",
         "\x80"
         "ab",
         3},
        {"an overlong form", "\xC0\xAF", 2},
        {"a surrogate", "\xED\xA0\x80", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(characterCount(c.text), c.count);
    }
}

} // namespace
} // namespace weftora
