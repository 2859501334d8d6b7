// The file picker. Drives are the mounted file systems the platform names; the folder list shows
// the way down from
// "/" to the open folder and the folders inside it; the file list shows its "*.dmd" files.
#include "ui/form3.h"

#include "io/folder_listing.h"
#include "ui/accessibility.h"
#include "ui/form1.h"

#include <QCoreApplication>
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
bool shownBefore(const std::string& a, const std::string& b) {
    const int c = fromBytes(a).compare(fromBytes(b), Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QByteArray bytesData(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::string dataBytes(const QVariant& v) {
    return v.toByteArray().toStdString();
}

} // namespace

Form3::Form3(Form1& owner, QWidget* parent)
    : QWidget(parent), owner_(owner), picker_(owner.window(), shownBefore) {
    setObjectName("Form3");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QCoreApplication::translate("Form3", "Select Weaving File"));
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
    label(driveLabel_, "Label3", QCoreApplication::translate("Form3", "Drive"), 360, 480, 1212,
          372);
    // The example names this system's root where the original named a drive letter.
    label(folderHint_, "Label2",
          QCoreApplication::translate("Form3", "Double-click on drive letter (e.g., /) to choose "
                                               "new folder.    Then double-click on folder name."),
          360, 840, 1335, 1335);
    label(fileHint_, "Label1", QCoreApplication::translate("Form3", "Single-click on a file name"),
          360, 2880, 1322, 972);

    driveList_ = new QComboBox(this);
    driveList_->setObjectName("Drive1");
    setColour(driveList_, QPalette::Base, QColor(0, 255, 255));
    setColour(driveList_, QPalette::Button, QColor(0, 255, 255));
    owner_.placeTwips(driveList_, 2333, 400, 2532, 288);

    folderList_ = new QListWidget(this);
    folderList_->setObjectName("Dir1");
    setColour(folderList_, QPalette::Base, Qt::white);
    owner_.placeTwips(folderList_, 2340, 840, 2535, 1380);

    fileList_ = new QListWidget(this);
    fileList_->setObjectName("File1");
    setColour(fileList_, QPalette::Base, Qt::white);
    owner_.placeTwips(fileList_, 2333, 2600, 2535, 1590);

    cancelButton_ = new QPushButton(QCoreApplication::translate("Form3", "Cancel"), this);
    cancelButton_->setObjectName("Command1");
    owner_.placeTwips(cancelButton_, 360, 4080, 855, 255);

    QStringList roots;
    for (const std::string& volume : picker_.drives())
        roots.push_back(fromBytes(volume));
    driveList_->addItems(roots);
    driveList_->setCurrentIndex(picker_.driveIndex());
    showFolders();
    showFiles();

    connect(driveList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index != picker_.driveIndex())
            chooseDrive(driveList_->itemText(index));
    });
    // The lists are refilled after the click has been handled, not inside it.
    connect(folderList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const std::string path = dataBytes(item->data(Qt::UserRole));
        QMetaObject::invokeMethod(
            this, [this, path] { openFolderBytes(path); }, Qt::QueuedConnection);
    });
    connect(folderList_, &QListWidget::itemClicked, this, [this] { onFolderListClicked(); });
    connect(fileList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onFileClicked(item); });
    // Enter on a file picks it too; a double click has picked it with its first click already.
    connect(fileList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { onFileClicked(item); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    nameControls(*this);
}

bool Form3::chooseDrive(const QString& root) {
    const int index = driveList_->findText(root);
    const bool chosen = index >= 0 && picker_.chooseDrive(index);
    // A drive that cannot be read: the previous one stays chosen and shown.
    if (driveList_->currentIndex() != picker_.driveIndex()) {
        const QSignalBlocker block(driveList_);
        driveList_->setCurrentIndex(picker_.driveIndex());
    }
    if (chosen) {
        showFolders();
        showFiles();
    }
    return chosen;
}

bool Form3::openFolder(const QString& path) {
    return openFolderBytes(toBytes(path));
}

bool Form3::openFolderBytes(const std::string& path) {
    if (!picker_.openFolder(path))
        return false;
    showFolders();
    showFiles();
    return true;
}

void Form3::onFolderListClicked() {
    picker_.folderListClicked();
    showFiles();
}

void Form3::showFolders() {
    folderList_->clear();
    const std::vector<FilePicker::FolderRow>& rows = picker_.folderRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FilePicker::FolderRow& row = rows[i];
        auto* item =
            new QListWidgetItem(QString(row.depth * 2, ' ') + fromBytes(row.name), folderList_);
        item->setData(Qt::UserRole, bytesData(row.path));
        // The open folder is current before the folders inside it follow.
        if (static_cast<int>(i) == picker_.openFolderRow())
            folderList_->setCurrentItem(item);
    }
}

void Form3::showFiles() {
    fileList_->clear();
    for (const std::string& name : picker_.fileNames()) {
        auto* item = new QListWidgetItem(fromBytes(name), fileList_);
        item->setData(Qt::UserRole, bytesData(name));
    }
}

void Form3::onFileClicked(QListWidgetItem* item) {
    if (!item)
        return;
    // The bytes the listing gave; an entry without them is taken by its text.
    const QVariant bytes = item->data(Qt::UserRole);
    const std::string name = bytes.isValid() ? dataBytes(bytes) : toBytes(item->text());
    if (picker_.pick(name))
        owner_.pickerDone();
}

void Form3::onCancelClicked() {
    picker_.cancel();
    owner_.pickerDone();
}

} // namespace weftora
