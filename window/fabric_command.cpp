// The Fabric command and the plan's drawing on the window.
#include "window/fabric_command.h"

#include "render/window_view.h"
#include "window/main_window.h"

namespace weftora {

void onFabricClicked(MainWindow& w) {
    State& s = w.state();
    s.view.FabricShown = true;
    w.hideWelcome();
    w.hideMessage();
    // A pattern command or Get file enables it again.
    w.setEnabled(Control::FabricItem, false);
    w.HideEditButtons();
    drawFabricPlanOnWindow(w);
}

void drawFabricPlanOnWindow(MainWindow& w) {
    w.canvas().clear();
    // The plan shows the derived quantities of the last redraw, as the window does.
    State& s = w.state();
    {
        SeenPalette seen(s, w.seenAs);
        drawWindowView(s, w.canvas(), WindowView::Plan);
    }
    w.viewDrawn(WindowView::Plan);
}

} // namespace weftora
