// The Cutting list window as plain C++: the fields (fabric width, selvedge trim, seam, join,
// extra) as typed and their units, what is wrong with them, the list of the design on show as
// text, and Copy, Print and Save as CSV with their messages. A view (ui/cutting_list_window.h)
// shows it, draws the sheet of swatches and diagrams from list(), and passes typing to it.
#pragma once

#include "model/cutting_list.h"
#include "model/units.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace weftora {

class MainWindow;

enum class CuttingField { FabricWidth, Selvedge, Seam, Join, Extra };
inline constexpr std::array<CuttingField, 5> kCuttingFields{
    CuttingField::FabricWidth, CuttingField::Selvedge, CuttingField::Seam, CuttingField::Join,
    CuttingField::Extra};

class CuttingListState {
  public:
    // Starts in the weaver's last units, else `localeUnits`, with every field at its default
    // written with `decimalPoint`, and the list of the design as it stands.
    CuttingListState(MainWindow& window, Units localeUnits, std::string decimalPoint = ".");

    // Told after every change of what the window shows.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    Units units() const { return units_; }
    const std::string& field(CuttingField f) const { return fields_[index(f)]; }

    // The weaver typed in a field: the list follows.
    void type(CuttingField f, std::string text);
    // The figures in the fields are converted to the new unit (what is not a number stays as
    // typed), the choice is remembered for every window, and the list follows.
    void chooseUnits(Units to);
    // The list again from the design the main window shows now.
    void refresh();

    // The options as the fields give them, or what is wrong with them, for the message line.
    struct Options {
        std::optional<CuttingOptions> options;
        std::string problem;
    };
    Options options() const;
    // The list of the last refresh; nothing when the fields were not usable.
    const std::optional<CuttingList>& list() const { return list_; }
    // Copy, Print and Save as CSV have a list to work on.
    bool commandsEnabled() const { return list_.has_value(); }

    // The message line: what is wrong with a field, or where the print went.
    const std::string& message() const { return message_; }
    bool messageShown() const { return !message_.empty(); }
    // The list as text, or what is wrong, with a failed save said below it.
    const std::string& text() const { return text_; }

    // What Copy puts on the clipboard; empty without a list.
    std::string copyText() const;
    // Asks for a file with the desktop's dialog; true when the CSV was written.
    bool saveCsv();
    // Prints the list and the diagrams through the program's print path (a PDF beside the
    // design when no printer takes them); the outcome is said in the message line.
    void print();

  private:
    static std::size_t index(CuttingField f) { return static_cast<std::size_t>(f); }
    void tell() {
        if (changed_)
            changed_();
    }
    std::string figure(double x) const;

    MainWindow& window_;
    std::string decimalPoint_;
    Units units_ = Units::Inches;
    std::array<std::string, kCuttingFields.size()> fields_;
    std::optional<CuttingList> list_;
    std::string message_;
    std::string text_;
    std::function<void()> changed_;
};

} // namespace weftora
