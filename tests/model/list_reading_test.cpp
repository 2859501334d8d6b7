/*
 * Checks how typed lists of segment sizes, colours and reversal points become part of a design,
 * and how a design's lists are written back as text. A text goes through the reader for its list,
 * which gives a ListReading with an outcome, and applyReading then puts that reading into a
 * start-up design. The tables compare both the outcome and the list the design holds afterwards,
 * so a refused text must leave the start-up list standing. Colours need more than the text: their
 * reader also takes the design and the copies saved when the editor was opened.
 */
#include "model/list_reading.h"

#include "model/defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace weftora {
namespace {

// Each item is followed by a blank, the last one too, so the count of items is exactly the number
// of times asked for.
std::string repeated(const std::string& item, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += item + " ";
    return s;
}

// The lists in a design begin at index 1 and end at their count. Slots beyond the count may hold
// leftovers and are not compared.
std::vector<double> sizesOf(const DesignRecord& d) {
    std::vector<double> v;
    for (int i = 1; i <= d.SegmentCount; ++i)
        v.push_back(d.SegmentSizes[i].number());
    return v;
}

// Takes the printed form instead of the number, so that blanks and leading zeros count in the
// comparison: " 046" and " 46" are different here.
std::vector<std::string> colorsOf(const DesignRecord& d) {
    std::vector<std::string> v;
    for (int i = 1; i <= d.SegmentCount; ++i)
        v.push_back(d.SegmentColors[i].printed());
    return v;
}

// The range skips slot 0 and ends just after index ReversalCount. A count of 0 gives an empty
// list.
std::vector<float> pointsOf(const DesignRecord& d) {
    return {d.ReversalPoints.begin() + 1, d.ReversalPoints.begin() + 1 + d.ReversalCount};
}

struct SizeCase {
    const char* name;
    std::string text;
    ReadingOutcome outcome;
    std::vector<double> sizes; // the list afterwards; the start-up list when refused
};

TEST(SizeReading, TextsGiveTheirLists) {
    const std::vector<double> startup{25, 35, 25, 15};
    // The list holds 400 sizes and a 401st refuses the whole text. Zeros are dropped, and a lone
    // point reads as zero, so ". 100" leaves just 100. In "1.2.3" the second point ends the number
    // at 1.2 and the rest of that item is lost.
    const SizeCase cases[] = {
        {"one blank apart", "25 35 25 15", ReadingOutcome::Taken, {25, 35, 25, 15}},
        {"several blanks", "  25   35  25    15  ", ReadingOutcome::Taken, {25, 35, 25, 15}},
        {"zero removed", "50 0 50", ReadingOutcome::Taken, {50, 50}},
        {"empty", "", ReadingOutcome::Taken, {}},
        {"blanks only", "    ", ReadingOutcome::Taken, {}},
        {"point alone is zero", ". 100", ReadingOutcome::Taken, {100}},
        {"second point ends the number", "1.2.3 .5 5.", ReadingOutcome::Taken, {1.2, .5, 5}},
        {"comma", "50,50", ReadingOutcome::BadCharacter, startup},
        {"letter", "50 5O", ReadingOutcome::BadCharacter, startup},
        {"minus", "-50 150", ReadingOutcome::BadCharacter, startup},
        {"full capacity", repeated(".25", 400), ReadingOutcome::Taken,
         std::vector<double>(400, .25)},
        {"over capacity", repeated("1", 401), ReadingOutcome::TooManyItems, startup},
        {"size beyond double", "50 1" + std::string(400, '0'), ReadingOutcome::ItemTooLarge,
         startup},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRecord d = startupDesign();
        const ListReading r = readSizes(c.text);
        EXPECT_EQ(r.outcome, c.outcome);
        // The reading is applied even when it was refused, since leaving the design alone in that
        // case is part of what is checked.
        applyReading(ListEditor::Sizes, r, d);
        EXPECT_EQ(sizesOf(d), c.sizes);
    }
}

// The sum has no tolerance, so the order of the sizes matters: 33.3, 33.3 and 33.4 add up to
// exactly 100 in doubles, while the same sizes with 33.4 first do not.
TEST(SizeReading, TotalMustBeExactlyHundredInDoublePrecision) {
    const struct {
        const char* text;
        bool total;
    } cases[] = {
        {"33.3 33.3 33.4", true}, {"33.4 33.3 33.3", false}, {"100", true}, {"", false},
        {"50 50.0001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DesignRecord d = startupDesign();
        applyReading(ListEditor::Sizes, readSizes(c.text), d);
        EXPECT_EQ(sizesTotalHundred(d), c.total);
    }
}

struct ColorCase {
    const char* name;
    std::string text;
    ReadingOutcome outcome;
    std::vector<std::string> colors;
};

TEST(ColorReading, TextsGiveTheirLists) {
    // The start-up colours print with a blank on both sides, typed ones with a leading blank only.
    // The expected text therefore also tells whether a colour was replaced or left alone.
    const std::vector<std::string> startup{" 46 ", " 39 ", " 6 ", " 9 "};
    // Colours run from 1 to 90, and a number too large for a double counts as out of range, not as
    // too large an item. A text of a single character is ignored, counted in letters and not in
    // bytes: one two-byte letter is ignored, two are refused. A digit with a blank after it is
    // long enough to be read.
    const ColorCase cases[] = {
        {"held as typed", "46 39 6 9", ReadingOutcome::Taken, {" 46", " 39", " 6", " 9"}},
        {"leading zeros kept", "046  39", ReadingOutcome::Taken, {" 046", " 39"}},
        {"three colours", "46 39 6", ReadingOutcome::Taken, {" 46", " 39", " 6"}},
        {"above 90", "46 39 6 95", ReadingOutcome::ColorOutOfRange, startup},
        {"zero", "46 39 0 9", ReadingOutcome::ColorOutOfRange, startup},
        {"beyond double", "46 9" + std::string(400, '9'), ReadingOutcome::ColorOutOfRange, startup},
        {"one character is not read", "5", ReadingOutcome::Ignored, startup},
        {"one letter of two bytes is not read", "\xc3\xa9", ReadingOutcome::Ignored, startup},
        {"two letters are refused", "\xc3\xa9\xc3\xa9", ReadingOutcome::BadCharacter, startup},
        {"one digit with a blank", "5 ", ReadingOutcome::Taken, {" 5"}},
        {"blanks only", "   ", ReadingOutcome::Ignored, startup},
        {"point", "4.6 39", ReadingOutcome::BadCharacter, startup},
        {"comma", "46,39", ReadingOutcome::BadCharacter, startup},
        {"full capacity", repeated("90", 400), ReadingOutcome::Taken,
         std::vector<std::string>(400, " 90")},
        {"over capacity", repeated("1", 401), ReadingOutcome::TooManyItems, startup},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRecord d = startupDesign();
        EditorCopies saved;
        // The saved copies equal the design's own colours here, so a restore after an out-of-range
        // colour gives back the start-up list.
        saved.SavedColors = d.SegmentColors;
        saved.SavedSegmentCount = d.SegmentCount;
        const ListReading r = readColors(c.text, d, saved);
        EXPECT_EQ(r.outcome, c.outcome);
        applyReading(ListEditor::Colors, r, d);
        EXPECT_EQ(colorsOf(d), c.colors);
    }
}

TEST(ColorReading, OutOfRangeRestoresUpToTheCurrentCountOnly) {
    // An earlier reading left two colours; the copy taken at opening holds four.
    DesignRecord d = startupDesign();
    EditorCopies saved;
    saved.SavedColors = d.SegmentColors;
    saved.SavedSegmentCount = 4;
    applyReading(ListEditor::Colors, readColors("1 2", d, saved), d);
    // The rest of the test depends on a current count of 2, below the 4 in the saved copy.
    ASSERT_EQ(d.SegmentCount, 2);

    // 3, 4 and 5 are stored before 91 is refused. The restore then covers slots 1 and 2 only,
    // giving 46 and 39 again, while slot 3 keeps 5 instead of the saved 6.
    applyReading(ListEditor::Colors, readColors("3 4 5 91", d, saved), d);
    EXPECT_EQ(d.SegmentCount, 2);
    EXPECT_EQ(d.SegmentColors[1].number(), 46);
    EXPECT_EQ(d.SegmentColors[2].number(), 39);
    // The item stored before the refused one stays beyond the count.
    EXPECT_EQ(d.SegmentColors[3].printed(), " 5");
}

struct ReversalCase {
    const char* name;
    std::string text;
    ReadingOutcome outcome;
    std::vector<float> points;
};

TEST(ReversalReading, TextsGiveSortedLists) {
    const std::vector<float> startup{15, 30, 45, 60, 75};
    std::string fifty, fiftyOne;
    std::vector<float> fiftyPoints;
    // Counts down so that the text is in falling order, while inserting at the front builds the
    // expected points in rising order. The full-capacity case thus checks the sorting as well.
    for (int i = 50; i >= 1; --i) {
        fifty += std::to_string(i) + " ";
        fiftyPoints.insert(fiftyPoints.begin(), static_cast<float>(i));
    }
    // The text already ends in a blank, so this adds a separate 51st item. As 51 is within the
    // range of points, only the count can refuse it.
    fiftyOne = fifty + "51";
    // Points above 1000 and zeros are dropped without refusing the text. That holds even for 400
    // nines, beyond the range of a double, where the size reader answers ItemTooLarge.
    const ReversalCase cases[] = {
        {"sorted", "45 15 30", ReadingOutcome::Taken, {15, 30, 45}},
        {"above 1000 removed", "15 1200", ReadingOutcome::Taken, {15}},
        {"1000 kept", "1001 1000", ReadingOutcome::Taken, {1000}},
        {"zero removed", "0", ReadingOutcome::Taken, {}},
        {"empty", "", ReadingOutcome::Taken, {}},
        {"equal points both kept", "15 3 15", ReadingOutcome::Taken, {3, 15, 15}},
        {"beyond single precision", "15 " + std::string(40, '9'), ReadingOutcome::Taken, {15}},
        {"beyond double", std::string(400, '9') + " 7", ReadingOutcome::Taken, {7}},
        {"point", "15.5", ReadingOutcome::BadCharacter, startup},
        {"comma", "15,30", ReadingOutcome::BadCharacter, startup},
        {"full capacity", fifty, ReadingOutcome::Taken, fiftyPoints},
        {"over capacity", fiftyOne, ReadingOutcome::TooManyItems, startup},
    };
    for (const ReversalCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRecord d = startupDesign();
        const ListReading r = readReversals(c.text);
        EXPECT_EQ(r.outcome, c.outcome);
        applyReading(ListEditor::Reversals, r, d);
        EXPECT_EQ(pointsOf(d), c.points);
    }
}

TEST(ListReading, MessagesOfTheOutcomes) {
    const Messages m = startupMessages();
    // The same outcome has its own message in each editor: a bad character gives MsgNonNumeric for
    // sizes but MsgNoLetters for colours and reversals.
    EXPECT_EQ(readingMessage(ListEditor::Sizes, ReadingOutcome::BadCharacter, m), m.MsgNonNumeric);
    EXPECT_EQ(readingMessage(ListEditor::Colors, ReadingOutcome::BadCharacter, m), m.MsgNoLetters);
    EXPECT_EQ(readingMessage(ListEditor::Reversals, ReadingOutcome::BadCharacter, m),
              m.MsgNoLetters);
    EXPECT_EQ(readingMessage(ListEditor::Colors, ReadingOutcome::ColorOutOfRange, m),
              m.MsgColorRange);
    EXPECT_EQ(readingMessage(ListEditor::Reversals, ReadingOutcome::TooManyItems, m),
              kMsgTooManyReversals);
    EXPECT_EQ(readingMessage(ListEditor::Sizes, ReadingOutcome::Taken, m), "");
    EXPECT_TRUE(rejectsInput(ReadingOutcome::TooManyItems));
    // A colour out of range does not count as rejected input, although it has a message and the
    // typed colours are not kept.
    EXPECT_FALSE(rejectsInput(ReadingOutcome::ColorOutOfRange));
}

TEST(ListText, EntriesAsBlankAndNumberJoined) {
    DesignRecord d = startupDesign();
    EXPECT_EQ(sizeListText(d), " 25 35 25 15");
    EXPECT_EQ(colorListText(d), " 46 39 6 9");
    EXPECT_EQ(reversalListText(d), " 15 30 45 60 75");

    d.SegmentCount = 2;
    d.SegmentSizes[1] = Value::dbl(0.5);
    d.SegmentSizes[2] = Value::dbl(99.5);
    // The list text is made from the number, so the typed zero goes and " 046" comes out as " 46".
    d.SegmentColors[1] = Value::text(" 046"); // taken as a number first
    d.SegmentColors[2] = Value::text(" 7");
    // The points themselves stay in the record. The count alone makes the text empty.
    d.ReversalCount = 0;
    EXPECT_EQ(sizeListText(d), " .5 99.5");
    EXPECT_EQ(colorListText(d), " 46 7");
    EXPECT_EQ(reversalListText(d), "");
}

} // namespace
} // namespace weftora
