// Undo, redo and the kept unsaved design in the context menu. The window's own commands are
// watched here, not edited: a watcher connected after each command runs once the command is over
// and hands it to the window layer's DesignKeeper, which records the step when the design
// changed, so that no command needs to know about the history.
#include "ui/undo.h"
#include "model/translation.h"

#include "ui/form1.h"
#include "ui/keeping_line.h"
#include "window/design_keeper.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>

namespace weftora {

namespace {

const char* const kKeeperName = "weftoraUndoKeeper";

class UndoKeeper : public QObject {
  public:
    explicit UndoKeeper(Form1& f) : QObject(&f), f_(f), keeper_(f.window()) {
        setObjectName(kKeeperName);
    }

    void install();
    DesignKeeper& keeper() { return keeper_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void updateCommands();
    void watch(QAction* action, std::string what, bool readsFile = false);
    void watch(QPushButton* button, std::string what, bool readsFile = false);

    Form1& f_;
    DesignKeeper keeper_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* restore_ = nullptr;
};

UndoKeeper* keeperOf(Form1& f) {
    return static_cast<UndoKeeper*>(
        f.findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly));
}

void UndoKeeper::install() {
    undo_ = f_.addContextCommand(QCoreApplication::translate("Undo", "Undo"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { keeper_.undo(); });
    redo_ = f_.addContextCommand(
        QCoreApplication::translate("Undo", "Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        [this] { keeper_.redo(); });
    restore_ =
        f_.addContextCommand(QCoreApplication::translate("Undo", "Restore unsaved design"),
                             {QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] { keeper_.restore(); });
    f_.beforeContextMenu([this] { updateCommands(); });

    // The window's own commands, each named for the menu. Connected after the window's own
    // connections, so each watcher runs when its command is over. Get file is not watched: it
    // sets the rug view for the read to come, yet leaves the plan on show until then.
    watch(f_.menuItem(Control::DiamondItem), WEFTORA_TRANSLATE_NOOP("Undo", "Diamond"));
    watch(f_.menuItem(Control::ShwooshItem), WEFTORA_TRANSLATE_NOOP("Undo", "Shwoosh"));
    watch(f_.menuItem(Control::ZigZagItem), WEFTORA_TRANSLATE_NOOP("Undo", "ZigZag"));
    watch(f_.menuItem(Control::FabricItem), WEFTORA_TRANSLATE_NOOP("Undo", "Fabric"));
    watch(f_.menuItem(Control::SaveFileItem), WEFTORA_TRANSLATE_NOOP("Undo", "Save file"));
    watch(f_.menuItem(Control::PrintItem), WEFTORA_TRANSLATE_NOOP("Undo", "Print"));
    watch(f_.button(Control::RugWidthButton), WEFTORA_TRANSLATE_NOOP("Undo", "rug width"));
    watch(f_.button(Control::RugLengthButton), WEFTORA_TRANSLATE_NOOP("Undo", "rug length"));
    watch(f_.button(Control::PicksPerInchButton), WEFTORA_TRANSLATE_NOOP("Undo", "picks per inch"));
    watch(f_.button(Control::UnwovenWidthButton), WEFTORA_TRANSLATE_NOOP("Undo", "unwoven width"));
    watch(f_.button(Control::RepeatRatioButton), WEFTORA_TRANSLATE_NOOP("Undo", "repeat ratio"));
    watch(f_.button(Control::ShwooshButton), WEFTORA_TRANSLATE_NOOP("Undo", "Shwoosh increment"));
    watch(f_.button(Control::SizesButton), WEFTORA_TRANSLATE_NOOP("Undo", "segment sizes"));
    watch(f_.button(Control::SizesOkButton), WEFTORA_TRANSLATE_NOOP("Undo", "segment sizes"));
    watch(f_.button(Control::SizesCancelButton), WEFTORA_TRANSLATE_NOOP("Undo", "segment sizes"));
    watch(f_.button(Control::ColoursButton), WEFTORA_TRANSLATE_NOOP("Undo", "segment colors"));
    watch(f_.button(Control::ColoursOkButton), WEFTORA_TRANSLATE_NOOP("Undo", "segment colors"));
    watch(f_.button(Control::ColoursCancelButton),
          WEFTORA_TRANSLATE_NOOP("Undo", "segment colors"));
    watch(f_.button(Control::ReversalsButton), WEFTORA_TRANSLATE_NOOP("Undo", "reversal points"));
    watch(f_.button(Control::ReversalsOkButton), WEFTORA_TRANSLATE_NOOP("Undo", "reversal points"));
    watch(f_.button(Control::ReversalsCancelButton),
          WEFTORA_TRANSLATE_NOOP("Undo", "reversal points"));
    watch(f_.button(Control::DisplayFileButton), WEFTORA_TRANSLATE_NOOP("Undo", "Open"), true);
    // Commands that later features add to the window are watched the same way.
    f_.installEventFilter(this);

    keeper_.onCommandsChanged = [this] { updateCommands(); };
    keeper_.onNoteChanged = [this] { showKeepingNote(f_, keeper_.note()); };
    keeper_.start();
}

void UndoKeeper::watch(QAction* action, std::string what, bool readsFile) {
    connect(action, &QAction::triggered, this,
            [this, what = std::move(what), readsFile] { keeper_.afterCommand(what, readsFile); });
}

void UndoKeeper::watch(QPushButton* button, std::string what, bool readsFile) {
    connect(button, &QPushButton::clicked, this,
            [this, what = std::move(what), readsFile] { keeper_.afterCommand(what, readsFile); });
}

bool UndoKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &f_ && event->type() == QEvent::ActionAdded) {
        QAction* action = static_cast<QActionEvent*>(event)->action();
        if (action != undo_ && action != redo_ && action != restore_) {
            QString what = action->text();
            what.remove(QLatin1Char('&'));
            while (what.endsWith(QLatin1Char('.')))
                what.chop(1);
            watch(action, what.toStdString());
        }
    }
    return QObject::eventFilter(watched, event);
}

void UndoKeeper::updateCommands() {
    const auto entry = [](QAction* action, const std::string& text, bool possible) {
        action->setText(QString::fromStdString(text));
        action->setEnabled(possible);
    };
    entry(undo_, keeper_.undoText(), keeper_.canUndo());
    entry(redo_, keeper_.redoText(), keeper_.canRedo());
    restore_->setEnabled(keeper_.canRestore());
}

} // namespace

DesignKeeper* designKeeperOf(Form1& f) {
    UndoKeeper* keeper = keeperOf(f);
    return keeper ? &keeper->keeper() : nullptr;
}

void recordDesignStep(Form1& f, const std::string& what) {
    if (UndoKeeper* keeper = keeperOf(f))
        keeper->keeper().record(what);
}

void installUndoCommands(Form1& f) {
    if (keeperOf(f))
        return;
    (new UndoKeeper(f))->install();
}

void undoDesignStep(Form1& f) {
    if (UndoKeeper* keeper = keeperOf(f))
        keeper->keeper().undo();
}

void redoDesignStep(Form1& f) {
    if (UndoKeeper* keeper = keeperOf(f))
        keeper->keeper().redo();
}

void restoreUnsavedDesign(Form1& f) {
    if (UndoKeeper* keeper = keeperOf(f))
        keeper->keeper().restore();
}

} // namespace weftora
