// Every tool window walked under the pseudo-translation (40 percent longer, with accents) and
// under each real translation: no text may be clipped and no control lie outside its window. The
// designed window under each keeps every control's place (translation_test.cpp).
#include "tests/support/pseudo_translator.h"
#include "tests/ui/form1_test_support.h"
#include "tests/ui/tool_windows_support.h"
#include "tests/ui/window_walker.h"
#include "ui/translations.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace weftora::test {
namespace {

struct Language {
    std::string name; // "pseudo" or a translation's language
};
void PrintTo(const Language& l, std::ostream* os) {
    *os << l.name;
}

std::vector<Language> languages() {
    std::vector<Language> all{{"pseudo"}};
    for (const char* l : kTranslatedLanguages)
        all.push_back({l});
    return all;
}

class TranslatedWalk : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override {
        if (GetParam().name == "pseudo") {
            installTranslations(QLocale::c());
            QCoreApplication::installTranslator(&pseudo_);
            // The hook of the layers below the window asks the application's translators.
            installTranslateHook();
        } else {
            ASSERT_TRUE(installTranslations(QLocale(QString::fromStdString(GetParam().name))));
        }
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&pseudo_);
        installTranslations(QLocale::c());
    }
    PseudoTranslator pseudo_;
};

// A fault without its texts and figures: what is wrong with which control, in any language.
std::string faultKind(const std::string& fault) {
    QString kind = QString::fromStdString(fault);
    kind = kind.mid(kind.indexOf(QLatin1String(": ")) + 2); // the window's title
    kind.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    kind.remove(QRegularExpression(QStringLiteral("-?[0-9]+([,x][0-9]+)?")));
    return kind.simplified().toStdString();
}

// Each fault by its kind, with its whole text for the failure message.
std::multimap<std::string, std::string> faultKinds(const ToolWindowCase& c) {
    Window w;
    Form1& f = w.open();
    f.show();
    QWidget* window = c.open(f);
    std::multimap<std::string, std::string> kinds;
    if (!window || !QTest::qWaitForWindowExposed(window))
        return {{"not shown", "not shown"}};
    for (const std::string& fault : windowFaults(*window))
        kinds.emplace(faultKind(fault), fault);
    window->close();
    return kinds;
}

// The windows' English faults are the windows' own; a translation must add none of its own.
TEST_P(TranslatedWalk, EveryToolWindowFitsItsLongerTexts) {
    std::map<std::string, std::multimap<std::string, std::string>> english;
    QCoreApplication::removeTranslator(&pseudo_);
    installTranslations(QLocale::c());
    for (const ToolWindowCase& c : toolWindowCases())
        english[c.name] = faultKinds(c);
    SetUp();
    // The translation is on show: a walk of the English texts would prove nothing.
    ASSERT_NE(QCoreApplication::translate("CuttingList", "Cutting list"), "Cutting list");
    for (const ToolWindowCase& c : toolWindowCases()) {
        SCOPED_TRACE(c.name);
        std::multimap<std::string, std::string> left = english[c.name];
        for (const auto& [kind, fault] : faultKinds(c)) {
            const auto known = left.find(kind);
            if (known != left.end())
                left.erase(known);
            else
                ADD_FAILURE() << "under the translation only: " << fault;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWalk, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace weftora::test
