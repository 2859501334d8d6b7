// The three list editors inside the main window: segment sizes, colour numbers (with the
// palette chart) and reversal points. Every change of a text box reads the whole list again;
// OK checks and redraws, Cancel puts back the copy taken at opening.
#include "model/list_reading.h"
#include "render/palette_chart.h"
#include "ui/commands.h"
#include "ui/form1.h"

#include <algorithm>

namespace weftora {

namespace {

int bounded(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

// Setting a text box to the text it already holds raises no change in Qt, yet the opening of an
// editor relies on its reading (which also clears InputRejected), so run it by hand then.
void putListText(Form1& f, QLineEdit* box, const std::string& text, void (*reading)(Form1&)) {
    const QString t = QString::fromStdString(text);
    if (box->text() == t)
        reading(f);
    else
        box->setText(t);
}

// Typing replaces the whole list.
void selectAll(QLineEdit* box) {
    box->setSelection(0, static_cast<int>(box->text().size()));
}

void readList(Form1& f, ListEditor editor, QLineEdit* box, QPushButton* ok) {
    State& s = f.state();
    f.setDefaultButton(ok);
    f.Label2->hide();
    s.view.InputRejected = false;

    const std::string text = box->text().toStdString();
    ListReading r;
    switch (editor) {
    case ListEditor::Sizes:
        r = readSizes(text);
        break;
    case ListEditor::Colors:
        r = readColors(text, s.design, s.saved);
        break;
    case ListEditor::Reversals:
        r = readReversals(text);
        break;
    }
    applyReading(editor, r, s.design);
    const std::string message = readingMessage(editor, r.outcome, s.messages);
    if (!message.empty()) {
        f.platform().beep();
        f.showMessage(message);
    }
    if (rejectsInput(r.outcome))
        s.view.InputRejected = true;
}

void restoreSizes(State& s) {
    const int n = bounded(s.saved.SavedSegmentCount, kMaxSegments);
    for (int i = 1; i <= n; ++i)
        s.design.SegmentSizes[i] = s.saved.SavedSizes[i];
    s.design.SegmentCount = s.saved.SavedSegmentCount;
}

void restoreColors(State& s) {
    const int n = bounded(s.saved.SavedSegmentCount, kMaxSegments);
    for (int i = 1; i <= n; ++i)
        s.design.SegmentColors[i] = s.saved.SavedColors[i];
    s.design.SegmentCount = s.saved.SavedSegmentCount;
}

void restoreReversals(State& s) {
    const int n = bounded(s.saved.SavedReversalCount, kMaxReversals);
    for (int i = 1; i <= n; ++i)
        s.design.ReversalPoints[i] = s.saved.SavedReversalPoints[i];
    s.design.ReversalCount = s.saved.SavedReversalCount;
}

void hideSizeEditor(Form1& f) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.Label5, f.Label6, f.SizeText, f.Command10, f.Command15})
        w->hide();
}

void hideColorEditor(Form1& f) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.Label7, f.Label8, f.ColorText, f.Command6, f.Command16})
        w->hide();
}

void hideReversalEditor(Form1& f) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.Label3, f.Label4, f.RevText, f.Command13, f.Command14})
        w->hide();
}

} // namespace

void onCommand8Click(Form1& f) {
    State& s = f.state();
    f.setTabPositionOne(f.Command8);
    f.setDefaultButton(f.Command10);

    f.Label1->hide();
    f.Label2->hide();
    f.Label6->setText(QStringLiteral("Enter segment sizes in percents   (must total 100)"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.Label5, f.Label6, f.SizeText, f.Command10, f.Command15})
        w->show();

    const int n = bounded(s.design.SegmentCount, kMaxSegments);
    for (int i = 1; i <= n; ++i)
        s.saved.SavedSizes[i] = s.design.SegmentSizes[i];
    s.saved.SavedSegmentCount = s.design.SegmentCount;

    putListText(f, f.SizeText, sizeListText(s.design), onSizeTextChange);
    selectAll(f.SizeText);
    f.SizeText->setFocus();
}

