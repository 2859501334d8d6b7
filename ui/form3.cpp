// The file picker. Drives are the mounted file systems the platform names; the folder list shows
// the way down from
// "/" to the open folder and the folders inside it; the file list shows its "*.dmd" files.
#include "ui/form3.h"

#include "io/folder_listing.h"
#include "ui/accessibility.h"
#include "ui/form1.h"

#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <algorithm>

namespace weftora {

namespace {

QString fromBytes(const std::string& s) {
    return QFile::decodeName(QByteArray::fromStdString(s));
}

std::string toBytes(const QString& s) {
    return QFile::encodeName(s).toStdString();
}

// A background the design fixes, with black text over it whatever the desktop's theme (its
// disabled text keeps the theme's colour).
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    const QPalette::ColorRole text = role == QPalette::Window   ? QPalette::WindowText
                                     : role == QPalette::Button ? QPalette::ButtonText
                                                                : QPalette::Text;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, text, Qt::black);
    w->setPalette(p);
}

// Names as the lists show them (a byte that is not UTF-8 shows as U+FFFD), in the lists' order:
// by the shown name, case ignored.
std::vector<std::string> shownOrder(std::vector<std::string> names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = fromBytes(a).compare(fromBytes(b), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool endsWithDmd(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".dmd";
}

QByteArray bytesData(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::string dataBytes(const QVariant& v) {
    return v.toByteArray().toStdString();
}

// The mount point that holds the folder: the longest root that starts its path.
int driveOf(const QStringList& drives, const QString& folder) {
    int best = 0;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives.size(); ++i) {
        const QString& root = drives[i];
        const bool holds = root == "/" || folder == root || folder.startsWith(root + "/");
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

} // namespace

Form3::Form3(Form1& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setObjectName("Form3");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Select Weaving File"));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(128, 255, 255));
    owner_.placeTwips(this, 1110, 870, 5400, 4410);
    // The places were drawn for a small system font; a larger one would cut the texts off.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    auto label = [this](QLabel*& l, const char* name, const QString& text, double left, double top,
                        double width, double height) {
        l = new QLabel(text, this);
        l->setObjectName(name);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        owner_.placeTwips(l, left, top, width, height);
    };
    label(Label3, "Label3", QStringLiteral("Drive"), 360, 480, 1212, 372);
    // The example names this system's root where the original named a drive letter.
    label(Label2, "Label2",
          QStringLiteral("Double-click on drive letter (e.g., /) to choose new folder.    Then "
                         "double-click on folder name."),
          360, 840, 1335, 1335);
    label(Label1, "Label1", QStringLiteral("Single-click on a file name"), 360, 2880, 1322, 972);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName("Drive1");
    setColour(Drive1, QPalette::Base, QColor(0, 255, 255));
    setColour(Drive1, QPalette::Button, QColor(0, 255, 255));
    owner_.placeTwips(Drive1, 2333, 400, 2532, 288);

    Dir1 = new QListWidget(this);
    Dir1->setObjectName("Dir1");
    setColour(Dir1, QPalette::Base, Qt::white);
    owner_.placeTwips(Dir1, 2340, 840, 2535, 1380);

    File1 = new QListWidget(this);
    File1->setObjectName("File1");
    setColour(File1, QPalette::Base, Qt::white);
    owner_.placeTwips(File1, 2333, 2600, 2535, 1590);

    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName("Command1");
    owner_.placeTwips(Command1, 360, 4080, 855, 255);

    // Every showing starts at the program's current folder.
    QStringList roots;
    for (const std::string& volume : owner_.platform().mountedVolumes())
        roots.push_back(fromBytes(volume));
    Drive1->addItems(roots);
    // Paths are kept as the system's bytes; the lists only show them.
    std::string start = cleanPath(owner_.platform().currentFolder());
    // A folder that has gone since: the home folder, and only without one the root.
    if (!isReadableFolder(start))
        start = cleanPath(owner_.platform().homeFolder());
    if (!isReadableFolder(start))
        start = std::string(1, '/'); // (a literal here trips a false -Wrestrict in GCC 12)
    driveIndex_ = driveOf(roots, fromBytes(start));
    Drive1->setCurrentIndex(driveIndex_);
    dirPath_ = start;
    fillDir1();
    fillFile1(dirPath_);

    connect(Drive1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index != driveIndex_)
            chooseDrive(Drive1->itemText(index));
    });
    // The lists are refilled after the click has been handled, not inside it.
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const std::string path = dataBytes(item->data(Qt::UserRole));
        QMetaObject::invokeMethod(
            this, [this, path] { openFolderBytes(path); }, Qt::QueuedConnection);
    });
    connect(Dir1, &QListWidget::itemClicked, this, [this] { onDir1Click(); });
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onFile1Click(item); });
    // Enter on a file picks it too; a double click has picked it with its first click already.
    connect(File1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { onFile1Click(item); });
    connect(Command1, &QPushButton::clicked, this, [this] { onCommand1Click(); });
    nameControls(*this);
}

