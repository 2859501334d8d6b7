// The list editors' flows in the window layer: opening with the design's list, reading every
// change, OK and Cancel, and the cancel of an editor left open.
#include "window_test_support.h"

#include "model/defaults.h"
#include "model/list_reading.h"
#include "window/list_editors.h"
#include "window/pattern_menu.h"

namespace weftora::test {
namespace {

using WindowEditors = WindowTest;

const std::vector<Control> kSizeEditor{Control::SizeFrame, Control::SizePrompt, Control::SizeBox,
                                       Control::SizesOkButton, Control::SizesCancelButton};

TEST_F(WindowEditors, SizesOpenWithTheListSelectedAndReadEveryChange) {
    onSizesClicked(w());
    for (Control c : kSizeEditor)
        EXPECT_TRUE(w().shown(c)) << designOf(c).objectName;
    EXPECT_TRUE(w().editorOpen());
    EXPECT_EQ(w().control(Control::SizeBox).text, " 25 35 25 15");
    EXPECT_EQ(w().control(Control::SizePrompt).text,
              "Enter segment sizes in percents   (must total 100)");
    EXPECT_EQ(w().defaultButton(), Control::SizesOkButton);
    EXPECT_EQ(w().tabOrder().front(), Control::SizesButton);
    EXPECT_EQ(focused, std::vector<Control>{Control::SizeBox});

    w().typed(Control::SizeBox, "50 4x");
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_FALSE(message().empty());
    onSizesOkClicked(w()); // refused text: OK does nothing
    EXPECT_TRUE(w().editorOpen());

    const int before = redraws;
    w().typed(Control::SizeBox, "50 50");
    EXPECT_FALSE(w().messageShown());
    onSizesOkClicked(w());
    EXPECT_FALSE(w().editorOpen());
    EXPECT_EQ(s().design.SegmentCount, 2);
    EXPECT_EQ(redraws, before + 1);
}

TEST_F(WindowEditors, SizesThatMissAHundredPutBackTheOldList) {
    onSizesClicked(w());
    w().typed(Control::SizeBox, "50 40");
    onSizesOkClicked(w());
    EXPECT_FALSE(w().editorOpen());
    EXPECT_EQ(message(), s().messages.MsgSegmentSum);
    EXPECT_EQ(s().design.SegmentCount, 4);
    EXPECT_EQ(s().design.SegmentSizes[1].number(), 25);
}

TEST_F(WindowEditors, ColoursOfAnotherCountArePutBackWithTheChart) {
    onColoursClicked(w());
    EXPECT_TRUE(w().shown(Control::ColourChart));
    EXPECT_FALSE(chart.ops().empty()) << "the chart is drawn as the editor opens";
    EXPECT_EQ(w().control(Control::ColourBox).text, " 46 39 6 9");
    w().typed(Control::ColourBox, "46 39");
    onColoursOkClicked(w());
    EXPECT_FALSE(w().shown(Control::ColourChart));
    EXPECT_FALSE(w().editorOpen());
    EXPECT_EQ(message(), s().messages.MsgColorCount);
    EXPECT_EQ(s().design.SegmentCount, 4);
    EXPECT_EQ(s().design.SegmentColors[4].number(), 9);
}

TEST_F(WindowEditors, CancelPutsBackWhatTheEditorTookAtOpening) {
    const DesignRecord before = s().design;
    onZigZagClicked(w());
    const DesignRecord zigzag = s().design;
    const struct {
        const char* name;
        void (*open)(MainWindow&);
        Control box;
        const char* typed;
        void (*cancel)(MainWindow&);
    } cases[] = {
        {"sizes", onSizesClicked, Control::SizeBox, "100", onSizesCancelClicked},
        {"colours", onColoursClicked, Control::ColourBox, "1 2 3 4", onColoursCancelClicked},
        {"reversals", onReversalsClicked, Control::ReversalBox, "3", onReversalsCancelClicked},
        {"any open, by the read of a file", onReversalsClicked, Control::ReversalBox, "3",
         cancelOpenEditors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(w());
        w().typed(c.box, c.typed);
        EXPECT_NE(s().design, zigzag);
        c.cancel(w());
        EXPECT_EQ(s().design, zigzag);
        EXPECT_FALSE(w().editorOpen());
        EXPECT_FALSE(w().shown(c.box));
        EXPECT_FALSE(w().shown(Control::ColourChart));
    }
    EXPECT_EQ(before.PatternKind, kDiamond);
}

std::string items(const std::string& item, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += item + " ";
    return s;
}

// The editors' readings, OK and Cancel case by case.
class ListEditorTables : public WindowTest {
  protected:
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
    std::vector<float> points() {
        return {s().design.ReversalPoints.begin() + 1,
                s().design.ReversalPoints.begin() + 1 + s().design.ReversalCount};
    }
    bool sizeEditorOpen() { return w().shown(Control::SizeBox); }
    bool colourEditorOpen() { return w().shown(Control::ColourBox); }
    bool reversalEditorOpen() { return w().shown(Control::ReversalBox); }

    const std::vector<double> startupSizes{25, 35, 25, 15};
    const std::vector<double> startupColours{46, 39, 6, 9};
    const std::vector<float> startupPoints{15, 30, 45, 60, 75};
    const Messages msg = startupMessages();
    int redrawsBefore = 0;
};

struct SizeCase {
    const char* name;
    std::string text;
    int countRead;         // SegmentCount after the reading
    std::string shownRead; // Label2 after the reading
    bool okCloses, okRedraws;
    std::vector<double> sizesAfterOk;
    std::string shownAfterOk;
    int beeps;
};

TEST_F(ListEditorTables, SegmentSizes) {
    const std::vector<double> start{25, 35, 25, 15};
    const std::string sum = msg.MsgSegmentSum, bad = msg.MsgNonNumeric;
    const std::string many(kMsgTooManySizes);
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
        open();
        const int beeps = platform.beeps();
        onSizesClicked(w());
        w().typed(Control::SizeBox, c.text);
        EXPECT_EQ(s().design.SegmentCount, c.countRead);
        EXPECT_EQ(message(), c.shownRead);
        redrawsBefore = redraws;
        onSizesOkClicked(w());
        EXPECT_EQ(!sizeEditorOpen(), c.okCloses);
        EXPECT_EQ((redraws > redrawsBefore), c.okRedraws);
        EXPECT_EQ(sizes(), c.sizesAfterOk);
        EXPECT_EQ(message(), c.shownAfterOk);
        EXPECT_EQ(platform.beeps() - beeps, c.beeps);
    }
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

TEST_F(ListEditorTables, ColourNumbers) {
    const std::vector<double> start{46, 39, 6, 9};
    const std::string range = msg.MsgColorRange, count = msg.MsgColorCount, bad = msg.MsgNoLetters,
                      many(kMsgTooManyColors);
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
        open();
        const int beeps = platform.beeps();
        onColoursClicked(w());
        w().typed(Control::ColourBox, c.text);
        EXPECT_EQ(colours(), c.coloursRead);
        EXPECT_EQ(message(), c.shownRead);
        redrawsBefore = redraws;
        onColoursOkClicked(w());
        EXPECT_EQ(!colourEditorOpen(), c.okCloses);
        EXPECT_EQ(!w().shown(Control::ColourChart), c.okCloses);
        EXPECT_TRUE((redraws > redrawsBefore)); // the colour OK redraws in every case
        EXPECT_EQ(colours(), c.coloursAfterOk);
        EXPECT_EQ(message(), c.shownAfterOk); // a count message outlives the redraw
        EXPECT_EQ(platform.beeps() - beeps, c.beeps);
    }
}

TEST_F(ListEditorTables, ColoursAreHeldAsTyped) {
    onColoursClicked(w());
    w().typed(Control::ColourBox, "046 7");
    w().typed(Control::ColourBox, "046 7 1 2");
    onColoursOkClicked(w());
    EXPECT_EQ(s().design.SegmentColors[1].printed(), " 046");
    EXPECT_EQ(s().design.SegmentColors[2].printed(), " 7");
}

struct ReversalCase {
    const char* name;
    std::string text;
    std::vector<float> pointsRead;
    std::string shownRead;
    bool okCloses;
};

TEST_F(ListEditorTables, ReversalPoints) {
    const std::vector<float> start{15, 30, 45, 60, 75};
    std::string fiftyOne;
    for (int i = 1; i <= 51; ++i)
        fiftyOne += std::to_string(i) + " ";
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
        open();
        onZigZagClicked(w());
        const int beeps = platform.beeps();
        onReversalsClicked(w());
        w().typed(Control::ReversalBox, c.text);
        EXPECT_EQ(points(), c.pointsRead);
        EXPECT_EQ(message(), c.shownRead);
        EXPECT_EQ(platform.beeps() - beeps, c.shownRead.empty() ? 0 : 1);
        redrawsBefore = redraws;
        onReversalsOkClicked(w());
        EXPECT_EQ(!reversalEditorOpen(), c.okCloses);
        EXPECT_EQ((redraws > redrawsBefore), c.okCloses);
        EXPECT_EQ(points(), c.pointsRead);
    }
}

TEST_F(ListEditorTables, CancelPutsBackTheListOfAnotherLength) {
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
        open();
        onZigZagClicked(w());
        void (*opener[])(MainWindow&) = {onSizesClicked, onColoursClicked, onReversalsClicked};
        const Control box[] = {Control::SizeBox, Control::ColourBox, Control::ReversalBox};
        void (*cancel[])(MainWindow&) = {onSizesCancelClicked, onColoursCancelClicked,
                                         onReversalsCancelClicked};
        opener[c.editor](w());
        w().typed(box[c.editor], c.typed);
        // The typing changed one of the lists.
        ASSERT_FALSE(sizes() == startupSizes && colours() == startupColours &&
                     points() == startupPoints);
        w().showMessage("an earlier message");
        redrawsBefore = redraws;
        cancel[c.editor](w());
        EXPECT_EQ(sizes(), startupSizes);
        EXPECT_EQ(colours(), startupColours);
        EXPECT_EQ(points(), startupPoints);
        EXPECT_FALSE(w().shown(box[c.editor]));
        EXPECT_TRUE(!w().shown(Control::ColourChart));
        EXPECT_FALSE((redraws > redrawsBefore));
        EXPECT_EQ(message(), "");
    }
}

