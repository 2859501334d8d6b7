#include "window/vision.h"

#include "window/fabric_command.h"
#include "window/main_window.h"

namespace weftora {

void viewAs(MainWindow& w, Vision vision) {
    w.seenAs = vision;
    if (w.state().view.FabricShown) {
        // The plan as the Fabric command draws it; a redraw would bring the rug back.
        drawFabricPlanOnWindow(w);
    } else {
        w.RedrawDesign();
    }
}

SeenAsWords seenAsWords(Vision vision) {
    const std::string whole = seenAsLine(vision);
    return {whole, whole.substr(0, whole.find(':'))};
}

} // namespace weftora
