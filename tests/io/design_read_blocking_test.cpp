// Reading a name that is not a regular file: a FIFO would hold the reader until a writer came,
// so it must be refused before it is opened. Each read runs in a child that is given a second;
// a read that blocks is a child still running.
#include "io/design_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace weftora {
namespace {

namespace fs = std::filesystem;

// The message for the read of path in a child whose standard input is a pipe nobody writes to;
// empty when the read did not return within a second.
std::string messageWithinASecond(const std::string& path) {
    int out[2], in[2];
    EXPECT_EQ(::pipe(out), 0);
    EXPECT_EQ(::pipe(in), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], 0);
        ::close(out[0]);
        const DesignReadResult r = readDesignFile(path);
        const std::string m = r.file ? "read" : readErrorMessage(path, r.error);
        (void)!::write(out[1], m.data(), m.size());
        ::_exit(0);
    }
    ::close(out[1]);
    ::close(in[0]);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended)
            ::usleep(10000);
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    std::string m;
    char buf[512];
    for (ssize_t n; ended && (n = ::read(out[0], buf, sizeof buf)) > 0;)
        m.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    ::close(in[1]);
    return m;
}

TEST(DesignFileReadBlocking, FifosAndPipesAreRefusedWithoutWaiting) {
    std::string pattern = (fs::temp_directory_path() / "weftora-fifo-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    ASSERT_EQ(::mkfifo((dir / "pipe.dmd").c_str(), 0644), 0);
    fs::create_symlink("pipe.dmd", dir / "link.dmd");
    fs::create_symlink("/dev/stdin", dir / "stdin.dmd");

    const std::pair<std::string, std::string> cases[] = {
        {(dir / "pipe.dmd").string(), "pipe.dmd"},
        {(dir / "link.dmd").string(), "link.dmd"},
        {"/dev/stdin", "stdin"},
        {(dir / "stdin.dmd").string(), "stdin.dmd"},
    };
    for (const auto& [path, name] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(messageWithinASecond(path),
                  "Cannot read " + name + ":  it is not a regular file.  The design is unchanged.");
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace weftora
