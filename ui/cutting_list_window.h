// The Cutting list window: the cutting and sewing plan of the design on show as text, in inches
// or centimetres, for a fabric width and seam allowance of the user's choosing, with Copy and
// Save as CSV. It presents the same list as `weftora plan`.
#pragma once

#include "model/cutting_list.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace weftora {

class Form1;

class CuttingListWindow : public QDialog {
    Q_OBJECT
  public:
    explicit CuttingListWindow(Form1& form);

    // The list again from the design the window shows now.
    void refresh();
    // The options as the fields give them; nothing when a field holds no usable number (the
    // text then says which).
    std::optional<CuttingOptions> options() const;
    // The list of the last refresh; nothing when the fields were not usable.
    const std::optional<CuttingList>& list() const { return list_; }

    void copyToClipboard();
    // Asks for a file with the desktop's dialog; true when the CSV was written.
    bool saveCsv();

    QComboBox* units = nullptr;
    QLineEdit* fabricWidth = nullptr;
    QLineEdit* seam = nullptr;
    QPlainTextEdit* text = nullptr;
    QPushButton* copy = nullptr;
    QPushButton* save = nullptr;

  protected:
    // Coming back to the window shows the design as it stands now.
    bool event(QEvent* event) override;

  private:
    void unitsChanged();

    Form1& form_;
    std::optional<CuttingList> list_;
    std::string problem_;
};

// Adds "Cutting list..." (Ctrl+L) to the context menu; the window is the main window's own and
// comes back up to date when asked for again.
void installCuttingListCommand(Form1& f);
// Shows the window (making it the first time) with the list of the design on show.
CuttingListWindow& showCuttingList(Form1& f);

} // namespace weftora
