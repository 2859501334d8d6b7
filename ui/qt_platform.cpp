#include "ui/qt_platform.h"

#include "ui/output_names.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStorageInfo>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace weftora {

namespace {

QScreen* screen() {
    return QGuiApplication::primaryScreen();
}

// The text field of the input box at least this wide, in pixels.
constexpr int kLeastFieldWidth = 300;

// 1440 twips to the inch.
double twipsPerPixel(double dpi) {
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

} // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

std::string QtPlatform::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText, int leftTwips, int topTwips) {
    return askBox(prompt, title, defaultText, leftTwips, topTwips, false);
}

std::string QtPlatform::pathBox(const std::string& prompt, const std::string& title,
                                const std::string& proposed, int leftTwips, int topTwips) {
    return askBox(prompt, title, proposed, leftTwips, topTwips, true);
}

std::string QtPlatform::askBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText, int leftTwips, int topTwips,
                               bool cursorAtEnd) {
    QInputDialog box(QApplication::activeWindow());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(QString::fromStdString(title));
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString::fromStdString(defaultText));
    // Wide enough for the whole title in the frame, and never narrower than the classic box.
    // The box sizes itself to its layout, so the width is asked of the text field in it.
    const int fieldWidth =
        std::max(kLeastFieldWidth, box.fontMetrics().horizontalAdvance(box.windowTitle()) + 100);
    if (auto* field = box.findChild<QLineEdit*>())
        field->setMinimumWidth(fieldWidth);
    // One width whatever the prompt: a long prompt (the save box's, with its runs of blanks)
    // wraps inside it, as the classic box wraps it, so that the box keeps its corner on screen.
    if (auto* label = box.findChild<QLabel*>()) {
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    box.setFixedWidth(fieldWidth + margins.left() + margins.right());
    box.adjustSize();
    if (cursorAtEnd) {
        // The dialog selects its text as it is shown, so the cursor is placed once it is up.
        QTimer::singleShot(0, &box, [&box] {
            if (auto* field = box.findChild<QLineEdit*>()) {
                field->deselect();
                field->end(false);
            }
        });
    }
    box.move(static_cast<int>(leftTwips / twipsPerPixelX()),
             static_cast<int>(topTwips / twipsPerPixelY()));
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue().toStdString();
}

void QtPlatform::beep() {
    QApplication::beep();
}

double QtPlatform::twipsPerPixelX() const {
    return screen() ? twipsPerPixel(screen()->logicalDotsPerInchX()) : 15.0;
}

double QtPlatform::twipsPerPixelY() const {
    return screen() ? twipsPerPixel(screen()->logicalDotsPerInchY()) : 15.0;
}

double QtPlatform::screenWidthTwips() const {
    return (screen() ? screen()->geometry().width() : 1024) * twipsPerPixelX();
}

double QtPlatform::screenHeightTwips() const {
    return (screen() ? screen()->geometry().height() : 768) * twipsPerPixelY();
}

std::vector<std::string> QtPlatform::screenFonts() const {
    return screenFontFamilies();
}

std::vector<std::string> QtPlatform::printerFonts() const {
    return printer_.fonts();
}

std::string QtPlatform::currentFolder() const {
    // The system's bytes, which need not be UTF-8.
    std::vector<char> buf(4096);
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE)
            return QFile::encodeName(QDir::currentPath()).toStdString();
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

std::vector<std::string> QtPlatform::mountedVolumes() const {
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = QDir::cleanPath(volume.rootPath());
        // Kernel views hold no designs.
        if (root.startsWith("/proc") || root.startsWith("/sys") || root.startsWith("/dev"))
            continue;
        // A single file mounted on its own (as containers do with /etc/hosts) is no drive.
        if (!QFileInfo(root).isDir())
            continue;
        if (!roots.contains(root))
            roots.push_back(root);
    }
    std::sort(roots.begin() + 1, roots.end());
    std::vector<std::string> out;
    for (const QString& root : roots)
        out.push_back(QFile::encodeName(root).toStdString());
    return out;
}

std::string QtPlatform::stateFolder() const {
    // The XDG rule: $XDG_STATE_HOME when it is set and absolute, else ~/.local/state.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return (base + QStringLiteral("/weftora")).toStdString();
}

namespace {
QString joinedFilters(const std::vector<std::string>& filters) {
    QStringList list;
    for (const std::string& f : filters)
        list << QString::fromStdString(f);
    return list.join(QStringLiteral(";;"));
}
} // namespace

std::string QtPlatform::openFileDialog(const std::string& title, const std::string& folder,
                                       const std::vector<std::string>& filters) {
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                     QString::fromStdString(folder), joinedFilters(filters));
    return path.isEmpty() ? std::string() : systemBytesOf(path.toStdString(), folder);
}

namespace {
// The extension a filter names first ("png" of "PNG picture (*.png)"), empty when none.
QString suffixOf(const QString& filter) {
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    qsizetype end = star + 2;
    while (end < filter.size() && filter[end].isLetterOrNumber())
        ++end;
    return filter.mid(star + 2, end - star - 2);
}
} // namespace

Platform::FileAnswer QtPlatform::saveFileDialog(const std::string& title,
                                                const std::string& proposed,
                                                const std::vector<std::string>& filters) {
    const QFileInfo start(QString::fromStdString(proposed));
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                       start.absolutePath(), joinedFilters(filters));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    // The dialog adds the chosen filter's extension itself, so that the question whether to
    // replace a file is asked of the name that will be written, not of the name as typed.
    const auto followFilter = [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(suffixOf(filter));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    if (!filters.empty()) {
        dialog.selectNameFilter(QString::fromStdString(filters.front()));
        followFilter(QString::fromStdString(filters.front()));
    }
    dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString shown = dialog.selectedFiles().front();
    const std::string path = systemBytesOf(shown.toStdString(), proposed);
    // A name that is not UTF-8 is no file to the dialog, which so never asked about replacing it.
    struct stat st {};
    if (path != shown.toStdString() && ::lstat(path.c_str(), &st) == 0 &&
        QMessageBox::question(QApplication::activeWindow(), dialog.windowTitle(),
                              QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                  .arg(QFileInfo(shown).fileName()),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return {};
    return {path, dialog.selectedNameFilter().toStdString()};
}

} // namespace weftora
