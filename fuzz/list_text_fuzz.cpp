// Fuzzes the reading of the three list texts (segment sizes, colour numbers, reversal points) as
// the editors read them on every change, and checks what a reading may leave in the design.
// Input: byte 0 picks the editor, byte 1 the colour count before the reading, the rest is text.
#include "model/defaults.h"
#include "model/list_reading.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace weftora;

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "list_text_fuzz: %s for text \"%.*s\"\n", what,
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

void check(bool ok, const char* what, std::string_view text) {
    if (!ok)
        fail(what, text);
}

void checkCounts(const DesignRecord& d, std::string_view text) {
    check(d.SegmentCount >= 0 && d.SegmentCount <= kMaxSegments, "segment count out of range",
          text);
    check(d.ReversalCount >= 0 && d.ReversalCount <= kMaxReversals, "reversal count out of range",
          text);
}

// A reading refused or ignored leaves the design exactly as it was.
void checkUnchangedUnlessWritten(const ListReading& r, const DesignRecord& before,
                                 const DesignRecord& after, std::string_view text) {
    if (!writesList(r.outcome))
        check(before == after, "a refused reading changed the design", text);
}

void fuzzSizes(std::string_view text) {
    DesignRecord d = startupDesign();
    const DesignRecord before = d;
    const ListReading r = readSizes(text);
    check((r.outcome == ReadingOutcome::BadCharacter) ==
              !passesListCharacterCheck(ListEditor::Sizes, text),
          "size character check and outcome disagree", text);
    applyReading(ListEditor::Sizes, r, d);
    checkCounts(d, text);
    checkUnchangedUnlessWritten(r, before, d, text);
    if (r.outcome != ReadingOutcome::Taken)
        return;
    for (int i = 1; i <= d.SegmentCount; ++i) {
        const double x = d.SegmentSizes[i].number();
        check(std::isfinite(x) && x > 0, "a taken size is not a positive finite number", text);
    }
    // The text an editor opens with reads back to a list that shows the same text (sizes
    // are shown with 15 digits, so a longer typed size may move in its last digits once).
    const std::string shown = sizeListText(d);
    if (passesListCharacterCheck(ListEditor::Sizes, shown)) {
        DesignRecord again = d;
        applyReading(ListEditor::Sizes, readSizes(shown), again);
        check(again.SegmentCount == d.SegmentCount && sizeListText(again) == shown,
              "the size list text does not read back to its list", text);
    }
}

void fuzzColors(std::string_view text, int countBefore) {
    State s = startupState();
    DesignRecord& d = s.design;
    // A count from elsewhere (another editor, a file) with the saved copy as the editor takes it.
    d.SegmentCount = countBefore;
    for (int i = 1; i <= kMaxSegments; ++i) {
        if (d.SegmentColors[i].isEmpty())
            d.SegmentColors[i] = Value::text(" " + std::to_string(1 + i % 90));
        s.saved.SavedColors[i] = d.SegmentColors[i];
    }
    s.saved.SavedSegmentCount = d.SegmentCount;
    const DesignRecord before = d;
    const ListReading r = readColors(text, d, s.saved);
    applyReading(ListEditor::Colors, r, d);
    checkCounts(d, text);
    checkUnchangedUnlessWritten(r, before, d, text);
    if (r.outcome == ReadingOutcome::ColorOutOfRange)
        check(d.SegmentCount == countBefore, "a colour out of range changed the count", text);
    if (writesList(r.outcome)) {
        // Every colour the design holds afterwards is one the palette has.
        for (int i = 1; i <= d.SegmentCount; ++i) {
            const double c = d.SegmentColors[i].number();
            check(c >= 1 && c <= 90, "a colour outside 1 to 90 entered the design", text);
        }
    }
    if (r.outcome == ReadingOutcome::Taken) {
        DesignRecord again = d;
        const ListReading back = readColors(colorListText(d), again, s.saved);
        applyReading(ListEditor::Colors, back, again);
        check(back.outcome == ReadingOutcome::Taken || d.SegmentCount == 0,
              "the colour list text is refused when read back", text);
        if (back.outcome == ReadingOutcome::Taken)
            check(colorListText(again) == colorListText(d),
                  "the colour list text does not read back to its list", text);
    }
}

void fuzzReversals(std::string_view text) {
    DesignRecord d = startupDesign();
    const DesignRecord before = d;
    const ListReading r = readReversals(text);
    check((r.outcome == ReadingOutcome::BadCharacter) ==
              !passesListCharacterCheck(ListEditor::Reversals, text),
          "reversal character check and outcome disagree", text);
    applyReading(ListEditor::Reversals, r, d);
    checkCounts(d, text);
    checkUnchangedUnlessWritten(r, before, d, text);
    if (r.outcome != ReadingOutcome::Taken)
        return;
    for (int i = 1; i <= d.ReversalCount; ++i) {
        const float p = d.ReversalPoints[i];
        check(p > 0 && p <= 1000, "a kept reversal point is outside 0 to 1000", text);
        if (i > 1)
            check(d.ReversalPoints[i - 1] <= p, "reversal points are not in order", text);
    }
    DesignRecord again = d;
    applyReading(ListEditor::Reversals, readReversals(reversalListText(d)), again);
    check(again == d, "the reversal list text does not read back to its list", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    switch (data[0] % 3) {
    case 0:
        fuzzSizes(text);
        break;
    case 1:
        fuzzColors(text, data[1] * kMaxSegments / 255);
        break;
    default:
        fuzzReversals(text);
        break;
    }
    return 0;
}
