// The window in the weaver's language beyond its captions: every text a screen reader gets goes
// through the translator, each language heads the design with a whole caption of its own for
// each kind of rug, and the context menu's "Language" keeps the weaver's choice for the next
// start, with WEFTORA_LANGUAGE still first.
#include "render/title_line.h"
#include "tests/support/pseudo_translator.h"
#include "tests/ui/form1_test_support.h"
#include "ui/accessibility.h"
#include "ui/announce.h"
#include "ui/file_commands.h"
#include "ui/form3.h"
#include "ui/language_choice.h"
#include "ui/translations.h"
#include "window/fabric_command.h"
#include "window/list_editors.h"
#include "window/pattern_menu.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace weftora {
namespace {

// Leaves the process in English whatever a test installed.
struct EnglishAfterwards {
    ~EnglishAfterwards() { installTranslations(QLocale::c()); }
};

// WEFTORA_LANGUAGE for the test's time only.
struct LanguageVariable {
    explicit LanguageVariable(const char* value) { qputenv("WEFTORA_LANGUAGE", value); }
    ~LanguageVariable() { qunsetenv("WEFTORA_LANGUAGE"); }
};

QAccessibleInterface* reader(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// Qt's own inner parts (viewports, scroll bars, headers): their texts are Qt's.
bool qtInnerPart(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const bool viewport = p != w && p->objectName() == "qt_scrollarea_viewport";
        if ((p->objectName().startsWith("qt_") && !viewport) || p->inherits("QScrollBar"))
            return true;
    }
    return false;
}

// The pseudo-translation gives every letter a e i o u y c n s z an accent, so a word still
// spelt in plain letters of those was never asked of the translator.
QStringList untranslatedWords(const QString& text) {
    static const QRegularExpression plainWord(QStringLiteral("[A-Za-z]+"));
    static const QRegularExpression askable(QStringLiteral("[aeiouyAEIOUYcnsz]"));
    QStringList found;
    for (auto it = plainWord.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        if (word.contains(askable))
            found << word;
    }
    return found;
}

void expectTranslated(const QString& where, const QString& text) {
    EXPECT_TRUE(untranslatedWords(text).isEmpty())
        << where.toStdString() << ": " << untranslatedWords(text).join(' ').toStdString()
        << " in \"" << text.toStdString() << "\"";
}

// Names, descriptions, values and tooltips of every widget under the root.
void expectEveryReaderTextTranslated(QWidget* root) {
    std::vector<QWidget*> all{root};
    for (QWidget* w : root->findChildren<QWidget*>())
        all.push_back(w);
    for (QWidget* w : all) {
        if (qtInnerPart(w))
            continue;
        const QString id =
            QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName();
        QAccessibleInterface* a = reader(w);
        ASSERT_NE(a, nullptr) << id.toStdString();
        for (QAccessible::Text t :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            // A text box's value is what the weaver typed.
            if (t != QAccessible::Value || !qobject_cast<QLineEdit*>(w))
                expectTranslated(id, a->text(t));
        expectTranslated(id + " tooltip", w->toolTip());
    }
}

TEST(ReaderTexts, EverythingAScreenReaderGetsGoesThroughTheTranslator) {
    test::PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    installTranslateHook();
    test::Window w;
    Form1& f = w.open();
    // The editor with its chart, and the picker, as their commands open them.
    onColoursClicked(f.window());
    f.textBox(Control::ColourBox)->setText(QStringLiteral("46 39 6 9"));
    onMenu12Click(f);
    expectEveryReaderTextTranslated(&f);
    ASSERT_NE(f.picker(), nullptr);
    expectEveryReaderTextTranslated(f.picker());

    // The chart's cells as the arrows reach them.
    QAccessibleInterface* chart = reader(f.chartWidget());
    ASSERT_EQ(chart->childCount(), 90);
    for (int i : {0, 45, 89})
        expectTranslated(QStringLiteral("chart cell %1").arg(i + 1),
                         chart->child(i)->text(QAccessible::Name));
    expectTranslated("chart tooltip", chartCellTooltip(f.state(), 5, 5));

    // The design in words for every kind and both views, and the announcement of each change.
    for (const auto& [command, view] :
         {std::pair{&onShwooshClicked, "Shwoosh"}, std::pair{&onZigZagClicked, "ZigZag"},
          std::pair{&onFabricClicked, "ZigZag plan"}, std::pair{&onDiamondClicked, "Diamond"},
          std::pair{&onFabricClicked, "Diamond plan"}}) {
        command(f.window());
        expectTranslated(view, reader(f.scrollArea())->text(QAccessible::Description));
        expectTranslated(QStringLiteral("announced ") + view, lastAnnouncement(&f));
    }
    onShwooshClicked(f.window());
    onFabricClicked(f.window());
    expectTranslated("Shwoosh plan", lastAnnouncement(&f));

    // A save, which the window shows nothing of.
    QTemporaryDir folder, state;
    w.platform.setStateFolder(state.path().toStdString());
    w.platform.queueAnswer(folder.path().toStdString() + "/rug1");
    onMenu13Click(f);
    ASSERT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("rug1.dmd"))));
    expectTranslated("announced save",
                     lastAnnouncement(&f).remove(folder.filePath(QStringLiteral("rug1.dmd"))));

    QSlider slider;
    slider.setRange(5, 100);
    slider.setValue(25);
    speakInPercent(slider, 10);
    expectTranslated("slider", reader(&slider)->text(QAccessible::Value));

    QCoreApplication::removeTranslator(&pseudo);
}

