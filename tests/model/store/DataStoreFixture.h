#pragma once

// A data store over the fake parsers, with every notification recorded, temporary
// files to parse and helpers that wait for the store's background work.

#include "model/ModelTestHelpers.h"
#include "model/store/DataStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvane::test {

// Counts the disconnects "Clear All" starts.
class FakeConnection : public ServerConnection {
public:
    int disconnects = 0;
    void startDisconnect() override { ++disconnects; }
    void cancelPendingTrust() override {}
    void trustPendingHostAndRetry() override {}
};

class DataStoreFixture : public ::testing::Test {
protected:
    DataStoreFixture()
        : store_(fakeParserTable()) {
        connection_ = new FakeConnection;
        store_.setServerConnection(connection_);
        // Each file merges as it finishes, so the per-file texts and figures
        // can be checked; merging in groups has tests of its own.
        store_.setMergeInterval(0);
        QObject::connect(&store_, &DataStore::parseStatusMessageChanged,
                         [this](const QString& s) { statuses_.append(s); });
        QObject::connect(&store_, &DataStore::parseProgressChanged,
                         [this](double p) { progress_.push_back(p); });
        QObject::connect(&store_, &DataStore::isParsingChanged,
                         [this](bool on) { parsingFlags_.push_back(on); });
        QObject::connect(&store_, &DataStore::parsingFinished, [this] { ++finished_; });
        QObject::connect(&store_, &DataStore::dataVersionChanged, [this](qint64) { ++versionSignals_; });
        QObject::connect(&store_, &DataStore::isDDRParsingChanged,
                         [this](bool on) { ddrFlags_.push_back(on); });
    }

    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    void TearDown() override {
        // Never leave a parser waiting, whatever the test did.
        parserGate().release();
        store_.waitForBackgroundWork();
    }

    QString write(const QString& name, std::string_view bytes) {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    // Starts a batch and runs the event loop until the store reports that
    // nothing is left to parse.
    void parseAndWait(const QStringList& paths) {
        const int before = finished_;
        store_.parseFiles(paths);
        ASSERT_TRUE(waitUntil([&] { return finished_ > before; }));
    }

    void sampleAndWait(std::int64_t baseCount) {
        const int before = finished_;
        store_.loadSampleData(baseCount);
        ASSERT_TRUE(waitUntil([&] { return finished_ > before; }));
    }

    void importAndWait(const QStringList& paths) {
        store_.importDDR(paths);
        ASSERT_TRUE(waitUntil([&] { return !store_.isDDRParsing(); }));
    }

    // Delivers whatever finished background work has posted, without waiting
    // for anything new.
    void drainBackgroundWork() {
        store_.waitForBackgroundWork();
        QCoreApplication::sendPostedEvents();
    }

    void clearRecords() {
        statuses_.clear();
        progress_.clear();
        parsingFlags_.clear();
        ddrFlags_.clear();
    }

    ScopedDefaultLocale locale_{englishUS()};
    QTemporaryDir dir_;
    DataStore store_;
    FakeConnection* connection_ = nullptr;

    QStringList statuses_;
    std::vector<double> progress_;
    std::vector<bool> parsingFlags_;
    std::vector<bool> ddrFlags_;
    int finished_ = 0;
    int versionSignals_ = 0;
};

} // namespace quorvane::test
