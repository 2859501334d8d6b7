// The drift preview and the ratio explorer: windows of their own beside the main window that
// show what the design does when the strip is not as designed, and the rugs of nearby ratios.
#pragma once

#include "window/drift_preview.h"
#include "window/ratio_explorer.h"

#include <QWidget>
#include <array>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QScrollArea;
class QSlider;

namespace weftora {

class CanvasWidget;
class Form1;

// The view of DriftPreviewWindow: three rugs side by side, the strip (1 - d) times, exactly, and
// (1 + d) times as long as designed, each with the pick at which its colours first stand away.
// Follows the design.
class DriftPreview : public QWidget {
    Q_OBJECT
  public:
    explicit DriftPreview(Form1& f);

    // d in percent, 0.5 to 10; the slider and the spin box follow.
    void setPercent(double percent);
    double percent() const { return rules_.percent(); }
    // Heights in inches or centimetres.
    void setUnits(Units units);
    // Draws the three rugs and their figures again from the main window's state.
    void refresh();

    CanvasWidget* rug(int i) const { return rugs_[static_cast<std::size_t>(i)]; }
    QLabel* figure(int i) const { return figures_[static_cast<std::size_t>(i)]; }
    QSlider* slider() const { return slider_; }
    QDoubleSpinBox* spinBox() const { return spin_; }
    QComboBox* unitsBox() const { return units_box_; }
    const DriftPreviewWindow& rules() const { return rules_; }

  private:
    DriftPreviewWindow rules_;
    QComboBox* units_box_ = nullptr;
    QSlider* slider_ = nullptr;
    QDoubleSpinBox* spin_ = nullptr;
    void showUnits();

    std::array<CanvasWidget*, 3> rugs_{};
    std::array<QLabel*, 3> figures_{};
};

// The view of RatioExplorerWindow: a row of small rugs for ratios around the current one; a
// click adopts one as the ratio prompt would, as one undoable step. Follows the design.
class RatioExplorer : public QWidget {
    Q_OBJECT
  public:
    explicit RatioExplorer(Form1& f);

    void refresh();
    // Builds the row anew around the design's ratio ("Centre on this ratio", and each opening).
    void centre();
    const std::vector<ExplorerRug>& rugs() const { return rules_.rugs(); }
    // The rug of the design's own ratio, framed, or -1 when the row does not hold it.
    int current() const { return rules_.current(); }
    QScrollArea* scroller() const { return scroll_; }
    const RatioRowLayout& rowLayout() const { return rules_.rowLayout(); }
    CanvasWidget* row() const { return row_; }
    // What a click on rug i does (RatioExplorerWindow::adopt).
    bool adopt(int i) { return rules_.adopt(i); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    RatioExplorerWindow rules_;
    CanvasWidget* row_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* note_ = nullptr;
};

// Opens the window, or brings it to the front when it is open already.
DriftPreview& showDriftPreview(Form1& f);
RatioExplorer& showRatioExplorer(Form1& f);

// "Drift preview..." and "Explore ratios..." in the context menu.
void installDriftCommands(Form1& f);

} // namespace weftora
