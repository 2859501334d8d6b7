// The pattern kinds of the menu bar (Diamond, Shwoosh, ZigZag): the kind, its parameter buttons
// and the rug view drawn again.
#pragma once

namespace weftora {

class MainWindow;

void onDiamondClicked(MainWindow& w);
void onShwooshClicked(MainWindow& w);
void onZigZagClicked(MainWindow& w);

} // namespace weftora
