// Writer and reader of the ".dmd" design file, and the save that never leaves half a file.
#include "io/design_file.h"

#include "model/number.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace weftora {

namespace {

// Turns a design into text lines ended by CR LF and back, and puts that text on disk through a
// temporary file. Reading runs from readDesignFile through readDesign to readDesignText, which
// cuts the bytes into lines and lets readAll take them in order from one Reader. The first failure
// is stored in the Reader and ends the read. designFileText and readAll have to agree on the order
// of lines, and on leaving out a list line when its count is 0. saveDesignFile builds the same
// text with designFileText and renames the finished file over the target.
constexpr std::string_view kLineEnd = "\r\n";

// A text spelling one number is written as typed. Anything else (a ratio typed as "1,5", an
// empty value) is written as the number the calculations take it for, since the reader would
// otherwise split it at the comma or find no number at all.
std::string valueText(const Value& v) {
    // Both tests are needed: text that parseNumber refuses goes on to the numeric form below, so
    // "1,5" never reaches the file as two fields.
    if (v.isText() && parseNumber(v.textValue()))
        return v.textValue();
    return printedExactNumber(v.number(), v.kind() == Value::Kind::Single);
}

// A label must stay one line, whatever the state holds. A carriage return inside is harmless:
// only the one just before the line feed belongs to the line end.
std::string labelText(const std::string& label) {
    std::string s = label;
    std::erase(s, '\n');
    return s;
}

// Writes slots 1 to count, leaving slot 0 out, so a count of 3 gives "a,b,c" and the line end. The
// count must not exceed kMaxSegments, the last slot; designFileText clamps it first. It must also
// be above 0, since a count of 0 would still write an empty line that listRead does not expect.
void listLine(std::string& out, const std::array<Value, kMaxSegments + 1>& list, int count) {
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            out += ',';
        out += valueText(list[static_cast<std::size_t>(i)]);
    }
    out += kLineEnd;
}

// ---- reading ----

struct Lines {
    // Views into the bytes given to splitLines, not copies, so those bytes must outlive them and
    // the Reader built on them.
    std::vector<std::string_view> lines;
    std::optional<DesignFileError> error;
};

// Accepts LF as well as CR LF, and a last line with no line end. A final line end does not start
// another line: "a\r\nb\r\n" and "a\r\nb" both give two lines, while an empty line in the middle
// is kept and counted.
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
        // Measured after the line end is taken off, so the limit covers the content alone. The
        // line is not yet in the list, hence size plus 1 for its number counted from 1.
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

// Shown in a message: short, and only printable ASCII.
std::string shownText(std::string_view s) {
    constexpr std::size_t kShown = 24;
    std::string out;
    // Works on bytes, so one accented letter in UTF-8 shows as two question marks. A text of 30
    // bytes shows its first 24 and then three dots.
    for (std::size_t i = 0; i < s.size() && i < kShown; ++i)
        out += (s[i] >= ' ' && s[i] <= '~') ? s[i] : '?';
    if (s.size() > kShown)
        out += "...";
    return out;
}

// A cursor over the split lines. A read that returns false has put its reason in error, and
// callers pass the false straight up, so the first fault is the one reported. It keeps a reference
// to the vector, which must live as long as the Reader.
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
        // After a failure this may hold the fields read before the bad one, so callers use it only
        // when the read returned true.
        into.clear();
        if (!haveLine())
            return false;
        // Taken before the cursor moves: next_ counts from 0, messages count from 1.
        const int lineNo = static_cast<int>(next_) + 1;
        const std::string_view line = lines_[next_++];
        std::size_t start = 0;
        for (std::size_t k = 0; k < count; ++k) {
            // After the last field, start is one past the line's length, which tells "no field
            // left" from "an empty field left". For "1,2" (length 3) start ends at 4, so a third
            // entry is missing: TooFewEntries. For "1,2," (length 4) start is 4, not beyond the
            // end, so a third entry is there but empty: NoNumber.
            if (start > line.size())
                return fail(DesignFileFault::TooFewEntries, lineNo, {});
            std::size_t comma = line.find(',', start);
            if (comma == std::string_view::npos)
                comma = line.size();
            const std::string_view field = trimBlanks(line.substr(start, comma - start));
            if (field.empty())
                return fail(DesignFileFault::NoNumber, lineNo, {});
            const std::optional<double> x = parseNumber(field);
            if (!x)
                return fail(spellsNumberOutOfRange(field) ? DesignFileFault::NotFinite
                                                          : DesignFileFault::NotANumber,
                            lineNo, shownText(field));
            into.push_back(*x);
            start = comma + 1;
        }
        // The same measure the other way round: with a count of 2, "1,2" leaves start at 4 against
        // length 3 and passes, while "1,2,3" leaves 4 against 5 and is refused with "3" as the
        // detail.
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
        // When the lines run out, the number reported is that of the first absent line: 6 for a
        // file of five lines.
        if (next_ < lines_.size())
            return true;
        return fail(DesignFileFault::EndsEarly, static_cast<int>(next_) + 1, {});
    }

    const std::vector<std::string_view>& lines_;
    // Index of the next unread line, from 0. Just after a read it equals the number, from 1, of
    // the line read, which is what lastLine returns.
    std::size_t next_ = 0;
};

