// Test entry for tests that paint: a QGuiApplication on the offscreen platform.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/isolated_home.h"

int main(int argc, char** argv) {
    const weftora::test::IsolatedHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
