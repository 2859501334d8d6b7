// The file picker's view: a borderless window with drive, folder and file lists over the window
// layer's FilePicker (window/file_picker.h). Picking a file only remembers it on the main window;
// its Display button (Command12) reads it. The main window owns the picker (Form1::openPicker)
// and lets it go when it is done.
#pragma once

#include "window/file_picker.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

namespace weftora {

class Form1;

class Form3 : public QWidget {
    Q_OBJECT
  public:
    // Opens at the program's current folder, on the drive (mount point) that holds it; the drives
    // are the platform's mounted volumes.
    explicit Form3(Form1& owner, QWidget* parent = nullptr);

    const FilePicker& state() const { return picker_; }
    // The folder the folder list holds and the folder the file list lists.
    // Shown as text; kept as the system's bytes.
    QString dirPath() const { return shown(picker_.dirPath()); }
    QString filePath() const { return shown(picker_.filePath()); }

    // The drive list changed: the folder list shows that drive. A drive that cannot be read
    // leaves the previous one in place (with a beep) and gives false.
    bool chooseDrive(const QString& root);
    // The folder list opens the folder (a double click on it); false, with nothing changed, when
    // the folder cannot be read.
    bool openFolder(const QString& path);
    bool openFolderBytes(const std::string& path);
    // A click in the folder list: the file list lists the folder the folder list holds.
    void onFolderListClicked();
    // A click on a file of the file list, and Cancel.
    void onFileClicked(QListWidgetItem* item);
    void onCancelClicked();

    // The controls by role; their object names are the designed ones (Label3, Label2, Label1,
    // Drive1, Dir1, File1, Command1).
    QLabel* driveLabel() const { return driveLabel_; }
    QLabel* folderHint() const { return folderHint_; }
    QLabel* fileHint() const { return fileHint_; }
    QComboBox* driveList() const { return driveList_; }
    QListWidget* folderList() const { return folderList_; }
    QListWidget* fileList() const { return fileList_; }
    QPushButton* cancelButton() const { return cancelButton_; }

  private:
    static QString shown(const std::string& bytes) {
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    void showFolders();
    void showFiles();

    Form1& owner_;
    FilePicker picker_;
    QLabel *driveLabel_ = nullptr, *folderHint_ = nullptr, *fileHint_ = nullptr;
    QComboBox* driveList_ = nullptr;
    QListWidget* folderList_ = nullptr;
    QListWidget* fileList_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace weftora
