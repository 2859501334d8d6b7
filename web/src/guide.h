// The weaving guide as the page shows it: the pick card and the band, and the measurements
// taken at the loom with what they do (the drift, the correction, the rug as it will come out).
// The progress goes to the page as a plain object, kept in the browser's storage by its key.
#pragma once

#include "model/units.h"
#include "model/weaving_progress.h"
#include "web/src/browser_surface.h"
#include "window/main_window.h"

#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace weftora::web {

// Which correction the guide offers: strip at the next selvedge, or per repeat (a new ratio).
enum class CorrectionKind { AtSelvedge, PerRepeat };

class WebGuide {
  public:
    explicit WebGuide(MainWindow* window) : window_(*window) {}

    // The figures' decimal separator as the page's locale writes it: shown, and taken beside
    // the point in a typed figure.
    static void setDecimalSeparator(const std::string& separator);

    // The design's key in the kept book: its file name, empty for the start-up design.
    std::string key() const;
    // Takes this design's kept progress, {pick, measurements: [{pick, change, at}]} with `at`
    // in inches, or a fresh start for anything else (nothing kept, an entry that does not read).
    // A measurement that no longer fits the design is dropped.
    void load(const emscripten::val& kept);
    // The progress to keep, in the same form.
    emscripten::val kept() const;
    // Whether the design on show is another than the one loaded.
    bool stale() const { return key() != key_; }

    void setCentimetres(bool centimetres) {
        units_ = centimetres ? Units::Centimetres : Units::Inches;
    }
    bool centimetres() const { return units_ == Units::Centimetres; }

    // After a change of the design: the pick held to its picks. Gives whether it moved.
    bool refresh();

    double pick() const { return static_cast<double>(progress_.pick); }
    // Held to the rug's picks; true when it changed.
    bool setPick(double pick);
    // "Go to pick": empty when taken, else the guide's message.
    std::string goTo(const std::string& typed);
    // The measurement typed for change `change` of the current pick, in the guide's units:
    // empty when taken, else the guide's message and nothing changes.
    std::string measure(int change, const std::string& typed);
    void removeMeasurement(int i);
    void clearMeasurements();

    // What the guide shows: {pick, height, measuredLabel, card, drift, correction, adoptable,
    // changes: {least, most}, measurements: [text]}. adoptable is the ratio the correction per
    // repeat would write through the ratio prompt, or empty.
    emscripten::val view(int correctionKind) const;
    // After the ratio was adopted through the ratio prompt: the same measurements would
    // correct it again, so it is not offered until the ratio is another. Gives the message.
    std::string adopted();

    // The rug the band is cut from: as designed, or as it will come out after a measurement.
    std::unique_ptr<BrowserSurface> rug() const;

  private:
    State measuredState() const;
    std::string measurementRange() const;
    std::optional<std::string> adoptableRatio(CorrectionKind kind) const;
    void afterMeasurementsChanged();
    std::int64_t picks() const;

    MainWindow& window_;
    std::string key_;
    WeavingProgress progress_;
    std::optional<double> factor_;
    std::optional<double> adopted_;
    Units units_ = Units::Inches;
};

} // namespace weftora::web
