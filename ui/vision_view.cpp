// "View as" on the desktop: the line at the menu bar's right while a simulated vision is on, and
// the window layer's redraw through the simulation (window/vision.h).
#include "ui/vision_view.h"

#include "ui/form1.h"
#include "ui/tool_window.h"
#include "window/vision.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>

namespace weftora {

namespace {

constexpr const char* kLineName = "seenAsLine";

// The whole line where the menu bar has room for it beside its eight commands; in a window
// too narrow, its first words, the whole line as the tooltip.
void fitLine(QMenuBar& bar, QLabel& line, Vision vision) {
    const SeenAsWords words = seenAsWords(vision);
    const QString whole = QString::fromStdString(words.whole);
    int used = 0;
    for (QAction* a : bar.actions())
        used = std::max(used, bar.actionGeometry(a).right() + 1);
    const int room = bar.width() - used - 8;
    line.setMinimumWidth(0);
    line.setMaximumWidth(QWIDGETSIZE_MAX);
    line.setText(whole);
    // Two pixels over the text's own width: the menu bar's frame takes one.
    if (line.sizeHint().width() + 2 > room)
        line.setText(QString::fromStdString(words.shortened));
    line.setToolTip(whole);
    line.setFixedWidth(std::min(line.sizeHint().width() + 2, std::max(room, 0)));
}

// Fits the line again whenever the menu bar changes its width. It holds the bar and the
// vision itself: the main window may be going away when the bar hears its last events.
class LineFitter : public QObject {
  public:
    LineFitter(QMenuBar& bar, QLabel& line) : QObject(&line), bar_(bar), line_(line) {
        bar.installEventFilter(this);
    }
    void setVision(Vision vision) {
        vision_ = vision;
        if (vision != Vision::Normal)
            fitLine(bar_, line_, vision);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == &bar_ && vision_ != Vision::Normal)
            fitLine(bar_, line_, vision_);
        return false;
    }

  private:
    QMenuBar& bar_;
    QLabel& line_;
    Vision vision_ = Vision::Normal;
};

// Made at the first simulated vision, so that the window stays exactly as designed until
// then. Its colours are fixed, as the window's own are.
QLabel* makeLine(Form1& f) {
    auto* line = new QLabel(f.menuBar());
    new LineFitter(*f.menuBar(), *line);
    line->setObjectName(kLineName);
    giveNoteColours(*line);
    line->setContentsMargins(6, 0, 6, 0);
    line->setAccessibleName(QCoreApplication::translate("Vision", "Simulated vision"));
    f.menuBar()->setCornerWidget(line, Qt::TopRightCorner);
    return line;
}

} // namespace

QLabel* seenAsLabel(Form1& f) {
    return f.menuBar()->findChild<QLabel*>(QString::fromLatin1(kLineName));
}

void viewAs(Form1& f, Vision vision) {
    QLabel* line = seenAsLabel(f);
    if (vision != Vision::Normal && !line)
        line = makeLine(f);
    if (line) {
        if (auto* fitter = line->findChild<LineFitter*>())
            fitter->setVision(vision);
        line->setVisible(vision != Vision::Normal);
        f.menuBar()->adjustSize();
        f.menuBar()->update();
    }
    viewAs(f.window(), vision);
}

} // namespace weftora
