// Undo, redo and the kept unsaved design in the context menu. The window's own commands are
// watched here, not edited: a watcher connected after each command runs once the command is over
// and hands it to the window layer's DesignKeeper (window/command_steps.h).
#include "ui/undo.h"
#include "model/translation.h"

#include "ui/form1.h"
#include "ui/keeping_line.h"
#include "window/command_steps.h"
#include "window/design_keeper.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>

namespace weftora {

namespace {

// The constructor sets this name and keeperOf searches for it, so it is the only link from a
// window to its keeper.
const char* const kKeeperName = "weftoraUndoKeeper";

// Holds the history of one main window. As that window's child it is deleted with it, so the
// connections and callbacks that capture this need no separate clean-up.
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
    void watch(Control role);
    void watch(QAction* action, std::string what);

    Form1& f_;
    DesignKeeper keeper_;
    // Null until install fills them; updateCommands uses all three unchecked, so it may run only
    // after that.
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* restore_ = nullptr;
};

// Null when the window has no keeper yet. The cast is unchecked, so no other direct child of the
// window may carry the name.
UndoKeeper* keeperOf(Form1& f) {
    return static_cast<UndoKeeper*>(
        f.findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly));
}

// The order matters: the three entries exist before anything can call updateCommands, and the
// callbacks are in place before start, so that whatever it reports already reaches the menu and
// the line.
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

    // The window's own commands, each named for the menu (window/command_steps.h). Connected
    // after the window's own connections, so each watcher runs when its command is over.
    for (const ControlDesign& d : controlDesigns())
        if (commandStepOf(d.role))
            watch(d.role);
    // Commands that later features add to the window are watched the same way.
    f_.installEventFilter(this);

    keeper_.onCommandsChanged = [this] { updateCommands(); };
    keeper_.onNoteChanged = [this] { showKeepingNote(f_, keeper_.note()); };
    keeper_.start();
}

void UndoKeeper::watch(Control role) {
    const auto after = [this, role] { afterControlCommand(keeper_, role); };
    if (designOf(role).kind == ControlKind::MenuItem)
        connect(f_.menuItem(role), &QAction::triggered, this, after);
    else
        connect(f_.button(role), &QPushButton::clicked, this, after);
}

// The step's name is fixed here, when the watcher is connected: a later change of the action's
// text does not rename its steps.
void UndoKeeper::watch(QAction* action, std::string what) {
    connect(action, &QAction::triggered, this,
            [this, what = std::move(what)] { keeper_.afterCommand(what, false); });
}

// Qt sends ActionAdded as an action joins the window, and its text is read at that moment, so a
// command needs its text before it is added. Undo, redo and restore are left out, or using them
// would count as a command of its own. The event is passed on, not swallowed.
bool UndoKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &f_ && event->type() == QEvent::ActionAdded) {
        QAction* action = static_cast<QActionEvent*>(event)->action();
        if (action != undo_ && action != redo_ && action != restore_) {
            watch(action, stepNameOfEntry(action->text().toStdString()));
        }
    }
    return QObject::eventFilter(watched, event);
}

// Runs before the menu opens and also whenever the keeper reports a change, because a disabled
// action ignores its shortcut too: Ctrl+Z must be right while the menu is closed.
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

// The pointer leads into the window's keeper and is valid only as long as the window.
DesignKeeper* designKeeperOf(Form1& f) {
    UndoKeeper* keeper = keeperOf(f);
    return keeper ? &keeper->keeper() : nullptr;
}

// Without a keeper this does nothing, so callers need not check whether undo is installed.
void recordDesignStep(Form1& f, const std::string& what) {
    if (UndoKeeper* keeper = keeperOf(f))
        keeper->keeper().record(what);
}

// A second call returns early; otherwise the entries would appear twice and each command would be
// watched twice.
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
