// The kept unsaved design: written after every change and gone when the design is in its file
// again, back after a kill of the real program, one file for each program running, the newest
// offered first, and a damaged one set aside with a message.
#include "form1_test_support.h"

#include "io/design_file.h"
#include "io/recovery_file.h"
#include "model/defaults.h"
#include "ui/file_commands.h"
#include "ui/keeping_line.h"
#include "ui/undo.h"
#include "window/pattern_menu.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

extern char** environ;

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

class Recovery : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = QFile::encodeName(tmp.path()).toStdString();
        state = root + "/state/weftora";
    }

    // A window as a new start of the program makes it, with the test's state folder.
    std::unique_ptr<Window> start() {
        auto w = std::make_unique<Window>();
        w->platform.setStateFolder(state);
        w->platform.setCurrentFolder(root);
        w->open();
        return w;
    }
    // The kept design files in the state folder, of running and ended programs alike.
    std::vector<std::string> keptFiles() const {
        std::vector<std::string> found;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(state, error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("recovery-", 0) == 0 && entry.path().extension() == ".dmd")
                found.push_back(entry.path().string());
        }
        return found;
    }
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string textOf(Form1& f) {
        return designFileText(f.state().design, f.state().labels);
    }
    static QAction* command(Form1& f, const QString& startsWith) {
        for (QAction* a : f.contextCommands())
            if (a && a->text().startsWith(startsWith))
                return a;
        ADD_FAILURE() << "no context command " << startsWith.toStdString();
        return nullptr;
    }
    // What the keeping says, on its own line below the summary and the rug.
    static std::string note(Form1& f) {
        const QLabel* line = keepingLine(f);
        return !line || line->isHidden() ? "" : line->text().toStdString();
    }
    // The text the window's design has after a command, on a window that keeps nothing.
    static std::string designAfter(void (*command)(MainWindow&)) {
        Window reference;
        command(reference.open().window());
        return textOf(*reference.form);
    }

    QTemporaryDir tmp;
    std::string root;
    std::string state;
};

TEST_F(Recovery, KeptAfterEveryChangeAndGoneWhenTheDesignIsInAFileAgain) {
    auto w = start();
    Form1& f = *w->form;
    EXPECT_TRUE(keptFiles().empty()) << "the start-up design needs no keeping";
    EXPECT_EQ(note(f), "");

    f.menuItem(Control::ShwooshItem)->trigger();
    ASSERT_EQ(keptFiles().size(), 1u);
    const std::string kept = keptFiles().front();
    EXPECT_EQ(bytesOf(kept), textOf(f));
    w->platform.queueAnswer("44");
    f.button(Control::RugWidthButton)->click();
    EXPECT_EQ(bytesOf(kept), textOf(f)) << "rewritten after the next change";

    command(f, "Undo")->trigger();
    command(f, "Undo")->trigger();
    EXPECT_TRUE(keptFiles().empty()) << "back to the start-up design";
    command(f, "Redo")->trigger();
    EXPECT_EQ(keptFiles(), std::vector<std::string>{kept});

    w->platform.queueAnswer(root + "/saved");
    f.menuItem(Control::SaveFileItem)->trigger();
    ASSERT_EQ(f.state().file.DesignName, "saved");
    EXPECT_TRUE(keptFiles().empty()) << "saved";

    f.menuItem(Control::ZigZagItem)->trigger();
    EXPECT_EQ(keptFiles().size(), 1u);
    command(f, "Undo")->trigger();
    EXPECT_TRUE(keptFiles().empty()) << "equal to its file again";

    // A design read from a file is in its file, also when other line ends make other bytes.
    std::ofstream(root + "/byhand.dmd")
        << bytesOf(std::string(WEFTORA_FIXTURES) + "/lf_line_ends.dmd");
    f.menuItem(Control::ZigZagItem)->trigger();
    f.state().file.DesignPath = root + "/byhand.dmd";
    f.state().file.FileChosen = true;
    f.state().file.DesignName = "byhand";
    f.button(Control::DisplayFileButton)->click();
    ASSERT_EQ(f.state().design.PatternKind,
              readDesignFile(root + "/byhand.dmd").file->design.PatternKind);
    ASSERT_TRUE(f.label(Control::MessageLine)->isHidden())
        << f.label(Control::MessageLine)->text().toStdString();
    EXPECT_TRUE(keptFiles().empty());

    // A file whose last reversal point lies beyond the rug is read into a shorter list.
    DesignRecord beyond = startupDesign();
    beyond.PatternKind = kZigZag;
    beyond.ReversalCount = 3;
    beyond.ReversalPoints[3] = 9999;
    std::ofstream(root + "/beyond.dmd") << designFileText(beyond, startupLabels());
    f.menuItem(Control::ShwooshItem)->trigger();
    ASSERT_EQ(keptFiles().size(), 1u);
    f.state().file.DesignPath = root + "/beyond.dmd";
    f.button(Control::DisplayFileButton)->click();
    ASSERT_LT(f.state().design.ReversalCount, 3);
    EXPECT_TRUE(keptFiles().empty()) << "nothing changed since it was read";
}

