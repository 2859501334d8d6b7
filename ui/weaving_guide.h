// The weaving guide: a window for the loom side that steps through the rug pick by pick in
// large type, with the current pick's card, a magnified band of the rug around it, and the
// re-planning from a measurement. Its progress is kept in the user's state folder.
#pragma once

#include "model/cutting_list.h"
#include "model/weaving_progress.h"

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
inline constexpr const char* kGuideUnitsSetting = "guide/units";

class WeavingGuide : public QWidget {
    Q_OBJECT
  public:
    explicit WeavingGuide(Form1& f);

    // The current pick, held to the rug's picks; the progress is kept at once.
    void setPick(std::int64_t pick);
    std::int64_t pick() const { return progress_.pick; }
    const WeavingProgress& progress() const { return progress_; }

    // Inches or centimetres, for every figure shown and the measurement typed; kept for the
    // next time.
    void setUnits(Units units);
    Units units() const { return units_; }

    // The weaver's measurement on the current pick: change `change` of its card lands `at`
    // inches from the selvedge it starts from. False (nothing changes) when it does not fit.
    bool measure(int change, double at);
    // How many times as long as designed the strip runs, from the last measurement.
    std::optional<double> factor() const { return factor_; }
    // Forgets measurement i (from 0, in the order taken), or all of them.
    void removeMeasurement(int i);
    void clearMeasurements();
    // Writes the corrected ratio into the design, through the ratio prompt's checks, as one
    // undoable step, and says so. False (and the button is off) when it would change nothing
    // or the checks refuse it.
    bool adoptCorrection();

    // Everything again from the main window's state (the design may have changed).
    void refresh();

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
    void load();
    void save();
    void showMessage(const std::string& text);
    std::string measurementRange() const;
    void redrawRug();
    void showPick();
    void showBand();
    void showPlan();
    void showMeasurements();
    void afterMeasurementsChanged();
    // The least widths of the texts that change with the pick and the units, so that the
    // window's size depends on neither.
    void holdWidths();
    // The ratio the correction would write, or nothing when adopting it changes nothing.
    std::optional<std::string> adoptableRatio() const;
    std::string key() const;
    std::string progressPath() const;

    Form1& f_;
    std::string key_;
    WeavingProgress progress_;
    std::optional<double> factor_;
    Units units_ = Units::Inches;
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
    std::optional<double> adopted_;
    bool sized_ = false;
    friend WeavingGuide& showWeavingGuide(Form1& f);
};

// Opens the guide, or brings it to the front, resuming at the kept pick.
WeavingGuide& showWeavingGuide(Form1& f);

// "Weaving guide..." (F5) in the context menu.
void installGuideCommands(Form1& f);

} // namespace weftora
