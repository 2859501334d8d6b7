// Where the commands' outputs go: never over the design, never half-written over an earlier
// file, never stuck on a FIFO, and under the very bytes of the name given.
#include "cli_support.h"

#include <QFile>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace weftora::cli_test {
namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, so
// callers compare with contents they know are not empty.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CommandOutputs, TheDesignItselfIsRefusedByAnyName) {
    QTemporaryDir dir;
    const std::string design = writeDesign(dir, "mine", kDiamond);
    const std::string before = fileText(design);
    // Both other names end in .png, so they look like ordinary picture outputs and only the
    // identity of the file can be the reason to refuse them.
    const std::string link = dir.filePath("link.png").toStdString();
    const std::string hard = dir.filePath("hard.png").toStdString();
    ASSERT_EQ(::symlink(design.c_str(), link.c_str()), 0);
    // A hard link is a full name of its own: resolving the path, which is enough for the symbolic
    // link, does not lead back to the design. It takes a comparison of the files themselves.
    ASSERT_EQ(::link(design.c_str(), hard.c_str()), 0);
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"explore", design, design},
             {"explore", design, link},
             {"export", design, hard},
             {"plan", design, "--output", design, "--format", "text"},
             {"plan", design, "--diagram", link},
             {"plan", design, "--diagram", hard},
         }) {
        SCOPED_TRACE(words.front() + " " + words.back());
        const Ran r = runCli(words);
        EXPECT_EQ(r.status, cli::kUsage);
        EXPECT_NE(r.err.find("is the design itself"), std::string::npos) << r.err;
        // Checked after each command, so that damage is laid to the one that did it. The refusal
        // must come before the output is opened for writing, as truncating it would already lose
        // the design.
        EXPECT_EQ(fileText(design), before);
    }
}

TEST(CommandOutputs, AFifoIsRefusedWithoutWaitingForAReader) {
    QTemporaryDir dir;
    const QString design = QStringLiteral(WEFTORA_FIXTURES "/startup.dmd");
    // The name picks the command: row.png goes to explore, plan.txt to plan, and the two out files
    // to export, once as PNG and once as SVG.
    for (const char* word : {"out.png", "out.svg", "row.png", "plan.txt"}) {
        const QString name = QString::fromUtf8(word);
        SCOPED_TRACE(name.toStdString());
        const QString fifo = dir.filePath(name);
        // Opening a FIFO for writing normally waits until someone opens it for reading, and here
        // nobody does.
        ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        const QStringList args = name == "row.png" ? QStringList{"explore", design, fifo}
                                 : name == "plan.txt"
                                     ? QStringList{"plan", design, "--output", fifo}
                                     : QStringList{"export", design, fifo};
        const Process p = runProgram(args);
        EXPECT_EQ(p.status, cli::kWriteFailed) << "-1 is a program stuck on the FIFO";
        EXPECT_TRUE(p.err.contains("not a regular file")) << p.err.toStdString();
    }
}