// The fault this catches: a translation that keeps the English caption's two halves, the kind
// in capitals run into the word for rug ("DIAMANTmatta:"). The cutting list heads its diagrams
// and its list with the same caption.
TEST(Translations, EachLanguageHeadsEveryKindWithAWholeCaption) {
    const EnglishAfterwards englishAfterwards;
    static const QRegularExpression halves(QStringLiteral("\\p{Lu}{2,}\\p{Ll}"));
    installTranslations(QLocale::c());
    std::map<Pattern, std::string> english;
    for (Pattern kind : kPatterns)
        english[kind] = titleLineItems(kind, "")[0];
    const std::map<Pattern, std::vector<const char*>> cuttingHeads = {
        {kDiamond, {"Cutting diagrams: DIAMOND rug", "Cutting list: DIAMOND rug"}},
        {kShwoosh, {"Cutting diagrams: SHWOOSH rug", "Cutting list: SHWOOSH rug"}},
        {kZigZag, {"Cutting diagrams: ZIGZAG rug", "Cutting list: ZIGZAG rug"}}};
    for (const char* language : kTranslatedLanguages) {
        ASSERT_TRUE(installTranslations(QLocale(QString::fromLatin1(language))));
        for (Pattern kind : kPatterns) {
            SCOPED_TRACE(std::string(language) + " " + patternKindName(kind));
            const QString alone = QString::fromStdString(titleLineItems(kind, "")[0]);
            const std::vector<std::string> named = titleLineItems(kind, "RUG1");
            ASSERT_EQ(named.size(), 3u);
            const QString padded = QString::fromStdString(named[0]);
            EXPECT_FALSE(alone.contains(halves)) << alone.toStdString();
            EXPECT_TRUE(alone.endsWith(':')) << alone.toStdString();
            // Before a file name the same caption, set off by blanks.
            EXPECT_EQ(padded.trimmed(), alone);
            EXPECT_TRUE(padded.endsWith(QStringLiteral("    "))) << padded.toStdString();
            EXPECT_NE(alone.toStdString(), english.at(kind));
            for (const char* head : cuttingHeads.at(kind)) {
                const QString cutting = QCoreApplication::translate("CuttingList", head);
                EXPECT_TRUE(cutting.endsWith(QStringLiteral(": ") + alone.chopped(1)))
                    << cutting.toStdString();
            }
        }
    }
    installTranslations(QLocale::c());
    EXPECT_EQ(titleLineItems(kDiamond, ""), std::vector<std::string>{"DIAMOND rug:"});
    EXPECT_EQ(titleLineItems(kZigZag, "RUG1"),
              (std::vector<std::string>{"ZIGZAG rug:     ", "FILE NAME IS: ", "RUG1"}));
}

QMenu* languageMenu(Form1& f) {
    auto* menu = f.findChild<QMenu*>(QStringLiteral("languageMenu"));
    if (!menu)
        return nullptr;
    for (QAction* a : f.contextCommands())
        if (a && a->menu<QMenu*>() == menu)
            return menu;
    return nullptr; // made, but not in the context menu
}