// A number as the design holds it after a read: whole where it is whole, else double.
Value readValue(double x) {
    // The bound keeps the cast within 64 bits, and a double holds every whole number below it
    // exactly. So 12 becomes a whole value, while 2.5 and 1e15 stay doubles.
    if (x == std::floor(x) && std::fabs(x) < 1e15)
        return Value::whole(static_cast<std::int64_t>(x));
    return Value::dbl(x);
}

// Reads a count of 0 to capacity. The range is checked while the number is still a double, because
// converting one that does not fit an int would be undefined.
bool countRead(Reader& r, int capacity, int& into) {
    double x = 0;
    if (!r.numberRead(x))
        return false;
    const int line = r.lastLine();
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
    // Cleared even for a count of 0, so the loops in readAll find nothing left over from the list
    // before.
    into.clear();
    if (count == 0)
        return true;
    return r.numbersRead(into, static_cast<std::size_t>(count));
}

// Takes the lines in the order designFileText writes them: 21 when both counts are 0, up to 24
// when all three lists are present. It fills f as it goes, so after a failure f is half filled;
// readDesignText then drops it.
bool readAll(Reader& r, DesignFile& f) {
    DesignRecord& d = f.design;
    // Listed in file order, since position i goes with label i + 1; reordering these would put
    // numbers in the wrong fields.
    Value DesignRecord::*const scalars[] = {
        &DesignRecord::RugWidth, &DesignRecord::RugLength, &DesignRecord::PicksPerInch,
        &DesignRecord::UnwovenWidth, &DesignRecord::RepeatRatio};
    double x = 0;
    for (std::size_t i = 0; i < std::size(scalars); ++i) {
        if (!r.lineRead(f.labels[i + 1]) || !r.numberRead(x))
            return false;
        d.*scalars[i] = readValue(x);
    }
    if (!r.lineRead(f.labels[6]) || !countRead(r, kMaxSegments, d.SegmentCount))
        return false;

    std::vector<double> list;
    if (!r.lineRead(f.labels[7]) || !listRead(r, d.SegmentCount, list))
        return false;
    // The list counts from 0 and the record from 1, so the first size goes to slot 1. countRead
    // has already held the count to kMaxSegments.
    for (std::size_t i = 0; i < list.size(); ++i)
        d.SegmentSizes[i + 1] = readValue(list[i]);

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
    // Checked before the cast, so the kind is exactly 0, 1 or 2. Lines after this one are not
    // looked at here, though splitLines has already checked their length.
    if (x != 0 && x != 1 && x != 2)
        return r.fail(DesignFileFault::PatternKindOutOfRange, r.lastLine(), numberDigits(x));
    d.PatternKind = static_cast<int>(x);
    return true;
}

std::string problemText(const DesignFileError& e) {
    // Has its own leading space, so the texts below join it without one, and an empty detail adds
    // nothing.
    const std::string quoted = e.detail.empty() ? "" : " \"" + e.detail + "\"";
    switch (e.fault) {
    case DesignFileFault::CannotOpen:
        return "it cannot be opened" + (e.detail.empty() ? "" : " (" + e.detail + ")");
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
    return "it is not a design file";
}

// ---- saving ----

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Reads errno, so it must be called before any other call can change it; callers that clean up
// first save errno and put it back.
SaveResult failure(const char* what) {
    return SaveResult{false, std::string(what) + ": " + std::strerror(errno)};
}

// write may take fewer bytes than asked: if 4 of 10 go out, the loop goes on with the other 6. A
// call interrupted by a signal is repeated; any other error ends it with errno still set for
// failure.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::string designFileText(const DesignRecord& d, const FieldLabels& labels) {
    // The clamped counts are both printed and used as loop bounds, so the count line always agrees
    // with the list below it, and no index goes past the arrays.
    const int segments = std::clamp(d.SegmentCount, 0, kMaxSegments);
    const int reversals = std::clamp(d.ReversalCount, 0, kMaxReversals);
    std::string out;
    auto label = [&](int i) {
        out += labelText(labels[static_cast<std::size_t>(i)]);
        out += kLineEnd;
    };
    auto value = [&](const Value& v) {
        out += valueText(v);
        out += kLineEnd;
    };
    label(1);
    value(d.RugWidth);
    label(2);
    value(d.RugLength);
    label(3);
    value(d.PicksPerInch);
    label(4);
    value(d.UnwovenWidth);
    label(5);
    value(d.RepeatRatio);
    label(6);
    out += printedNumber(segments) + std::string(kLineEnd);
    label(7);
    if (segments > 0)
        listLine(out, d.SegmentSizes, segments);
    label(8);
    if (segments > 0)
        listLine(out, d.SegmentColors, segments);
    label(9);
    value(d.ShwooshIncrement);
    label(10);
    out += printedNumber(reversals) + std::string(kLineEnd);
    label(11);
    if (reversals > 0) {
        for (int i = 1; i <= reversals; ++i) {
            if (i > 1)
                out += ',';
            // Written as single precision, the type readAll stores these points in.
            out += printedExactNumber(d.ReversalPoints[static_cast<std::size_t>(i)], true);
        }
        out += kLineEnd;
    }
    out += kPatternKindLine;
    out += kLineEnd;
    out += printedNumber(d.PatternKind);
    out += kLineEnd;
    return out;
}

