// The window in the weaver's language beyond its captions: every text a screen reader gets goes
// through the translator, and each language heads the design with a whole caption of its own for
// each kind of rug.
#include "model/colour_names.h"
#include "render/title_line.h"
#include "tests/support/pseudo_translator.h"
#include "tests/ui/form1_test_support.h"
#include "ui/accessibility.h"
#include "ui/announce.h"
#include "ui/file_commands.h"
#include "ui/form3.h"
#include "ui/translations.h"
#include "window/fabric_command.h"
#include "window/list_editors.h"
#include "window/pattern_menu.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSlider>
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
// spelt in plain letters of those was never asked of the translator. The palette's colour names
// are the naming's words and stand outside this test.
QStringList untranslatedWords(const QString& text) {
    static const std::set<QString> colourWords = [] {
        std::set<QString> words;
        for (const NamedColour& c : namedColours())
            for (const QString& w : QString::fromUtf8(c.name).split(' '))
                words.insert(w);
        return words;
    }();
    static const QRegularExpression plainWord(QStringLiteral("[A-Za-z]+"));
    QStringList found;
    for (auto it = plainWord.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        if (word.contains(QRegularExpression(QStringLiteral("[aeiouyAEIOUYcnsz]"))) &&
            !colourWords.count(word))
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

    QSlider slider;
    slider.setRange(5, 100);
    slider.setValue(25);
    speakInPercent(slider, 10);
    expectTranslated("slider", reader(&slider)->text(QAccessible::Value));

    QCoreApplication::removeTranslator(&pseudo);
}

// The fault this catches: a translation that keeps the English caption's two halves, the kind
// in capitals run into the word for rug ("DIAMANTmatta:").
TEST(Translations, EachLanguageHeadsEveryKindWithAWholeCaption) {
    const EnglishAfterwards englishAfterwards;
    static const QRegularExpression halves(QStringLiteral("\\p{Lu}{2,}\\p{Ll}"));
    installTranslations(QLocale::c());
    std::map<Pattern, std::string> english;
    for (Pattern kind : kPatterns)
        english[kind] = titleLineItems(kind, "")[0];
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
        }
    }
    installTranslations(QLocale::c());
    EXPECT_EQ(titleLineItems(kDiamond, ""), std::vector<std::string>{"DIAMOND rug:"});
    EXPECT_EQ(titleLineItems(kZigZag, "RUG1"),
              (std::vector<std::string>{"ZIGZAG rug:     ", "FILE NAME IS: ", "RUG1"}));
}

} // namespace
} // namespace weftora
