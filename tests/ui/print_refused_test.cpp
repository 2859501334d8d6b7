// Pages that arrive or say why: a queue that rejects jobs is asked before the page goes, and the
// page goes to the PDF instead; a PDF that cannot be written whole (a full disk) is reported and
// leaves an earlier PDF of the same name as it was.
#include "print_pdf_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/mount.h>
#include <unistd.h>

namespace weftora {
namespace {

using test::QtPrinterPlatform;

// True only if the program started, ended within 20 seconds and exited normally with code 0. A
// program that cannot be started also gives false, so callers need no separate check for it.
bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A test records each system-wide thing it makes in queue_ or mounted_, and TearDown undoes it
// from there, even when the test stopped early at a failed ASSERT or a skip.
class PrintRefused : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        platform_.setCurrentFolder(dir_.path().toStdString());
    }
    // The window goes before the queue and the file system it printed to. The unmount has to
    // happen here, because dir_ deletes its folder when the fixture is destroyed and a folder that
    // is still a mount point cannot be removed.
    void TearDown() override {
        form_.reset();
        if (!queue_.isEmpty())
            run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue_});
        if (!mounted_.empty())
            ::umount(mounted_.c_str());
        // qgetenv gives an empty array both for an unset and for an empty PRINTER, so the separate
        // flag decides between restoring and unsetting.
        if (hadPrinter_)
            qputenv("PRINTER", oldPrinter_);
        else
            qunsetenv("PRINTER");
    }
    // Builds the window on first use, so a test can change PRINTER or the printer settings before
    // the window exists.
    Form1& f() {
        if (!form_)
            form_ = std::make_unique<Form1>(platform_);
        return *form_;
    }
    QString file(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QtPrinterPlatform platform_;
    std::unique_ptr<Form1> form_;
    QString queue_;
    std::string mounted_;
    // These initialisers run when the fixture is constructed, before any test body can overwrite
    // PRINTER.
    bool hadPrinter_ = qEnvironmentVariableIsSet("PRINTER");
    QByteArray oldPrinter_ = qgetenv("PRINTER");
};

TEST_F(PrintRefused, AQueueThatRejectsJobsIsTreatedAsNoPrinter) {
    if (QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty() ||
        !run(QStringLiteral("lpstat"), {QStringLiteral("-r")}))
        GTEST_SKIP() << "no CUPS scheduler: run `bash scripts/print_queue.sh` to start one";
    // A queue of its own, so the default printer of everyone else stays as it is.
    queue_ = QStringLiteral("Weftora_Refusing_%1").arg(::getpid());
    // The -E after the queue name enables the queue and lets it accept jobs; cupsreject then
    // closes it to new ones. The result is a queue that is found by name but refuses work.
    if (!run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue_, QStringLiteral("-E"),
                                         QStringLiteral("-v"), QStringLiteral("cups-pdf:/")}) ||
        !run(QStringLiteral("cupsreject"), {queue_})) {
        queue_.clear();
        GTEST_SKIP() << "a cups-pdf queue cannot be made here (needs root and cups-pdf)";
    }
    qputenv("PRINTER", queue_.toUtf8()); // this process's default destination
    // Ends the test here if another printer is the default, since the Print below would then send
    // it a page.
    ASSERT_EQ(platform_.qtPrinter().defaultPrinterName(), queue_.toStdString());
    EXPECT_FALSE(QtDefaultPrinter::queueAcceptsJobs(queue_.toStdString()));

    f().menuItem(Control::PrintItem)->trigger();
    const QString pdf = file(QStringLiteral("weftora-rug.pdf"));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
    // The wording differs from the "No printer found" message, which shows that the queue was
    // found and passed over.
    EXPECT_EQ(f().label(Control::MessageLine)->text().toStdString(),
              "The printer did not take the page. It was saved as " + pdf.toStdString());
    EXPECT_FALSE(f().label(Control::MessageLine)->isHidden());
}

TEST_F(PrintRefused, APdfThatDoesNotFitIsReportedAndAnEarlierOneStays) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system for the full disk needs root";
    const std::string disk = file(QStringLiteral("disk")).toStdString();
    QDir().mkpath(QString::fromStdString(disk));
    // A 64 KiB file system makes the write run out of space for real without touching the
    // machine's own disk. The path goes into mounted_ only after the mount succeeds, so TearDown
    // unmounts nothing else.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted here: " << std::strerror(errno);
    mounted_ = disk;
    const std::string earlier = "an earlier page\n";
    // The temporary stream closes at the end of this statement, so these 16 bytes are stored
    // before the filler takes the remaining space.
    std::ofstream(disk + "/weftora-rug.pdf", std::ios::binary) << earlier;
    {
        // Fill what is left.
        std::ofstream filler(disk + "/filler", std::ios::binary);
        // 64 blocks of 4096 bytes are 256 KiB, four times the disk, so the loop ends on a failed
        // write. The flush after each block makes that failure show in the stream at once.
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && filler; ++i)
            filler << block << std::flush;
    }
    platform_.qtPrinter().setUseSystemPrinters(false);
    f().state().file.StartFolder = disk + "/";
    f().menuItem(Control::PrintItem)->trigger();

    EXPECT_FALSE(platform_.qtPrinter().lastSucceeded());
    EXPECT_EQ(f().label(Control::MessageLine)->text().toStdString(),
              "No printer took the page, and it could not be saved as " + disk +
                  "/weftora-rug.pdf");
    std::ifstream in(disk + "/weftora-rug.pdf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), earlier);
    // entryList sorts by name, hence the order expected here. QDir::Hidden makes a leftover
    // temporary file with a leading dot count as well.
    EXPECT_EQ(QDir(QString::fromStdString(disk)).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("filler"), QStringLiteral("weftora-rug.pdf")}))
        << "no half-written file stays behind";
}

} // namespace
} // namespace weftora
