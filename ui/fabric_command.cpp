// The Fabric command: the rug view gives way to the sewing plan, drawn once on the window.
#include "render/window_view.h"
#include "ui/commands.h"
#include "ui/form1.h"

namespace weftora {

void onMenu9Click(Form1& f) {
    State& s = f.state();
    s.view.FabricShown = true;
    f.Label1->hide();
    f.Label2->hide();
    // A pattern command or Get file enables it again.
    f.menu9->setEnabled(false);
    f.HideEditButtons();
    drawFabricPlanOnWindow(f);
}

void drawFabricPlanOnWindow(Form1& f) {
    f.canvas().clear();
    // The plan shows the derived quantities of the last redraw, as the window does.
    State& s = f.state();
    {
        SeenPalette seen(s, f.seenAs);
        drawWindowView(s, f.canvas(), WindowView::Plan);
    }
    f.viewDrawn(WindowView::Plan);
}

} // namespace weftora
