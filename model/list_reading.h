// Reading the text of a list editor: the character check, the items, their values, the zero
// removal, the sorting of reversal points and the capacity of the lists. The reading only
// computes; the editor applies the result to the design and shows its message.
#pragma once

#include "model/design.h"
#include "model/number.h"

#include <string>
#include <string_view>
#include <vector>

namespace weftora {

enum class ListEditor { Sizes, Colors, Reversals };

// Messages for what the start-up texts do not cover: lists longer than their capacity and a
// segment size too large for any calculation.
inline constexpr std::string_view kMsgTooManySizes =
    "Too many segment sizes (at most 400).  Try again";
inline constexpr std::string_view kMsgTooManyColors =
    "Too many color numbers (at most 400).  Try again";
inline constexpr std::string_view kMsgTooManyReversals =
    "Too many reversal points (at most 50).  Try again";
inline constexpr std::string_view kMsgSizeTooLarge = "Segment size is too large.  Try again";

enum class ReadingOutcome {
    Taken,           // the list becomes the reading
    Ignored,         // a colour text under two characters or of blanks only: nothing changes
    BadCharacter,    // a character the editor does not allow
    TooManyItems,    // more items than the list holds
    ItemTooLarge,    // a segment size beyond the range of double precision
    ColorOutOfRange, // a colour number outside 1 to 90: colours set back from the saved copy
};

struct ListReading {
    ReadingOutcome outcome = ReadingOutcome::Ignored;
    // Entries to write from entry 1 up (sizes or colours, or reversal points) and the list's
    // count afterwards. Used only when writesList(outcome).
    std::vector<Value> values;
    std::vector<float> points;
    int count = 0;
};

// Whether the outcome changes the list (and its count) in the design.
bool writesList(ReadingOutcome outcome);
// Whether the outcome refuses the text as typed: InputRejected is set, the last good reading stays.
bool rejectsInput(ReadingOutcome outcome);
// The Label2 message of an outcome, shown with a beep; empty when there is none.
std::string readingMessage(ListEditor editor, ReadingOutcome outcome, const Messages& messages);

// Characters allowed: blanks and digits, and points in the segment-size editor.
bool passesListCharacterCheck(ListEditor editor, std::string_view text);
// The runs of characters between blanks, in order; none for an empty or all-blank text.
std::vector<std::string_view> listItems(std::string_view text);
ListReading readSizes(std::string_view text);
// Needs the current colours and count and the copy saved at opening, which a number out of
// range brings back.
ListReading readColors(std::string_view text, const DesignRecord& design,
                       const EditorCopies& saved);
ListReading readReversals(std::string_view text);

// Writes a reading of the given editor into the design when its outcome says so.
void applyReading(ListEditor editor, const ListReading& reading, DesignRecord& design);

// The text an editor opens with: each entry as a blank and its number, joined with nothing.
std::string sizeListText(const DesignRecord& design);
std::string colorListText(const DesignRecord& design);
std::string reversalListText(const DesignRecord& design);

// The segment sizes added from entry 1 up in double precision total exactly 100.
bool sizesTotalHundred(const DesignRecord& design);

} // namespace weftora
