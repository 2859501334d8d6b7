// Test entry for widget tests: a QApplication on the offscreen platform, never the user's display.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/isolated_home.h"

int main(int argc, char** argv) {
    const weftora::test::IsolatedHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