void onCommand9Click(Form1& f) {
    State& s = f.state();
    f.setDefaultButton(f.Command6);
    f.setTabPositionOne(f.Command9);

    f.Label1->hide();
    f.Label2->hide();
    f.Label8->setText(QStringLiteral("Enter color numbers"));
    for (QWidget* w : std::initializer_list<QWidget*>{f.Command6, f.Command16, f.Label7, f.Label8})
        w->show();

    // Shown first: a hidden picture box takes its final size only as it is shown, and a chart
    // drawn before that would lose what lies beyond the size it was made with.
    f.Picture1->show();
    DrawPaletteChart(f.picture(), s.palette, s.layout);

    const int n = bounded(s.design.SegmentCount, kMaxSegments);
    for (int i = 1; i <= n; ++i)
        s.saved.SavedColors[i] = s.design.SegmentColors[i];
    s.saved.SavedSegmentCount = s.design.SegmentCount;

    putListText(f, f.ColorText, colorListText(s.design), onColorTextChange);
    selectAll(f.ColorText);
    f.ColorText->show();
    f.ColorText->setFocus();
}

void onCommand11Click(Form1& f) {
    State& s = f.state();
    f.setTabPositionOne(f.Command11);
    f.setDefaultButton(f.Command13);

    f.Label2->hide();
    f.Label4->setText(QStringLiteral("Enter reversal points (in repeats) "));
    f.Label1->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{f.Command13, f.Command14, f.Label3, f.Label4})
        w->show();

    const int n = bounded(s.design.ReversalCount, kMaxReversals);
    for (int i = 1; i <= n; ++i)
        s.saved.SavedReversalPoints[i] = s.design.ReversalPoints[i];
    s.saved.SavedReversalCount = s.design.ReversalCount;

    putListText(f, f.RevText, reversalListText(s.design), onRevTextChange);
    selectAll(f.RevText);
    f.RevText->show();
    f.RevText->setFocus();
}

void onSizeTextChange(Form1& f) {
    readList(f, ListEditor::Sizes, f.SizeText, f.Command10);
}
void onColorTextChange(Form1& f) {
    readList(f, ListEditor::Colors, f.ColorText, f.Command6);
}
void onRevTextChange(Form1& f) {
    readList(f, ListEditor::Reversals, f.RevText, f.Command13);
}

void onCommand10Click(Form1& f) {
    State& s = f.state();
    if (s.view.InputRejected)
        return;
    hideSizeEditor(f);
    if (sizesTotalHundred(s.design)) {
        f.RedrawDesign();
        f.setTabPositionOne(f.Command8);
        return;
    }
    // The design on the window is still the one from before the editor opened.
    f.platform().beep();
    f.showMessage(s.messages.MsgSegmentSum);
    restoreSizes(s);
}

void onCommand15Click(Form1& f) {
    hideSizeEditor(f);
    restoreSizes(f.state());
    f.Label2->hide();
}

void onCommand6Click(Form1& f) {
    State& s = f.state();
    if (!s.view.InputRejected) {
        hideColorEditor(f);
        f.Picture1->hide();
        if (s.design.SegmentCount != s.saved.SavedSegmentCount) {
            f.showMessage(s.messages.MsgColorCount);
            f.platform().beep();
            restoreColors(s);
        }
    }
    // Also while the text is refused: the editor stays open and the design is redrawn.
    f.RedrawDesign();
    f.setTabPositionOne(f.Command9);
}

void onCommand16Click(Form1& f) {
    hideColorEditor(f);
    restoreColors(f.state());
    f.Label2->hide();
    f.Picture1->hide();
}

void onCommand13Click(Form1& f) {
    if (f.state().view.InputRejected)
        return;
    hideReversalEditor(f);
    f.RedrawDesign();
    f.setTabPositionOne(f.Command11);
}

void onCommand14Click(Form1& f) {
    hideReversalEditor(f);
    restoreReversals(f.state());
    f.Label2->hide();
}

void cancelOpenEditors(Form1& f) {
    if (!f.SizeText->isHidden())
        onCommand15Click(f);
    if (!f.ColorText->isHidden())
        onCommand16Click(f);
    if (!f.RevText->isHidden())
        onCommand14Click(f);
}

} // namespace weftora
