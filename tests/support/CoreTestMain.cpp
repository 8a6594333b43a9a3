// Test entry point for the core layers: a QCoreApplication so that signals,
// queued calls and the data store's background work behave as in the app.
#include "support/FreshSettings.h"
#include "support/HangWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Settings written by one test process (the chosen model, connections,
    // prompts) never reach another: each process gets its own config folder,
    // and each case a fresh one below.
    QTemporaryDir config;
    if (config.isValid()) qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    quorvane::test::startEveryCaseWithFreshSettings(config.isValid() ? config.path() : QDir::tempPath());
    quorvane::test::watchForHangs();
    return RUN_ALL_TESTS();
}
