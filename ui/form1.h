// The main window's view: the retained canvas with the controls standing over it and the menu
// bar of eight commands. What each control shows, the State and the commands are the window
// layer's (window/main_window.h); this view shows that and passes clicks and typing to it.
#pragma once

#include "model/colour_vision.h"
#include "model/design.h"
#include "render/window_view.h"
#include "ui/canvas_widget.h"
#include "window/main_window.h"
#include "window/platform.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;

class QMenu;

namespace weftora {

class Form3;

class Form1 : public QMainWindow, private WindowObserver {
    Q_OBJECT
  public:
    explicit Form1(Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    // The window's behaviour and state, free of widgets.
    MainWindow& window() { return *window_; }
    const MainWindow& window() const { return *window_; }
    State& state() { return window_->state(); }
    const State& state() const { return window_->state(); }
    Platform& platform() { return platform_; }
    // The window's drawing surface in pixels.
    CanvasSurface& canvas() { return client_->surface(); }
    // The palette chart's drawing surface in pixels.
    CanvasSurface& picture() { return chart_->surface(); }

    // Procedures shared by the commands (the window layer's, see window/main_window.h).
    void RedrawDesign() { window_->RedrawDesign(); }
    void HideEditButtons() { window_->HideEditButtons(); }
    void showButtonsForPatternKind() { window_->showButtonsForPatternKind(); }
    void viewDrawn(WindowView view) { window_->viewDrawn(view); }

    // The message line takes the message and is shown; the caller beeps where the design says.
    void showMessage(const std::string& text) { window_->showMessage(text); }
    void hideMessage() { window_->hideMessage(); }
    void hideWelcome() { window_->hideWelcome(); }
    // A list editor is open.
    bool editorOpen() const { return window_->editorOpen(); }
    // Enter in the window clicks this button.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;
    // Puts the button first in the focus order.
    void setTabPositionOne(QPushButton* button);
    // Reference units (twips of the 1024 x 768 layout) to pixels.
    double refX(double units) const { return window_->refX(units); }
    double refY(double units) const { return window_->refY(units); }
    // Design-time twips to pixels of this screen.
    void placeTwips(QWidget* widget, double left, double top, double width, double height);

    // The widgets that show the controls, by role; each widget's object name is the designed
    // one (window/controls.h maps names to roles).
    QWidget* widgetOf(Control role) const { return widgets_[static_cast<std::size_t>(role)]; }
    QPushButton* button(Control role) const { return static_cast<QPushButton*>(widgetOf(role)); }
    QLabel* label(Control role) const { return static_cast<QLabel*>(widgetOf(role)); }
    QLineEdit* textBox(Control role) const { return static_cast<QLineEdit*>(widgetOf(role)); }
    QAction* menuItem(Control role) const { return items_[static_cast<std::size_t>(role)]; }
    // The palette chart, the client area that shows the window's canvas, and the scroll area
    // that holds the client (its scroll bars show while the window is smaller than the layout).
    CanvasWidget* chartWidget() const { return chart_; }
    CanvasWidget* clientWidget() const { return client_; }
    QScrollArea* scrollArea() const { return scroller_; }
    // The least client size that shows every control and the whole rug.
    QSize layoutSize() const;

    // The file picker while it is shown; the window is its one owner.
    Form3* picker() const { return picker_.get(); }
    // Opens the picker afresh; one still open gives way to it.
    Form3& openPicker();
    // The picker is done (a file picked, or Cancel): it goes once the click that ended it is
    // over, and picker() gives nothing from now on.
    void pickerDone();
    // Exit: nothing is saved and nothing is asked; an open picker or editor goes with the window.
    void exitProgram();

    // Commands beyond the menu bar (context_menu.h). The action's shortcuts work anywhere in
    // the window; the action belongs to the window.
    QAction* addContextCommand(const QString& text, const QList<QKeySequence>& shortcuts,
                               std::function<void()> run);
    void addContextSeparator();
    // Runs before the context menu is shown, so that a command can set its text and whether
    // it is enabled (for example "Undo <what>").
    void beforeContextMenu(std::function<void()> update);
    // The context menu as a right click shows it, for the caller to exec or inspect.
    std::unique_ptr<QMenu> makeContextMenu();
    const std::vector<QAction*>& contextCommands() const { return contextCommands_; }

  signals:
    // After every RedrawDesign, so that windows that show the design can follow it.
    void designRedrawn();
    // The message line took a message; a view (rug or plan) was drawn on the canvas.
    void messageShown();
    void viewShown(WindowView view);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void createControls();
    void connectCommands();
    void applyTabOrder();
    // Shows what the window layer holds for the control.
    void apply(Control role);

    void controlChanged(Control role) override { apply(role); }
    void focusRequested(Control role) override;
    void tabOrderChanged() override { applyTabOrder(); }
    void redrawn() override { emit designRedrawn(); }
    void messageOnLine() override { emit messageShown(); }
    void viewOnCanvas(WindowView view) override { emit viewShown(view); }
    void forScreenReader(const std::string& text) override;

    Platform& platform_;
    std::unique_ptr<MainWindow> window_;
    QScrollArea* scroller_ = nullptr;
    CanvasWidget* client_ = nullptr;
    CanvasWidget* chart_ = nullptr;
    std::array<QWidget*, kControlCount> widgets_{};
    std::array<QAction*, kControlCount> items_{};
    // Text the view is putting into a text box, which is no typing.
    bool applying_ = false;
    std::unique_ptr<Form3> picker_;
    // A picker that is done, until the click that ended it is over.
    std::unique_ptr<Form3> closingPicker_;
    // The context menu's entries in order; nullptr stands for a separator.
    std::vector<QAction*> contextCommands_;
    std::vector<std::function<void()>> beforeContextMenu_;
};

} // namespace weftora
