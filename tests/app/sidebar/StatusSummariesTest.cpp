// The live server's row of the sidebar and the overview follows the store's connection.

#include "app/sidebar/StatusSummaries.h"

#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "server/AdminApiRecords.h"
#include "server/ServerConnectionState.h"
#include "support/QtTestPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Opens the protected writer of the connection state.
class TestConnectionState : public ServerConnectionState {
public:
    using ServerConnectionState::setStatus;
};

TEST(ServerConnectionState, StatusSummaryReadsTheStoresConnection) {
    DataStore store(builtinLogParsers());
    // A store that was never given a connection reads as disconnected.
    EXPECT_EQ(liveServerSummary(store).state, LiveServerSummary::State::disconnected);

    auto* state = new TestConnectionState;
    // The test keeps the pointer, so it can go on changing the connection that the store now
    // reads. Installed before the watch begins, it does not count as a notification.
    store.setServerConnection(state);
    AIAssistantState assistant;
    QObject context;
    int notified = 0;
    watchStatusSummaries(store, assistant, &context, [&] { ++notified; });

    state->setStatus(ConnectionStatus::error(QStringLiteral("Invalid server URL.")));
    // The summary is a value taken at this moment, so it has to be read again after each change,
    // as below.
    LiveServerSummary summary = liveServerSummary(store);
    EXPECT_EQ(summary.state, LiveServerSummary::State::error);
    EXPECT_EQ(summary.errorMessage, QStringLiteral("Invalid server URL."));
    EXPECT_FALSE(summary.facts);
    EXPECT_EQ(notified, 1);

    ServerSnapshot snapshot;
    snapshot.metadata =
        ServerMetadata::fromJson(test::jsonValue(R"({"serverName": "Accounts", "serverVersion": "21.1"})"));
    // Applying the snapshot notifies once by itself, taking the count from 1 to 2, and the status
    // brings it to 3. The facts read below come from this snapshot's metadata.
    state->applySnapshot(snapshot);
    state->setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
    summary = liveServerSummary(store);
    EXPECT_EQ(summary.state, LiveServerSummary::State::connected);
    // Stops before the optional is read when there are no facts.
    ASSERT_TRUE(summary.facts);
    EXPECT_EQ(summary.facts->serverName, QStringLiteral("Accounts"));
    EXPECT_EQ(summary.facts->serverVersion, QStringLiteral("21.1"));
    EXPECT_EQ(notified, 3); // metadata written, then the status
}

} // namespace
} // namespace quorvane
