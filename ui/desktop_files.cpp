// Open..., Open recent and Save as... in the context menu; what they do is the window layer's.
#include "ui/desktop_files.h"

#include "ui/form1.h"
#include "ui/undo.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace weftora {

bool openDesignFile(Form1& f, const std::string& path) {
    return openDesignFile(f.window(), designKeeperOf(f), path);
}

void openWithDialog(Form1& f) {
    openWithDialog(f.window(), designKeeperOf(f));
}

void saveAsWithDialog(Form1& f) {
    saveAsWithDialog(f.window());
}

void installDesktopFileCommands(Form1& f) {
    f.addContextCommand(QCoreApplication::translate("Files", "Open..."),
                        {QKeySequence(QStringLiteral("Ctrl+O"))}, [&f] { openWithDialog(f); });
    QAction* recent =
        f.addContextCommand(QCoreApplication::translate("Files", "Open recent"), {}, [] {});
    auto* menu = new QMenu(&f);
    menu->setObjectName(QStringLiteral("recentMenu"));
    menu->setAccessibleName(QCoreApplication::translate("Files", "Open recent"));
    menu->setAccessibleDescription(
        QCoreApplication::translate("Files", "The last ten designs opened or saved"));
    recent->setMenu(menu);
    f.beforeContextMenu([&f, recent, menu] {
        menu->clear();
        const std::vector<std::string> paths = openableRecentDesigns(f.platform());
        for (const std::string& path : paths)
            menu->addAction(QString::fromStdString(path), &f,
                            [&f, path] { (void)openDesignFile(f, path); });
        recent->setEnabled(!paths.empty());
    });
    f.addContextCommand(QCoreApplication::translate("Files", "Save as..."),
                        {QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
                        [&f] { saveAsWithDialog(f); });
}

} // namespace weftora