bool Form3::chooseDrive(const QString& root) {
    const int index = Drive1->findText(root);
    if (index >= 0 && openFolder(root)) {
        driveIndex_ = index;
        if (Drive1->currentIndex() != index) {
            const QSignalBlocker block(Drive1);
            Drive1->setCurrentIndex(index);
        }
        return true;
    }
    // A drive that cannot be read: the previous one stays chosen and shown.
    owner_.platform().beep();
    const QSignalBlocker block(Drive1);
    Drive1->setCurrentIndex(driveIndex_);
    return false;
}

bool Form3::openFolder(const QString& path) {
    return openFolderBytes(toBytes(path));
}

bool Form3::openFolderBytes(const std::string& path) {
    const std::string folder = cleanPath(path);
    if (!isReadableFolder(folder))
        return false;
    dirPath_ = folder;
    fillDir1();
    // The file list follows the folder as soon as it is opened.
    fillFile1(dirPath_);
    return true;
}

void Form3::onDir1Click() {
    fillFile1(dirPath_);
}

void Form3::fillDir1() {
    Dir1->clear();
    // The way down from the root, each step one place further in, then the folders inside.
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < dirPath_.size();) {
        std::size_t end = dirPath_.find('/', start);
        if (end == std::string::npos)
            end = dirPath_.size();
        if (end > start)
            parts.push_back(dirPath_.substr(start, end - start));
        start = end + 1;
    }
    std::string path = "/";
    auto add = [this](const std::string& text, const std::string& target, int depth) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + fromBytes(text), Dir1);
        item->setData(Qt::UserRole, bytesData(target));
        return item;
    };
    QListWidgetItem* current = add("/", path, 0);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        path = path == "/" ? "/" + parts[i] : path + "/" + parts[i];
        current = add(parts[i], path, static_cast<int>(i) + 1);
    }
    Dir1->setCurrentItem(current);
    const std::optional<FolderEntries> entries = listFolder(dirPath_);
    if (!entries)
        return;
    const std::string prefix = dirPath_ == "/" ? "/" : dirPath_ + "/";
    for (const std::string& name : shownOrder(entries->folders))
        add(name, prefix + name, static_cast<int>(parts.size()) + 1);
}

void Form3::fillFile1(const std::string& folder) {
    filePath_ = folder;
    File1->clear();
    const std::optional<FolderEntries> entries = listFolder(folder);
    if (!entries)
        return;
    for (const std::string& name : shownOrder(entries->files)) {
        if (!endsWithDmd(name))
            continue;
        auto* item = new QListWidgetItem(fromBytes(name), File1);
        item->setData(Qt::UserRole, bytesData(name));
    }
}

void Form3::onFile1Click(QListWidgetItem* item) {
    if (!item || picked_)
        return;
    picked_ = true;
    FileState& file = owner_.state().file;
    // The bytes the listing gave; an entry without them is taken by its text.
    const QVariant bytes = item->data(Qt::UserRole);
    const std::string name = bytes.isValid() ? dataBytes(bytes) : toBytes(item->text());
    // At the root the folder ends in "/" already; the read command mends the doubled one.
    file.DesignPath = filePath_ + "/" + name;
    file.FileChosen = true;
    file.DesignName = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    owner_.Command12->setText("Display " + fromBytes(file.DesignName));
    owner_.Command12->show();
    unload();
}

void Form3::onCommand1Click() {
    owner_.state().file.FileChosen = false;
    unload();
}

void Form3::unload() {
    close();
    // The main window gives up the picker; it goes once the click that closed it is over.
    if (owner_.form3.get() == this) {
        owner_.form3.release();
        deleteLater();
    }
}

} // namespace weftora
