// The drift preview's rules: it presents the drift figures of model/drift.h; it computes none.
#include "window/drift_preview.h"

#include "model/drift.h"
#include "model/translation.h"
#include "render/rug_views.h"
#include "window/main_window.h"
#include "window/tool_figures.h"

#include <algorithm>

namespace weftora {

// The limits apply before the comparison, so asking for 12 when the preview already stands at 10
// returns false, and a view can skip its redraw.
bool DriftPreviewWindow::setPercent(double percent) {
    percent = std::clamp(percent, kLeastPercent, kMostPercent);
    if (percent == percent_)
        return false;
    percent_ = percent;
    return true;
}

void DriftPreviewWindow::setUnits(Units units) {
    units_ = units;
    rememberUnits(w_.platform(), units);
}

// At 2 percent the rugs run 0.98, 1 and 1.02 times the designed length; an index outside 0 to 2
// gets the nearest rug's factor.
double DriftPreviewWindow::factor(int i) const {
    const double factors[kRugs] = {1 - percent_ / 100, 1, 1 + percent_ / 100};
    return factors[std::clamp(i, 0, kRugs - 1)];
}

bool DriftPreviewWindow::withMarks() const {
    return drawsReversalMarks(w_.state().design);
}

RugBounds DriftPreviewWindow::rugBounds() const {
    return RugPixelBounds(w_.state(), withMarks());
}

State DriftPreviewWindow::rugState(int i) const {
    return driftedState(w_.state(), factor(i));
}

// The order must stay that of factor(): the shorter strip, the design itself, then the longer one,
// so that caption i belongs under rug i.
std::array<std::string, DriftPreviewWindow::kRugs> DriftPreviewWindow::captions() const {
    const State& s = w_.state();
    const DriftFigures d = driftFigures(s.design, s.derived, percent_);
    return {driftSideText(percent_, -1, d.minus, units_), translate("DriftPreview", "As designed"),
            driftSideText(percent_, +1, d.plus, units_)};
}

} // namespace weftora
