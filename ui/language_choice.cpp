// The context menu's "Language" entry; see language_choice.h.
#include "ui/language_choice.h"

#include "ui/form1.h"
#include "window/platform.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace weftora {

namespace {

// Reading and writing share this key, so renaming it would turn every choice already kept into the
// desktop's language.
constexpr const char* kLanguageKey = "language";

bool offered(const std::string& code) {
    for (const OfferedLanguage& l : kOfferedLanguages)
        if (code == l.code)
            return true;
    return false;
}

// What the message line says once a language is chosen, in the language the window speaks now.
QString choiceNote(const QString& ownName) {
    // Unset and set to nothing both give an empty string here, and both count as no override. A
    // set variable wins over the choice, but the choice has been stored by then, hence "Kept."
    const QString overriding = qEnvironmentVariable("WEFTORA_LANGUAGE");
    if (!overriding.isEmpty())
        return QCoreApplication::translate(
                   "Language", "Kept. WEFTORA_LANGUAGE=%1 chooses the language while it is set.")
            .arg(overriding);
    if (ownName.isEmpty())
        return QCoreApplication::translate(
            "Language", "The window speaks the desktop's language from its next start.");
    return QCoreApplication::translate("Language", "The window speaks %1 from its next start.")
        .arg(ownName);
}

QAction* addChoice(Form1& f, QMenu& menu, QActionGroup& group, const QString& text,
                   const std::string& code) {
    QAction* choice = menu.addAction(text);
    choice->setObjectName(QStringLiteral("language_") + (code.empty()
                                                             ? QStringLiteral("desktop")
                                                             : QString::fromStdString(code)));
    choice->setCheckable(true);
    // rememberedLanguage gives back an offered code or an empty string, and the desktop's entry
    // has the empty code, so exactly one choice starts out checked.
    choice->setChecked(rememberedLanguage(f.platform()) == code);
    group.addAction(choice);
    // An empty name makes choiceNote speak of the desktop's language instead of putting the
    // entry's label into the sentence.
    const QString said = code.empty() ? QString() : text;
    // The code and the name are captured by value because addChoice's arguments are gone when the
    // choice is triggered. With f as the context object, the connection ends with the window that
    // the lambda refers to.
    QObject::connect(choice, &QAction::triggered, &f, [&f, code, said] {
        rememberLanguage(f.platform(), code);
        f.showMessage(choiceNote(said).toStdString());
    });
    return choice;
}

} // namespace

std::string rememberedLanguage(const Platform& platform) {
    const std::string code = platform.setting(kLanguageKey);
    // A value from elsewhere (an edited file, a language no longer offered) is the desktop's.
    return offered(code) ? code : std::string();
}

void rememberLanguage(Platform& platform, const std::string& code) {
    // An unknown code is stored as empty, the same value as the desktop's choice, so it cannot
    // linger in the settings.
    platform.setSetting(kLanguageKey, offered(code) ? code : std::string());
}

void installLanguageCommand(Form1& f) {
    const QString title = QCoreApplication::translate("Language", "Language");
    // The entry's own handler does nothing, since its work is to open the submenu attached at the
    // end.
    QAction* entry = f.addContextCommand(title, {}, [] {});
    // QAction::setMenu takes no ownership, so the window is made the menu's parent and deletes it.
    auto* choices = new QMenu(&f);
    choices->setObjectName("languageMenu");
    choices->setTitle(title);
    choices->setAccessibleName(title);
    choices->setAccessibleDescription(QCoreApplication::translate(
        "Language", "The language of the window's words from its next start"));
    auto* group = new QActionGroup(choices);
    group->setExclusive(true);
    addChoice(f, *choices, *group, QCoreApplication::translate("Language", "The desktop's"), {});
    choices->addSeparator();
    // Each language by the name its speakers know it by, whatever the window speaks now.
    for (const OfferedLanguage& l : kOfferedLanguages)
        addChoice(f, *choices, *group, QString::fromUtf8(l.ownName), l.code);
    entry->setMenu(choices);
}

} // namespace weftora
