// The list editors as the window shows them: the opened editor's focus and selection, the
// palette chart's pixels and typing key by key. The readings, OK and Cancel case by case are the
// window layer's (tests/window/list_editors_test.cpp).
#include "editing_test_support.h"
#include "support/pixel_check.h"

#include <QTest>

namespace weftora::test {
namespace {

class ListEditors : public EditingTest {
  protected:
    std::vector<double> sizes() {
        std::vector<double> v;
        for (int i = 1; i <= s().design.SegmentCount; ++i)
            v.push_back(s().design.SegmentSizes[i].number());
        return v;
    }
    bool sizeEditorOpen() { return !f().textBox(Control::SizeBox)->isHidden(); }
};

TEST_F(ListEditors, OpeningShowsTheEditorWithItsListSelected) {
    f().menuItem(Control::ZigZagItem)->trigger(); // ZigZag, so that the reversal points are in use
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
    EXPECT_EQ(s().saved.SavedSegmentCount, 4);
    EXPECT_EQ(s().saved.SavedReversalCount, 5);
}

TEST_F(ListEditors, ColourEditorDrawsThePaletteChart) {
    f().button(Control::ColoursButton)->click();
    test::PixelCheck chart(f().picture().image(), "chart");
    // Lower right corner of each cell, clear of its number; cells are 400 / 15 pixels square.
    for (int n : {1, 9, 10, 46, 90}) {
        SCOPED_TRACE(n);
        const int r = (n - 1) / 9 + 1, k = (n - 1) % 9 + 1;
        const QPoint corner(k * 400 / 15 - 3, r * 400 / 15 - 3);
        chart.expect(corner.x(), corner.y(), toQColor(s().palette.entries[n]));
    }
}

TEST_F(ListEditors, TypedSizesAreReadAtEveryKey) {
    f().button(Control::SizesButton)->click();
    QTest::keyClicks(f().textBox(Control::SizeBox), "50 5"); // replaces the selected list
    EXPECT_EQ(sizes(), (std::vector<double>{50, 5}));
    QTest::keyClicks(f().textBox(Control::SizeBox), "0");
    EXPECT_EQ(sizes(), (std::vector<double>{50, 50}));
    f().button(Control::SizesOkButton)->click();
    EXPECT_FALSE(sizeEditorOpen());
    EXPECT_DOUBLE_EQ(s().derived.RepeatLength, 1.97 * 30);
}

} // namespace
} // namespace weftora::test
