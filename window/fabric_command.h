// The Fabric command: the rug view gives way to the sewing plan, drawn once on the window.
#pragma once

namespace weftora {

class MainWindow;

void onFabricClicked(MainWindow& w);
// Clears the window and draws the plan of the current design on it.
void drawFabricPlanOnWindow(MainWindow& w);

} // namespace weftora
