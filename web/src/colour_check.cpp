// The page's colour check on the window layer's (window/colour_check.h): the pairs of
// neighbouring segments with their differences for the four eyes, each segment's colour, and for
// each pair too alike the chart colour to cut instead; "View as" is window/vision.h's.
#include "web/src/colour_check.h"

#include "model/colour_vision.h"
#include "render/rug_views.h"
#include "window/colour_check.h"
#include "window/vision.h"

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
    std::string out;
    for (const std::string& line : colourCheckContent(window_.state()).pairLines)
        out += line + "\n";
    return out;
}

namespace {
val entries(const std::vector<ColourCheckEntry>& list) {
    val out = val::array();
    for (const ColourCheckEntry& e : list)
        push(out, entry(e.text, e.swatch));
    return out;
}
} // namespace

val ColourCheckView::segments() const {
    return entries(colourCheckContent(window_.state()).segments);
}

val ColourCheckView::suggestions() const {
    return entries(colourCheckContent(window_.state()).suggestions);
}

std::string ColourCheckView::seenAsLine() const {
    return seenAsWords(window_.seenAs).whole;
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
    weftora::viewAs(window_, visionOf(vision));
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
