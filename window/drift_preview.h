// The drift preview as plain C++: how far off the strip is taken to run, the units, and the
// three rugs' states and captions. A view (ui/drift_preview.h) draws the rugs and shows the
// captions.
#pragma once

#include "model/design.h"
#include "model/units.h"
#include "render/rug_views.h"

#include <array>
#include <string>

namespace weftora {

class MainWindow;

class DriftPreviewWindow {
  public:
    // The drift the preview holds to, in percent.
    static constexpr double kLeastPercent = 0.5;
    static constexpr double kMostPercent = 10;
    // The three rugs: strip (1 - d), exactly, and (1 + d) times as long as designed.
    static constexpr int kRugs = 3;

    DriftPreviewWindow(MainWindow& window, Units units) : w_(window), units_(units) {}

    // d in percent, held to kLeastPercent to kMostPercent. False when that changes nothing.
    bool setPercent(double percent);
    double percent() const { return percent_; }
    // Heights in inches or centimetres; kept for the next time.
    void setUnits(Units units);
    Units units() const { return units_; }

    // How many times as long as designed rug i's strip runs.
    double factor(int i) const;
    // With the reversal arrows: where a drifted ZigZag turns is worth seeing.
    bool withMarks() const;
    // The pixels each rug covers, its arrows' room included.
    RugBounds rugBounds() const;
    // Rug i's state as a redraw leaves it, woven with its strip.
    State rugState(int i) const;
    // Under each rug: where its colours first stand away, or "As designed".
    std::array<std::string, kRugs> captions() const;

  private:
    MainWindow& w_;
    double percent_ = 2;
    Units units_;
};

} // namespace weftora
