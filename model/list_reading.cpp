#include "model/list_reading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace weftora {

namespace {

int capacityOf(ListEditor editor) {
    return editor == ListEditor::Reversals ? kMaxReversals : kMaxSegments;
}

// A point beyond single precision counts as a point far above 1000, which the sorting removes.
float toSingle(double x) {
    if (!(x <= static_cast<double>(std::numeric_limits<float>::max())))
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

std::string joinedEntry(const Value& v) {
    return joinedNumber(v.number(), v.kind() == Value::Kind::Single);
}

int boundedCount(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

// Characters, not bytes, of a UTF-8 text: continuation bytes are not counted.
std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// An item as a colour is kept: after one blank. Built by appending, since " " + item trips
// GCC 12's false -Wrestrict at -O3 (GCC bug 105329).
Value blankThen(std::string_view item) {
    std::string text(1, ' ');
    text.append(item);
    return Value::text(text);
}

} // namespace

bool writesList(ReadingOutcome outcome) {
    return outcome == ReadingOutcome::Taken || outcome == ReadingOutcome::ColorOutOfRange;
}

bool rejectsInput(ReadingOutcome outcome) {
    return outcome == ReadingOutcome::BadCharacter || outcome == ReadingOutcome::TooManyItems ||
           outcome == ReadingOutcome::ItemTooLarge;
}

std::string readingMessage(ListEditor editor, ReadingOutcome outcome, const Messages& messages) {
    switch (outcome) {
    case ReadingOutcome::Taken:
    case ReadingOutcome::Ignored:
        return {};
    case ReadingOutcome::BadCharacter:
        return editor == ListEditor::Sizes ? messages.MsgNonNumeric : messages.MsgNoLetters;
    case ReadingOutcome::TooManyItems:
        switch (editor) {
        case ListEditor::Sizes:
            return std::string(kMsgTooManySizes);
        case ListEditor::Colors:
            return std::string(kMsgTooManyColors);
        case ListEditor::Reversals:
            return std::string(kMsgTooManyReversals);
        }
        return {};
    case ReadingOutcome::ItemTooLarge:
        return std::string(kMsgSizeTooLarge);
    case ReadingOutcome::ColorOutOfRange:
        return messages.MsgColorRange;
    }
    return {};
}

bool passesListCharacterCheck(ListEditor editor, std::string_view text) {
    return onlyBlanksAndDigits(text, editor == ListEditor::Sizes);
}

std::vector<std::string_view> listItems(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            items.push_back(text.substr(start, i - start));
    }
    return items;
}

namespace {

// The items of a sizes or reversals text after the character check and the capacity check; no
// item counts as one empty item, of value 0. Nothing, with the outcome set, for a refused text.
std::optional<std::vector<std::string_view>> checkedItems(ListEditor editor, std::string_view text,
                                                          ListReading& r) {
    if (!passesListCharacterCheck(editor, text)) {
        r.outcome = ReadingOutcome::BadCharacter;
        return std::nullopt;
    }
    std::vector<std::string_view> items = listItems(text);
    if (items.empty())
        items.push_back({});
    if (items.size() > static_cast<std::size_t>(capacityOf(editor))) {
        r.outcome = ReadingOutcome::TooManyItems;
        return std::nullopt;
    }
    return items;
}

} // namespace

ListReading readSizes(std::string_view text) {
    ListReading r;
    const auto items = checkedItems(ListEditor::Sizes, text, r);
    if (!items)
        return r;
    for (std::string_view item : *items) {
        const double x = listItemNumber(item);
        if (!std::isfinite(x)) {
            r.outcome = ReadingOutcome::ItemTooLarge;
            r.values.clear();
            return r;
        }
        if (x != 0.0) // sizes of 0 are removed, the others move up in order
            r.values.push_back(Value::dbl(x));
    }
    r.outcome = ReadingOutcome::Taken;
    r.count = static_cast<int>(r.values.size());
    return r;
}

ListReading readColors(std::string_view text, const DesignRecord& design,
                       const EditorCopies& saved) {
    ListReading r;
    if (characterCount(text) < 2)
        return r; // a single digit is not read until a blank joins it
    if (!passesListCharacterCheck(ListEditor::Colors, text)) {
        r.outcome = ReadingOutcome::BadCharacter;
        return r;
    }
    const std::vector<std::string_view> items = listItems(text);
    if (items.empty())
        return r; // blanks only store nothing
    if (items.size() > static_cast<std::size_t>(kMaxSegments)) {
        r.outcome = ReadingOutcome::TooManyItems;
        return r;
    }
    const int current = boundedCount(design.SegmentCount, kMaxSegments);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double x = listItemNumber(items[i]);
        if (x > 90 || x < 1) {
            // Items before this one were already stored; then the entries up to the current
            // count come back from the copy saved at opening. The count stays.
            const std::size_t written = std::max(i, static_cast<std::size_t>(current));
            r.values.clear();
            for (std::size_t j = 1; j <= written; ++j)
                r.values.push_back(static_cast<int>(j) <= current ? saved.SavedColors[j]
                                                                  : blankThen(items[j - 1]));
            r.outcome = ReadingOutcome::ColorOutOfRange;
            r.count = design.SegmentCount;
            return r;
        }
        r.values.push_back(blankThen(items[i]));
    }
    r.outcome = ReadingOutcome::Taken;
    r.count = static_cast<int>(r.values.size());
    return r;
}

