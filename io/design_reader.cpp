// Reader of the ".dmd" design file: checks every line before the design is handed over.
#include "io/design_reader.h"

#include "model/number.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace weftora {

namespace {

// Turns the bytes of a design file into a DesignFile or into one error with its line.
// readDesignFile and readDesign gather at most one byte more than the limit and pass on to
// readDesignText, which splits the bytes into lines and lets readAll take them in file order
// through one Reader. The first fault ends the read: it is stored in the Reader, false travels
// back up, and the half-filled design is dropped. The lines are views into the caller's bytes, so
// those must outlive the split and the Reader; labels are copied out. readErrorMessage later words
// the error.
struct Lines {
    std::vector<std::string_view> lines;
    std::optional<DesignFileError> error;
};

// A line feed at the very end opens no further line, so two lines give two entries with or without
// it. An empty line in between is kept as an entry, so that line numbers stay true.
Lines splitLines(std::string_view bytes) {
    Lines r;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > kMaxDesignLineBytes) {
            r.error = DesignFileError{
                DesignFileFault::LineTooLong, static_cast<int>(r.lines.size()) + 1, {}};
            return r;
        }
        r.lines.push_back(line);
        start = next;
    }
    return r;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string withoutBlanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (!isBlank(c))
            out += c;
    return out;
}

// Shown in a message: short, and only printable ASCII.
std::string shownText(std::string_view s) {
    // Longer text is cut after 24 bytes and gets "...", so at most 27 are shown. A character of
    // several UTF-8 bytes shows as one "?" for each byte within the cut.
    constexpr std::size_t kShown = 24;
    std::string out;
    for (std::size_t i = 0; i < s.size() && i < kShown; ++i)
        out += (s[i] >= ' ' && s[i] <= '~') ? s[i] : '?';
    if (s.size() > kShown)
        out += "...";
    return out;
}

// A cursor over the split lines: each line looked at moves it on by one, so the calls must follow
// the order of the file. It keeps a reference to the vector, which must stay alive and unchanged.
class Reader {
  public:
    explicit Reader(const std::vector<std::string_view>& lines) : lines_(lines) {}

    std::optional<DesignFileError> error;

    // The next line, whole.
    bool lineRead(std::string& into) {
        if (!haveLine())
            return false;
        into = std::string(lines_[next_++]);
        return true;
    }

    // The next line as exactly `count` comma-separated numbers.
    bool numbersRead(std::vector<double>& into, std::size_t count) {
        into.clear();
        if (!haveLine())
            return false;
        const int lineNo = static_cast<int>(next_) + 1;
        const std::string_view line = lines_[next_++];
        std::size_t start = 0;
        for (std::size_t k = 0; k < count; ++k) {
            // After the last field, start is one past the end of the line, which tells a used-up
            // line from one ending in a comma: for a count of 2, "5" stops here, but "5," has an
            // empty second field and gives NoNumber.
            if (start > line.size())
                return fail(DesignFileFault::TooFewEntries, lineNo, {});
            std::size_t comma = line.find(',', start);
            if (comma == std::string_view::npos)
                comma = line.size();
            // The number is what the characters form less blanks: " 3 0 " is 30.
            const std::string_view raw = trimBlanks(line.substr(start, comma - start));
            const std::string field = withoutBlanks(raw);
            if (field.empty())
                return fail(DesignFileFault::NoNumber, lineNo, {});
            const std::optional<double> x = parseNumber(field);
            if (!x)
                return fail(spellsNumberOutOfRange(field) ? DesignFileFault::NotFinite
                                                          : DesignFileFault::NotANumber,
                            lineNo, shownText(raw));
            into.push_back(*x);
            start = comma + 1;
        }
        // With the count met, a used-up line has start at its size plus 1. Anything lower means a
        // comma followed the last number: "5," for a count of 1 leaves start at 2, equal to the
        // size, and is refused.
        if (start <= line.size())
            return fail(DesignFileFault::TooManyEntries, lineNo, shownText(line.substr(start)));
        return true;
    }

    bool numberRead(double& into) {
        std::vector<double> one;
        if (!numbersRead(one, 1))
            return false;
        into = one[0];
        return true;
    }

    // The line the last read came from.
    int lastLine() const { return static_cast<int>(next_); }

    bool fail(DesignFileFault fault, int line, std::string detail) {
        error = DesignFileError{fault, line, std::move(detail)};
        return false;
    }

  private:
    bool haveLine() {
        if (next_ < lines_.size())
            return true;
        return fail(DesignFileFault::EndsEarly, static_cast<int>(next_) + 1, {});
    }

    const std::vector<std::string_view>& lines_;
    std::size_t next_ = 0;
};

// A number as the design holds it after a read: whole where it is whole, else double.
Value readValue(double x) {
    // The bound keeps the cast within the range of 64-bit integers, beyond which it would be
    // undefined. 30.0 is held as whole 30; 2.5 and 1e15 stay double.
    if (x == std::floor(x) && std::fabs(x) < 1e15)
        return Value::whole(static_cast<std::int64_t>(x));
    return Value::dbl(x);
}