// Returns nothing, so a caller that needs to know whether the write worked must look at the
// stream's state.
void writeDesign(std::ostream& out, const DesignRecord& design, const FieldLabels& labels) {
    const std::string text = designFileText(design, labels);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

DesignReadResult readDesignText(std::string_view bytes) {
    DesignReadResult result;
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
    // The file is handed over only after the whole read succeeded, so a caller never sees a partly
    // read design.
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
    // Cut to what actually arrived; a file within the limit ends before the buffer is full, and
    // the rest would be zero bytes.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return readDesignText(bytes);
}

DesignReadResult readDesignFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    struct stat st {};
    // Opening a folder for reading can succeed on POSIX, so it is asked for separately. When the
    // open failed, stat is not called, and errno is still the one the open left.
    if (!in || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
        const int err = in ? EISDIR : errno;
        DesignReadResult r;
        r.error = DesignFileError{DesignFileFault::CannotOpen, 0, err ? std::strerror(err) : ""};
        return r;
    }
    return readDesign(in);
}

std::string readErrorMessage(const std::string& path, const DesignFileError& error) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string where = "Cannot read " + name;
    if (error.line > 0)
        where += ", line " + std::to_string(error.line);
    return where + ":  " + problemText(error) + ".  The design is unchanged.";
}

SaveResult saveDesignFile(const std::string& path, const DesignRecord& design,
                          const FieldLabels& labels) {
    // Saving through a link replaces the file it points to, not the link.
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            // realpath allocates the string it returns, so it is copied and then freed.
            target = real;
            std::free(real);
        }
    }
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        // Set by hand, since stat succeeded and failure takes its reason from errno.
        errno = EISDIR;
        return failure("cannot replace");
    }

    // In the target's own folder, because rename cannot cross file systems. mkstemp replaces the
    // six X in place, so temp then holds the real name.
    std::string temp = folderOf(target) + "/.weftora-save-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return failure("cannot create");
    // The new file keeps the old one's permissions, or gets those of any new file.
    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        // The umask can be read only by setting it, so it is put back at once. With 022 a new file
        // gets 0644; without this step it would keep the 0600 that mkstemp gives.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const std::string bytes = designFileText(design, labels);
    const char* step = nullptr;
    // The steps run in order and stop at the first that fails. The flush comes before the rename,
    // so that the name does not come to point at contents still unwritten after a crash.
    if (::fchmod(fd, mode) != 0)
        step = "cannot set permissions";
    else if (!writeAll(fd, bytes))
        step = "cannot write";
    else if (::fsync(fd) != 0)
        step = "cannot flush";
    if (step) {
        // close and unlink may change errno, which must still hold the failed step's reason when
        // failure reads it.
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = err;
        return failure(step);
    }
    // Some file systems report a failed write only at close, so the old file is not replaced until
    // this has succeeded.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        return failure("cannot close");
    }
    // The switch happens in one step: whoever opens the name gets the whole old file or the whole
    // new one. On failure the target is untouched and the temporary file is removed.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        return failure("cannot replace");
    }
    // Make the rename itself durable; a folder that cannot be synced is no failure of the save.
    const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return SaveResult{true, {}};
}

// Drops spaces at the end, then shortens each run of slashes to one: "/a//b.dmd  " becomes
// "/a/b.dmd". Spaces at the front or inside stay, as does a single slash at the end.
std::string repairPath(std::string path) {
    while (!path.empty() && path.back() == ' ')
        path.pop_back();
    std::string out;
    for (char c : path)
        if (!(c == '/' && !out.empty() && out.back() == '/'))
            out += c;
    return out;
}

} // namespace weftora
