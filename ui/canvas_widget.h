// A widget that shows a CanvasSurface and repaints from it: the client area of the main window,
// the palette chart and the tool windows' canvases.
#pragma once

#include "render/qt/canvas_surface.h"

#include <QSize>
#include <QWidget>
#include <memory>

namespace weftora {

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

} // namespace weftora
