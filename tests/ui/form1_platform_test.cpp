// The desktop platform on Qt: the modal input box, the screen's metrics, the font list that
// finds Times New Roman through its metric-compatible face, and the window started on it.
#include "ui/form1.h"
#include "ui/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace weftora {
namespace {

// Answers the next modal input box from inside its event loop.
struct BoxSeen {
    QString title, label, text;
    QPoint pos;
    // titleWidth is the title's advance in the box's own font metrics, which the test compares
    // with the box's width.
    int width = 0, titleWidth = 0;
};

// Call this before the call that opens the box: a zero timer fires only once an event loop runs,
// here the box's own. The caller's seen is held by reference and must live until then, while typed
// is copied.
void answerNextBox(BoxSeen& seen, bool confirm, const QString& typed = {}) {
    QTimer::singleShot(0, [&seen, confirm, typed] {
        // The cast also gives null when the active modal widget is some other kind of window, so
        // the next line covers both cases.
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no modal input box";
        // The snapshot is taken before any typing, so seen.text holds the proposed text and not
        // the answer.
        seen = {box->windowTitle(), box->labelText(),
                box->textValue(),   box->pos(),
                box->width(),       box->fontMetrics().horizontalAdvance(box->windowTitle())};
        // A null string means "leave the proposal alone"; an empty but non-null one would clear
        // the field.
        if (!typed.isNull())
            box->setTextValue(typed);
        // Either call ends the modal loop, which lets the blocked inputBox call return to the
        // test.
        confirm ? box->accept() : box->reject();
    });
}

TEST(QtPlatform, InputBoxGivesTheTextWhenConfirmedAndNothingWhenCancelled) {
    QtPlatform platform;
    struct Case {
        bool confirm;
        QString typed;
        std::string want;
    };
    // The three cases are the proposal confirmed untouched, a typed answer confirmed, and the same
    // answer cancelled, which must give an empty string instead of "42.5" or "30".
    for (const Case& c :
         {Case{true, {}, "30"}, Case{true, "42.5", "42.5"}, Case{false, "42.5", ""}}) {
        SCOPED_TRACE(c.want);
        BoxSeen seen;
        answerNextBox(seen, c.confirm, c.typed);
        const std::string got =
            platform.inputBox("Enter the width", "RUG WIDTH (inches)", "30", 3000, 1500);
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(seen.title, "RUG WIDTH (inches)");
        EXPECT_EQ(seen.label, "Enter the width");
        EXPECT_EQ(seen.text, "30");
        // The whole title has room in the frame.
        EXPECT_GT(seen.width, seen.titleWidth + 80);
        // The position is passed in twips and truncated to whole pixels: at 15 twips per pixel,
        // 3000 and 1500 become 200 and 100.
        EXPECT_EQ(seen.pos, QPoint(static_cast<int>(3000 / platform.twipsPerPixelX()),
                                   static_cast<int>(1500 / platform.twipsPerPixelY())));
    }
}

// Short prompt or long, the box keeps its corner and one width, and a long prompt (the save
// box's, with its runs of blanks) wraps inside it with no line cut.
TEST(QtPlatform, EveryInputBoxKeepsItsCornerAndWidthAndWrapsItsPrompt) {
    QtPlatform platform;
    const std::string longPrompt = "Write new file name" + std::string(45, ' ') +
                                   "No DMD extension needed" + std::string(18, ' ') +
                                   "8-character limit" + std::string(13, ' ') + "-- NO SPACES --";
    // Zero means not measured yet. The short prompt's pass stores its width, and the long prompt's
    // pass is then held to it.
    int width = 0;
    for (const std::string& prompt : {std::string("HIT ENTER for no change"), longPrompt}) {
        SCOPED_TRACE(prompt);
        QRect label, box;
        int needed = 0;
        QPoint pos;
        // The locals captured by reference stay valid because pathBox blocks until the lambda has
        // rejected the box.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* text = dialog->findChild<QLabel*>();
            ASSERT_NE(text, nullptr);
            label = text->geometry();
            box = dialog->rect();
            // This is the height the wrapped prompt needs at the width the label really got; more
            // than the label's height would mean cut lines.
            needed = text->heightForWidth(text->width());
            pos = dialog->pos();
            dialog->reject();
        });
        platform.pathBox(prompt, "FILE SAVING", "/home/weaver/", 4000, 4000);
        EXPECT_EQ(pos, QPoint(static_cast<int>(4000 / platform.twipsPerPixelX()),
                              static_cast<int>(4000 / platform.twipsPerPixelY())));
        if (width == 0)
            width = box.width();
        EXPECT_EQ(box.width(), width);
        // The dialog's rect() starts at 0, 0, so the label's geometry, relative to its parent, can
        // be compared with it directly.
        EXPECT_TRUE(box.contains(label));
        EXPECT_LE(needed, label.height());
    }
}

