// The keyboard's way to every command: the context menu's own entries of this feature (the
// colour check, "View as", the list of shortcuts), Shift+F10 for the context menu itself, and the
// list of every shortcut of the menu bar and the context menu, read from the actions themselves
// so that it never goes stale.
#include "ui/keyboard_shortcuts.h"
#include "ui/colour_check_window.h"
#include "ui/form1.h"
#include "ui/tool_window.h"
#include "ui/vision_view.h"
#include "window/shortcuts.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace weftora {

namespace {

// A command's name as the list shows it, kept from when the command was installed: "Undo", not
// the "Undo Open sunset" of the moment.
constexpr const char* kCommandName = "weftoraCommandName";

std::vector<std::string> portableKeys(const QAction* a) {
    std::vector<std::string> keys;
    for (const QKeySequence& k : a->shortcuts())
        keys.push_back(k.toString(QKeySequence::PortableText).toStdString());
    return keys;
}

// A menu's command as the window layer's list reads it; a separator where there is none.
MenuCommand menuCommand(const QAction* a) {
    MenuCommand c;
    if (!a || a->isSeparator()) {
        c.separator = true;
        return c;
    }
    c.caption = a->text().toStdString();
    if (const QVariant kept = a->property(kCommandName); kept.isValid())
        c.keptName = kept.toString().toStdString();
    c.keys = portableKeys(a);
    if (const QMenu* sub = a->menu<QMenu*>())
        for (const QAction* choice : sub->actions())
            c.choices.push_back(menuCommand(choice));
    return c;
}

} // namespace

std::vector<ShortcutEntry> keyboardShortcuts(const Form1& f) {
    std::vector<MenuCommand> bar, context;
    for (const QAction* a : f.menuBar()->actions())
        bar.push_back(menuCommand(a));
    for (const QAction* a : f.contextCommands())
        context.push_back(menuCommand(a));
    const QString contextKey =
        QKeySequence(Qt::SHIFT | Qt::Key_F10).toString(QKeySequence::PortableText);
    std::vector<ShortcutEntry> list;
    for (const ShortcutRow& row : shortcutRows(bar, contextKey.toStdString(), context)) {
        ShortcutEntry e{QString::fromStdString(row.command), {}};
        for (const std::string& k : row.keys)
            e.keys << QKeySequence(QString::fromStdString(k), QKeySequence::PortableText);
        list.push_back(std::move(e));
    }
    return list;
}

namespace {

// The table of shortcuts: made once, filled at every showing.
class ShortcutsWindow : public QWidget {
  public:
    explicit ShortcutsWindow(Form1& f) : QWidget(&f, Qt::Window) {
        setObjectName("keyboardShortcutsWindow");
        setWindowTitle(QCoreApplication::translate("Shortcuts", "Keyboard shortcuts"));
        setAccessibleDescription(QCoreApplication::translate(
            "Shortcuts", "Every command of the menu bar and the context menu with its keys"));
        frameToolWindow(*this, f);
        table_ = new QTableWidget(this);
        table_->setObjectName("shortcuts");
        table_->setColumnCount(2);
        table_->setHorizontalHeaderLabels({QCoreApplication::translate("Shortcuts", "Command"),
                                           QCoreApplication::translate("Shortcuts", "Keys")});
        // Both columns as wide as their widest entry: a key is never cut.
        table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table_->horizontalHeader()->setStretchLastSection(true);
        table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        table_->verticalHeader()->hide();
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the table for the Close button; the arrows move between its cells.
        table_->setTabKeyNavigation(false);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setWordWrap(false);
        table_->setAccessibleName(QCoreApplication::translate("Shortcuts", "Keyboard shortcuts"));
        table_->setAccessibleDescription(
            QCoreApplication::translate("Shortcuts", "One row for each command"));
        auto* close = close_ =
            new QPushButton(QCoreApplication::translate("Shortcuts", "Close"), this);
        close->setObjectName("close");
        close->setAccessibleDescription(
            QCoreApplication::translate("Shortcuts", "Closes the list of shortcuts"));
        QObject::connect(close, &QPushButton::clicked, this, &QWidget::close);
        auto* layout = new QVBoxLayout(this);
        frameLayout(*layout);
        layout->addWidget(table_);
        layout->addLayout(buttonRow({}, close));
    }

