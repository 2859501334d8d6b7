// The main window on a scripted platform whose current folder is a fresh temporary folder, with
// helpers to put files there, click in the picker's lists and read files back.
#pragma once

#include "editing_test_support.h"
#include "form1_test_support.h"

#include "ui/file_commands.h"
#include "ui/form3.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iterator>
#include <string>

namespace weftora::test {

inline std::string fixtureBytes(const std::string& name) {
    std::ifstream in(std::string(WEFTORA_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileTest : public EditingTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        folder = QFile::encodeName(tmp.path()).toStdString();
        platform.setCurrentFolder(folder);
        EditingTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        // The picker goes with a deferred delete; let it happen within the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    void putFixture(const std::string& fixture, const std::string& as) const {
        put(as, fixtureBytes(fixture));
    }
    void makeFolder(const std::string& name) const {
        QDir().mkpath(QString::fromStdString(path(name)));
    }
    std::string bytesOf(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) const {
        return QFile::exists(QString::fromStdString(path(name)));
    }

    // Get file, with the picker shown and laid out.
    Form3& getFile() {
        onMenu12Click(f());
        EXPECT_TRUE(f().picker());
        QCoreApplication::processEvents();
        return *f().picker();
    }
    static QListWidgetItem* item(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.isEmpty() ? nullptr : found.front();
    }
    static void click(QListWidget* list, QListWidgetItem* it) {
        ASSERT_NE(it, nullptr);
        list->scrollToItem(it);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(it).center());
        QCoreApplication::processEvents();
    }
    static void doubleClick(QListWidget* list, QListWidgetItem* it) {
        ASSERT_NE(it, nullptr);
        list->scrollToItem(it);
        const QPoint at = list->visualItemRect(it).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    // Get file, a click on the file in the open folder, then Display.
    void pickAndDisplay(const std::string& name) {
        Form3& picker = getFile();
        click(picker.fileList(), item(picker.fileList(), QString::fromStdString(name)));
        onCommand12Click(f());
    }
    std::vector<std::string> fileList(Form3& picker) const {
        std::vector<std::string> names;
        for (int i = 0; i < picker.fileList()->count(); ++i)
            names.push_back(picker.fileList()->item(i)->text().toStdString());
        return names;
    }

    QTemporaryDir tmp;
    std::string folder;
};

} // namespace weftora::test
