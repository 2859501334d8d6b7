// "View as": the window drawn as a dichromat would see it. The drawing code takes its colours
// from the state's palette, so the rug, the summary and the plan are drawn by the very same
// calls through a simulated palette (SeenPalette); the design record stays as it was.
#include "ui/accessibility.h"
#include "ui/form1.h"
#include "window/fabric_command.h"

namespace weftora {

void viewAs(Form1& f, Vision vision) {
    f.window().seenAs = vision;
    State& s = f.state();
    if (s.view.FabricShown) {
        // The plan as the Fabric command draws it; a redraw would bring the rug back.
        drawFabricPlanOnWindow(f.window());
    } else {
        f.RedrawDesign();
    }
}

} // namespace weftora