    void fill(const std::vector<ShortcutEntry>& list) {
        table_->setRowCount(static_cast<int>(list.size()));
        for (int row = 0; row < static_cast<int>(list.size()); ++row) {
            const ShortcutEntry& e = list[static_cast<std::size_t>(row)];
            std::vector<std::string> keys;
            for (const QKeySequence& k : e.keys)
                keys.push_back(k.toString(QKeySequence::NativeText).toStdString());
            table_->setItem(row, 0, new QTableWidgetItem(e.command));
            table_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(keysText(keys))));
        }
        table_->resizeColumnsToContents();
        table_->resizeRowsToContents();
        // The window as wide as both columns, as tall as the rows or the screen allows; the
        // rows scroll beyond that.
        const int columns = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                            table_->verticalScrollBar()->sizeHint().width() + 4;
        table_->setMinimumWidth(columns);
        const int rows = table_->horizontalHeader()->height() + table_->verticalHeader()->length() +
                         2 * table_->frameWidth() + 4;
        table_->setMinimumHeight(
            std::min(rows, 8 * table_->verticalHeader()->defaultSectionSize()));
        const QScreen* screen = this->screen();
        const int room = screen ? screen->availableGeometry().height() - 120 : 600;
        const int others = 2 * kToolMargin + kToolSpacing + close_->sizeHint().height();
        resize(std::max(width(), sizeHint().width()), std::min(others + rows, room));
    }

  private:
    QTableWidget* table_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace

void showKeyboardShortcuts(Form1& f) {
    ShortcutsWindow& window = toolWindow<ShortcutsWindow>(
        f, QStringLiteral("keyboardShortcutsWindow"), [&f] { return new ShortcutsWindow(f); });
    // Filled at every showing: commands may have come since.
    window.fill(keyboardShortcuts(f));
    showToolWindow(window, f);
}

void installAccessibilityCommands(Form1& f) {
    // The names the commands have now, at start-up, are the ones the list of shortcuts keeps.
    for (QAction* a : f.contextCommands())
        if (a && !a->property(kCommandName).isValid())
            a->setProperty(kCommandName, a->text());
    f.addContextSeparator();
    f.addContextCommand(QCoreApplication::translate("Shortcuts", "Colour check..."),
                        {QKeySequence(Qt::Key_F7)}, [&f] { showColourCheck(f); });

    QAction* viewAsEntry =
        f.addContextCommand(QCoreApplication::translate("Shortcuts", "View as"), {}, [] {});
    auto* choices = new QMenu(&f);
    choices->setObjectName("viewAsMenu");
    choices->setTitle(QCoreApplication::translate("Shortcuts", "View as"));
    choices->setAccessibleName(QCoreApplication::translate("Shortcuts", "View as"));
    choices->setAccessibleDescription(QCoreApplication::translate(
        "Shortcuts", "Draws the rug and the plan as a colour-blind eye would see them"));
    auto* group = new QActionGroup(choices);
    group->setExclusive(true);
    const Qt::Key keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3};
    for (Vision v : kAllVisions) {
        QAction* choice = choices->addAction(QString::fromStdString(visionTitleText(v)));
        choice->setObjectName(QStringLiteral("viewAs_") + visionKey(v));
        choice->setCheckable(true);
        choice->setChecked(v == f.window().seenAs);
        choice->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | keys[static_cast<int>(v)]));
        choice->setShortcutContext(Qt::WindowShortcut);
        group->addAction(choice);
        // On the window too, so that the shortcut works while the menu is closed.
        f.addAction(choice);
        QObject::connect(choice, &QAction::triggered, &f, [&f, v] { viewAs(f, v); });
    }
    viewAsEntry->setMenu(choices);

    f.addContextCommand(QCoreApplication::translate("Shortcuts", "Keyboard shortcuts"),
                        {QKeySequence(Qt::Key_F1)}, [&f] { showKeyboardShortcuts(f); });

    // The context menu from the keyboard, where the focus is or at the window's corner.
    auto* open = new QAction(QCoreApplication::translate("Shortcuts", "Context menu"), &f);
    open->setObjectName("openContextMenu");
    open->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    open->setShortcutContext(Qt::WindowShortcut);
    f.addAction(open);
    QObject::connect(open, &QAction::triggered, &f, [&f] {
        QWidget* at = f.focusWidget() ? f.focusWidget() : f.clientWidget();
        f.makeContextMenu()->exec(at->mapToGlobal(QPoint(at->width() / 2, at->height() / 2)));
    });
}

} // namespace weftora
