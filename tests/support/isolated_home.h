// Test programs never touch the user's own state or settings: the recovery file, kept copies,
// weaving progress and QSettings all go to a temporary folder removed at the end.
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace weftora::test {

class IsolatedHome {
  public:
    IsolatedHome() {
        // A child started by a test keeps the folders its parent test chose for it.
        if (qEnvironmentVariableIsSet("WEFTORA_TEST_HOME"))
            return;
        qputenv("WEFTORA_TEST_HOME", dir_.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toLocal8Bit());
    }

  private:
    QTemporaryDir dir_;
};

} // namespace weftora::test
