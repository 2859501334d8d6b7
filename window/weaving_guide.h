// The weaving guide as plain C++: the current pick and its card, the measurements and the
// re-planning from the last of them, the units, what each field's Enter does, the guide's
// message and the progress kept in the user's state folder. A view (ui/weaving_guide.h) shows
// it and passes keys and clicks to it; the guide tells its view which part changed.
#pragma once

#include "model/design.h"
#include "model/units.h"
#include "model/weaving_progress.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace weftora {

class MainWindow;

// What the plan's correction is given as: strip at the next selvedge, or a new ratio.
enum class CorrectionKind { AtSelvedge, PerRepeat };

class GuideWindow {
  public:
    // The parts a view shows, each named when it has changed. Design: all of them, and the
    // design may be another (its picks, its widths).
    enum class Part { Design, Pick, Plan, Measurements, Rug, Message };

    // Resumes at the pick kept for the window's design; `units` are the ones it starts in.
    GuideWindow(MainWindow& window, Units units);
    GuideWindow(const GuideWindow&) = delete;
    GuideWindow& operator=(const GuideWindow&) = delete;

    std::function<void(Part)> onChanged;
    // Makes the design as it now stands one undoable step, named for the menu.
    std::function<void(const std::string& what)> onDesignStep;

    // The current pick, held to the rug's picks; the progress is kept at once.
    void setPick(std::int64_t pick);
    std::int64_t pick() const { return progress_.pick; }
    const WeavingProgress& progress() const { return progress_; }
    // "Go to pick": the typed figure (nothing when it is none) is taken when it is a pick.
    void goTo(std::optional<double> typed);

    // Inches or centimetres, for every figure shown and the measurement typed; kept for the
    // next time.
    void setUnits(Units units);
    Units units() const { return units_; }

    // The weaver's measurement on the current pick: change `change` of its card lands `at`
    // inches from the selvedge it starts from. False (nothing changes) when it does not fit.
    bool measure(int change, double at);
    // The measured field's Enter: `typed` in the guide's units. True when it was taken.
    bool measureTyped(int change, std::optional<double> typed);
    // How many times as long as designed the strip runs, from the last measurement.
    std::optional<double> factor() const { return factor_; }
    // Forgets measurement i (from 0, in the order taken), or all of them.
    void removeMeasurement(int i);
    void clearMeasurements();

    void setCorrectionKind(CorrectionKind kind);
    CorrectionKind correctionKind() const { return correctionKind_; }
    // Writes the corrected ratio into the design, through the ratio prompt's checks, as one
    // undoable step, and says so. False when it would change nothing or the checks refuse it.
    bool adoptCorrection();
    bool canAdopt() const { return adoptableRatio().has_value(); }

    // Everything again from the main window's state (the design may have changed).
    void refresh();

    // What the guide shows, in the reader's language.
    std::string pickText() const;     // "pick 3 of 240"
    std::string heightText() const;   // "0.75 in woven"
    std::string measuredText() const; // the measured field's label, in the units
    // The card from its selvedge on, its changes numbered as the Change box counts them, and
    // the card as it will come out after a measurement.
    std::string cardText() const;
    // What a screen reader hears at each step: the pick, its selvedge and its first change.
    std::string spokenPick() const;
    // The changes the Change box counts: 1 to this; none for a pick of one colour.
    int changeCount() const;
    std::string driftText() const;
    std::string correctionText() const; // empty without a measurement
    std::vector<std::string> measurementTexts() const;
    bool canClear() const { return !progress_.measurements.empty(); }
    // What the guide says of a refused entry, a progress file it cannot use or a ratio adopted.
    const std::string& message() const { return message_; }

    // The rug the band is cut from: the design, or as it will come out after a measurement.
    State rugState() const;

    // The longest each changing text can be, for a view to hold its width: every pick and
    // both units give one size.
    struct LongestTexts {
        std::vector<std::string> pick, height, measured, drift, correction;
    };
    LongestTexts longestTexts() const;

  private:
    void changed(Part part) const {
        if (onChanged)
            onChanged(part);
    }
    void showMessage(const std::string& text);
    std::string measurementRange() const;
    void load();
    void save();
    void afterMeasurementsChanged();
    std::optional<std::string> adoptableRatio() const;
    std::string key() const;
    std::string progressPath() const;

    MainWindow& w_;
    std::string key_;
    WeavingProgress progress_;
    std::optional<double> factor_;
    Units units_;
    CorrectionKind correctionKind_ = CorrectionKind::AtSelvedge;
    std::optional<double> adopted_;
    std::string message_;
};

} // namespace weftora
