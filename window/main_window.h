// The main window as plain C++: the program's one State, what each control shows, the designed
// procedures the commands share, the message line, the default button and the focus order. A
// view (ui/form1.h on the desktop) shows it and passes clicks and typing to the commands in
// this folder; the window tells its view what changed through WindowObserver.
#pragma once

#include "model/colour_vision.h"
#include "model/design.h"
#include "render/surface.h"
#include "render/window_view.h"
#include "window/controls.h"
#include "window/platform.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace weftora {

class WindowObserver {
  public:
    virtual ~WindowObserver() = default;
    // What the control shows has changed (text, visibility, enabled state, place, font).
    virtual void controlChanged(Control role) = 0;
    // The text box takes the focus with its whole text selected, as a list editor opens.
    virtual void focusRequested(Control role) = 0;
    // The focus order (tabOrder()) has changed.
    virtual void tabOrderChanged() = 0;
    // After every RedrawDesign, so that windows that show the design can follow it.
    virtual void redrawn() = 0;
    // For a screen reader; a view that speaks to none (the page) leaves them be.
    // The message line took a message (shown already).
    virtual void messageOnLine() {}
    // A view (rug or plan) was drawn on the canvas.
    virtual void viewOnCanvas(WindowView) {}
    // Words for a screen reader alone: the window shows nothing of them.
    virtual void forScreenReader(const std::string&) {}
};

class MainWindow {
  public:
    // `canvas` is the window's drawing surface in pixels, `chart` the palette chart's.
    MainWindow(Platform& platform, Surface& canvas, Surface& chart);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void setObserver(WindowObserver* observer) { observer_ = observer; }

    State& state() { return state_; }
    const State& state() const { return state_; }
    Platform& platform() { return platform_; }
    Surface& canvas() { return canvas_; }
    Surface& chart() { return chart_; }

    // How the window's colours are seen ("View as"): the drawing goes through the simulation,
    // the design and the state's palette stay as they are.
    Vision seenAs = Vision::Normal;

    const ControlState& control(Control role) const { return controls_[index(role)]; }
    bool shown(Control role) const { return control(role).visible; }
    void show(Control role) { setShown(role, true); }
    void hide(Control role) { setShown(role, false); }
    void setShown(Control role, bool visible);
    void setText(Control role, const std::string& text);
    void setEnabled(Control role, bool enabled);
    void setGeometry(Control role, PixelRect geometry);
    void setFontPoints(Control role, double points);

    // The message line takes the message and is shown; the caller beeps where the design says.
    void showMessage(const std::string& text);
    void hideMessage() { hide(Control::MessageLine); }
    bool messageShown() const { return shown(Control::MessageLine); }
    // Tells a screen reader what the window does not show (a save's destination).
    void tellScreenReader(const std::string& text) {
        if (observer_)
            observer_->forScreenReader(text);
    }
    void hideWelcome() { hide(Control::WelcomeLine); }
    // A list editor is open: its frame is shown.
    bool editorOpen() const;

    // Design-time twips to pixels of this screen.
    PixelRect pixelsOf(const TwipsRect& twips) const;
    // Reference units (twips of the 1024 x 768 layout) to pixels.
    double refX(double units) const { return units / state_.layout.ScaleX; }
    double refY(double units) const { return units / state_.layout.ScaleY; }

    // The load sequence, run once when the window opens.
    void loadSequence();

    // Procedures shared by the commands.
    void RedrawDesign();
    void HideEditButtons();
    void ShowEditButtons();
    void ChooseFontSize();
    void ScaleLabelAndPicture();
    void SizeEditButtons();
    // Shows the parameter buttons of the current pattern kind: the Shwoosh increment's only for
    // Shwoosh, the reversal points' only for ZigZag.
    void showButtonsForPatternKind();

    // Notes the view just drawn on the canvas and the state it was drawn from, so that a canvas
    // made anew (another device pixel ratio) shows it again, edits not yet confirmed left out.
    void viewDrawn(WindowView view);
    const std::optional<State>& shownState() const { return shownState_; }
    std::optional<State>& shownState() { return shownState_; }
    WindowView shownView() const { return shownView_; }

    // Enter in the window clicks this button, while it is shown and enabled.
    void setDefaultButton(Control button) { defaultButton_ = button; }
    Control defaultButton() const { return defaultButton_; }
    bool defaultButtonTakesEnter() const {
        return shown(defaultButton_) && control(defaultButton_).enabled;
    }
    // The controls that take focus, in focus order.
    const std::vector<Control>& tabOrder() const { return tabOrder_; }
    // Puts the control first in the focus order.
    void setTabPositionOne(Control control);
    void focus(Control box);

    // The user has changed a text box: the window keeps the text and its editor reads it.
    void typed(Control box, const std::string& text);
    // The program puts text in a list editor's box; its editor reads it, changed or not.
    void putListText(Control box, const std::string& text);

  private:
    static std::size_t index(Control role) { return static_cast<std::size_t>(role); }
    void changed(Control role) {
        if (observer_)
            observer_->controlChanged(role);
    }
    void readBox(Control box);
    // Sets one field of a control's state, telling the view only when it changes.
    template <class T> void setField(Control role, T ControlState::*field, const T& value);

    Platform& platform_;
    Surface& canvas_;
    Surface& chart_;
    State state_;
    WindowObserver* observer_ = nullptr;
    std::array<ControlState, kControlCount> controls_{};
    Control defaultButton_ = Control::ColoursOkButton;
    std::vector<Control> tabOrder_;
    std::optional<State> shownState_;
    WindowView shownView_ = WindowView::Rug;
};

// The nine parameter buttons, in the order the edit-button procedures treat them.
inline constexpr std::array<Control, 9> kParameterButtons{
    Control::RugWidthButton,     Control::RugLengthButton,   Control::PicksPerInchButton,
    Control::UnwovenWidthButton, Control::RepeatRatioButton, Control::ShwooshButton,
    Control::SizesButton,        Control::ColoursButton,     Control::ReversalsButton};

} // namespace weftora
