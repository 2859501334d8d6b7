// Undo, redo and the kept unsaved design. The window's own commands are watched here, not
// edited: a watcher connected after each command runs once the command is over and records the
// step when the design changed, so that no command needs to know about the history.
#include "ui/undo.h"

#include "io/bounded_read.h"
#include "io/design_file.h"
#include "io/recovery_file.h"
#include "model/calculations.h"
#include "model/design_history.h"
#include "ui/commands.h"
#include "ui/form1.h"

#include <QAction>
#include <QActionEvent>
#include <QDateTime>
#include <QLocale>
#include <deque>

namespace weftora {

namespace {

const char* const kKeeperName = "weftoraUndoKeeper";

class UndoKeeper : public QObject {
  public:
    explicit UndoKeeper(Form1& f)
        : QObject(&f), f_(f), history_(takeSnapshot(f.state())),
          startupText_(designFileText(f.state().design, f.state().labels)),
          recovery_(f.platform().stateFolder()) {
        setObjectName(kKeeperName);
    }

    void install();
    void afterCommand(const std::string& what, bool readsFile);
    void record(const std::string& what);
    void undo();
    void redo();
    void restore();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool editorOpen() const {
        return !f_.Label5->isHidden() || !f_.Label7->isHidden() || !f_.Label3->isHidden();
    }
    void step(const std::string& what, bool countsName);
    void show(const DesignSnapshot& snapshot);
    void keepOrDiscard();
    bool inItsFile(const std::string& text) const;
    void addToMessage(const std::string& text);
    void offerKeptDesigns(std::string& message);
    void updateCommands();
    void watch(QAction* action, std::string what, bool readsFile = false);
    void watch(QPushButton* button, std::string what, bool readsFile = false);

