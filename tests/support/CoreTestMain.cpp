// Test entry point for the core layers: a QCoreApplication so that signals,
// queued calls and the data store's background work behave as in the app.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
