// The main window's state and the procedures its commands share.
#include "window/main_window.h"

#include "model/calculations.h"
#include "model/defaults.h"
#include "model/screen_layout.h"
#include "model/translation.h"
#include "render/summary.h"
#include "window/list_editors.h"

#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

const char* const kTimesNewRoman = "Times New Roman";

// Rounds to the nearest pixel, halves away from zero: 26.67 gives 27 and 2.5 gives 3. A plain cast
// would cut both down.
int pixels(double v) {
    return static_cast<int>(std::lround(v));
}

// Shown from the start: the parameter buttons (the load sequence hides them a while), the
// welcome line, the image and the menu bar.
bool shownAtFirst(const ControlDesign& d) {
    if (d.kind == ControlKind::MenuItem || d.kind == ControlKind::Image ||
        d.role == Control::WelcomeLine)
        return true;
    // Buttons outside the parameter set, such as the editors' OK and Cancel, start hidden, as do
    // the text boxes and the message line.
    return std::find(kParameterButtons.begin(), kParameterButtons.end(), d.role) !=
           kParameterButtons.end();
}

} // namespace

// Fills the control states directly rather than through the setters, as no observer can be
// attached yet. Each control's place in pixels comes from the platform's twips per pixel.
MainWindow::MainWindow(Platform& platform, Surface& canvas, Surface& chart)
    : platform_(platform), canvas_(canvas), chart_(chart) {
    for (const ControlDesign& d : controlDesigns()) {
        ControlState& c = controls_[index(d.role)];
        c.text = d.caption;
        c.visible = shownAtFirst(d);
        c.geometry = pixelsOf(d.place);
        c.fontPoints = d.fontPoints;
        if (d.kind == ControlKind::Button)
            tabOrder_.push_back(d.role);
    }
    // A second pass, so that all text boxes follow all buttons in the focus order, each group in
    // the order of the design table.
    for (const ControlDesign& d : controlDesigns())
        if (d.kind == ControlKind::TextBox)
            tabOrder_.push_back(d.role);
}

// The new value is stored before the observer is told, so a view that reads the control back finds
// it. Setting an equal value does nothing, which lets callers show or hide controls freely without
// causing needless updates.
template <class T> void MainWindow::setField(Control role, T ControlState::*field, const T& value) {
    T& now = controls_[index(role)].*field;
    if (now == value)
        return;
    now = value;
    changed(role);
}

void MainWindow::setShown(Control role, bool visible) {
    setField(role, &ControlState::visible, visible);
}

void MainWindow::setText(Control role, const std::string& text) {
    setField(role, &ControlState::text, text);
}

void MainWindow::setEnabled(Control role, bool enabled) {
    setField(role, &ControlState::enabled, enabled);
}

void MainWindow::setGeometry(Control role, PixelRect geometry) {
    setField(role, &ControlState::geometry, geometry);
}

void MainWindow::setFontPoints(Control role, double points) {
    setField(role, &ControlState::fontPoints, points);
}

void MainWindow::showMessage(const std::string& text) {
    // Messages are kept in English and translated as they are shown, so that a message joined
    // to another is shown in one language.
    setText(Control::MessageLine, translate("Messages", text.c_str()));
    // Text first, then visibility, so the line never appears with its previous message. The call
    // to messageOnLine below is made even when neither has changed.
    show(Control::MessageLine);
    if (observer_)
        observer_->messageOnLine();
}

bool MainWindow::editorOpen() const {
    return shown(Control::SizeFrame) || shown(Control::ColourFrame) ||
           shown(Control::ReversalFrame);
}

// Each edge and size is rounded by itself. At 15 twips per pixel, a left of 160 gives 10.67, so
// 11, and a width of 1500 gives 100.
PixelRect MainWindow::pixelsOf(const TwipsRect& t) const {
    const double tx = platform_.twipsPerPixelX(), ty = platform_.twipsPerPixelY();
    return {pixels(t.left / tx), pixels(t.top / ty), pixels(t.width / tx), pixels(t.height / ty)};
}

