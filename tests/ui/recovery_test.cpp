// The kept unsaved design of the real program: back after a kill, offered on the keeping's line
// and restored from the context menu. What the keeping does is tested on the window layer
// (tests/window/recovery_test.cpp).
#include "form1_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "ui/keeping_line.h"
#include "window/pattern_menu.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace
} // namespace weftora::test