TEST_F(Recovery, TheContextMenusSaveAsAndOpenKeepNothingAndOpenIsAStep) {
    auto w = start();
    Form1& f = *w->form;
    f.menuItem(Control::ZigZagItem)->trigger();
    ASSERT_EQ(keptFiles().size(), 1u);
    w->platform.queueFileAnswer(root + "/zig.dmd");
    command(f, "Save as")->trigger();
    ASSERT_EQ(f.state().file.DesignName, "zig");
    EXPECT_TRUE(keptFiles().empty()) << "saved by a command of a later feature";

    std::ofstream(root + "/other.dmd")
        << bytesOf(std::string(WEFTORA_FIXTURES) + "/three_colour_diamond.dmd");
    w->platform.queueFileAnswer(root + "/other.dmd");
    command(f, "Open...")->trigger();
    ASSERT_EQ(f.state().design.SegmentCount, 3);
    EXPECT_TRUE(keptFiles().empty());
    EXPECT_EQ(command(f, "Undo")->text(), "Undo Open other");
    command(f, "Undo")->trigger();
    EXPECT_EQ(f.state().design.PatternKind, kZigZag);
    EXPECT_EQ(f.state().file.DesignName, "zig");
    EXPECT_TRUE(keptFiles().empty()) << "back to what zig.dmd holds";
}