    Form1& f_;
    DesignHistory history_;
    const std::string startupText_;
    RecoveryFile recovery_;
    std::deque<KeptDesign> offered_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* restore_ = nullptr;
    bool showing_ = false;
    bool keeping_ = true; // the last keeping worked, or none was needed yet
};

UndoKeeper* keeperOf(Form1& f) {
    return static_cast<UndoKeeper*>(
        f.findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly));
}

bool sameName(const DesignSnapshot& a, const DesignSnapshot& b) {
    return a.DesignName == b.DesignName && a.DesignPath == b.DesignPath &&
           a.FileChosen == b.FileChosen;
}

std::string fileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string dateAndTime(std::int64_t seconds) {
    return QLocale::c()
        .toString(QDateTime::fromSecsSinceEpoch(seconds), QStringLiteral("d MMMM yyyy, HH:mm"))
        .toStdString();
}

// The design's file name as kept beside it: FileChosen, the name and the path, one a line (the
// path last, so that it may hold anything).
std::string fileNote(const FileState& file) {
    return std::string(file.FileChosen ? "1" : "0") + "\n" + file.DesignName + "\n" +
           file.DesignPath;
}

void takeFileNote(const std::string& note, DesignSnapshot& into) {
    into.DesignName.clear();
    into.DesignPath.clear();
    into.FileChosen = false;
    const std::size_t first = note.find('\n');
    const std::size_t second = first == std::string::npos ? first : note.find('\n', first + 1);
    if (second == std::string::npos)
        return;
    into.FileChosen = note.compare(0, first, "1") == 0;
    into.DesignName = note.substr(first + 1, second - first - 1);
    into.DesignPath = note.substr(second + 1);
}

// The kept design's name from its note ("sunset"), or nothing for one never named.
std::string keptName(const std::string& note) {
    DesignSnapshot file;
    takeFileNote(note, file);
    return file.DesignName;
}

std::string offerText(const KeptDesign& kept, bool another) {
    const std::string name = keptName(kept.note);
    return std::string(another ? "Another unsaved design, of " : "The unsaved design of ") +
           dateAndTime(kept.modified) + (name.empty() ? "" : ", \"" + name + "\"") +
           ", was kept. To bring it back: Restore unsaved design in the right-click menu, or "
           "Ctrl+R.";
}

void UndoKeeper::install() {
    undo_ = f_.addContextCommand(QStringLiteral("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                 [this] { undo(); });
    redo_ = f_.addContextCommand(
        QStringLiteral("Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        [this] { redo(); });
    restore_ = f_.addContextCommand(QStringLiteral("Restore unsaved design"),
                                    {QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] { restore(); });
    f_.beforeContextMenu([this] { updateCommands(); });

    // The window's own commands, each named for the menu. Connected after the window's own
    // connections, so each watcher runs when its command is over. Get file is not watched: it
    // sets the rug view for the read to come, yet leaves the plan on show until then.
    watch(f_.menu6, "Diamond");
    watch(f_.menu7, "Shwoosh");
    watch(f_.menu8, "ZigZag");
    watch(f_.menu9, "Fabric");
    watch(f_.menu13, "Save file");
    watch(f_.menu14, "Print");
    watch(f_.Command1, "rug width");
    watch(f_.Command2, "rug length");
    watch(f_.Command3, "picks per inch");
    watch(f_.Command4, "unwoven width");
    watch(f_.Command5, "repeat ratio");
    watch(f_.Command7, "Shwoosh increment");
    watch(f_.Command8, "segment sizes");
    watch(f_.Command10, "segment sizes");
    watch(f_.Command15, "segment sizes");
    watch(f_.Command9, "segment colors");
    watch(f_.Command6, "segment colors");
    watch(f_.Command16, "segment colors");
    watch(f_.Command11, "reversal points");
    watch(f_.Command13, "reversal points");
    watch(f_.Command14, "reversal points");
    watch(f_.Command12, "Open", true);
    // Commands that later features add to the window are watched the same way.
    f_.installEventFilter(this);

    std::string message;
    offerKeptDesigns(message);
    if (!message.empty())
        f_.showMessage(message);
    updateCommands();
}

void UndoKeeper::watch(QAction* action, std::string what, bool readsFile) {
    connect(action, &QAction::triggered, this,
            [this, what = std::move(what), readsFile] { afterCommand(what, readsFile); });
}

void UndoKeeper::watch(QPushButton* button, std::string what, bool readsFile) {
    connect(button, &QPushButton::clicked, this,
            [this, what = std::move(what), readsFile] { afterCommand(what, readsFile); });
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

void UndoKeeper::afterCommand(const std::string& what, bool readsFile) {
    // An open editor holds a design in the making; its OK or Cancel decides.
    if (showing_ || editorOpen())
        return;
    // A read that failed withdraws the pick; that is no step.
    const bool read = readsFile && f_.state().file.FileChosen;
    step(read ? "Open " + f_.state().file.DesignName : what, read);
}

void UndoKeeper::record(const std::string& what) {
    if (showing_)
        return;
    const bool first = !history_.canUndo() && !history_.canRedo();
    step(what, true);
    // A design opened at start (from the command line) hides the message line; the offer of a
    // kept design must not go with it.
    if (first && !offered_.empty() && f_.Label2->isHidden())
        f_.showMessage(offerText(offered_.front(), false));
}

void UndoKeeper::step(const std::string& what, bool countsName) {
    DesignSnapshot now = takeSnapshot(f_.state());
    const DesignSnapshot& was = history_.current();
    // Compared as a file holds them: a list read again from its unchanged text, with numbers
    // now held as typed, shows and saves the same and is no step.
    const bool changed =
        designFileText(now.design, now.labels) != designFileText(was.design, was.labels) ||
        (countsName && !sameName(now, was));
    // Without a step the current one still follows the window (a save's new name, the view).
    if (changed)
        history_.push(what, std::move(now));
    else
        history_.amend(std::move(now));
    keepOrDiscard();
    updateCommands();
}

void UndoKeeper::undo() {
    if (!history_.canUndo())
        return;
    show(history_.undo());
}

void UndoKeeper::redo() {
    if (!history_.canRedo())
        return;
    show(history_.redo());
}

void UndoKeeper::show(const DesignSnapshot& snapshot) {
    showing_ = true;
    // The design replaces whatever an open editor was making.
    for (QWidget* w : {static_cast<QWidget*>(f_.Label3), static_cast<QWidget*>(f_.Label4),
                       static_cast<QWidget*>(f_.RevText), static_cast<QWidget*>(f_.Command13),
                       static_cast<QWidget*>(f_.Command14), static_cast<QWidget*>(f_.Label5),
                       static_cast<QWidget*>(f_.Label6), static_cast<QWidget*>(f_.SizeText),
                       static_cast<QWidget*>(f_.Command10), static_cast<QWidget*>(f_.Command15),
                       static_cast<QWidget*>(f_.Label7), static_cast<QWidget*>(f_.Label8),
                       static_cast<QWidget*>(f_.ColorText), static_cast<QWidget*>(f_.Command6),
                       static_cast<QWidget*>(f_.Command16), static_cast<QWidget*>(f_.Picture1),
                       static_cast<QWidget*>(f_.Label1), static_cast<QWidget*>(f_.Label2)})
        w->hide();
    State& s = f_.state();
    const bool sameButtons =
        !s.view.FabricShown && s.design.PatternKind == snapshot.design.PatternKind;
    putSnapshot(s, snapshot);
    // The rug is drawn first in any case; the plan is drawn from its figures, as Fabric does.
    s.view.FabricShown = false;
    f_.menu9->setEnabled(true);
    f_.RedrawDesign();
    // Buttons shown and hidden again for nothing would each be repainted.
    if (!sameButtons)
        f_.showButtonsForPatternKind();
    if (snapshot.FabricShown)
        onMenu9Click(f_);
    showing_ = false;
    keepOrDiscard();
    updateCommands();
}

bool UndoKeeper::inItsFile(const std::string& text) const {
    const State& s = f_.state();
    if (s.file.DesignPath.empty())
        return false;
    // Looked at after every change: a FIFO or a device by the design's name must not block it.
    const BoundedRead file = readRegularFile(s.file.DesignPath, kMaxDesignFileBytes);
    if (!file.bytes)
        return false;
    const std::string& bytes = *file.bytes;
    if (bytes == text)
        return true;
    // A file written by another program reads into the same design without the same bytes.
    DesignReadResult read = readDesignText(bytes);
    if (!read.file || read.file->labels != s.labels)
        return false;
    if (read.file->design == s.design)
        return true;
    // Its reversal points beyond the end of the rug went at the redraw after reading, as the
    // summary's clearing of the entries above the count.
    Derived derived;
    computeDerivedSettled(read.file->design, derived);
    clearReversalsAboveCount(read.file->design);
    return read.file->design == s.design;
}

void UndoKeeper::keepOrDiscard() {
    const State& s = f_.state();
    const std::string text = designFileText(s.design, s.labels);
    if (text == startupText_ || inItsFile(text)) {
        recovery_.discard();
        return;
    }
    // A state folder that cannot be written keeps nothing; the window works on as before, and
    // says so once, and once more when keeping works again.
    const SaveResult kept = f_.platform().makeStateFolder()
                                ? recovery_.keep(s.design, s.labels, fileNote(s.file))
                                : SaveResult{false, "the folder cannot be made"};
    if (kept.ok == keeping_ || !f_.platform().keepsState())
        return;
    keeping_ = kept.ok;
    addToMessage(kept.ok ? std::string("Unsaved changes are being kept again.")
                         : "Unsaved changes are not being kept: " + f_.platform().stateFolder() +
                               ": " + kept.reason + ".");
}

void UndoKeeper::addToMessage(const std::string& text) {
    // After the command's own message, which must not go.
    const std::string shown = f_.Label2->isHidden() ? "" : f_.Label2->text().toStdString();
    f_.showMessage(shown.empty() ? text : shown + "  " + text);
}

void UndoKeeper::offerKeptDesigns(std::string& message) {
    const std::string folder = f_.platform().stateFolder();
    std::string damaged;
    for (const KeptDesign& kept : findKeptDesigns(folder)) {
        const DesignReadResult read = readDesignFile(kept.path);
        if (read.file) {
            offered_.push_back(kept);
            continue;
        }
        const std::string aside = setAsideKeptDesign(kept.path);
        if (!damaged.empty())
            damaged += "  ";
        damaged += "A kept unsaved design is damaged: " + readErrorMessage(kept.path, read.error);
        damaged +=
            aside.empty() ? " It was removed." : " It was set aside as " + fileName(aside) + ".";
    }
    // The offer first: the message line is cut off where it ends, and the offer is what counts.
    if (!offered_.empty())
        message = offerText(offered_.front(), false);
    if (!damaged.empty())
        message += (message.empty() ? "" : "  ") + damaged;
}

void UndoKeeper::restore() {
    std::string message;
    while (!offered_.empty()) {
        const KeptDesign kept = offered_.front();
        offered_.pop_front();
        const DesignReadResult read = readDesignFile(kept.path);
        if (!read.file) {
            // Damaged since the start, or taken by another program meanwhile.
            if (!message.empty())
                message += "  ";
            message += "A kept unsaved design could not be read: " +
                       readErrorMessage(kept.path, read.error);
            continue;
        }
        // The design on show, when it is in no file, stays on disk as a kept design of its own
        // and is offered again, so that restoring one never loses another.
        const KeptDesign let = recovery_.release();
        if (!let.path.empty())
            offered_.push_back(let);
        DesignSnapshot restored = history_.current();
        restored.design = read.file->design;
        restored.labels = read.file->labels;
        // The file the design was last read from or saved to, so that Save offers it again.
        takeFileNote(kept.note, restored);
        restored.FabricShown = false;
        history_.push("restore unsaved design", restored);
        // Shown, and so kept as this program's own, before the earlier program's copy goes.
        show(history_.current());
        if (recovery_.holdsDesign() ||
            designFileText(restored.design, restored.labels) == startupText_)
            removeKeptDesign(kept.path);
        break;
    }
    if (!offered_.empty()) {
        if (!message.empty())
            message += "  ";
        message += offerText(offered_.front(), true);
    }
    if (!message.empty())
        f_.showMessage(message);
    updateCommands();
}

void UndoKeeper::updateCommands() {
    const auto entry = [](QAction* action, const char* verb, const std::string& what,
                          bool possible) {
        std::string text = verb;
        if (possible && !what.empty())
            text += " " + what;
        action->setText(QString::fromStdString(text));
        action->setEnabled(possible);
    };
    entry(undo_, "Undo", history_.undoName(), history_.canUndo());
    entry(redo_, "Redo", history_.redoName(), history_.canRedo());
    restore_->setEnabled(!offered_.empty());
}

} // namespace

void recordDesignStep(Form1& f, const std::string& what) {
    if (UndoKeeper* keeper = keeperOf(f))
        keeper->record(what);
}

void installUndoCommands(Form1& f) {
    if (keeperOf(f))
        return;
    (new UndoKeeper(f))->install();
}

void undoDesignStep(Form1& f) {
    if (UndoKeeper* keeper = keeperOf(f))
        keeper->undo();
}

void redoDesignStep(Form1& f) {
    if (UndoKeeper* keeper = keeperOf(f))
        keeper->redo();
}

void restoreUnsavedDesign(Form1& f) {
    if (UndoKeeper* keeper = keeperOf(f))
        keeper->restore();
}

} // namespace weftora
