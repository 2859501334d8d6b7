// The program in the reader's language: each translation loads and answers every text the
// designed window shows, the window keeps its controls' places under it, messages and prompts are
// translated where they are shown, and the tool windows start in the locale's units.
#include "form1_test_support.h"

#include "model/cutting_list.h"
#include "model/number.h"
#include "model/translation.h"
#include "ui/cutting_list_window.h"
#include "ui/translations.h"
#include "ui/units_choice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>

namespace weftora::test {
namespace {

// Leaves the process in English whatever a test installed.
struct EnglishAfterwards {
    ~EnglishAfterwards() { installTranslations(QLocale::c()); }
};

std::map<QString, QRect> controlPlaces(Form1& f) {
    std::map<QString, QRect> places;
    for (QWidget* w : f.clientWidget()->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            places[w->objectName()] = w->geometry();
    return places;
}

std::vector<QString> menuCaptions(Form1& f) {
    std::vector<QString> captions;
    for (QAction* a : f.menuBar()->actions())
        captions.push_back(a->text());
    return captions;
}

TEST(Translations, EachLanguageTranslatesTheDesignedWindowAndKeepsItsPlaces) {
    const EnglishAfterwards english;
    Window englishWindow;
    Form1& en = englishWindow.open();
    const std::map<QString, QRect> designed = controlPlaces(en);
    const std::vector<QString> englishMenu = menuCaptions(en);
    ASSERT_EQ(englishMenu.size(), 8u);
    const QString englishWelcome = en.label(Control::WelcomeLine)->text();

    for (const char* language : kTranslatedLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(installTranslations(QLocale(QString::fromLatin1(language))));
        Window w;
        Form1& f = w.open();
        EXPECT_EQ(controlPlaces(f), designed);
        const std::vector<QString> menu = menuCaptions(f);
        ASSERT_EQ(menu.size(), 8u);
        // Exit, Fabric, Get file and Print are words of their own in every language.
        for (int i : {0, 4, 5, 7})
            EXPECT_NE(menu[i], englishMenu[i]) << englishMenu[i].toStdString();
        EXPECT_NE(f.label(Control::WelcomeLine)->text(), englishWelcome);
        EXPECT_NE(f.windowTitle(), en.windowTitle());

        // A designed message is kept in English in the state and shown translated.
        f.showMessage(f.state().messages.MsgSegmentSum);
        EXPECT_NE(f.label(Control::MessageLine)->text().toStdString(),
                  f.state().messages.MsgSegmentSum);
        EXPECT_EQ(f.state().messages.MsgSegmentSum, en.state().messages.MsgSegmentSum);
        // Below the window the hook gives the same translation.
        EXPECT_EQ(translate("Messages", f.state().messages.MsgSegmentSum.c_str()),
                  f.label(Control::MessageLine)->text().toStdString());
    }
}

TEST(Translations, EnglishAndTheCLocaleNeedNoneAndShowTodaysTexts) {
    const EnglishAfterwards english;
    for (const char* name : {"C", "en_US", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(installTranslations(QLocale(QString::fromLatin1(name))));
        Window w;
        Form1& f = w.open();
        EXPECT_EQ(f.menuBar()->actions().at(4)->text(), "Fabric");
        EXPECT_EQ(f.button(Control::DisplayFileButton)->text(), "Read and diplay this file");
        EXPECT_EQ(translate("Messages", "Segments do not sum to 100.  Try again."),
                  "Segments do not sum to 100.  Try again.");
    }
}

TEST(Translations, WeftoraLanguageOverridesTheDesktop) {
    qputenv("WEFTORA_LANGUAGE", "da");
    EXPECT_EQ(chosenLocale().language(), QLocale::Danish);
    qputenv("WEFTORA_LANGUAGE", "");
    EXPECT_EQ(chosenLocale(), QLocale::system());
    qunsetenv("WEFTORA_LANGUAGE");
}

TEST(Translations, QtsOwnTextsFollowTheProgramsLanguage) {
    const EnglishAfterwards english;
    // The file dialog's buttons come from Qt's own catalogue, found for German on Debian.
    ASSERT_TRUE(installTranslations(QLocale(QStringLiteral("de"))));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QString::fromUtf8("&Öffnen"));
    installTranslations(QLocale::c());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
}

struct UnitsCase {
    const char* locale;
    Units units;
};
void PrintTo(const UnitsCase& c, std::ostream* os) {
    *os << c.locale;
}

class LocaleUnits : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(LocaleUnits, ThePickOfTheLocalesMeasurementSystem) {
    EXPECT_EQ(localeUnits(QLocale(QString::fromLatin1(GetParam().locale))), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleUnits,
                         ::testing::Values(UnitsCase{"en_US", Units::Inches},
                                           UnitsCase{"C", Units::Inches},
                                           UnitsCase{"sv_SE", Units::Centimetres},
                                           UnitsCase{"fi_FI", Units::Centimetres},
                                           UnitsCase{"nb_NO", Units::Centimetres},
                                           UnitsCase{"da_DK", Units::Centimetres},
                                           UnitsCase{"de_DE", Units::Centimetres}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST(Translations, ToolWindowsStartInTheLocalesUnitsAndRememberAChange) {
    QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    Window w;
    Form1& f = w.open();
    CuttingListWindow& list = showCuttingList(f);
    EXPECT_EQ(list.units->currentIndex(), 1);
    EXPECT_EQ(parseNumber(list.fabricWidth->text().toStdString()),
              defaultFabricWidth(Units::Centimetres));
    // Nothing is remembered until the weaver chooses.
    EXPECT_EQ(w.platform.setting("units"), "");
    list.units->setCurrentIndex(0);
    EXPECT_EQ(w.platform.setting("units"), "in");
    list.close();

    // The choice outlives the window and the locale's default, in every window.
    Window again;
    again.platform.setSetting("units", "in");
    Form1& g = again.open();
    EXPECT_EQ(showCuttingList(g).units->currentIndex(), 0);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(startingUnits(again.platform), Units::Inches);
    again.platform.setSetting("units", "cm");
    EXPECT_EQ(startingUnits(again.platform), Units::Centimetres);
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace weftora::test
