// The reader's language: the program's own translation and Qt's (so the desktop's file dialogs
// follow), chosen by WEFTORA_LANGUAGE, the weaver's choice in the window or else the desktop's
// locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG as Qt reads them), and the hook that gives the layers
// without Qt the same texts.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

class QTranslator;

namespace weftora {

// The languages the program is translated into, as the .qm files name them.
inline constexpr const char* kTranslatedLanguages[] = {"sv", "fi", "nb", "da", "de"};

// The locale whose language the program speaks: WEFTORA_LANGUAGE when set and not empty (a
// language such as "sv" or "de_AT"), else the language chosen in the window (a code such as
// "sv", empty for none), otherwise the desktop's.
QLocale chosenLocale(const std::string& chosenInWindow = {});

// Loads the program's and Qt's translations for the locale and puts them to work: in the
// application when there is one (the window), directly otherwise (the command line). Returns
// whether the program's own translation was found; English needs none. Calling it again replaces
// the earlier language.
bool installTranslations(const QLocale& locale);

// The file of the program's translation into a language, among the program's resources.
QString programTranslationFile(const QString& language);

// Hands the texts below the window to QCoreApplication::translate, so every translator installed
// in the application (a test's too) answers them.
void installTranslateHook();

} // namespace weftora
