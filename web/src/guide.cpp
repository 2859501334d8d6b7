// The page's weaving guide: the window layer's guide behind the page's fields and buttons, its
// progress file in the page's memory (the page keeps its text in the browser's storage).
#include "web/src/guide.h"

#include "io/weaving_progress_file.h"
#include "model/translation.h"
#include "render/rug_views.h"
#include "window/tool_figures.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace weftora::web {

namespace {

using emscripten::val;

// Onto the end of a JS array (val::call would need thread-local storage this build has not).
template <typename T> void push(val& list, const T& item) {
    // The length is the first free index, so setting it grows the array by one: with two items,
    // the third goes to index 2.
    list.set(list["length"].as<int>(), item);
}

// One separator for the whole page, shared by every guide. Being static inside the function, it is
// built on the first call and stays valid afterwards.
std::string& decimalPoint() {
    static std::string s = ".";
    return s;
}

// progressBook and restoreProgressBook both go through this path, so the text taken out and the
// text put back concern the same file.
std::string progressPath(MainWindow& window) {
    return window.platform().stateFolder() + "/" + kProgressFileName;
}

} // namespace

// The window is held by reference and must outlive the guide.
WebGuide::WebGuide(MainWindow& window, bool centimetres)
    : window_(window), guide_(window, centimetres ? Units::Centimetres : Units::Inches) {
    // The callback keeps this object's address, so the guide must stay where it was built.
    // makeWebGuide builds it on the heap.
    guide_.onDesignStep = [this](const std::string& what) { step_ = what; };
}

// An empty separator falls back to the point, so typedFigure is not handed an empty one.
void WebGuide::setDecimalSeparator(const std::string& separator) {
    decimalPoint() = separator.empty() ? "." : separator;
    // The qualified name is needed: unqualified, it would find this member function, which would
    // then call itself without end.
    weftora::setDecimalSeparator(decimalPoint());
}

std::string WebGuide::progressBook(MainWindow& window) {
    return progressText(readProgressFile(progressPath(window)));
}

// The text is parsed and written anew rather than copied, so the file holds just what
// readProgressText made of it.
void WebGuide::restoreProgressBook(MainWindow& window, const std::string& book) {
    // What does not read gives no entry: a fresh start for that design.
    if (!writeProgressFile(progressPath(window), readProgressText(book)))
        return; // the guide says so itself when it cannot keep its progress
}

void WebGuide::setCentimetres(bool centimetres) {
    guide_.setUnits(centimetres ? Units::Centimetres : Units::Inches);
}

bool WebGuide::centimetres() const {
    return guide_.units() == Units::Centimetres;
}

// Fractions are cut off, not rounded: 12.7 asks for pick 12, and -3 is raised to 1.
bool WebGuide::setPick(double pick) {
    // NaN would pass through std::clamp unchanged, and casting it to an integer is undefined.
    if (!std::isfinite(pick))
        return false;
    const std::int64_t before = guide_.pick();
    // The upper bound fits std::int64_t and is still exact as a double. The rug's own limit is
    // left to the guide.
    guide_.setPick(static_cast<std::int64_t>(std::clamp(pick, 1.0, 1e15)));
    // Compared with what the guide settled on, not with the request, so a pick held back to the
    // present one counts as unchanged.
    return guide_.pick() != before;
}

void WebGuide::goTo(const std::string& typed) {
    guide_.goTo(typedFigure(typed, decimalPoint()));
}

bool WebGuide::measure(int change, const std::string& typed) {
    return guide_.measureTyped(change, typedFigure(typed, decimalPoint()));
}

// Reading empties the name, so each step is handed over once; a second call gives an empty string
// until another step is reported.
std::string WebGuide::takeDesignStep() {
    return std::exchange(step_, std::string());
}

// Builds a fresh object on each call. Any kind other than 1 counts as AtSelvedge, and the choice
// is set before the texts are read so that they are asked for under it.
val WebGuide::view(int correctionKind) {
    guide_.setCorrectionKind(correctionKind == 1 ? CorrectionKind::PerRepeat
                                                 : CorrectionKind::AtSelvedge);
    val o = val::object();
    o.set("pick", guide_.pickText());
    o.set("height", guide_.heightText());
    o.set("measuredLabel", guide_.measuredText());
    o.set("card", guide_.cardText());
    val range = val::object();
    const int changes = guide_.changeCount();
    // Without changes the range is 0 to 0; with four it is 1 to 4.
    range.set("least", changes > 0 ? 1 : 0);
    range.set("most", changes);
    o.set("changes", range);
    o.set("drift", guide_.driftText());
    o.set("correction", guide_.correctionText());
    o.set("canAdopt", guide_.canAdopt());
    val list = val::array();
    for (const std::string& m : guide_.measurementTexts())
        push(list, m);
    o.set("measurements", list);
    o.set("message", guide_.message());
    return o;
}

// Bounds and drawing use the same copy of the state, so the picture fits what is drawn. The caller
// owns the surface.
std::unique_ptr<BrowserSurface> WebGuide::rug() const {
    const State s = guide_.rugState();
    const RugBounds b = RugPixelBounds(s);
    // The bounds are cut to whole pixels, and at least 1 is kept so that an empty rug still gets a
    // surface: 0.6 becomes 0, then 1.
    auto surface = std::make_unique<BrowserSurface>(std::max(1, static_cast<int>(b.width)),
                                                    std::max(1, static_cast<int>(b.height)), 1.0,
                                                    kViewBackground);
    surface->clear();
    DrawRugAt(s, *surface, 0, 0);
    return surface;
}

namespace {
// The window pointer is dereferenced unchecked here and in the two functions below, so the page
// must pass a live window.
std::unique_ptr<WebGuide> makeWebGuide(MainWindow* window, bool centimetres) {
    return std::make_unique<WebGuide>(*window, centimetres);
}
std::string progressBookOf(MainWindow* window) {
    return WebGuide::progressBook(*window);
}
void restoreProgressBookOf(MainWindow* window, const std::string& book) {
    WebGuide::restoreProgressBook(*window, book);
}
} // namespace

EMSCRIPTEN_BINDINGS(weftora_guide) {
    using namespace emscripten;
    // A Guide made from JavaScript lives until the page calls delete() on it, and so does the
    // surface that rug returns.
    class_<WebGuide>("Guide")
        .constructor(&makeWebGuide, allow_raw_pointers())
        .class_function("setDecimalSeparator", &WebGuide::setDecimalSeparator)
        .class_function("progressBook", &progressBookOf, allow_raw_pointers())
        .class_function("restoreProgressBook", &restoreProgressBookOf, allow_raw_pointers())
        .function("setCentimetres", &WebGuide::setCentimetres)
        .function("centimetres", &WebGuide::centimetres)
        .function("pick", &WebGuide::pick)
        .function("setPick", &WebGuide::setPick)
        .function("goTo", &WebGuide::goTo)
        .function("measure", &WebGuide::measure)
        .function("removeMeasurement", &WebGuide::removeMeasurement)
        .function("clearMeasurements", &WebGuide::clearMeasurements)
        .function("adoptCorrection", &WebGuide::adoptCorrection)
        .function("takeDesignStep", &WebGuide::takeDesignStep)
        .function("refresh", &WebGuide::refresh)
        .function("view", &WebGuide::view)
        .function("rug", &WebGuide::rug);
}

} // namespace weftora::web
