// The file picker: a borderless window with drive, folder and file lists. Picking a file only
// remembers it on the main window; its Display button (Command12) reads it. The main window owns
// the picker (Form1::openPicker) and lets it go when it is done.
#pragma once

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

    // The folder Dir1 holds and the folder File1 lists.
    // Shown as text; kept as the system's bytes.
    QString dirPath() const {
        return QString::fromUtf8(dirPath_.data(), static_cast<qsizetype>(dirPath_.size()));
    }
    QString filePath() const {
        return QString::fromUtf8(filePath_.data(), static_cast<qsizetype>(filePath_.size()));
    }

    // Drive1 changed: Dir1 shows that drive. A drive that cannot be read leaves the previous
    // one in place (with a beep) and gives false.
    bool chooseDrive(const QString& root);
    // Dir1 opens the folder (a double click on it); false, with nothing changed, when the folder
    // cannot be read.
    bool openFolder(const QString& path);
    bool openFolderBytes(const std::string& path);
    // A click in Dir1: File1 lists the folder Dir1 holds.
    void onDir1Click();
    // A click on a file of File1, and Cancel.
    void onFile1Click(QListWidgetItem* item);
    void onCommand1Click();

    // Controls, named as the design names them (also their Qt object names).
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* Command1 = nullptr;

  private:
    void fillDir1();
    void fillFile1(const std::string& folder);

    Form1& owner_;
    std::string dirPath_;
    std::string filePath_;
    int driveIndex_ = 0;
    bool picked_ = false; // a file was picked; the picker is on its way out
};

} // namespace weftora
