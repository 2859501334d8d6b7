// The first four items of the menu bar: Exit and the three pattern kinds.
#include "ui/commands.h"
#include "ui/form1.h"
#include "ui/form3.h"

#include <QApplication>

namespace weftora {

namespace {

void choosePattern(Form1& f, Pattern kind) {
    State& s = f.state();
    s.view.FabricShown = false;
    f.Label1->hide();
    f.Label2->hide();
    s.design.PatternKind = kind;
    f.showButtonsForPatternKind();
    f.menu9->setEnabled(true);
    f.RedrawDesign();
}

} // namespace

void onMenu5Click(Form1& f) {
    // Nothing is saved and nothing is asked; an open picker or editor goes with the window.
    if (f.form3)
        f.form3->close();
    f.close();
    QCoreApplication::quit();
}

void onMenu6Click(Form1& f) {
    choosePattern(f, kDiamond);
}
void onMenu7Click(Form1& f) {
    choosePattern(f, kShwoosh);
}
void onMenu8Click(Form1& f) {
    choosePattern(f, kZigZag);
}

} // namespace weftora
