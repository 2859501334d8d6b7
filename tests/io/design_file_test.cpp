// The design file held against fixture files: exact bytes written, designs read back, and every
// kind of broken file refused with the place of the fault.
#include "io/design_file.h"
#include "model/defaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace weftora {
namespace {

// An empty name gives the fixture folder's own path with a slash after it; the last refusal case
// uses this to try to read a folder as a file.
std::string fixturePath(const std::string& name) {
    return std::string(WEFTORA_FIXTURES) + "/" + name;
}

// Binary mode keeps each CR LF pair as two bytes, which the byte-for-byte comparisons depend on. A
// missing fixture records a failure and yields an empty string, so the test goes on.
std::string fixtureBytes(const std::string& name) {
    std::ifstream in(fixturePath(name), std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ASSERT needs a function that returns void, so a failed read is recorded with EXPECT and a
// default DesignFile takes its place. Further mismatches in the same test then follow from that
// first failure.
DesignFile readFixture(const std::string& name) {
    DesignReadResult r = readDesignFile(fixturePath(name));
    EXPECT_TRUE(r.file) << name << ": " << readErrorMessage(name, r.error);
    return r.file.value_or(DesignFile{});
}

TEST(DesignFileWrite, StartupDesignGivesTheExactBytesAndReadsBackTheSame) {
    const std::string written = designFileText(startupDesign(), startupLabels());
    EXPECT_EQ(written, fixtureBytes("startup.dmd"));

    // The stream writer and the string writer must agree byte for byte.
    std::ostringstream out;
    writeDesign(out, startupDesign(), startupLabels());
    EXPECT_EQ(out.str(), written);

    const DesignFile back = readFixture("startup.dmd");
    EXPECT_EQ(back.design, startupDesign());
    EXPECT_EQ(back.labels, startupLabels());
    // The comparison with startupDesign() would still hold if the default and the fixture changed
    // together; this pins the kind itself.
    EXPECT_EQ(back.design.PatternKind, kDiamond);
}

// Read, then write again: the bytes that come out, and what the read gave.
TEST(DesignFileRoundTrip, FilesReadAndSavedAgain) {
    struct Case {
        const char* file;
        const char* savedAs; // the fixture the next save must equal
    };
    // The last case is the only one saved under another name: a file with bare LF line ends is
    // read, and the save gives the CR LF bytes of startup.dmd.
    const Case cases[] = {
        {"zigzag_no_reversals.dmd", "zigzag_no_reversals.dmd"},
        {"one_segment.dmd", "one_segment.dmd"},
        {"relabelled.dmd", "relabelled.dmd"},
        {"lf_line_ends.dmd", "startup.dmd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const DesignFile f = readFixture(c.file);
        EXPECT_EQ(designFileText(f.design, f.labels), fixtureBytes(c.savedAs));
    }

    const DesignFile zigzag = readFixture("zigzag_no_reversals.dmd");
    EXPECT_EQ(zigzag.design.ReversalCount, 0);
    EXPECT_EQ(zigzag.design.PatternKind, kZigZag);
    // The lists count from 1, so this is the first reversal point; with a count of 0 it must hold
    // 0.
    EXPECT_EQ(zigzag.design.ReversalPoints[1], 0.0f);

    const DesignFile one = readFixture("one_segment.dmd");
    EXPECT_EQ(one.design.SegmentCount, 1);
    EXPECT_EQ(one.design.SegmentSizes[1].number(), 100);
    EXPECT_EQ(one.design.SegmentColors[1].number(), 46);

    // Labels are data: bytes outside ASCII, commas and blanks come back as they were.
    const DesignFile relabelled = readFixture("relabelled.dmd");
    // This label ends in a lone byte that is not valid UTF-8, while the next holds a two-byte
    // UTF-8 character. Both come back only if the text is neither checked nor converted.
    EXPECT_EQ(relabelled.labels[1], "Largeur du tapis (pouces) \xe9");
    EXPECT_EQ(relabelled.labels[2], "L\xc3\xa4nge, in Zoll");
    // An empty line still counts as a label. Skipping it would shift every line after it by one.
    EXPECT_EQ(relabelled.labels[7], "");
    EXPECT_EQ(relabelled.labels[11], "  points of reversal  ");
    EXPECT_EQ(relabelled.design, startupDesign());
}

TEST(DesignFileWrite, ValuesHeldAsTextAreWrittenAsTypedAndReadBackAsNumbers) {
    // What the prompts store (the answer as typed) and the colour editor (a blank and digits).
    DesignRecord d = startupDesign();
    d.RugWidth = Value::text("30");
    d.RugLength = Value::text("60.5");
    d.RepeatRatio = Value::text("2.25");
    d.ShwooshIncrement = Value::text("0.5");
    const char* colours[] = {" 46", " 39", " 6", " 9"};
    // The array counts from 0 and the design's list from 1, so " 6" at index 2 lands in
    // SegmentColors[3], which is checked after the read.
    for (int i = 0; i < 4; ++i)
        d.SegmentColors[i + 1] = Value::text(colours[i]);
    EXPECT_EQ(designFileText(d, startupLabels()), fixtureBytes("typed_values.dmd"));

    const DesignFile back = readFixture("typed_values.dmd");
    // That a value was text is not kept in the file: what was typed comes back as a plain number.
    for (const Value* v : {&back.design.RugWidth, &back.design.RugLength, &back.design.RepeatRatio,
                           &back.design.ShwooshIncrement, &back.design.SegmentColors[1]})
        EXPECT_FALSE(v->isText()) << v->printed();
    EXPECT_EQ(back.design.RugLength.number(), 60.5);
    EXPECT_EQ(back.design.RepeatRatio.number(), 2.25);
    EXPECT_EQ(back.design.SegmentColors[3].number(), 6);
    // Saved again, each value takes the printed form of its number.
    const std::string again = designFileText(back.design, back.labels);
    // The line ends in the searched text tie the match to a whole line, so a 30 inside a list
    // cannot satisfy it.
    EXPECT_NE(again.find("\r\n 30 \r\n"), std::string::npos);
    EXPECT_NE(again.find("\r\n 60.5 \r\n"), std::string::npos);
    EXPECT_NE(again.find("\r\n 46 , 39 , 6 , 9 \r\n"), std::string::npos);
    // The 0.5 typed above loses its leading zero here, because the value is now a number and takes
    // the printed form.
    EXPECT_NE(again.find("\r\n .5 \r\n"), std::string::npos);
}

TEST(DesignFileWrite, TextThatSpellsNoSingleNumberIsWrittenAsItsNumber) {
    // A comma would split the value on the next read; an empty value would leave no number.
    struct Case {
        Value value;
        const char* line;
    };
    // The number is what the start of the text spells: "1,97" gives 1 and "2.5 x" gives 2.5, while
    // an empty text or a default Value gives 0. The last text brings its own blanks, yet the line
    // still has just one on each side.
    const Case cases[] = {
        {Value::text("1,97"), " 1 "},    {Value::text("2.5 x"), " 2.5 "},
        {Value::text(""), " 0 "},        {Value(), " 0 "},
        {Value::text(" 1.5 "), " 1.5 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.textValue());
        DesignRecord d = startupDesign();
        d.ShwooshIncrement = c.value;
        const std::string text = designFileText(d, startupLabels());
        // The words before the line end close the label above this value, so an equal number
        // elsewhere in the file does not count as a match.
        EXPECT_NE(text.find("first repeat)\r\n" + std::string(c.line) + "\r\n"), std::string::npos);
        const DesignReadResult back = readDesignText(text);
        ASSERT_TRUE(back.file) << readErrorMessage("x.dmd", back.error);
        // What was written must equal what number() gives in memory, or a save and a read would
        // change the design.
        EXPECT_EQ(back.file->design.ShwooshIncrement.number(), c.value.number());
    }
}

TEST(DesignFileWrite, NumbersThatNeedMoreThanTheUsualDigitsGetThemAndReadBackExactly) {
    // Fifteen digits (seven for a reversal point) are the printed form; they would turn
    // 0.30000000000000004 into .3 and make sizes that totalled 100 total something else.
    const double sizes[] = {0.1 + 0.2, 12.345678901234567, 87.654321098765433 - 0.1 - 0.2};
    DesignRecord d = startupDesign();
    d.SegmentCount = 3;
    for (int i = 0; i < 3; ++i)
        d.SegmentSizes[i + 1] = Value::dbl(sizes[i]);
    d.RepeatRatio = Value::dbl(1e300 / 3);
    // The next float after 1 is about 1.00000012. Seven digits would print it as 1; the eight in
    // 1.0000001 are enough to lead back to the same float.
    d.ReversalPoints[1] = std::nextafter(1.0f, 2.0f);
    const std::string text = designFileText(d, startupLabels());
    // The search stops before the third size, which is checked only by reading it back.
    EXPECT_NE(text.find("\r\n .30000000000000004 , 12.345678901234567 , "), std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\n 1.0000001 , 30 , "), std::string::npos) << text;

    const DesignReadResult back = readDesignText(text);
    ASSERT_TRUE(back.file);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back.file->design.SegmentSizes[i + 1].number(), sizes[i]);
    EXPECT_EQ(back.file->design.RepeatRatio.number(), 1e300 / 3);
    EXPECT_EQ(back.file->design.ReversalPoints[1], d.ReversalPoints[1]);
    // Values that are already numbers must settle at once: writing, reading and writing again
    // gives the same bytes.
    EXPECT_EQ(designFileText(back.file->design, back.file->labels), text);
}

TEST(DesignFileWrite, CountsBeyondTheListsAreBoundedAndLabelsStayOneLineEach) {
    DesignRecord d = startupDesign();
    // The writer bounds a bad count where the reader refuses one, so a design with 9999 segments
    // still gives a file that can be read. A count of -3 is written as 0 in the same way.
    d.SegmentCount = 9999;
    d.ReversalCount = -3;
    FieldLabels labels = startupLabels();
    // A line feed inside a label would start a new line and push every later value out of place.
    // Only the line feed is dropped; the return stays.
    labels[1] = "two\r\nlines";
    labels[2] = "ends in a return\r";
    // In the file this label's own return stands right before the CR LF of its line, so the reader
    // must strip one return and no more.
    const DesignReadResult back = readDesignText(designFileText(d, labels));
    ASSERT_TRUE(back.file) << readErrorMessage("x.dmd", back.error);
    EXPECT_EQ(back.file->design.SegmentCount, kMaxSegments);
    EXPECT_EQ(back.file->design.ReversalCount, 0);
    EXPECT_EQ(back.file->labels[1], "two\rlines");
    EXPECT_EQ(back.file->labels[2], "ends in a return\r");
}

TEST(DesignFileRead, BrokenFilesAreRefusedWithTheirFaultAndLine) {
    struct Case {
        const char* file;
        DesignFileFault fault;
        // Counted from 1; 0 means that no line was reached.
        int line;
    };
    using F = DesignFileFault;
    // Each value line follows its label line, so faults in values fall on even lines: 12 holds the
    // segment count, 20 the reversal count and 24 the pattern kind.
    const Case cases[] = {
        {"empty.dmd", F::EndsEarly, 1},
        {"ends_early.dmd", F::EndsEarly, 16},
        {"ends_in_list.dmd", F::EndsEarly, 14},
        {"not_a_number.dmd", F::NotANumber, 2},
        {"number_missing.dmd", F::NoNumber, 4},
        {"number_out_of_range.dmd", F::NotFinite, 6},
        {"infinity.dmd", F::NotANumber, 10},
        {"count_too_large.dmd", F::CountTooLarge, 12},
        {"count_negative.dmd", F::CountNegative, 12},
        {"count_not_whole.dmd", F::CountNotWhole, 12},
        {"reversal_count_too_large.dmd", F::CountTooLarge, 20},
        {"colour_out_of_range.dmd", F::ColourOutOfRange, 16},
        {"colour_negative.dmd", F::ColourOutOfRange, 16},
        {"reversal_point_out_of_range.dmd", F::NotFinite, 22},
        {"pattern_kind_out_of_range.dmd", F::PatternKindOutOfRange, 24},
        {"pattern_kind_not_whole.dmd", F::PatternKindOutOfRange, 24},
        {"too_few_entries.dmd", F::TooFewEntries, 14},
        {"too_many_entries.dmd", F::TooManyEntries, 16},
        {"comma_in_value.dmd", F::TooManyEntries, 10},
        {"no_such_file.dmd", F::CannotOpen, 0},
        {"", F::CannotOpen, 0}, // the fixture folder itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const DesignReadResult r = readDesignFile(fixturePath(c.file));
        // ASSERT leaves the whole test, so the cases after a file that is wrongly accepted do not
        // run.
        ASSERT_FALSE(r.file);
        EXPECT_EQ(r.error.fault, c.fault);
        EXPECT_EQ(r.error.line, c.line);
    }
}

TEST(DesignFileRead, AValueIsTheNumberItsCharactersFormLessBlanks) {
    const DesignFile f = readFixture("blanks_inside_value.dmd");
    EXPECT_EQ(f.design.RugWidth.number(), 30);
    // Blanks inside a value vanish, but a comma still splits it: "3 0 ,1" is 30 and 1 where one
    // entry belongs. The text also ends after two lines, so this shows that the extra entry is
    // reported first.
    EXPECT_EQ(readDesignText(" w\r\n 3 0 ,1\r\n").error.fault, DesignFileFault::TooManyEntries);
}

TEST(DesignFileRead, OversizedLinesAndFilesAreRefusedBeforeTheyAreRead) {
    const std::string startup = fixtureBytes("startup.dmd");
    // Starts with the CR LF itself, so any text put in front becomes the first label and the rest
    // of the design stays intact.
    const std::string afterFirstLabel = startup.substr(startup.find("\r\n"));
    DesignReadResult r =
        readDesignText(std::string(kMaxDesignLineBytes + 1, 'x') + afterFirstLabel);
    ASSERT_FALSE(r.file);
    EXPECT_EQ(r.error.fault, DesignFileFault::LineTooLong);
    EXPECT_EQ(r.error.line, 1);

    // A label exactly at the limit is still a label.
    r = readDesignText(std::string(kMaxDesignLineBytes, 'x') + afterFirstLabel);
    ASSERT_TRUE(r.file);
    // The limit is inclusive and does not count the line end, since CR LF follows these bytes.
    EXPECT_EQ(r.file->labels[1].size(), kMaxDesignLineBytes);

    // A whole design comes first and the added lines are all empty, so neither a short file nor a
    // long line can be the fault; only the total size is over the limit.
    std::istringstream huge(startup + std::string(kMaxDesignFileBytes, '\n'));
    r = readDesign(huge);
    ASSERT_FALSE(r.file);
    EXPECT_EQ(r.error.fault, DesignFileFault::TooLarge);
}

TEST(DesignFileRead, MessageNamesTheFileTheLineAndTheFault) {
    const DesignReadResult r = readDesignFile(fixturePath("count_too_large.dmd"));
    ASSERT_FALSE(r.file);
    // The path given here is not the one that was read: the message takes the file name from its
    // argument, without the folders, and the rest from the error.
    const std::string m = readErrorMessage("/home/j.smith/rugs/big.dmd", r.error);
    EXPECT_EQ(m, "Cannot read big.dmd, line 12:  the count is above 400.  The design is "
                 "unchanged.");
    // Both files have the fault CountTooLarge, yet the message must give the limit of the list
    // concerned, 400 or 50.
    const DesignReadResult reversals = readDesignFile(fixturePath("reversal_count_too_large.dmd"));
    EXPECT_EQ(readErrorMessage("zz.dmd", reversals.error),
              "Cannot read zz.dmd, line 20:  the count is above 50.  The design is unchanged.");
    // With no line reached, the message leaves out the line and adds the system's reason in
    // brackets.
    const DesignReadResult missing = readDesignFile("/no/such/folder/gone.dmd");
    EXPECT_EQ(readErrorMessage("/no/such/folder/gone.dmd", missing.error),
              "Cannot read gone.dmd:  it cannot be opened (No such file or directory).  The "
              "design is unchanged.");
}

TEST(DesignFilePath, RepairRemovesTrailingBlanksAndDoubledSlashes) {
    // Only blanks at the end of the path go; one at the start of a file name belongs to the name
    // and stays. Slashes alone shrink to the root, and blanks alone to an empty path.
    const std::pair<const char*, const char*> cases[] = {
        {"//rug1.dmd", "/rug1.dmd"},
        {"/home//j.smith///rug1.dmd  ", "/home/j.smith/rug1.dmd"},
        {"/tmp/ rug1.dmd", "/tmp/ rug1.dmd"},
        {"//", "/"},
        {"   ", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(repairPath(in), out) << in;
}

} // namespace
} // namespace weftora
