// The design summary: on the left of the main window and below the printed rug. One drawing
// serves both; what differs between them is held in a SummaryTarget. Also the redraw that every
// change of the design ends with: the derived quantities, the summary, then the rug image.
#pragma once

#include "model/design.h"
#include "render/surface.h"

#include <string>
#include <vector>

namespace weftora {

// One item of the ZigZag note on the ratios: a fixed text or one of the two ratios.
struct NoteItem {
    enum class Kind { Text, FirstRatioJoined, SecondRatio, FirstRatio };
    Kind kind = Kind::Text;
    std::string text;
};

// One line of the note, printed from a reference position; ended says whether a line end
// follows its last item.
struct NoteLine {
    double x = 0, y = 0;
    std::vector<NoteItem> items;
    bool ended = false;
};

// Where the summary goes. Positions are reference numbers; a position N becomes N / scaleX (or
// N / scaleY) surface units, so the window divides by its layout scales and paper uses 1.
struct SummaryTarget {
    double scaleX = 1;
    double scaleY = 1;
    // The window takes single-precision coordinates; paper takes them as computed.
    bool singlePrecision = false;
    // The window is cleared first; paper keeps the rug printed above.
    bool clearsFirst = false;

    double titleY = 0;
    // Values stand at valueX, their captions at captionX.
    double valueX = 600;
    double captionX = 0;
    double widthY = 0, lengthY = 0, picksY = 0;
    std::string widthCaption;
    // The unwoven width: its caption after the value, or before it (captionFirst).
    double unwovenX = 0, unwovenY = 0;
    std::string unwovenCaption;
    bool unwovenCaptionFirst = false;
    // The ratio and the second line of its caption.
    double ratioY = 0, ratioSecondY = 0;
    // The number of segments; 0: not shown.
    double segmentCountY = 0;
    double shwooshY = 0;

    // ZigZag: the number of reversals (0: not shown), the note on the ratios, the list.
    double reversalCountY = 0;
    double reversalCaptionX = 0;
    std::vector<NoteLine> ratioNote;
    double reversalListY = 0;

    // The segment bar: heading, sizes, the bar's top and bottom, colour numbers, the footing.
    double segmentHeadingY = 0, segmentSizesY = 0, barTop = 0, barBottom = 0;
    double segmentColorsY = 0, segmentFootingY = 0;

    // The repeats.
    double totalsX = 0, totalsY = 0;
};

// The window in pixels at the given layout scales.
SummaryTarget screenSummaryTarget(const Layout& layout);
// Below the printed rug, in twips.
SummaryTarget paperSummaryTarget();

// Writes the summary of the current design: the title line, the parameters, the ZigZag block,
// the segment bar and the repeats, of a state that prepareDrawing (model/calculations.h) has
// prepared. Leaves the pen black; does not end a document.
void drawSummary(const State& state, Surface& surface, const SummaryTarget& target);

// Clears the window and writes the summary in the window's font at the window's positions.
void PrintSummary(const State& state, Surface& window);

// The redraw's drawing, of a state that prepareRedraw has prepared: prints the summary and draws
// the rug; the rug goes to the printer as well while state.view.ToPrinter is set.
void RedrawDesign(const State& state, Surface& window, Surface* printer);

} // namespace weftora