QStringList choiceTexts(QMenu& menu) {
    QStringList texts;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

QAction* choice(QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

QString checkedChoice(QMenu& menu) {
    for (QAction* a : menu.actions())
        if (a->isChecked())
            return a->text();
    return {};
}

TEST(Language, TheContextMenuOffersEachLanguageByItsOwnNameAndKeepsTheChoice) {
    const EnglishAfterwards english;
    qunsetenv("WEFTORA_LANGUAGE");
    test::Window w;
    Form1& f = w.open();
    QMenu* menu = languageMenu(f);
    ASSERT_NE(menu, nullptr);
    const QStringList offered{
        "The desktop's", "Dansk",  "Deutsch", "English", QString::fromUtf8("Norsk bokmål"),
        "Suomi",         "Svenska"};
    EXPECT_EQ(choiceTexts(*menu), offered);
    EXPECT_EQ(checkedChoice(*menu), "The desktop's");

    choice(*menu, "Svenska")->trigger();
    EXPECT_EQ(w.platform.setting("language"), "sv");
    EXPECT_TRUE(f.window().messageShown());
    EXPECT_EQ(f.label(Control::MessageLine)->text(),
              "The window speaks Svenska from its next start.");
    // The window's words stay as they are until then.
    EXPECT_EQ(f.menuItem(Control::FabricItem)->text(), "Fabric");
    EXPECT_EQ(chosenLocale(rememberedLanguage(w.platform)).language(), QLocale::Swedish);

    // The next start finds the choice, and shows it in its own menu, in Swedish.
    ASSERT_TRUE(installTranslations(chosenLocale(rememberedLanguage(w.platform))));
    test::Window next;
    next.platform.setSetting("language", "sv");
    Form1& g = next.open();
    QMenu* swedish = languageMenu(g);
    ASSERT_NE(swedish, nullptr);
    EXPECT_EQ(checkedChoice(*swedish), "Svenska");
    const QStringList names = choiceTexts(*swedish);
    EXPECT_NE(names.front(), "The desktop's");
    EXPECT_EQ(names.mid(1), offered.mid(1));
    EXPECT_NE(swedish->title(), menu->title());

    choice(*swedish, names.front())->trigger();
    EXPECT_EQ(next.platform.setting("language"), "");
    EXPECT_EQ(chosenLocale(rememberedLanguage(next.platform)), QLocale::system());
}

TEST(Language, WeftoraLanguageStillChoosesWhileItIsSet) {
    const LanguageVariable german("de");
    test::Window w;
    Form1& f = w.open();
    QMenu* menu = languageMenu(f);
    ASSERT_NE(menu, nullptr);
    choice(*menu, "Suomi")->trigger();
    EXPECT_EQ(w.platform.setting("language"), "fi");
    EXPECT_EQ(f.label(Control::MessageLine)->text(),
              "Kept. WEFTORA_LANGUAGE=de chooses the language while it is set.");
    EXPECT_EQ(chosenLocale(rememberedLanguage(w.platform)).language(), QLocale::German);
}

struct StartCase {
    const char* name;
    const char* kept; // the settings' value
    QLocale::Language language;
};
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartLanguage : public testing::TestWithParam<StartCase> {};

TEST_P(StartLanguage, TheKeptChoiceOrTheDesktops) {
    qunsetenv("WEFTORA_LANGUAGE");
    ScriptedPlatform platform;
    platform.setSetting("language", GetParam().kept);
    const QLocale::Language desktop = QLocale::system().language();
    const QLocale::Language want =
        GetParam().language == QLocale::AnyLanguage ? desktop : GetParam().language;
    EXPECT_EQ(chosenLocale(rememberedLanguage(platform)).language(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Kept, StartLanguage,
    testing::Values(StartCase{"Swedish", "sv", QLocale::Swedish},
                    StartCase{"Bokmal", "nb", QLocale::NorwegianBokmal},
                    StartCase{"EnglishOnAnyDesktop", "en", QLocale::English},
                    StartCase{"NothingKept", "", QLocale::AnyLanguage},
                    // A hand-edited or stale value is no choice: the desktop's language.
                    StartCase{"Unknown", "xx", QLocale::AnyLanguage},
                    StartCase{"NotOffered", "fr", QLocale::AnyLanguage}),
    [](const auto& info) { return std::string(info.param.name); });

// Shift+F10, the arrows to "Language", and its choices each with an access letter of its own.
TEST(Language, TheKeyboardReachesEveryChoice) {
    test::Window w;
    Form1& f = w.open();
    QMenu* menu = languageMenu(f);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->accessibleName().isEmpty());
    EXPECT_FALSE(menu->accessibleDescription().isEmpty());
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    std::set<QChar> letters;
    int choices = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        ++choices;
        const QString t = a->text();
        const auto amp = t.indexOf('&');
        ASSERT_GE(amp, 0) << t.toStdString();
        letters.insert(t[amp + 1].toLower());
    }
    EXPECT_EQ(static_cast<int>(letters.size()), choices);
    menu->hide();
}

} // namespace
} // namespace weftora
