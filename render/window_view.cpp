/*
 * Chooses which drawing routine fills a surface: on screen by the view the caller asks for, on
 * paper by the flag kept in the state.
 */
#include "render/window_view.h"

#include "render/fabric_plan.h"
#include "render/rug_sheet.h"
#include "render/summary.h"

#include <algorithm>

namespace weftora {

void setWindowDesignFont(Surface& window) {
    window.setFontName("System");
    window.setFontSize(9.75);
    window.setFontBold(true);
    window.setForeColor({255, 255, 0});
}

std::string printJobTitle(const std::string& designName, bool fabricPlan) {
    // The brackets keep the suffix out of the name's choice: with no name and fabricPlan true the
    // title is "Weftora - fabric plan".
    return (designName.empty() ? std::string("Weftora") : designName) +
           (fabricPlan ? " - fabric plan" : " - rug sheet");
}

int windowCanvasWidth(int screenWidthPixels) {
    // The larger of the two wins: a 1920-pixel screen gives 1920, an 800-pixel one gives 1024.
    return std::max(screenWidthPixels, 1024);
}

int windowCanvasHeight(int screenHeightPixels) {
    return std::max(screenHeightPixels, 768);
}

void drawWindowView(const State& state, Surface& window, WindowView view) {
    if (view == WindowView::Plan) {
        window.clear();
        drawFabricPlan(state, window, screenPlanTarget(state.layout));
    } else {
        RedrawDesign(state, window, nullptr);
    }
}

void printPage(const State& state, Surface& window, Surface& paper) {
    if (state.view.FabricShown)
        drawFabricPlan(state, paper, paperPlanTarget());
    else
        PrintRugSheet(state, window, paper);
    paper.endDoc();
}

} // namespace weftora
