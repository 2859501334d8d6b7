// The ".dmd" design file: 24 CR LF lines of labels and values. The writer (design_writer.cpp)
// and reader (design_reader.cpp) work on bytes (labels are byte strings, passed on unchanged);
// the reader builds a fresh design and hands it over only when the whole file is sound, so a
// caller never takes half a design. Saving goes through atomic_save.h.
#pragma once

#include "io/atomic_save.h"
#include "model/design.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace weftora {

// Bounds on what the reader looks at. The largest design the program writes (400 segments in
// 15 significant digits) is about 20 KB; anything far beyond is not a design file.
inline constexpr std::size_t kMaxDesignFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxDesignLineBytes = 64 * 1024;

// The fixed text before the pattern kind.
inline constexpr std::string_view kPatternKindLine = "Value of OPT";

// The pattern kind's number in the file: Diamond 0, Shwoosh 1, ZigZag 2.
constexpr int patternKindNumber(Pattern kind) {
    switch (kind) {
    case Pattern::Shwoosh:
        return 1;
    case Pattern::ZigZag:
        return 2;
    case Pattern::Diamond:
        break;
    }
    return 0;
}
// The kind of a number the reader has found to be 0, 1 or 2.
constexpr Pattern patternKindOfNumber(int number) {
    return number == 1 ? Pattern::Shwoosh : number == 2 ? Pattern::ZigZag : Pattern::Diamond;
}

struct DesignFile {
    DesignRecord design;
    FieldLabels labels;
};

enum class DesignFileFault {
    CannotOpen,
    NotARegularFile,       // a FIFO, a device or a socket: never opened, since it could block
    TooLarge,              // the file is longer than kMaxDesignFileBytes
    LineTooLong,           // a line is longer than kMaxDesignLineBytes
    EndsEarly,             // a line that the design needs is missing
    NoNumber,              // an empty place where a number is needed
    NotANumber,            // text that spells no number
    NotFinite,             // a number beyond double (or, for a reversal point, single) precision
    CountNotWhole,         // a segment or reversal count with a fraction
    CountNegative,         // a count below 0
    CountTooLarge,         // more than 400 segments or 50 reversal points
    ColourOutOfRange,      // a colour number outside 0 to 101
    PatternKindOutOfRange, // a pattern kind other than 0, 1 or 2
    TooFewEntries,         // a list line with fewer entries than its count
    TooManyEntries,        // a value or list line with more entries than it should hold
    // Designs that cannot be drawn, refused by the rules of the prompts.
    ZeroNotAllowed, // a rug width, length or pick count of 0
    BelowZero,      // a rug width, length or pick count below 0
    RatioTooLow,    // a repeat ratio at or below 0.5
    NoSegments,     // a segment count of 0
    SizesTotalZero, // segment widths that total 0 or less
    TooFewPixels,   // less than one screen pixel per pick or across the rug (found by the window)
};

struct DesignFileError {
    DesignFileFault fault = DesignFileFault::CannotOpen;
    int line = 0;       // the line at fault, counted from 1; 0 when it is the whole file
    std::string detail; // the offending text or the limit passed, or the system's reason
};

// A read that nobody looks at is a design that is never taken, or an error never shown.
struct [[nodiscard]] DesignReadResult {
    std::optional<DesignFile> file; // set only when the whole file is sound
    DesignFileError error;          // what was wrong, when file is not set
};

} // namespace weftora

// The reader, the writer and the path repair, each in a header of its own; included here so that
// code using the whole format takes one header.
#include "io/design_path.h"
#include "io/design_reader.h"
#include "io/design_writer.h"