bool countRead(Reader& r, int capacity, int& into) {
    double x = 0;
    if (!r.numberRead(x))
        return false;
    const int line = r.lastLine();
    // The fraction is tested first, so -0.5 is reported as not whole rather than as below 0. Once
    // all three tests pass, x is a whole number from 0 to capacity and the cast loses nothing.
    if (x != std::floor(x))
        return r.fail(DesignFileFault::CountNotWhole, line, {});
    if (x < 0)
        return r.fail(DesignFileFault::CountNegative, line, {});
    if (x > capacity)
        return r.fail(DesignFileFault::CountTooLarge, line, std::to_string(capacity));
    into = static_cast<int>(x);
    return true;
}

// A list line, present only for a count above 0.
bool listRead(Reader& r, int count, std::vector<double>& into) {
    into.clear();
    // The file has no line at all here, so none may be consumed; otherwise the next label would be
    // taken for the list.
    if (count == 0)
        return true;
    return r.numbersRead(into, static_cast<std::size_t>(count));
}

// Takes label and value lines in turn, 24 with reversal points and 23 without, since an empty
// reversal list has no line. On false, f may be partly filled and must not be used. Labels and
// lists count from 1, as the record does, so entry i of a read list goes to i + 1.
bool readAll(Reader& r, DesignFile& f) {
    DesignRecord& d = f.design;
    // In the order of the file, which the tests below rely on: indexes 0 to 2 are the width,
    // length and pick count.
    Value DesignRecord::*const scalars[] = {
        &DesignRecord::RugWidth, &DesignRecord::RugLength, &DesignRecord::PicksPerInch,
        &DesignRecord::UnwovenWidth, &DesignRecord::RepeatRatio};
    double x = 0;
    for (std::size_t i = 0; i < std::size(scalars); ++i) {
        if (!r.lineRead(f.labels[i + 1]) || !r.numberRead(x))
            return false;
        // What the prompts refuse, the rug image cannot be drawn from: a width, length or pick
        // count of 0 or below, a ratio at or below 0.5.
        if (i < 3 && x == 0)
            return r.fail(DesignFileFault::ZeroNotAllowed, r.lastLine(), {});
        // An unwoven width below 0 cuts strips of no width; 0, which its prompt takes, stays.
        const bool unwoven = scalars[i] == &DesignRecord::UnwovenWidth;
        if ((i < 3 || unwoven) && x < 0)
            return r.fail(DesignFileFault::BelowZero, r.lastLine(), numberDigits(x));
        if (scalars[i] == &DesignRecord::RepeatRatio && !ratioAboveFloor(x))
            return r.fail(DesignFileFault::RatioTooLow, r.lastLine(), numberDigits(x));
        d.*scalars[i] = readValue(x);
    }
    if (!r.lineRead(f.labels[6]) || !countRead(r, kMaxSegments, d.SegmentCount))
        return false;
    if (d.SegmentCount == 0)
        return r.fail(DesignFileFault::NoSegments, r.lastLine(), {});

    std::vector<double> list;
    if (!r.lineRead(f.labels[7]) || !listRead(r, d.SegmentCount, list))
        return false;
    double total = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        d.SegmentSizes[i + 1] = readValue(list[i]);
        total += list[i];
    }
    // Only the total is checked, so a single width may be 0 or negative: 10 and -4 total 6 and
    // pass.
    if (!(total > 0))
        return r.fail(DesignFileFault::SizesTotalZero, r.lastLine(), {});

    if (!r.lineRead(f.labels[8]) || !listRead(r, d.SegmentCount, list))
        return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The palette has entries 0 to 101; anything else has no colour to draw.
        if (!(list[i] >= 0 && list[i] <= 101))
            return r.fail(DesignFileFault::ColourOutOfRange, r.lastLine(), numberDigits(list[i]));
        d.SegmentColors[i + 1] = readValue(list[i]);
    }

    if (!r.lineRead(f.labels[9]) || !r.numberRead(x))
        return false;
    d.ShwooshIncrement = readValue(x);
    if (!r.lineRead(f.labels[10]) || !countRead(r, kMaxReversals, d.ReversalCount))
        return false;

    if (!r.lineRead(f.labels[11]) || !listRead(r, d.ReversalCount, list))
        return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Beyond the range of single precision the conversion itself would be undefined.
        if (!(std::fabs(list[i]) <= std::numeric_limits<float>::max()))
            return r.fail(DesignFileFault::NotFinite, r.lastLine(), numberDigits(list[i]));
        d.ReversalPoints[i + 1] = static_cast<float>(list[i]);
    }

    std::string fixedText; // "Value of OPT"; its words are not looked at
    if (!r.lineRead(fixedText) || !r.numberRead(x))
        return false;
    // Compared as a double before the cast, so 1.5 is refused instead of being cut to 1; 1.0 is
    // taken as 1.
    if (x != 0 && x != 1 && x != 2)
        return r.fail(DesignFileFault::PatternKindOutOfRange, r.lastLine(), numberDigits(x));
    d.PatternKind = patternKindOfNumber(static_cast<int>(x));
    return true;
}