void MainWindow::loadSequence() {
    Layout& layout = state_.layout;

    state_.view.FabricShown = false;
    setEnabled(Control::FabricItem, false);
    HideEditButtons();

    // Has to come before the font, scaling and placing steps below: they use ScreenPixelsX, and
    // refX and refY divide by ScaleX and ScaleY.
    layout = startupLayout(platform_.twipsPerPixelX(), platform_.twipsPerPixelY(),
                           platform_.screenWidthTwips(), platform_.screenHeightTwips());

    // Every match is taken; the search does not stop at the first.
    for (const std::string& name : platform_.printerFonts())
        if (name == kTimesNewRoman)
            platform_.printer().setFontName(name);
    for (const std::string& name : platform_.screenFonts())
        if (name == kTimesNewRoman)
            canvas_.setFontName(name);

    ChooseFontSize();
    ScaleLabelAndPicture();
    // At a ScaleX of 15 or less the buttons keep the size the constructor gave them. At 18, for
    // instance, SizeEditButtons makes them 180 / 18 = 10 pixels wide.
    if (layout.ScaleX > 15)
        SizeEditButtons();

    struct Place {
        Control button;
        double top;
    };
    // The Shwoosh and reversals buttons share one place, at 2900; showButtonsForPatternKind keeps
    // at most one of them visible. With a ScaleY of 15, a top of 400 lands on pixel 27.
    for (const Place& p :
         {Place{Control::RugWidthButton, 400}, Place{Control::RugLengthButton, 900},
          Place{Control::PicksPerInchButton, 1400}, Place{Control::RepeatRatioButton, 1900},
          Place{Control::ShwooshButton, 2900}, Place{Control::SizesButton, 4500},
          Place{Control::ColoursButton, 5700}, Place{Control::UnwovenWidthButton, 6440},
          Place{Control::ReversalsButton, 2900}}) {
        PixelRect g = control(p.button).geometry;
        g.x = pixels(refX(160));
        g.y = pixels(refY(p.top));
        setGeometry(p.button, g);
    }

    hideMessage();

    // The starting design must be in the state before RedrawDesign draws from it.
    setStartupValues(state_);

    setEnabled(Control::FabricItem, true);

    RedrawDesign();

    // All nine are shown, then the two that belong to one pattern kind are hidden, whatever the
    // kind; later calls to showButtonsForPatternKind decide by the design.
    ShowEditButtons();
    hide(Control::ReversalsButton);
    hide(Control::ShwooshButton);

    state_.file.StartFolder = platform_.currentFolder() + "/";

    // Taken from the canvas font, so ChooseFontSize must have run: a canvas size of 9 gives 12
    // points.
    setFontPoints(Control::WelcomeLine, canvas_.fontSize() + 3);
    // One text, so that the view can translate it whole.
    std::string welcome =
        WEFTORA_TRANSLATE_NOOP("Form1", "Welcome!    "
                                        "Use buttons on left to edit this design Or "
                                        "Use any available item from menu"
                                        " along top of screen");
    setText(Control::WelcomeLine, welcome);
    show(Control::WelcomeLine);
}

void MainWindow::RedrawDesign() {
    // The rug drawn over the Fabric plan (an editor's OK while the plan is shown) is the rug
    // view again: Print prints it, the Fabric command and the parameter buttons come back.
    if (state_.view.FabricShown) {
        state_.view.FabricShown = false;
        setEnabled(Control::FabricItem, true);
        showButtonsForPatternKind();
    }
    prepareRedraw(state_);
    {
        // Those told of the redraw find the true palette in the state again.
        SeenPalette seen(state_, seenAs);
        // The namespace is spelled out because the plain name would find this member function. The
        // printer's surface is passed only while ToPrinter is set; otherwise the pointer is null.
        weftora::RedrawDesign(state_, canvas_,
                              state_.view.ToPrinter ? &platform_.printer() : nullptr);
    }
    // Noted after the block above has ended, so the copy of the state holds the true palette, and
    // before redrawn(), so an observer can already ask for shownState() and shownView().
    viewDrawn(WindowView::Rug);
    if (observer_)
        observer_->redrawn();
}

