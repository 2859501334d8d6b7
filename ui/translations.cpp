// Loading and installing the translators; see translations.h.
#include "ui/translations.h"

#include "model/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace weftora {

namespace {

// Made once and kept for the process: installed translators must outlive every text they give.
std::unique_ptr<QTranslator>& programTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

std::string viaQt(const char* context, const char* text) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, text).toStdString();
    // The command line runs without an application: its translator is asked directly.
    if (const auto& t = programTranslator()) {
        const QString answer = t->translate(context, text);
        if (!answer.isEmpty())
            return answer.toStdString();
    }
    return text;
}

void uninstall(std::unique_ptr<QTranslator>& t) {
    if (t && QCoreApplication::instance())
        QCoreApplication::removeTranslator(t.get());
    t.reset();
}

} // namespace

QLocale chosenLocale(const std::string& chosenInWindow) {
    const QString overriding = qEnvironmentVariable("WEFTORA_LANGUAGE");
    if (!overriding.isEmpty())
        return QLocale(overriding);
    return chosenInWindow.empty() ? QLocale::system()
                                  : QLocale(QString::fromStdString(chosenInWindow));
}

QString programTranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/weftora_%1.qm").arg(language);
}

bool installTranslations(const QLocale& locale) {
    uninstall(programTranslator());
    uninstall(qtTranslator());
    installTranslateHook();

    // Figures in texts follow the desktop's numbers, whatever language the words are in.
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());

    auto program = std::make_unique<QTranslator>();
    const bool found = program->load(locale, QStringLiteral("weftora"), QStringLiteral("_"),
                                     QStringLiteral(":/i18n"));
    if (!found)
        return false; // English, or a language the program does not speak: Qt's stays English too
    auto qt = std::make_unique<QTranslator>();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Some languages have only Qt's catalogue of all its modules, not qtbase's own.
    const bool qtFound =
        qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder) ||
        qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), qtFolder);
    if (QCoreApplication::instance()) {
        QCoreApplication::installTranslator(program.get());
        if (qtFound)
            QCoreApplication::installTranslator(qt.get());
    }
    programTranslator() = std::move(program);
    if (qtFound)
        qtTranslator() = std::move(qt);
    return true;
}

void installTranslateHook() {
    setTranslateFunction(&viaQt);
}

} // namespace weftora
