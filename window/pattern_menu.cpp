// Choosing a pattern kind from the menu bar.
#include "window/pattern_menu.h"

#include "window/main_window.h"

namespace weftora {

namespace {

// Neither showButtonsForPatternKind nor RedrawDesign is passed the kind, so it must be in the
// state before they run, as must the cleared FabricShown.
void choosePattern(MainWindow& w, Pattern kind) {
    State& s = w.state();
    s.view.FabricShown = false;
    w.hideWelcome();
    w.hideMessage();
    s.design.PatternKind = kind;
    w.showButtonsForPatternKind();
    w.setEnabled(Control::FabricItem, true);
    w.RedrawDesign();
}

} // namespace

void onDiamondClicked(MainWindow& w) {
    choosePattern(w, kDiamond);
}
void onShwooshClicked(MainWindow& w) {
    choosePattern(w, kShwoosh);
}
void onZigZagClicked(MainWindow& w) {
    choosePattern(w, kZigZag);
}

} // namespace weftora