void MainWindow::viewDrawn(WindowView view) {
    // A full copy, so later typing in an editor, which changes state_.design, does not reach it.
    // It is empty until the first view is drawn.
    shownState_ = state_;
    shownView_ = view;
    if (observer_)
        observer_->viewOnCanvas(view);
}

void MainWindow::HideEditButtons() {
    for (Control b : kParameterButtons)
        hide(b);
}

void MainWindow::ShowEditButtons() {
    for (Control b : kParameterButtons)
        show(b);
}

// Starts from all nine and takes away what does not fit, so it is right whatever was shown before.
// A kind that is neither Shwoosh nor ZigZag leaves seven buttons.
void MainWindow::showButtonsForPatternKind() {
    ShowEditButtons();
    if (state_.design.PatternKind != kShwoosh)
        hide(Control::ShwooshButton);
    if (state_.design.PatternKind != kZigZag)
        hide(Control::ReversalsButton);
}

void MainWindow::ChooseFontSize() {
    canvas_.setFontSize(windowFontSize(state_.layout.ScreenPixelsX));
    canvas_.setFontBold(false);
}

void MainWindow::ScaleLabelAndPicture() {
    // The width ratio serves both directions: 1280 pixels across give 1.25, so a height of 100
    // becomes 125. The current geometry is multiplied in place, so a second call would scale
    // again; the load sequence calls this once.
    const double f = state_.layout.ScreenPixelsX / 1024.0;
    for (Control c : {Control::WelcomeLine, Control::ColourChart}) {
        PixelRect g = control(c).geometry;
        g.height = pixels(g.height * f);
        g.x = pixels(g.x * f);
        g.width = pixels(g.width * f);
        g.y = pixels(g.y * f);
        setGeometry(c, g);
    }
}

// Sizes are computed afresh from reference units, not from the present size, so repeated calls
// give the same result. Positions are left alone.
void MainWindow::SizeEditButtons() {
    for (Control b : kParameterButtons) {
        PixelRect g = control(b).geometry;
        g.width = pixels(refX(180));
        g.height = pixels(refY(180));
        setGeometry(b, g);
    }
}

void MainWindow::setTabPositionOne(Control c) {
    auto it = std::find(tabOrder_.begin(), tabOrder_.end(), c);
    if (it == tabOrder_.end())
        return;
    // The others keep their order: A, B, C with C put first becomes C, A, B. A control that is not
    // in the list was turned away above, without a notice to the observer.
    tabOrder_.erase(it);
    tabOrder_.insert(tabOrder_.begin(), c);
    if (observer_)
        observer_->tabOrderChanged();
}

// The window keeps no record of the focus; without an observer the request has no effect.
void MainWindow::focus(Control box) {
    if (observer_)
        observer_->focusRequested(box);
}

void MainWindow::typed(Control box, const std::string& text) {
    // Stored before readBox, which takes the text from the control. The observer is not told of
    // the text, since it came from the view.
    controls_[index(box)].text = text;
    readBox(box);
}

void MainWindow::putListText(Control box, const std::string& text) {
    ControlState& c = controls_[index(box)];
    // Compared before the text is overwritten. The reading below runs even for equal text, because
    // it also renews the default button, the message and the refusal flag.
    const bool differs = c.text != text;
    c.text = text;
    // Read first, then shown, as a text box reads its new text before others hear of it.
    readBox(box);
    if (differs)
        changed(box);
}

void MainWindow::readBox(Control box) {
    readListBox(*this, box);
}

} // namespace weftora