ListReading readReversals(std::string_view text) {
    ListReading r;
    const auto items = checkedItems(ListEditor::Reversals, text, r);
    if (!items)
        return r;
    std::vector<float> points;
    for (std::string_view item : *items) {
        const float p = toSingle(listItemNumber(item));
        if (p != 0.0f)
            points.push_back(p);
    }
    // Selection: the smallest point not above 1000 (the latest among equals) is taken and
    // marked with 2000, until none is left; points above 1000 are never taken.
    for (;;) {
        int best = -1;
        for (int i = 0; i < static_cast<int>(points.size()); ++i)
            if (points[i] <= 1000.0f && (best < 0 || points[i] <= points[best]))
                best = i;
        if (best < 0)
            break;
        r.points.push_back(points[best]);
        points[best] = 2000.0f;
    }
    r.outcome = ReadingOutcome::Taken;
    r.count = static_cast<int>(r.points.size());
    return r;
}

void applyReading(ListEditor editor, const ListReading& reading, DesignRecord& design) {
    if (!writesList(reading.outcome))
        return;
    const int capacity = capacityOf(editor);
    if (editor == ListEditor::Reversals) {
        const int n = std::min(static_cast<int>(reading.points.size()), capacity);
        for (int i = 0; i < n; ++i)
            design.ReversalPoints[i + 1] = reading.points[i];
        design.ReversalCount = boundedCount(reading.count, capacity);
        return;
    }
    auto& list = editor == ListEditor::Sizes ? design.SegmentSizes : design.SegmentColors;
    const int n = std::min(static_cast<int>(reading.values.size()), capacity);
    for (int i = 0; i < n; ++i)
        list[i + 1] = reading.values[i];
    // A colour reading refused for its range keeps the count, which may come from a file.
    design.SegmentCount = reading.outcome == ReadingOutcome::ColorOutOfRange
                              ? reading.count
                              : boundedCount(reading.count, capacity);
}

std::string sizeListText(const DesignRecord& design) {
    std::string s;
    for (int i = 1; i <= boundedCount(design.SegmentCount, kMaxSegments); ++i)
        s += joinedEntry(design.SegmentSizes[i]);
    return s;
}

std::string colorListText(const DesignRecord& design) {
    std::string s;
    for (int i = 1; i <= boundedCount(design.SegmentCount, kMaxSegments); ++i)
        s += joinedEntry(design.SegmentColors[i]);
    return s;
}

std::string reversalListText(const DesignRecord& design) {
    std::string s;
    for (int i = 1; i <= boundedCount(design.ReversalCount, kMaxReversals); ++i)
        s += joinedNumber(design.ReversalPoints[i], true);
    return s;
}

bool sizesTotalHundred(const DesignRecord& design) {
    double total = 0;
    for (int i = 1; i <= boundedCount(design.SegmentCount, kMaxSegments); ++i)
        total += design.SegmentSizes[i].number();
    return total == 100.0;
}

} // namespace weftora
