// The ratio explorer as plain C++: the row of rugs for ratios round the design's, the one framed
// as the design's own, what taking a rug's ratio does, and the row's drawing. A view
// (ui/drift_preview.h) puts the drawing on a canvas and passes clicks and keys to it.
#pragma once

#include "model/ratio_explorer.h"
#include "render/rug_views.h"
#include "render/surface.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace weftora {

class MainWindow;

class RatioExplorerWindow {
  public:
    explicit RatioExplorerWindow(MainWindow& window) : w_(window) {}

    // Makes the design as it now stands one undoable step, named for the menu.
    std::function<void(const std::string& what)> onDesignStep;

    // The row again from the design, its labels `lineHeight` pixels a line: the same ratios
    // while the design's is among them (after a click, say), else built anew round it. True
    // when it was built anew.
    bool refresh(double lineHeight);
    // The next refresh builds the row anew round the design's ratio ("Centre on this ratio").
    void centre() { centre_.reset(); }

    const std::vector<ExplorerRug>& rugs() const { return rugs_; }
    // The rug of the design's own ratio, framed, or -1 when the row does not hold it.
    int current() const { return current_; }
    const RatioRowLayout& rowLayout() const { return layout_; }
    // The rug at a point of the row, or -1.
    int rugAt(double x, double y) const { return ratioRowHit(layout_, x, y); }

    // What taking rug i does: the ratio goes through the prompt's checks, then the design is
    // redrawn and the step recorded. False when the checks refuse it or there is no rug i.
    bool adopt(int i);

    // The row on a cleared surface, the design's own ratio framed in red.
    void draw(Surface& canvas) const;
    // The line below the row: which rug is the design's.
    std::string currentText() const;
    // Rug i for a screen reader.
    std::string rugName(int i) const;
    // Adopts rug i by keyboard, and gives what a screen reader hears of it.
    std::string adoptSaying(int i);

  private:
    MainWindow& w_;
    std::vector<ExplorerRug> rugs_;
    RatioRowLayout layout_;
    // The ratio the row is built around: it stays while the design's ratio is one of the row's,
    // so that a click leaves every rug where it was.
    std::optional<double> centre_;
    int current_ = -1;
};

} // namespace weftora
