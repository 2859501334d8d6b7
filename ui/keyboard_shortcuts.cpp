// The keyboard's way to every command: the context menu's own entries of this feature (the
// colour check, "View as", the list of shortcuts), Shift+F10 for the context menu itself, and the
// list of every shortcut of the menu bar and the context menu, read from the actions themselves
// so that it never goes stale.
#include "ui/accessibility.h"
#include "ui/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace weftora {

namespace {

// A caption as a list shows it: "  Diamond   " is "Diamond", "Save &as" is "Save as".
QString plainCaption(const QString& text) {
    QString t = text.trimmed();
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove('&');
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

void addEntry(std::vector<ShortcutEntry>& list, const QString& command, const QAction* a) {
    list.push_back({command, a->shortcuts()});
}

} // namespace

std::vector<ShortcutEntry> keyboardShortcuts(const Form1& f) {
    std::vector<ShortcutEntry> list;
    for (const QAction* a : f.menuBar()->actions())
        addEntry(list, plainCaption(a->text()), a);
    list.push_back({QStringLiteral("Context menu"), {QKeySequence(Qt::SHIFT | Qt::Key_F10)}});
    for (const QAction* a : f.contextCommands()) {
        if (!a)
            continue;
        const QMenu* sub = a->menu<QMenu*>();
        if (!sub) {
            addEntry(list, plainCaption(a->text()), a);
            continue;
        }
        for (const QAction* choice : sub->actions())
            if (!choice->isSeparator())
                addEntry(list, plainCaption(a->text()) + ": " + plainCaption(choice->text()),
                         choice);
    }
    return list;
}

void showKeyboardShortcuts(Form1& f) {
    QWidget* window = f.findChild<QWidget*>("keyboardShortcutsWindow", Qt::FindDirectChildrenOnly);
    QTableWidget* table = nullptr;
    if (!window) {
        window = new QWidget(&f, Qt::Window);
        window->setObjectName("keyboardShortcutsWindow");
        window->setWindowTitle(QStringLiteral("Keyboard shortcuts"));
        window->setAccessibleDescription(
            QStringLiteral("Every command of the menu bar and the context menu with its keys"));
        table = new QTableWidget(window);
        table->setObjectName("shortcuts");
        table->setColumnCount(2);
        table->setHorizontalHeaderLabels({QStringLiteral("Command"), QStringLiteral("Keys")});
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
        table->setAccessibleDescription(QStringLiteral("One row for each command"));
        auto* close = new QPushButton(QStringLiteral("Close"), window);
        close->setObjectName("close");
        close->setAccessibleDescription(QStringLiteral("Closes the list of shortcuts"));
        QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(table);
        layout->addWidget(close, 0, Qt::AlignRight);
        window->resize(420, 480);
    } else {
        table = window->findChild<QTableWidget*>("shortcuts");
    }
    // Filled at every showing: commands may have come since.
    const std::vector<ShortcutEntry> list = keyboardShortcuts(f);
    table->setRowCount(static_cast<int>(list.size()));
    for (int row = 0; row < static_cast<int>(list.size()); ++row) {
        const ShortcutEntry& e = list[static_cast<std::size_t>(row)];
        QStringList keys;
        for (const QKeySequence& k : e.keys)
            keys << k.toString(QKeySequence::NativeText);
        table->setItem(row, 0, new QTableWidgetItem(e.command));
        table->setItem(row, 1,
                       new QTableWidgetItem(keys.isEmpty()
                                                ? QStringLiteral("Shift+F10, then the arrow keys")
                                                : keys.join(QStringLiteral(", "))));
    }
    table->resizeColumnToContents(0);
    table->resizeRowsToContents();
    window->show();
    window->raise();
    window->activateWindow();
}

void installAccessibilityCommands(Form1& f) {
    f.addContextSeparator();
    f.addContextCommand(QStringLiteral("Colour check..."), {QKeySequence(Qt::Key_F7)},
                        [&f] { showColourCheck(f); });

    QAction* viewAsEntry = f.addContextCommand(QStringLiteral("View as"), {}, [] {});
    auto* choices = new QMenu(&f);
    choices->setObjectName("viewAsMenu");
    choices->setTitle(QStringLiteral("View as"));
    choices->setAccessibleName(QStringLiteral("View as"));
    choices->setAccessibleDescription(
        QStringLiteral("Draws the rug and the plan as a colour-blind eye would see them"));
    auto* group = new QActionGroup(choices);
    group->setExclusive(true);
    const Qt::Key keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3};
    for (Vision v : kAllVisions) {
        QAction* choice = choices->addAction(QString::fromUtf8(visionTitle(v)));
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

    f.addContextCommand(QStringLiteral("Keyboard shortcuts"), {QKeySequence(Qt::Key_F1)},
                        [&f] { showKeyboardShortcuts(f); });

    // The context menu from the keyboard, where the focus is or at the window's corner.
    auto* open = new QAction(QStringLiteral("Context menu"), &f);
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
