// The weaver's choice of the window's language in the context menu: the desktop's, or one of the
// languages the program speaks, named in its own words. The choice is kept in the settings and
// takes effect at the next start: the window's texts are set as it is built, and building it
// again would lose the open editors, tool windows and undo history.
#pragma once

#include <QString>
#include <string>

namespace weftora {

class Form1;
class Platform;

// The languages offered: the code kept in the settings and the language's own name for itself.
struct OfferedLanguage {
    const char* code;
    const char* ownName; // UTF-8
};
inline constexpr OfferedLanguage kOfferedLanguages[] = {
    {"da", "Dansk"}, {"de", "Deutsch"}, {"en", "English"}, {"nb", "Norsk bokm\xc3\xa5l"},
    {"fi", "Suomi"}, {"sv", "Svenska"},
};

// The language kept in the settings: a code of kOfferedLanguages, or empty for the desktop's.
std::string rememberedLanguage(const Platform& platform);
void rememberLanguage(Platform& platform, const std::string& code);

// The context menu's "Language" entry with its choices.
void installLanguageCommand(Form1& f);

} // namespace weftora
