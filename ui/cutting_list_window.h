// The Cutting list window: a weaver's sheet of the design on show. For each colour a swatch, its
// number and name, the length to buy in the shop's terms and its cutting diagram (drawn by
// render/, as the printed pages and `weftora plan --diagram` draw it), then the list as text; the
// fabric width, selvedge trim, seam, join, extra and units as fields. Copy, Print (the list and
// the diagrams on pages of their own) and Save as CSV. The fields, messages and commands are the
// window layer's (window/cutting_list_window.h); these widgets show them and pass typing on.
#pragma once

#include "model/cutting_list.h"
#include "window/cutting_list_window.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace weftora {

class Form1;

class CuttingListWindow : public QDialog {
    Q_OBJECT
  public:
    explicit CuttingListWindow(Form1& form);

    // The window's fields, list and commands.
    CuttingListState& state() { return state_; }
    const CuttingListState& state() const { return state_; }

    // The list again from the design the window shows now.
    void refresh() { state_.refresh(); }
    // The list of the last refresh; nothing when the fields were not usable.
    const std::optional<CuttingList>& list() const { return state_.list(); }

    void copyToClipboard();
    // Asks for a file with the desktop's dialog; true when the CSV was written.
    bool saveCsv() { return state_.saveCsv(); }
    // Prints the list and the diagrams; the outcome is said in the message line.
    void print() { state_.print(); }

    QComboBox* units = nullptr;
    QLineEdit* fabricWidth = nullptr;
    QLineEdit* selvedge = nullptr;
    QLineEdit* seam = nullptr;
    QLineEdit* join = nullptr;
    QLineEdit* extra = nullptr;
    QLabel* message = nullptr; // what is wrong with a field, or where the print went
    QLabel* sheet = nullptr;   // the swatches, lengths and diagrams
    QPlainTextEdit* text = nullptr;
    QPushButton* copy = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* save = nullptr;

  protected:
    // Coming back to the window shows the design as it stands now.
    bool event(QEvent* event) override;

  private:
    QLineEdit* edit(CuttingField f) const;
    // Shows what the state holds now.
    void shown();

    CuttingListState state_;
};

// Adds "Cutting list..." (Ctrl+L) to the context menu; the window is the main window's own and
// comes back up to date when asked for again.
void installCuttingListCommand(Form1& f);
// Shows the window (making it the first time) with the list of the design on show.
CuttingListWindow& showCuttingList(Form1& f);

} // namespace weftora