TEST(QtPlatform, ThePathBoxAddsTypingToTheProposedTextAndTheInputBoxReplacesIt) {
    // Typing a name into the save box must not wipe the proposed folder; a numeric prompt's
    // answer replaces the old value.
    QtPlatform platform;
    for (const bool path : {true, false}) {
        SCOPED_TRACE(path ? "path box" : "input box");
        // The timer fires inside the box's loop, so the keys meet the selection and cursor that
        // the box itself has set up.
        QTimer::singleShot(50, [] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no modal input box";
            // Real key events are sent because setTextValue would overwrite the text in both boxes
            // and hide the difference: typing replaces a selection but otherwise inserts at the
            // cursor.
            QTest::keyClicks(box->findChild<QLineEdit*>(), QStringLiteral("RUG1"));
            box->accept();
        });
        const std::string got = path ? platform.pathBox("Save as", "SAVE", "/home/u/", 0, 0)
                                     : platform.inputBox("Save as", "SAVE", "/home/u/", 0, 0);
        EXPECT_EQ(got, path ? "/home/u/RUG1" : "RUG1");
    }
}

TEST(QtPlatform, ScreenMetricsInTwips) {
    QtPlatform platform;
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // An inch has 1440 twips, so a screen of 96 logical dots per inch gives 15 twips per pixel.
    EXPECT_DOUBLE_EQ(platform.twipsPerPixelX(), 1440.0 / screen->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(platform.twipsPerPixelY(), 1440.0 / screen->logicalDotsPerInchY());
    EXPECT_DOUBLE_EQ(platform.screenWidthTwips(),
                     screen->geometry().width() * platform.twipsPerPixelX());
    EXPECT_DOUBLE_EQ(platform.screenHeightTwips(),
                     screen->geometry().height() * platform.twipsPerPixelY());
    EXPECT_EQ(platform.currentFolder(), QDir::currentPath().toStdString());
    // The addresses are compared: with no other printer chosen, printer() must return the very
    // same object as defaultPrinter().
    EXPECT_EQ(&platform.printer(), &platform.defaultPrinter());
    EXPECT_EQ(platform.printerFonts(), platform.defaultPrinter().fonts());
}

TEST(QtPlatform, FontListNamesTimesNewRomanWhenAMetricFaceStandsForIt) {
    const std::vector<std::string> fonts = screenFontFamilies();
    EXPECT_EQ(std::set<std::string>(fonts.begin(), fonts.end()).size(), fonts.size())
        << "no name twice";
    // QFont only keeps the requested name; QFontInfo tells which installed family is really used
    // for it.
    const QString resolved = QFontInfo(QFont("Times New Roman")).family();
    const bool metricFace =
        resolved == "Liberation Serif" || resolved == "Tinos" || resolved == "Times New Roman";
    // The name must be listed exactly once when one of the three faces answers for it, and not at
    // all when the request falls back to some other family.
    EXPECT_EQ(std::count(fonts.begin(), fonts.end(), "Times New Roman"), metricFace ? 1 : 0)
        << "Times New Roman resolves to " << resolved.toStdString();
}

TEST(QtPlatform, WindowStartsInTheSerifFaceOnThisDesktop) {
    QtPlatform platform;
    Form1 form(platform);
    // The checks below name one particular face, so a desktop that resolves the name differently,
    // even to a real Times New Roman, skips them.
    if (QFontInfo(QFont("Times New Roman")).family() != "Liberation Serif")
        GTEST_SKIP() << "fonts-liberation is not installed";
    // The canvas reports the requested name, while the font it draws with resolves to the
    // substitute face.
    EXPECT_EQ(form.canvas().fontName(), "Times New Roman");
    EXPECT_EQ(QFontInfo(form.canvas().currentFont()).family(), "Liberation Serif");
    EXPECT_FALSE(QFontInfo(form.canvas().currentFont()).bold());
}

} // namespace
} // namespace weftora
