// Shared helpers of the command-line tests: designs written to a temporary folder, and the
// command line run in-process.
#pragma once

#include "app/cli.h"
#include "io/design_file.h"
#include "model/calculations.h"
#include "model/defaults.h"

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

} // namespace weftora::cli_test
