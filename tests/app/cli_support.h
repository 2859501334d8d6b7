// Shared helpers of the command-line tests: designs written to a temporary folder, and the
// command line run in-process.
#pragma once

#include "app/cli.h"
#include "io/design_file.h"
#include "model/calculations.h"
#include "model/defaults.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace weftora::cli_test {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

inline Ran runCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Ran r;
    r.status = cli::run(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The start-up design of a kind, changed as given, written to dir/name.dmd; its path.
inline std::string writeDesign(const QTemporaryDir& dir, const std::string& name, Pattern kind,
                               const std::function<void(DesignRecord&)>& change = {}) {
    State s = startupState();
    s.design.PatternKind = kind;
    if (change)
        change(s.design);
    const std::string path = dir.filePath(QString::fromStdString(name + ".dmd")).toStdString();
    EXPECT_TRUE(saveDesignFile(path, s.design, s.labels).ok);
    return path;
}

struct Process {
    int status; // -1 when it did not end by itself within the time
    QByteArray out, err;
};

// The real program, with no display and no QT_QPA_PLATFORM (but the `extra` NAME=value ones),
// given `in` on standard input.
inline Process runProgram(const QStringList& args, const QByteArray& in = {},
                          const QString& workingFolder = {}, const QStringList& extra = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    for (const QString& e : extra)
        env.insert(e.section('=', 0, 0), e.section('=', 1));
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    p.start(QStringLiteral(WEFTORA_BINARY), args);
    p.waitForStarted();
    p.write(in);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, {}};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace weftora::cli_test
