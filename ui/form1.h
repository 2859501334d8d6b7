// The main window: the retained canvas with the controls standing over it, the menu bar of
// eight commands, and the program's one State. Commands live in their own files (commands.h)
// and work on this window through the members below.
#pragma once

#include "model/colour_vision.h"
#include "model/design.h"
#include "render/qt/canvas_surface.h"
#include "render/window_view.h"
#include "ui/platform.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;

class QMenu;

namespace weftora {

class Form3;

// Shows a CanvasSurface and repaints from it; the client area of Form1 and the picture box.
class CanvasWidget : public QWidget {
    Q_OBJECT
  public:
    CanvasWidget(int width, int height, Rgb background, QWidget* parent = nullptr);
    ~CanvasWidget() override;
    CanvasSurface& surface();
    // Makes the surface anew at `ratio` device pixels to the pixel when it holds another ratio,
    // and tells the owner to draw it again (devicePixelRatioChanged). The widget calls it with
    // its own ratio before each paint, so the image follows the window to a screen of another
    // ratio; tests call it to drive such a change.
    void followDevicePixelRatio(double ratio);

  signals:
    // The surface was made anew at another ratio and is blank: its owner draws it again.
    void devicePixelRatioChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    class TrackedSurface;
    std::unique_ptr<TrackedSurface> surface_;
    QSize made_; // the size it was made with, which the first drawing needs
    Rgb background_;
};

class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    State& state() { return state_; }
    Platform& platform() { return platform_; }
    // The window's drawing surface in pixels.
    CanvasSurface& canvas() { return client->surface(); }
    // The palette chart's drawing surface in pixels.
    CanvasSurface& picture() { return Picture1->surface(); }

    // Procedures shared by the commands.
    void RedrawDesign();
    void HideEditButtons();
    void ShowEditButtons();
    void ChooseFontSize();
    void ScaleLabelAndPicture();
    void SizeEditButtons();
    // Notes the view just drawn on the canvas and the state it was drawn from, so that a canvas
    // made anew (another device pixel ratio) shows it again, edits not yet confirmed left out.
    void viewDrawn(WindowView view);
    // Shows the edit buttons of the current pattern kind (Command7 or Command11 or neither).
    void showButtonsForPatternKind();

    // Label2 takes the message and is shown; the caller beeps where the design says so.
    void showMessage(const std::string& text);
    // Enter in the window clicks this button.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }
    // Puts the button first in the focus order.
    void setTabPositionOne(QPushButton* button);
    // Reference units (twips of the 1024 x 768 layout) to pixels.
    double refX(double units) const { return units / state_.layout.ScaleX; }
    double refY(double units) const { return units / state_.layout.ScaleY; }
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

    // How the window's colours are seen ("View as"): the drawing goes through the simulation,
    // the design and the state's palette stay as they are.
    Vision seenAs = Vision::Normal;

    // The file picker while it is shown.
    std::unique_ptr<Form3> form3;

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
    void loadSequence();
    void applyTabOrder();

    Platform& platform_;
    State state_;
    QPushButton* defaultButton_ = nullptr;
    // The controls that take focus, in focus order.
    std::vector<QWidget*> tabOrder_;
    // The context menu's entries in order; nullptr stands for a separator.
    std::vector<QAction*> contextCommands_;
    std::vector<std::function<void()>> beforeContextMenu_;
    // The view on the canvas and the state it was drawn from (viewDrawn).
    std::optional<State> shownState_;
    WindowView shownView_ = WindowView::Rug;
};

} // namespace weftora
