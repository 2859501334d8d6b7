// The list editors' flows: opening with a copy of the list, reading every change, OK and Cancel.
#include "window/list_editors.h"

#include "model/list_reading.h"
#include "render/palette_chart.h"
#include "window/main_window.h"

#include <algorithm>
#include <initializer_list>

namespace weftora {

namespace {

// Counts are held to the list's capacity before they drive a loop: with a capacity of 10, a count
// of 12 gives 10 and a count of -1 gives 0, so a loop from 1 to the result stays within the
// capacity or does not run.
int bounded(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

void setShown(MainWindow& w, std::initializer_list<Control> controls, bool shown) {
    for (Control c : controls)
        w.setShown(c, shown);
}

// Reads the box's text straight into s.design, before OK is pressed; that is why opening must copy
// the old values first and Cancel must put them back. The new text has to be stored in the control
// before this runs.
void readList(MainWindow& w, ListEditor editor, Control box, Control ok) {
    State& s = w.state();
    w.setDefaultButton(ok);
    w.hideMessage();
    // The flag describes the latest reading alone: cleared here, set again below only for a
    // refused outcome, so corrected text lets OK work again.
    s.view.InputRejected = false;

    const std::string& text = w.control(box).text;
    ListReading r;
    switch (editor) {
    case ListEditor::Sizes:
        r = readSizes(text);
        break;
    case ListEditor::Colors:
        // Colours are read against the saved copy as well as the design, so onColoursClicked fills
        // s.saved before it puts text in the box.
        r = readColors(text, s.design, s.saved);
        break;
    case ListEditor::Reversals:
        r = readReversals(text);
        break;
    }
    applyReading(editor, r, s.design);
    const std::string message = readingMessage(editor, r.outcome, s.messages);
    // Message and refusal are tested separately, so a message alone beeps and shows its words
    // without blocking OK.
    if (!message.empty()) {
        w.platform().beep();
        w.showMessage(message);
    }
    if (rejectsInput(r.outcome))
        s.view.InputRejected = true;
}

// The loop is bounded but the count goes back exactly as it was saved. Entries above n keep what
// the last reading left in them.
void restoreSizes(State& s) {
    const int n = bounded(s.saved.SavedSegmentCount, kMaxSegments);
    for (int i = 1; i <= n; ++i)
        s.design.SegmentSizes[i] = s.saved.SavedSizes[i];
    s.design.SegmentCount = s.saved.SavedSegmentCount;
}

// SavedSegmentCount is the same field the size editor uses; both editors write it as they open.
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

constexpr std::initializer_list<Control> kSizeEditor{Control::SizeFrame, Control::SizePrompt,
                                                     Control::SizeBox, Control::SizesOkButton,
                                                     Control::SizesCancelButton};
// The palette chart is not in this list: it must be shown before it is drawn, so the colour
// handlers show and hide it themselves.
constexpr std::initializer_list<Control> kColourEditor{Control::ColourFrame, Control::ColourPrompt,
                                                       Control::ColourBox, Control::ColoursOkButton,
                                                       Control::ColoursCancelButton};
constexpr std::initializer_list<Control> kReversalEditor{
    Control::ReversalFrame, Control::ReversalPrompt, Control::ReversalBox,
    Control::ReversalsOkButton, Control::ReversalsCancelButton};

} // namespace

void readListBox(MainWindow& w, Control box) {
    switch (box) {
    case Control::SizeBox:
        return readList(w, ListEditor::Sizes, box, Control::SizesOkButton);
    case Control::ColourBox:
        return readList(w, ListEditor::Colors, box, Control::ColoursOkButton);
    case Control::ReversalBox:
        return readList(w, ListEditor::Reversals, box, Control::ReversalsOkButton);
    default:
        return;
    }
}

void onSizesClicked(MainWindow& w) {
    State& s = w.state();
    w.setTabPositionOne(Control::SizesButton);
    w.setDefaultButton(Control::SizesOkButton);

    w.hideWelcome();
    w.hideMessage();
    w.setText(Control::SizePrompt, "Enter segment sizes in percents   (must total 100)");
    setShown(w, kSizeEditor, true);

    // Copied before putListText below, which reads the box into the design at once; a copy taken
    // after it would hold the result of that reading instead of the values from before the editor
    // opened.
    const int n = bounded(s.design.SegmentCount, kMaxSegments);
    for (int i = 1; i <= n; ++i)
        s.saved.SavedSizes[i] = s.design.SegmentSizes[i];
    s.saved.SavedSegmentCount = s.design.SegmentCount;

    // Besides filling the box, this runs readList, which replaces an InputRejected left over from
    // an earlier editor.
    w.putListText(Control::SizeBox, sizeListText(s.design));
    w.focus(Control::SizeBox);
}

void onColoursClicked(MainWindow& w) {
    State& s = w.state();
    w.setDefaultButton(Control::ColoursOkButton);
    w.setTabPositionOne(Control::ColoursButton);

    w.hideWelcome();
    w.hideMessage();
    w.setText(Control::ColourPrompt, "Enter color numbers");
    for (Control c : {Control::ColoursOkButton, Control::ColoursCancelButton, Control::ColourFrame,
                      Control::ColourPrompt})
        w.show(c);

    // Shown first: a hidden picture box takes its final size only as it is shown, and a chart
    // drawn before that would lose what lies beyond the size it was made with.
    w.show(Control::ColourChart);
    DrawPaletteChart(w.chart(), s.palette, s.layout);

    const int n = bounded(s.design.SegmentCount, kMaxSegments);
    for (int i = 1; i <= n; ++i)
        s.saved.SavedColors[i] = s.design.SegmentColors[i];
    s.saved.SavedSegmentCount = s.design.SegmentCount;

    w.putListText(Control::ColourBox, colorListText(s.design));
    w.show(Control::ColourBox);
    w.focus(Control::ColourBox);
}

void onReversalsClicked(MainWindow& w) {
    State& s = w.state();
    w.setTabPositionOne(Control::ReversalsButton);
    w.setDefaultButton(Control::ReversalsOkButton);

    w.hideMessage();
    w.setText(Control::ReversalPrompt, "Enter reversal points (in repeats) ");
    w.hideWelcome();
    for (Control c : {Control::ReversalsOkButton, Control::ReversalsCancelButton,
                      Control::ReversalFrame, Control::ReversalPrompt})
        w.show(c);

    const int n = bounded(s.design.ReversalCount, kMaxReversals);
    for (int i = 1; i <= n; ++i)
        s.saved.SavedReversalPoints[i] = s.design.ReversalPoints[i];
    s.saved.SavedReversalCount = s.design.ReversalCount;

    w.putListText(Control::ReversalBox, reversalListText(s.design));
    w.show(Control::ReversalBox);
    w.focus(Control::ReversalBox);
}

void onSizesOkClicked(MainWindow& w) {
    State& s = w.state();
    // A refused text keeps the editor open with its message still showing, and the design is
    // neither drawn nor restored.
    if (s.view.InputRejected)
        return;
    setShown(w, kSizeEditor, false);
    // The total is checked only here, not while typing, since a half-typed list rarely adds up.
    // Sizes of 40, 30 and 20 make 90: the editor closes all the same, the message appears and the
    // old sizes return.
    if (sizesTotalHundred(s.design)) {
        w.RedrawDesign();
        w.setTabPositionOne(Control::SizesButton);
        return;
    }
    // The design on the window is still the one from before the editor opened.
    w.platform().beep();
    w.showMessage(s.messages.MsgSegmentSum);
    restoreSizes(s);
}

void onSizesCancelClicked(MainWindow& w) {
    setShown(w, kSizeEditor, false);
    // No redraw is needed: typing changes the design but does not draw it, so the canvas already
    // matches the restored values.
    restoreSizes(w.state());
    w.hideMessage();
}

void onColoursOkClicked(MainWindow& w) {
    State& s = w.state();
    if (!s.view.InputRejected) {
        setShown(w, kColourEditor, false);
        w.hide(Control::ColourChart);
        // A colour list must keep the number of segments. If 4 were saved and the reading left 3,
        // the old colours and the count of 4 come back before the redraw below, which therefore
        // draws the restored design.
        if (s.design.SegmentCount != s.saved.SavedSegmentCount) {
            w.showMessage(s.messages.MsgColorCount);
            w.platform().beep();
            restoreColors(s);
        }
    }
    // Also while the text is refused: the editor stays open and the design is redrawn.
    w.RedrawDesign();
    w.setTabPositionOne(Control::ColoursButton);
}

void onColoursCancelClicked(MainWindow& w) {
    setShown(w, kColourEditor, false);
    restoreColors(w.state());
    w.hideMessage();
    w.hide(Control::ColourChart);
}

// Unlike the other two editors, no total or count is checked here: a list of reversal points that
// was not refused stands as read.
void onReversalsOkClicked(MainWindow& w) {
    if (w.state().view.InputRejected)
        return;
    setShown(w, kReversalEditor, false);
    w.RedrawDesign();
    w.setTabPositionOne(Control::ReversalsButton);
}

void onReversalsCancelClicked(MainWindow& w) {
    setShown(w, kReversalEditor, false);
    restoreReversals(w.state());
    w.hideMessage();
}

// Three separate tests, not a chain, because opening one editor does not close another and several
// may be open together.
void cancelOpenEditors(MainWindow& w) {
    if (w.shown(Control::SizeBox))
        onSizesCancelClicked(w);
    if (w.shown(Control::ColourBox))
        onColoursCancelClicked(w);
    if (w.shown(Control::ReversalBox))
        onReversalsCancelClicked(w);
}

} // namespace weftora
