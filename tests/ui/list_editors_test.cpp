/*
 * Drives the segment size, colour and reversal point editors of a real Form1 through their buttons
 * and text boxes, then checks the lists held in the form's state. A test opens an editor, which
 * copies the current lists and reads the box; each change of the text then writes straight into
 * the live design, and OK or Cancel settles what stays. The table tests therefore check twice,
 * once after the reading and once after the button. The editors share one rejection flag and one
 * message label, so several tests leave a stale value there on purpose.
 */
#include "editing_test_support.h"
#include "support/pixel_check.h"

#include "model/defaults.h"
#include "model/list_reading.h"

#include <QTest>

namespace weftora::test {
namespace {

// Leaves a blank after the last item too, so items("1", 401) is 401 separate numbers, the list
// that the over-capacity cases expect to be refused.
std::string items(const std::string& item, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += item + " ";
    return s;
}

// The accessors read the lists afresh from the current form's state at each call, so they stay
// right after a test has replaced the form.
class ListEditors : public EditingTest {
  protected:
    // The arrays are used from index 1, and only SegmentCount entries count. Entries past the
    // count may be left from a longer list and must not be compared.
    std::vector<double> sizes() {
        std::vector<double> v;
        for (int i = 1; i <= s().design.SegmentCount; ++i)
            v.push_back(s().design.SegmentSizes[i].number());
        return v;
    }
    std::vector<double> colours() {
        std::vector<double> v;
        for (int i = 1; i <= s().design.SegmentCount; ++i)
            v.push_back(s().design.SegmentColors[i].number());
        return v;
    }
    // Skips the unused entry 0 and takes ReversalCount entries: with a count of 5, those at
    // indexes 1 to 5.
    std::vector<float> points() {
        return {s().design.ReversalPoints.begin() + 1,
                s().design.ReversalPoints.begin() + 1 + s().design.ReversalCount};
    }
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false while
    // the window has not been shown, and most tests here do not show it themselves.
    bool sizeEditorOpen() { return !f().textBox(Control::SizeBox)->isHidden(); }
    bool colourEditorOpen() { return !f().textBox(Control::ColourBox)->isHidden(); }
    bool reversalEditorOpen() { return !f().textBox(Control::ReversalBox)->isHidden(); }

