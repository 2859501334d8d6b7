// The page's colour check: the pairs of neighbouring segments with their differences for the
// four eyes, each segment's colour, and for each pair too alike the chart colour to cut instead,
// in the words of the desktop's window; and "View as" on the window layer.
#include "web/src/colour_check.h"

#include "model/colour_check.h"
#include "model/colour_names.h"
#include "model/colour_suggestion.h"
#include "model/colour_vision.h"
#include "model/value.h"
#include "render/rug_views.h"
#include "window/fabric_command.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace weftora::web {

namespace {

using emscripten::val;

// Onto the end of a JS array (val::call would need thread-local storage this build has not).
template <typename T> void push(val& list, const T& item) {
    list.set(list["length"].as<int>(), item);
}

std::string oneDecimal(double x) {
    return Value::dbl(std::round(x * 10) / 10).plain();
}

val rgbOf(Rgb c) {
    val a = val::array();
    push(a, c.r);
    push(a, c.g);
    push(a, c.b);
    return a;
}

val entry(const std::string& text, std::optional<Rgb> colour) {
    val o = val::object();
    o.set("text", text);
    o.set("rgb", colour ? rgbOf(*colour) : val::null());
    return o;
}

} // namespace

std::string ColourCheckView::lines() const {
    const State& s = window_.state();
    std::string out;
    for (const std::string& line : colourCheckLines(checkColours(s.design, s.palette)))
        out += line + "\n";
    return out;
}

val ColourCheckView::segments() const {
    const State& s = window_.state();
    val list = val::array();
    const int n = std::clamp(s.design.SegmentCount, 0, kMaxSegments);
    for (int i = 1; i <= n; ++i) {
        const double number = s.design.SegmentColors[i].number();
        const Rgb rgb = s.palette.colour(number);
        val o = val::object();
        o.set("number", i);
        o.set("colour", number);
        o.set("rgb", rgbOf(rgb));
        o.set("text", "Segment " + std::to_string(i) + ": " +
                          describePaletteColour(static_cast<int>(number), rgb));
        push(list, o);
    }
    return list;
}

val ColourCheckView::suggestions() const {
    const State& s = window_.state();
    val list = val::array();
    for (const NeighbourPair& p : checkColours(s.design, s.palette)) {
        if (!p.warn)
            continue;
        const int kept = static_cast<int>(p.firstColour);
        const int replaced = static_cast<int>(p.secondColour);
        const std::optional<ColourSuggestion> offer =
            nearestDistinctColour(s.palette, kept, replaced, kColourWarning);
        const std::string pair =
            "Segments " + std::to_string(p.first) + "-" + std::to_string(p.second) + ": ";
        if (!offer) {
            push(list, entry(pair + "no chart colour stands 10 apart from colour " +
                                 std::to_string(kept) + " for every eye",
                             std::nullopt));
            continue;
        }
        const Rgb rgb = s.palette.colour(offer->colour);
        push(list,
             entry(pair + "colour " + std::to_string(offer->colour) + " (" +
                       nearestNamedColour(rgb).name + ") for segment " + std::to_string(p.second) +
                       " in place of colour " + std::to_string(replaced) + ", " +
                       oneDecimal(offer->nearness) + " from it",
                   rgb));
    }
    if (list["length"].as<int>() == 0)
        push(list, entry("No pair is too alike.", std::nullopt));
    return list;
}

std::string ColourCheckView::seenAsLine() const {
    return weftora::seenAsLine(window_.seenAs);
}

val ColourCheckView::visionTitles() {
    val titles = val::array();
    for (Vision v : kAllVisions)
        push(titles, std::string(visionTitle(v)));
    return titles;
}

namespace {
Vision visionOf(int number) {
    // A number from the page outside the four is normal vision.
    const bool known = number >= 0 && number < static_cast<int>(std::size(kAllVisions));
    return known ? kAllVisions[number] : Vision::Normal;
}
} // namespace

std::unique_ptr<BrowserSurface> ColourCheckView::visionRug(int vision,
                                                           double devicePixelRatio) const {
    State seenState = window_.state();
    SeenPalette seen(seenState, visionOf(vision));
    const RugBounds b = RugPixelBounds(seenState);
    auto s = std::make_unique<BrowserSurface>(std::max(1, static_cast<int>(b.width)),
                                              std::max(1, static_cast<int>(b.height)),
                                              devicePixelRatio, kViewBackground);
    s->clear();
    DrawRugAt(seenState, *s, 0, 0);
    return s;
}

void ColourCheckView::viewAs(int vision) {
    window_.seenAs = visionOf(vision);
    if (window_.state().view.FabricShown)
        drawFabricPlanOnWindow(window_); // a redraw would bring the rug back
    else
        window_.RedrawDesign();
}

namespace {
std::unique_ptr<ColourCheckView> makeColourCheckView(MainWindow* window) {
    return std::make_unique<ColourCheckView>(window);
}
} // namespace

EMSCRIPTEN_BINDINGS(weftora_colour_check) {
    using namespace emscripten;
    class_<ColourCheckView>("ColourCheckView")
        .constructor(&makeColourCheckView, allow_raw_pointers())
        .function("lines", &ColourCheckView::lines)
        .function("segments", &ColourCheckView::segments)
        .function("suggestions", &ColourCheckView::suggestions)
        .function("seenAs", &ColourCheckView::seenAs)
        .function("seenAsLine", &ColourCheckView::seenAsLine)
        .function("viewAs", &ColourCheckView::viewAs)
        .function("visionRug", &ColourCheckView::visionRug)
        .class_function("visionTitles", &ColourCheckView::visionTitles);
}

} // namespace weftora::web