TEST_F(Recovery, AKilledProgramsDesignComesBackAtTheNextStartAsOneStep) {
    std::error_code error;
    const fs::path program =
        fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "app" / "weftora";
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << "build the weftora target: " << program;

    // The real program chooses Shwoosh and then, taking its picture into a pipe nobody reads,
    // waits there until it is killed.
    const std::string shot = root + "/shot.png";
    ASSERT_EQ(::mkfifo(shot.c_str(), 0600), 0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("XDG_STATE_HOME=", 0) != 0 &&
            entry.rfind("WEFTORA_", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_STATE_HOME=" + root + "/state");
    env.push_back("WEFTORA_SCREENSHOT=" + shot);
    env.push_back("WEFTORA_SCREENSHOT_ACTION=menu7");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program.string();
    char* argv[] = {arg0.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, arg0.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    int status = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (keptFiles().empty() && std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the program ended by itself, status " << status;
    ASSERT_EQ(keptFiles().size(), 1u);
    const std::string left = keptFiles().front();

    auto w = start();
    Form1& f = *w->form;
    const std::string said = note(f);
    EXPECT_NE(said.find("The unsaved design of"), std::string::npos) << said;
    EXPECT_TRUE(f.label(Control::MessageLine)->isHidden()) << "the designed message line is free";
    EXPECT_NE(said.find("Restore unsaved design"), std::string::npos) << said;
    EXPECT_NE(said.find("Ctrl+R"), std::string::npos) << said;
    EXPECT_EQ(f.state().design, startupDesign()) << "nothing comes back unasked";
    QAction* restore = command(f, "Restore unsaved design");
    ASSERT_TRUE(restore->isEnabled());

    restore->trigger();
    EXPECT_EQ(textOf(f), designAfter(onShwooshClicked));
    EXPECT_FALSE(f.button(Control::ShwooshButton)->isHidden()) << "the Shwoosh buttons";
    EXPECT_FALSE(restore->isEnabled());
    EXPECT_FALSE(fs::exists(left)) << "taken over by the new program";
    ASSERT_EQ(keptFiles().size(), 1u);
    EXPECT_EQ(bytesOf(keptFiles().front()), textOf(f));

    EXPECT_EQ(command(f, "Undo")->text(), "Undo restore unsaved design");
    command(f, "Undo")->trigger();
    EXPECT_EQ(f.state().design, startupDesign());
    EXPECT_TRUE(keptFiles().empty());
}

TEST_F(Recovery, ADamagedKeptDesignIsSetAsideWithAMessage) {
    fs::create_directories(state);
    std::ofstream(state + "/recovery-99999999-1.dmd") << "Width of rug (inches)\r\n thirty \r\n";
    auto w = start();
    Form1& f = *w->form;
    const std::string said = note(f);
    EXPECT_NE(said.find("damaged"), std::string::npos) << said;
    EXPECT_NE(said.find("recovery-99999999-1.damaged"), std::string::npos) << said;
    EXPECT_FALSE(command(f, "Restore unsaved design")->isEnabled());
    EXPECT_TRUE(keptFiles().empty());
    EXPECT_TRUE(fs::exists(state + "/recovery-99999999-1.damaged"));
    EXPECT_EQ(f.state().design, startupDesign());
    w.reset();
    auto again = start();
    EXPECT_EQ(note(*again->form), "") << "said once";
}

TEST_F(Recovery, ADesignOpenedAtStartIsAStepAndKeepsTheOffer) {
    fs::create_directories(state);
    const std::string kept = bytesOf(std::string(WEFTORA_FIXTURES) + "/three_colour_diamond.dmd");
    std::ofstream(state + "/recovery-99999998-1.dmd") << kept;
    std::ofstream(root + "/given.dmd") << bytesOf(std::string(WEFTORA_FIXTURES) + "/startup.dmd");
    auto w = start();
    Form1& f = *w->form;
    openDesignAtStart(f, root + "/given.dmd");
    EXPECT_EQ(command(f, "Undo")->text(), "Undo Open given");
    EXPECT_NE(note(f).find("The unsaved design of"), std::string::npos) << note(f);
    EXPECT_TRUE(keptFiles().size() == 1u) << "the opened design is in its file";
    restoreUnsavedDesign(f);
    EXPECT_EQ(f.state().design.SegmentCount, 3);
    EXPECT_EQ(f.state().file.DesignName, "") << "a kept design without a note is in no file";
    EXPECT_EQ(f.state().file.DesignPath, "");
}

TEST_F(Recovery, TwoProgramsKeepOneFileEachAndTheNewestIsOfferedFirst) {
    auto first = start();
    auto second = start();
    first->platform.queueAnswer(root + "/first");
    first->form->menuItem(Control::SaveFileItem)->trigger();
    first->form->menuItem(Control::ShwooshItem)->trigger();
    second->form->menuItem(Control::ZigZagItem)->trigger();
    ASSERT_EQ(keptFiles().size(), 2u);
    {
        auto meanwhile = start();
        EXPECT_EQ(note(*meanwhile->form), "") << "both programs are still running";
        EXPECT_FALSE(command(*meanwhile->form, "Restore")->isEnabled());
    }
    // Their times, as the file system keeps them: the Shwoosh one is older.
    const QDateTime shwooshTime(QDate(2026, 3, 14), QTime(15, 9));
    const QDateTime zigzagTime(QDate(2026, 3, 15), QTime(8, 30));
    const std::vector<std::string> files = keptFiles();
    for (const std::string& file : files) {
        const DesignReadResult read = readDesignFile(file);
        ASSERT_TRUE(read.file);
        const auto when = read.file->design.PatternKind == kShwoosh ? shwooshTime : zigzagTime;
        const utimbuf times{when.toSecsSinceEpoch(), when.toSecsSinceEpoch()};
        ASSERT_EQ(::utime(file.c_str(), &times), 0);
    }
    first.reset();
    second.reset();
    ASSERT_EQ(keptFiles().size(), 2u) << "ending keeps an unsaved design";

    auto w = start();
    Form1& f = *w->form;
    EXPECT_NE(note(f).find("15 March 2026, 08:30"), std::string::npos) << note(f);
    restoreUnsavedDesign(f);
    EXPECT_EQ(f.state().design.PatternKind, kZigZag);
    EXPECT_NE(note(f).find("14 March 2026, 15:09"), std::string::npos) << note(f);
    EXPECT_TRUE(command(f, "Restore")->isEnabled());
    restoreUnsavedDesign(f);
    EXPECT_EQ(f.state().design.PatternKind, kShwoosh);
    EXPECT_EQ(f.state().file.DesignName, "first") << "Save offers the design's file again";
    EXPECT_EQ(f.state().file.DesignPath, root + "/first.dmd");
    // The ZigZag design, restored first and saved nowhere, is still on disk and offered again.
    EXPECT_TRUE(command(f, "Restore")->isEnabled());
    EXPECT_NE(note(f).find("Another unsaved design"), std::string::npos) << note(f);
    ASSERT_EQ(keptFiles().size(), 2u) << "each restored design stays until it is saved";
    std::vector<Pattern> kinds;
    for (const std::string& file : keptFiles()) {
        const DesignReadResult read = readDesignFile(file);
        ASSERT_TRUE(read.file);
        kinds.push_back(read.file->design.PatternKind);
    }
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<Pattern>{kShwoosh, kZigZag}));

    undoDesignStep(f);
    EXPECT_EQ(f.state().design.PatternKind, kZigZag);
    undoDesignStep(f);
    EXPECT_EQ(f.state().design, startupDesign());
    redoDesignStep(f);
    redoDesignStep(f);
    EXPECT_EQ(f.state().design.PatternKind, kShwoosh);
    EXPECT_EQ(keptFiles().size(), 2u);

    // Saving each design takes its kept copy away, and only its own.
    w.reset();
    auto next = start();
    Form1& g = *next->form;
    restoreUnsavedDesign(g);
    next->platform.queueAnswer(root + "/one");
    g.menuItem(Control::SaveFileItem)->trigger();
    ASSERT_EQ(g.state().file.DesignName, "one");
    EXPECT_EQ(keptFiles().size(), 1u);
    restoreUnsavedDesign(g);
    next->platform.queueAnswer(root + "/two");
    g.menuItem(Control::SaveFileItem)->trigger();
    ASSERT_EQ(g.state().file.DesignName, "two");
    EXPECT_TRUE(keptFiles().empty());
    EXPECT_FALSE(command(g, "Restore")->isEnabled());
}

} // namespace
} // namespace weftora::test