    // The lists every fresh form begins with. They must agree with the box texts expected on
    // opening, such as " 25 35 25 15", and four colours go with four segments.
    const std::vector<double> startupSizes{25, 35, 25, 15};
    const std::vector<double> startupColours{46, 39, 6, 9};
    const std::vector<float> startupPoints{15, 30, 45, 60, 75};
    const Messages msg = startupMessages();
};

TEST_F(ListEditors, OpeningShowsTheEditorWithItsListSelected) {
    f().menuItem(Control::ZigZagItem)->trigger(); // ZigZag, so that the reversal points are in use
    // Keyboard focus is given only in an active window, so the hasFocus() check below needs the
    // window shown and active first.
    f().show();
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    const struct {
        QPushButton* opener;
        QLabel* frame;
        QLabel* caption;
        const char* captionText;
        QLineEdit* box;
        const char* listText;
        QPushButton *ok, *cancel;
    } cases[] = {
        {f().button(Control::SizesButton), f().label(Control::SizeFrame),
         f().label(Control::SizePrompt), "Enter segment sizes in percents   (must total 100)",
         f().textBox(Control::SizeBox), " 25 35 25 15", f().button(Control::SizesOkButton),
         f().button(Control::SizesCancelButton)},
        {f().button(Control::ColoursButton), f().label(Control::ColourFrame),
         f().label(Control::ColourPrompt), "Enter color numbers", f().textBox(Control::ColourBox),
         " 46 39 6 9", f().button(Control::ColoursOkButton),
         f().button(Control::ColoursCancelButton)},
        {f().button(Control::ReversalsButton), f().label(Control::ReversalFrame),
         f().label(Control::ReversalPrompt), "Enter reversal points (in repeats) ",
         f().textBox(Control::ReversalBox), " 15 30 45 60 75",
         f().button(Control::ReversalsOkButton), f().button(Control::ReversalsCancelButton)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.captionText);
        // A stale message and a set rejection flag are planted before the click, so the checks
        // below prove that opening the editor clears both.
        f().showMessage("an earlier message");
        s().view.InputRejected = true;
        c.opener->click();
        for (QWidget* w :
             std::initializer_list<QWidget*>{c.frame, c.caption, c.box, c.ok, c.cancel})
            EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_EQ(c.caption->text().toStdString(), c.captionText);
        EXPECT_EQ(c.box->text().toStdString(), c.listText);
        EXPECT_EQ(c.box->selectedText(), c.box->text());
        EXPECT_TRUE(c.box->hasFocus()); // typing replaces the list
        EXPECT_EQ(f().defaultButton(), c.ok);
        EXPECT_TRUE(f().label(Control::WelcomeLine)->isHidden());
        EXPECT_EQ(label2(), "");
        EXPECT_FALSE(s().view.InputRejected); // the reading of the new text ran
    }
    EXPECT_FALSE(f().chartWidget()->isHidden());
    // Opening also copied the lists for a later Cancel: four segments and five reversal points,
    // the startup counts.
    EXPECT_EQ(s().saved.SavedSegmentCount, 4);
    EXPECT_EQ(s().saved.SavedReversalCount, 5);
}

TEST_F(ListEditors, ColourEditorDrawsThePaletteChart) {
    f().button(Control::ColoursButton)->click();
    test::PixelCheck chart(f().picture().image(), "chart");
    // Lower right corner of each cell, clear of its number; cells are 400 / 15 pixels square.
    for (int n : {1, 9, 10, 46, 90}) {
        SCOPED_TRACE(n);
        // Nine cells to a row, numbered from 1: colour 46 gives row 45 / 9 + 1 = 6 and column 45 %
        // 9 + 1 = 1, so the point is (26 - 3, 160 - 3) = (23, 157). Multiplying before dividing
        // matters: 400 / 15 alone truncates to 26, and row 10 would end at 260 instead of 266.
        const int r = (n - 1) / 9 + 1, k = (n - 1) % 9 + 1;
        const QPoint corner(k * 400 / 15 - 3, r * 400 / 15 - 3);
        chart.expect(corner.x(), corner.y(), toQColor(s().palette.entries[n]));
    }
}

struct SizeCase {
    const char* name;
    std::string text;
    int countRead;         // SegmentCount after the reading
    std::string shownRead; // Label2 after the reading
    // Closing and redrawing are separate results: a wrong total closes the editor without a
    // redraw, while a rejected text keeps it open.
    bool okCloses, okRedraws;
    std::vector<double> sizesAfterOk;
    std::string shownAfterOk;
    // Counted from before the opening until after OK, so a beep at the reading and one at OK both
    // fall into it.
    int beeps;
};

TEST_F(ListEditors, SegmentSizes) {
    const std::vector<double> start{25, 35, 25, 15};
    const std::string sum = msg.MsgSegmentSum, bad = msg.MsgNonNumeric;
    const std::string many(kMsgTooManySizes);
    // A wrong total is no fault while reading: the short list is held without a message, and only
    // OK puts the startup sizes back. The two 33.3 cases hold the same numbers in another order;
    // the total is compared exactly, so binary rounding lets one pass and not the other. A text
    // that cannot be read leaves the old list and its count of 4 in place. A 5 with 400 zeros is
    // beyond the range of a double.
    const SizeCase cases[] = {
        {"several blanks", "  25   35 25    15 ", 4, "", true, true, start, "", 0},
        {"zero removed", "50 0 50", 2, "", true, true, {50, 50}, "", 0},
        {"exact total", "33.3 33.3 33.4", 3, "", true, true, {33.3, 33.3, 33.4}, "", 0},
        {"inexact total", "33.4 33.3 33.3", 3, "", true, false, start, sum, 1},
        {"empty", "", 0, "", true, false, start, sum, 1},
        {"commas", "25,35,25,15", 4, bad, false, false, start, bad, 1},
        {"over capacity", items("1", 401), 4, many, false, false, start, many, 1},
        {"size too large", "50 5" + std::string(400, '0'), 4, std::string(kMsgSizeTooLarge), false,
         false, start, std::string(kMsgSizeTooLarge), 1},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the startup lists and a clear rejection flag, so it gets a new form. The
        // platform lives on across cases, which is why beeps are compared as a difference.
        form = std::make_unique<Form1>(platform);
        const int beeps = platform.beeps();
        f().button(Control::SizesButton)->click();
        f().textBox(Control::SizeBox)->setText(QString::fromStdString(c.text));
        EXPECT_EQ(s().design.SegmentCount, c.countRead);
        EXPECT_EQ(label2(), c.shownRead);
        // Marked only after the typing, so that redrawn() reports what OK did and nothing earlier.
        markCanvas();
        f().button(Control::SizesOkButton)->click();
        EXPECT_EQ(!sizeEditorOpen(), c.okCloses);
        EXPECT_EQ(redrawn(), c.okRedraws);
        EXPECT_EQ(sizes(), c.sizesAfterOk);
        EXPECT_EQ(label2(), c.shownAfterOk);
        EXPECT_EQ(platform.beeps() - beeps, c.beeps);
    }
}

TEST_F(ListEditors, TypedSizesAreReadAtEveryKey) {
    f().button(Control::SizesButton)->click();
    QTest::keyClicks(f().textBox(Control::SizeBox), "50 5"); // replaces the selected list
    // A half-typed list is already in the design, although 50 and 5 total only 55; the next key
    // makes it 50 and 50, which OK accepts.
    EXPECT_EQ(sizes(), (std::vector<double>{50, 5}));
    QTest::keyClicks(f().textBox(Control::SizeBox), "0");
    EXPECT_EQ(sizes(), (std::vector<double>{50, 50}));
    f().button(Control::SizesOkButton)->click();
    EXPECT_FALSE(sizeEditorOpen());
    EXPECT_DOUBLE_EQ(s().derived.RepeatLength, 1.97 * 30);
}

struct ColourCase {
    const char* name;
    std::string text;
    std::vector<double> coloursRead;
    std::string shownRead;
    bool okCloses;
    std::vector<double> coloursAfterOk;
    std::string shownAfterOk;
    int beeps;
};

TEST_F(ListEditors, ColourNumbers) {
    const std::vector<double> start{46, 39, 6, 9};
    const std::string range = msg.MsgColorRange, count = msg.MsgColorCount, bad = msg.MsgNoLetters,
                      many(kMsgTooManyColors);
    // A number outside 1 to 90 brings back the old list at the reading but does not block OK,
    // whereas a point does. A wrong count is found only at OK, which closes the editor and
    // restores the old colours. A text of one character is not read at all, so "5" changes
    // nothing, while "5 " is read as a list of one colour.
    const ColourCase cases[] = {
        {"new colours", "10 20  30 40", {10, 20, 30, 40}, "", true, {10, 20, 30, 40}, "", 0},
        // OK leaves the message of the reading on show.
        {"above 90", "46 39 6 95", start, range, true, start, range, 1},
        {"zero", "46 39 0 9", start, range, true, start, range, 1},
        {"three for four segments", "46 39 6", {46, 39, 6}, "", true, start, count, 1},
        {"one character not read", "5", start, "", true, start, "", 0},
        {"one digit and a blank", "5 ", {5}, "", true, start, count, 1},
        {"point", "4.6 39 6 9", start, bad, false, start, bad, 1},
        {"over capacity", items("7", 401), start, many, false, start, many, 1},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<Form1>(platform);
        const int beeps = platform.beeps();
        f().button(Control::ColoursButton)->click();
        f().textBox(Control::ColourBox)->setText(QString::fromStdString(c.text));
        EXPECT_EQ(colours(), c.coloursRead);
        EXPECT_EQ(label2(), c.shownRead);
        markCanvas();
        f().button(Control::ColoursOkButton)->click();
        EXPECT_EQ(!colourEditorOpen(), c.okCloses);
        // The palette chart belongs to the colour editor and must disappear exactly when the
        // editor closes.
        EXPECT_EQ(f().chartWidget()->isHidden(), c.okCloses);
        EXPECT_TRUE(redrawn()); // the colour OK redraws in every case
        EXPECT_EQ(colours(), c.coloursAfterOk);
        EXPECT_EQ(label2(), c.shownAfterOk); // a count message outlives the redraw
        EXPECT_EQ(platform.beeps() - beeps, c.beeps);
    }
}

// The printed form keeps the leading zero of "046" and puts a blank before each number. Four
// colours are typed in the end because OK would restore the old list for any other count.
TEST_F(ListEditors, ColoursAreHeldAsTyped) {
    f().button(Control::ColoursButton)->click();
    f().textBox(Control::ColourBox)->setText("046 7");
    f().textBox(Control::ColourBox)->setText("046 7 1 2");
    f().button(Control::ColoursOkButton)->click();
    EXPECT_EQ(s().design.SegmentColors[1].printed(), " 046");
    EXPECT_EQ(s().design.SegmentColors[2].printed(), " 7");
}

struct ReversalCase {
    const char* name;
    std::string text;
    // Expected both after the reading and after OK, since OK changes no points in these cases.
    std::vector<float> pointsRead;
    std::string shownRead;
    bool okCloses;
};

TEST_F(ListEditors, ReversalPoints) {
    const std::vector<float> start{15, 30, 45, 60, 75};
    std::string fiftyOne;
    for (int i = 1; i <= 51; ++i)
        fiftyOne += std::to_string(i) + " ";
    // Points that cannot be used are dropped without a message: zero, those above 1000, and forty
    // nines, which exceed the largest float of about 3.4e38. Even an empty list is accepted. Other
    // characters and too many points reject the whole text and keep the old points.
    const ReversalCase cases[] = {
        {"sorted", "45 15 30", {15, 30, 45}, "", true},
        {"above 1000 removed", "15 1200", {15}, "", true},
        {"zero only", "0", {}, "", true},
        {"beyond single precision", "15 " + std::string(40, '9'), {15}, "", true},
        {"point", "15.5", start, msg.MsgNoLetters, false},
        {"comma", "15,30", start, msg.MsgNoLetters, false},
        {"over capacity", fiftyOne, start, std::string(kMsgTooManyReversals), false},
    };
    for (const ReversalCase& c : cases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<Form1>(platform);
        f().menuItem(Control::ZigZagItem)->trigger();
        const int beeps = platform.beeps();
        f().button(Control::ReversalsButton)->click();
        f().textBox(Control::ReversalBox)->setText(QString::fromStdString(c.text));
        EXPECT_EQ(points(), c.pointsRead);
        EXPECT_EQ(label2(), c.shownRead);
        // Checked before OK is clicked: the beep of a refused text comes with the reading.
        EXPECT_EQ(platform.beeps() - beeps, c.shownRead.empty() ? 0 : 1);
        markCanvas();
        f().button(Control::ReversalsOkButton)->click();
        EXPECT_EQ(!reversalEditorOpen(), c.okCloses);
        EXPECT_EQ(redrawn(), c.okCloses);
        EXPECT_EQ(points(), c.pointsRead);
    }
}

// Each typed list differs in length from the startup one, two sizes for four, six colours for four
// and one point for five, so Cancel must restore the count as well as the entries. All three lists
// are compared to show that the others were left alone.
TEST_F(ListEditors, CancelPutsBackTheListOfAnotherLength) {
    // The values index the three arrays below, whose entries must stay in this order.
    enum Editor { Sizes, Colours, Reversals };
    const struct {
        const char* name;
        Editor editor;
        const char* typed;
    } cases[] = {
        {"sizes", Sizes, "50 50"},
        {"colours", Colours, "1 2 3 4 5 6"},
        {"reversals", Reversals, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<Form1>(platform);
        f().menuItem(Control::ZigZagItem)->trigger();
        // Fetched inside the loop because replacing the form destroys the widgets of the case
        // before.
        QPushButton* opener[] = {f().button(Control::SizesButton),
                                 f().button(Control::ColoursButton),
                                 f().button(Control::ReversalsButton)};
        QLineEdit* box[] = {f().textBox(Control::SizeBox), f().textBox(Control::ColourBox),
                            f().textBox(Control::ReversalBox)};
        QPushButton* cancel[] = {f().button(Control::SizesCancelButton),
                                 f().button(Control::ColoursCancelButton),
                                 f().button(Control::ReversalsCancelButton)};
        opener[c.editor]->click();
        box[c.editor]->setText(c.typed);
        // The typing changed one of the lists.
        ASSERT_FALSE(sizes() == startupSizes && colours() == startupColours &&
                     points() == startupPoints);
        f().showMessage("an earlier message");
        markCanvas();
        cancel[c.editor]->click();
        EXPECT_EQ(sizes(), startupSizes);
        EXPECT_EQ(colours(), startupColours);
        EXPECT_EQ(points(), startupPoints);
        EXPECT_TRUE(box[c.editor]->isHidden());
        EXPECT_TRUE(f().chartWidget()->isHidden());
        EXPECT_FALSE(redrawn());
        EXPECT_EQ(label2(), "");
    }
}

// InputRejected belongs to the window and not to one editor, so a bad text in either box blocks OK
// in the other. Two sizes and two colours are used so that the counts match when both are finally
// accepted.
TEST_F(ListEditors, TwoOpenEditorsShareTheRejection) {
    f().button(Control::SizesButton)->click();
    f().textBox(Control::SizeBox)->setText("50 50");
    f().button(Control::ColoursButton)->click();
    f().textBox(Control::ColourBox)->setText("46 x");
    EXPECT_TRUE(s().view.InputRejected);

    f().button(Control::SizesOkButton)->click(); // refused by the colour text
    EXPECT_TRUE(sizeEditorOpen());
    // A refused OK restores nothing: the typed sizes stay in the design while the editor is open.
    EXPECT_EQ(sizes(), (std::vector<double>{50, 50}));

    f().textBox(Control::ColourBox)->setText("46 39");
    EXPECT_FALSE(s().view.InputRejected);
    f().button(Control::SizesOkButton)->click();
    EXPECT_FALSE(sizeEditorOpen());
    EXPECT_TRUE(colourEditorOpen());
    f().button(Control::ColoursOkButton)->click();
    EXPECT_EQ(colours(), (std::vector<double>{46, 39}));
}

// QLineEdit sends no change signal when it is given the text it already holds. Opening must
// therefore start the reading itself, or the flag left by the cancelled "4a" would make OK refuse
// a good list.
TEST_F(ListEditors, ReopeningWithTheSameTextReadsItAgain) {
    f().button(Control::SizesButton)->click();
    f().button(Control::SizesOkButton)->click(); // the box keeps " 25 35 25 15"
    f().button(Control::ColoursButton)->click();
    f().textBox(Control::ColourBox)->setText("4a");
    f().button(Control::ColoursCancelButton)->click();
    ASSERT_TRUE(s().view.InputRejected);

    f().button(Control::SizesButton)->click();
    EXPECT_FALSE(s().view.InputRejected);
    markCanvas();
    f().button(Control::SizesOkButton)->click();
    EXPECT_FALSE(sizeEditorOpen());
    EXPECT_TRUE(redrawn());
}

// The first text is valid and already replaces the colours in the design. When 99 is then refused,
// the list comes from the copy made at opening, so 46 39 6 9 returns and not 1 2 3 4.
TEST_F(ListEditors, ColourRangeRestoresFromTheCopyTakenAtOpening) {
    f().button(Control::ColoursButton)->click();
    f().textBox(Control::ColourBox)->setText("1 2 3 4");
    f().textBox(Control::ColourBox)->setText("1 2 3 4 5 99");
    EXPECT_EQ(colours(), startupColours);
    EXPECT_FALSE(s().view.InputRejected); // OK still accepts the restored list
    f().button(Control::ColoursOkButton)->click();
    EXPECT_FALSE(colourEditorOpen());
    EXPECT_EQ(colours(), startupColours);
}

} // namespace
} // namespace weftora::test
