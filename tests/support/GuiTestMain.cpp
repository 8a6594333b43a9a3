// Test entry point for widget tests: a QApplication on the offscreen platform
// unless the caller chose another one.
#include "support/FreshSettings.h"
#include "support/HangWatch.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Settings written by one test process (the chosen model, connections,
    // prompts) never reach another: each process gets its own config folder,
    // and each case a fresh one below.
    QTemporaryDir config;
    if (config.isValid()) qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("QuorvaneTests"));
    QApplication::setApplicationName(QStringLiteral("QuorvaneTests"));
    ::testing::InitGoogleTest(&argc, argv);
    quorvane::test::startEveryCaseWithFreshSettings(config.isValid() ? config.path() : QDir::tempPath());
    quorvane::test::watchForHangs();
    return RUN_ALL_TESTS();
}