std::string problemText(const DesignFileError& e) {
    const std::string quoted = e.detail.empty() ? "" : " \"" + e.detail + "\"";
    switch (e.fault) {
    case DesignFileFault::CannotOpen:
        return "it cannot be opened" + (e.detail.empty() ? "" : " (" + e.detail + ")");
    case DesignFileFault::NotARegularFile:
        return "it is not a regular file";
    case DesignFileFault::ZeroNotAllowed:
        return "zero is not allowed here";
    case DesignFileFault::BelowZero:
        return "the number is below 0:" + quoted;
    case DesignFileFault::RatioTooLow:
        return "a ratio at or below 0.5 cannot be drawn:" + quoted;
    case DesignFileFault::NoSegments:
        return "there are no colored segments";
    case DesignFileFault::SizesTotalZero:
        return "the segment widths total 0 or less";
    case DesignFileFault::TooFewPixels:
        return "the screen does not have enough pixels for an image of this rug";
    case DesignFileFault::TooLarge:
        return "it is too large for a design file";
    case DesignFileFault::LineTooLong:
        return "the line is too long";
    case DesignFileFault::EndsEarly:
        return "the file ends early";
    case DesignFileFault::NoNumber:
        return "a number is missing";
    case DesignFileFault::NotANumber:
        return "not a number:" + quoted;
    case DesignFileFault::NotFinite:
        return "number out of range:" + quoted;
    case DesignFileFault::CountNotWhole:
        return "the count is not a whole number";
    case DesignFileFault::CountNegative:
        return "the count is below 0";
    case DesignFileFault::CountTooLarge:
        return "the count is above " + e.detail;
    case DesignFileFault::ColourOutOfRange:
        return "color number outside 0 to 101:" + quoted;
    case DesignFileFault::PatternKindOutOfRange:
        return "pattern kind must be 0, 1 or 2, not" + quoted;
    case DesignFileFault::TooFewEntries:
        return "fewer entries than the count";
    case DesignFileFault::TooManyEntries:
        return "more entries than expected:" + quoted;
    }
    // Reached only by a value that is none of the enumerators. With no default in the switch, a
    // compiler can warn when a new fault has no text.
    return "it is not a design file";
}

} // namespace

DesignReadResult readDesignText(std::string_view bytes) {
    DesignReadResult result;
    // Also covers callers that hand in text directly; the two functions below stop at one byte
    // over the limit and depend on this test to refuse it.
    if (bytes.size() > kMaxDesignFileBytes) {
        result.error = DesignFileError{DesignFileFault::TooLarge, 0, {}};
        return result;
    }
    const Lines split = splitLines(bytes);
    if (split.error) {
        result.error = *split.error;
        return result;
    }
    Reader reader(split.lines);
    DesignFile file;
    if (readAll(reader, file))
        result.file = std::move(file);
    else
        result.error = reader.error.value_or(DesignFileError{});
    return result;
}

DesignReadResult readDesign(std::istream& in) {
    // One byte past the limit is enough to know the file is too large.
    std::string bytes(kMaxDesignFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return readDesignText(bytes);
}

DesignReadResult readDesignFile(const std::string& path) {
    DesignReadResult r;
    // An err of 0 means the system has no reason to give and leaves the detail empty.
    auto cannot = [&](DesignFileFault fault, int err) {
        r.error = DesignFileError{fault, 0, err ? std::strerror(err) : ""};
        return r;
    };
    // The type is looked at before anything is opened: opening a FIFO for reading waits for a
    // writer, for good if none comes.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return cannot(DesignFileFault::CannotOpen, errno);
    // Opening a directory for reading would succeed, so it is turned away here with the system's
    // own reason.
    if (S_ISDIR(st.st_mode))
        return cannot(DesignFileFault::CannotOpen, EISDIR);
    if (!S_ISREG(st.st_mode))
        return cannot(DesignFileFault::NotARegularFile, 0);
    // Without blocking, and checked again on what was opened, in case the name changed hands.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return cannot(DesignFileFault::CannotOpen, errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return cannot(DesignFileFault::NotARegularFile, 0);
    }
    // One byte past the limit is enough to know the file is too large.
    std::string bytes(kMaxDesignFileBytes + 1, '\0');
    std::size_t got = 0;
    // read may return less than asked, so it is repeated until the end of the file or until the
    // buffer, one byte over the limit, is full. A signal before any data (EINTR) just means
    // another try.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Saved first, because close may set errno anew.
            const int err = errno;
            ::close(fd);
            return cannot(DesignFileFault::CannotOpen, err);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return readDesignText(bytes);
}

std::string readErrorMessage(const std::string& path, const DesignFileError& error) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string where = "Cannot read " + name;
    if (error.line > 0)
        where += ", line " + std::to_string(error.line);
    return where + ":  " + problemText(error) + ".  The design is unchanged.";
}

} // namespace weftora
