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
    CanvasSurface& canvas() { return client->surface(); }
    // The palette chart's drawing surface in pixels.
    CanvasSurface& picture() { return Picture1->surface(); }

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

    // Controls, named as the design names them (also their Qt object names).
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr,
                *Command12 = nullptr, *Command13 = nullptr, *Command14 = nullptr,
                *Command15 = nullptr, *Command16 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLineEdit *SizeText = nullptr, *ColorText = nullptr, *RevText = nullptr;
    CanvasWidget* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QAction *menu5 = nullptr, *menu6 = nullptr, *menu7 = nullptr, *menu8 = nullptr,
            *menu9 = nullptr, *menu12 = nullptr, *menu13 = nullptr, *menu14 = nullptr;
    CanvasWidget* client = nullptr;
    // Holds the client; scroll bars show while the window is smaller than the layout.
    QScrollArea* scroller = nullptr;
    // The least client size that shows every control and the whole rug.
    QSize layoutSize() const;

    // The widget or menu item that shows a control; its object name is the designed one.
    QWidget* widgetOf(Control role) const;
    QAction* itemOf(Control role) const;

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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void createControls();
    void connectCommands();
    void applyTabOrder();
    // Shows what the window layer holds for the control.
    void apply(Control role);
    QPushButton* button(Control role) const { return static_cast<QPushButton*>(widgetOf(role)); }

    void controlChanged(Control role) override { apply(role); }
    void focusRequested(Control role) override;
    void tabOrderChanged() override { applyTabOrder(); }
    void redrawn() override { emit designRedrawn(); }

    Platform& platform_;
    std::unique_ptr<MainWindow> window_;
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