// Each output onto a full file system (a small tmpfs of a mount namespace of its own), over an
// earlier file of the same name: the earlier file stays whole and the status is 3 with the
// system's reason.
TEST(CommandOutputs, AFullDiskLeavesTheEarlierFile) {
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        GTEST_SKIP() << "no unshare";
    QTemporaryDir dir;
    const QString design = QStringLiteral(WEFTORA_FIXTURES "/startup.dmd");
    // The folder and the name are shifted off, so "$@" is the program with its arguments. The
    // order matters: the earlier file is written while there is room, then the filler takes the
    // rest of the 64k until the disk is full. The result is read back inside the script because
    // the mount is seen only in its namespace and goes away with it.
    const QString script = QStringLiteral(R"(
        folder=$1 name=$2
        shift 2
        mount -t tmpfs -o size=64k tmpfs "$folder" || exit 77
        printf earlier > "$folder/$name"
        cat /dev/zero > "$folder/filler" 2>/dev/null
        "$@"
        echo "status $?"
        cat "$folder/$name"
    )");
    struct Case {
        QString name;
        QStringList words;
    };
    for (const Case& c : {
             Case{"rug.png", {"export", design, "OUT"}},
             Case{"rug.svg", {"export", design, "OUT"}},
             Case{"rug.pdf", {"export", design, "OUT"}},
             Case{"row.png", {"explore", design, "OUT"}},
             Case{"plan.txt", {"plan", design, "--output", "OUT"}},
         }) {
        SCOPED_TRACE(c.name.toStdString());
        const QString mount = dir.filePath(c.name + ".mnt");
        ASSERT_TRUE(QDir().mkdir(mount));
        QStringList words = c.words;
        // OUT stands for the output's path, which is known only once the mount folder has its
        // name.
        words.replaceInStrings(QStringLiteral("OUT"), mount + "/" + c.name);
        QProcess p;
        // The program's temporary files stay outside the full file system.
        p.start(QStringLiteral("unshare"), QStringList{"-rm", "sh", "-c", script, "sh", mount,
                                                       c.name, QStringLiteral(WEFTORA_BINARY)} +
                                               words);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QByteArray out = p.readAllStandardOutput();
        // 77 is the script's own exit code for a refused mount. Empty output means that unshare
        // did not get as far as the script, which otherwise prints at least its status line.
        if (p.exitCode() == 77 || out.isEmpty())
            GTEST_SKIP() << "no tmpfs in a mount namespace here";
        const QByteArray err = p.readAllStandardError();
        EXPECT_TRUE(out.startsWith("status 3\n"))
            << out.left(20).toStdString() << err.toStdString();
        // The earlier file was written without a newline, so the one before the word is the end of
        // the status line. A truncated or overwritten file would not end the output this way.
        EXPECT_TRUE(out.endsWith("\nearlier")) << out.right(20).toStdString();
        EXPECT_TRUE(err.contains("No space left on device")) << err.toStdString();
    }
}

// A picture with a second hard link is replaced in place, as the design save replaces such a
// design: both names show the new picture.
TEST(CommandOutputs, AHardLinkedPictureIsReplacedForBothNames) {
    QTemporaryDir dir;
    const std::string design = writeDesign(dir, "d", kDiamond);
    const std::string png = dir.filePath("rug.png").toStdString();
    const std::string other = dir.filePath("other.png").toStdString();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // link and the export.
    std::ofstream(png) << "earlier";
    ASSERT_EQ(::link(png.c_str(), other.c_str()), 0);
    const Ran r = runCli({"export", design, png});
    EXPECT_EQ(r.status, cli::kOk) << r.err;
    // A PNG starts with the byte 0x89 and then the letters PNG, hence the offset of 1. The old
    // text would give "arl" here.
    EXPECT_EQ(fileText(other).substr(1, 3), "PNG");
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(png.c_str(), &a), 0);
    ASSERT_EQ(::stat(other.c_str(), &b), 0);
    // Renaming a new file over rug.png would give that name another inode and leave other.png with
    // the old contents.
    EXPECT_EQ(a.st_ino, b.st_ino) << "the link was split";
}

TEST(CommandOutputs, NamesAreWrittenUnderTheirBytes) {
    QTemporaryDir dir;
    const std::string design = writeDesign(dir, "d", kDiamond);
    const std::string folder = dir.path().toStdString() + "/";
    // These bytes are not valid UTF-8, so a name passed through a QString on the way would come
    // out changed. The dot after each escape also ends it: a hex digit there would be read as part
    // of the escape.
    const std::string png = folder + "rug\xff\xfe.png";
    const std::string text = folder + "plan\xe9.txt";
    EXPECT_EQ(runCli({"export", design, png}).status, cli::kOk);
    EXPECT_EQ(runCli({"plan", design, "--output", text}).status, cli::kOk);
    struct stat st {};
    // Asked with the raw bytes through stat, as QFile would first convert the name.
    EXPECT_EQ(::stat(png.c_str(), &st), 0) << "the picture is not under its own name";
    // Without --output the same plan goes to standard output, which gives the text to expect in
    // the file.
    EXPECT_EQ(fileText(text), runCli({"plan", design}).out);
}

} // namespace
} // namespace weftora::cli_test