TEST_F(ListEditorTables, TwoOpenEditorsShareTheRejection) {
    onSizesClicked(w());
    w().typed(Control::SizeBox, "50 50");
    onColoursClicked(w());
    w().typed(Control::ColourBox, "46 x");
    EXPECT_TRUE(s().view.InputRejected);

    onSizesOkClicked(w()); // refused by the colour text
    EXPECT_TRUE(sizeEditorOpen());
    EXPECT_EQ(sizes(), (std::vector<double>{50, 50}));

    w().typed(Control::ColourBox, "46 39");
    EXPECT_FALSE(s().view.InputRejected);
    onSizesOkClicked(w());
    EXPECT_FALSE(sizeEditorOpen());
    EXPECT_TRUE(colourEditorOpen());
    onColoursOkClicked(w());
    EXPECT_EQ(colours(), (std::vector<double>{46, 39}));
}

TEST_F(ListEditorTables, ReopeningWithTheSameTextReadsItAgain) {
    onSizesClicked(w());
    onSizesOkClicked(w()); // the box keeps " 25 35 25 15"
    onColoursClicked(w());
    w().typed(Control::ColourBox, "4a");
    onColoursCancelClicked(w());
    ASSERT_TRUE(s().view.InputRejected);

    onSizesClicked(w());
    EXPECT_FALSE(s().view.InputRejected);
    redrawsBefore = redraws;
    onSizesOkClicked(w());
    EXPECT_FALSE(sizeEditorOpen());
    EXPECT_TRUE((redraws > redrawsBefore));
}

TEST_F(ListEditorTables, ColourRangeRestoresFromTheCopyTakenAtOpening) {
    onColoursClicked(w());
    w().typed(Control::ColourBox, "1 2 3 4");
    w().typed(Control::ColourBox, "1 2 3 4 5 99");
    EXPECT_EQ(colours(), startupColours);
    EXPECT_FALSE(s().view.InputRejected); // OK still accepts the restored list
    onColoursOkClicked(w());
    EXPECT_FALSE(colourEditorOpen());
    EXPECT_EQ(colours(), startupColours);
}

} // namespace
} // namespace weftora::test
