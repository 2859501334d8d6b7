// The weaving guide as the page shows it, on the window layer's guide (window/weaving_guide.h):
// the pick card and the band, and the measurements taken at the loom with what they do. The
// guide keeps its progress file in the page's memory; the page keeps that file's text in the
// browser's storage and puts it back before a guide is made after a reload.
#pragma once

#include "web/src/browser_surface.h"
#include "window/main_window.h"
#include "window/weaving_guide.h"

#include <emscripten/val.h>

#include <memory>
#include <string>

namespace weftora::web {

class WebGuide {
  public:
    WebGuide(MainWindow& window, bool centimetres);

    // The figures' decimal separator as the page's locale writes it: shown, and taken beside
    // the point in a typed figure.
    static void setDecimalSeparator(const std::string& separator);
    // The progress of every design as the guide keeps it, for the page's storage; and back.
    static std::string progressBook(MainWindow& window);
    static void restoreProgressBook(MainWindow& window, const std::string& book);

    void setCentimetres(bool centimetres);
    bool centimetres() const;
    double pick() const { return static_cast<double>(guide_.pick()); }
    // Held to the rug's picks; true when it changed.
    bool setPick(double pick);
    // "Go to pick" and the measured field's Enter, as typed; the guide's message says why one
    // is refused. measure is true when the measurement was taken.
    void goTo(const std::string& typed);
    bool measure(int change, const std::string& typed);
    void removeMeasurement(int i) { guide_.removeMeasurement(i); }
    void clearMeasurements() { guide_.clearMeasurements(); }
    // Writes the corrected ratio into the design, as the desktop's guide does; the page then
    // takes the step's name (takeDesignStep) to make it one undoable step.
    bool adoptCorrection() { return guide_.adoptCorrection(); }
    std::string takeDesignStep();
    // After a change of the design (perhaps another one): everything again.
    void refresh() { guide_.refresh(); }

    // What the guide shows: {pick, height, measuredLabel, card, drift, correction, canAdopt,
    // changes: {least, most}, measurements: [text], message}.
    emscripten::val view(int correctionKind);
    // The rug the band is cut from: as designed, or as it will come out after a measurement.
    std::unique_ptr<BrowserSurface> rug() const;

  private:
    MainWindow& window_;
    GuideWindow guide_;
    std::string step_;
};

} // namespace weftora::web
