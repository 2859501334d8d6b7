// The weaving guide's view: a window for the loom side that steps through the rug pick by pick
// in large type, with the current pick's card, a magnified band of the rug around it, and the
// re-planning from a measurement. Its rules and its progress are GuideWindow's
// (window/weaving_guide.h).
#pragma once

#include "window/weaving_guide.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace weftora {

class Form1;

// Points of the pick and the height: readable from a metre and a half on a 1080-line screen.
inline constexpr double kGuideLargePoints = 40;
// The setting that keeps the guide's units between runs: "in" or "cm".
// Shared with every window that has units (ui/units_choice.h).
inline constexpr const char* kGuideUnitsSetting = "units";

class WeavingGuide : public QWidget {
    Q_OBJECT
  public:
    explicit WeavingGuide(Form1& f);

    // The rules the view shows; the commands below pass straight to them.
    GuideWindow& rules() { return rules_; }
    const GuideWindow& rules() const { return rules_; }

    void setPick(std::int64_t pick) { rules_.setPick(pick); }
    std::int64_t pick() const { return rules_.pick(); }
    const WeavingProgress& progress() const { return rules_.progress(); }
    // The units box follows.
    void setUnits(Units units);
    Units units() const { return rules_.units(); }
    bool measure(int change, double at) { return rules_.measure(change, at); }
    std::optional<double> factor() const { return rules_.factor(); }
    void removeMeasurement(int i) { rules_.removeMeasurement(i); }
    void clearMeasurements() { rules_.clearMeasurements(); }
    bool adoptCorrection() { return rules_.adoptCorrection(); }

    // Everything again from the main window's state (the design may have changed).
    void refresh() { rules_.refresh(); }

    QLabel* pickLabel() const { return pickLabel_; }
    QLabel* heightLabel() const { return heightLabel_; }
    QLabel* cardLabel() const { return card_; }
    QLabel* driftLabel() const { return drift_; }
    QLabel* correctionLabel() const { return correction_; }
    QLabel* band() const { return band_; }
    QPushButton* adoptButton() const { return adopt_; }
    QLineEdit* goToField() const { return goTo_; }
    QLineEdit* measuredField() const { return measured_; }
    QSpinBox* changeField() const { return change_; }
    QComboBox* correctionKind() const { return correctionKind_; }
    QComboBox* unitsField() const { return units_box_; }
    QListWidget* measurementsList() const { return measurements_; }
    QPushButton* clearButton() const { return clear_; }
    // What the guide says of a refused entry, a progress file it cannot use or a ratio adopted.
    QLabel* messageLabel() const { return message_; }
    QScrollArea* cardScroller() const { return cardScroll_; }
    // The rug the band is cut from: the design, or as it will come out after a measurement.
    const QImage& bandSource() const { return rugImage_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void show(GuideWindow::Part part);
    void showMessage(const std::string& text);
    void redrawRug();
    void showPick();
    void showBand();
    void showPlan();
    void showMeasurements();
    // The least widths of the texts that change with the pick and the units, so that the
    // window's size depends on neither.
    void holdWidths();

    Form1& f_;
    GuideWindow rules_;
    QImage rugImage_;
    QLabel* pickLabel_ = nullptr;
    QLabel* heightLabel_ = nullptr;
    QLabel* band_ = nullptr;
    QLabel* card_ = nullptr;
    QLineEdit* goTo_ = nullptr;
    QSpinBox* change_ = nullptr;
    QLineEdit* measured_ = nullptr;
    QLabel* drift_ = nullptr;
    QComboBox* correctionKind_ = nullptr;
    QLabel* correction_ = nullptr;
    QPushButton* adopt_ = nullptr;
    QComboBox* units_box_ = nullptr;
    QLabel* measuredUnits_ = nullptr;
    QScrollArea* cardScroll_ = nullptr;
    QListWidget* measurements_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* clear_ = nullptr;
    QLabel* message_ = nullptr;
    bool sized_ = false;
    friend WeavingGuide& showWeavingGuide(Form1& f);
};

// Opens the guide, or brings it to the front, resuming at the kept pick.
WeavingGuide& showWeavingGuide(Form1& f);

// "Weaving guide..." (F5) in the context menu.
void installGuideCommands(Form1& f);

} // namespace weftora
