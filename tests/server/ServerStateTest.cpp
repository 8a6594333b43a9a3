/*
 * Checks how JSON from the server's admin API becomes typed records, and how the connection state
 * stores those records and announces changes. The first tests take the lenient field readers by
 * themselves; the next ones decode whole records, where a bad field costs its own value while a
 * bad envelope costs the reply. The last group fills a state object from snapshots, disconnects it
 * and drives its trust prompt, counting signals with spies. The calls under test take effect at
 * once, so no event loop is run. Absent and empty are kept apart throughout.
 */
#include "server/AdminApiRecords.h"
#include "server/ServerConnectionState.h"
#include "support/QtTestPrinters.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

// A value that is not an object turns into an empty object here, so tests of non-objects must use
// the JSON value itself.
QJsonObject object(const char* json) {
    return test::jsonValue(json).toObject();
}
QString q(const char* text) {
    return QString::fromUtf8(text);
}

using I = std::optional<std::int64_t>;
using B = std::optional<bool>;
using S = std::optional<QString>;

// ---- lenient readers -------------------------------------------------------------------------------

struct IntCase {
    // May hold both spellings of the key, to show which one is used.
    const char* json;
    // Empty when neither spelling gives a usable integer.
    I expected;
};

// The reader tries the keys in the order given and takes the first usable value. An unusable one
// does not end the search.
TEST(AdminApiReaders, IntegerReaderAcceptsNumbersAndStrictNumericStrings) {
    // A text must be a complete integer with an optional sign. " 512" fails because of the space,
    // so the second key's 64 is taken; alone it gives nothing. Twenty nines exceed the 64-bit
    // range, whose largest value has 19 digits, and are dropped instead of wrapped. "cachesize"
    // matches neither key, as case counts.
    const IntCase cases[] = {
        {R"({"cacheSize": 512})", 512},
        {R"({"cacheSize": "512"})", 512},
        {R"({"cacheSize": "-7"})", -7},
        {R"({"cacheSize": "+7"})", 7},
        {R"({"cacheSize": " 512"})", std::nullopt},
        {R"({"cacheSize": "12.5"})", std::nullopt},
        {R"({"cacheSize": ""})", std::nullopt},
        {R"({"cacheSize": "+"})", std::nullopt},
        {R"({"cacheSize": 12.5})", std::nullopt},
        {R"({"cacheSize": "99999999999999999999"})", std::nullopt},
        {R"({"cacheSize": true})", std::nullopt},
        {R"({"cacheSize": " 512", "CacheSize": 64})", 64},
        {R"({"cacheSize": null, "CacheSize": "64"})", 64},
        {R"({"cacheSize": 1, "CacheSize": 2})", 1},
        {R"({"cachesize": 1})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeFlexInt(object(c.json), {"cacheSize", "CacheSize"}), c.expected) << c.json;
}

struct BoolCase {
    const char* json;
    // Empty when no key holds a value the reader can judge.
    B expected;
};

// Unlike the integer reader, this one lets any text decide: "true" and "1" mean true, and the
// other texts tried here mean false.
TEST(AdminApiReaders, FlagReaderStringRuleEndsTheSearch) {
    // With "True" under the first key the result is false, although the second key holds true. A
    // null or an array is no answer, so there the search goes on to the second key.
    const BoolCase cases[] = {
        {R"({"isEncrypted": true})", true},
        {R"({"isEncrypted": false, "IsEncrypted": true})", false},
        {R"({"isEncrypted": "true"})", true},
        {R"({"isEncrypted": "1"})", true},
        {R"({"isEncrypted": 1})", true},
        {R"({"isEncrypted": 0})", false},
        {R"({"isEncrypted": "True", "IsEncrypted": true})", false},
        {R"({"isEncrypted": "yes"})", false},
        {R"({"isEncrypted": ""})", false},
        {R"({"isEncrypted": null, "IsEncrypted": true})", true},
        {R"({"isEncrypted": [], "IsEncrypted": true})", true},
        {R"({})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeFlexBool(object(c.json), {"isEncrypted", "IsEncrypted"}), c.expected) << c.json;
}

TEST(AdminApiReaders, StringAndNumberOnlyReaders) {
    // An empty text counts as a value, not as absent.
    EXPECT_EQ(decodeFlexString(object(R"({"a": ""})"), {"a", "b"}), S(QString()));
    // A number is not turned into text; the reader passes over the 5 and takes "x" from the next
    // key.
    EXPECT_EQ(decodeFlexString(object(R"({"a": 5, "b": "x"})"), {"a", "b"}), S(QStringLiteral("x")));
    EXPECT_EQ(decodeFlexString(object(R"({"a": 5})"), {"a"}), std::nullopt);
    EXPECT_EQ(decodeFlexInt64(object(R"({"size": 1024})"), {"size"}), I(1024));
    // This reader takes numbers alone, whereas the flexible integer reader above would accept the
    // same text.
    EXPECT_EQ(decodeFlexInt64(object(R"({"size": "1024"})"), {"size"}), std::nullopt);
}

// ---- records ---------------------------------------------------------------------------------------

TEST(AdminApiRecords, EveryRecordFailsOnlyWhenNotAnObject) {
    // Arrays are tried on several record types, since each type has its own decoder.
    for (const char* json : {"[]", "[1]"}) {
        const QJsonValue v = test::jsonValue(json);
        EXPECT_FALSE(ServerMetadata::fromJson(v));
        EXPECT_FALSE(ServerConfig::fromJson(v));
        EXPECT_FALSE(DatabasesResponse::fromJson(v));
        EXPECT_FALSE(CertificateInfo::fromJson(v));
        EXPECT_FALSE(XDBCConfig::fromJson(v));
    }
    // Null, a text and a number are no objects either.
    for (const QJsonValue& v : {QJsonValue(), QJsonValue(QStringLiteral("x")), QJsonValue(3)})
        EXPECT_FALSE(ServerStatus::fromJson(v));
    // Fields of the wrong type don't make the record fail.
    EXPECT_TRUE(ServerConfig::fromJson(test::jsonValue(R"({"cacheSize": [], "useSchedules": {}})")));
}

TEST(AdminApiRecords, MetadataDefaultsAndUpperCamelCaseTwin) {
    const auto empty = ServerMetadata::fromJson(test::jsonValue("{}"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->serverVersion, q("Unknown"));
    EXPECT_EQ(empty->serverName, q("Unknown"));
    EXPECT_EQ(empty->serverID, q(""));
    EXPECT_EQ(empty->timezone, q(""));
    // The default of the status is in upper case, unlike the "Unknown" of the metadata.
    EXPECT_EQ(ServerStatus::fromJson(test::jsonValue("{}"))->status, q("UNKNOWN"));

    // Both spellings of the server name are present. The lower-case one wins although it comes
    // last in the text, so the order of the keys in the reply has no influence.
    const auto upper = ServerMetadata::fromJson(test::jsonValue(
        R"({"ServerVersion": "21.0", "ServerName": "FMS", "ServerID": "A", "ServerIP": "10.0.0.1",
            "ServerHostTime": "t", "Timezone": "UTC", "serverName": "lower"})"));
    EXPECT_EQ(upper->serverVersion, q("21.0"));
    EXPECT_EQ(upper->serverName, q("lower"));
    EXPECT_EQ(upper->serverIP, q("10.0.0.1"));
    EXPECT_EQ(upper->timezone, q("UTC"));
}

// An id is always text in the record: "abc" stays as it is, the number 7 becomes "7", and an entry
// without an id gets "0".
TEST(AdminApiRecords, IdentifiersTakeTextThenNumberThenZero) {
    const auto list = DatabasesResponse::fromJson(test::jsonValue(
        R"({"databases": [{"id": 7, "size": "10"}, {}, {"ID": "abc", "Name": "Sales", "size": 1024}, {"id": 1}]})"));
    ASSERT_EQ(list->databases.size(), 4);
    EXPECT_EQ(list->databases[0].id, q("7"));
    // The size arrives as the text "10" and this field takes numbers only, so it stays absent
    // while the entry itself is kept.
    EXPECT_EQ(list->databases[0].size, std::nullopt);
    EXPECT_EQ(list->databases[0].filename, q("Unknown"));
    EXPECT_EQ(list->databases[1].id, q("0"));
    EXPECT_EQ(list->databases[2].id, q("abc"));
    // The file name is also read from the key "Name".
    EXPECT_EQ(list->databases[2].filename, q("Sales"));
    EXPECT_EQ(list->databases[2].size, I(1024));
    EXPECT_EQ(list->databases[3].id, q("1"));

    // Without a text id a plug-in's id follows from its name and file name: the
    // same plug-in keeps its row across refreshes, another one gets another id.
    const auto plugin =
        PluginInfo::fromJson(test::jsonValue(R"({"id": 7, "name": "Troi", "description": "d"})"));
    // The description is missing here and the id must still be equal, so the description has no
    // part in it.
    const auto again = PluginInfo::fromJson(test::jsonValue(R"({"id": 7, "name": "Troi"})"));
    const auto other = PluginInfo::fromJson(test::jsonValue(R"({"name": "Troi", "filename": "troi.fmx64"})"));
    // The text is the same as in the first plug-in but stands in the file name. The two must
    // differ, so the id has to depend on which field holds the text.
    const auto nameless = PluginInfo::fromJson(test::jsonValue(R"({"filename": "Troi"})"));
    // The numeric id 7 was not used; the derived id has 36 characters, the length of a UUID
    // written without braces.
    EXPECT_EQ(plugin->id.size(), 36);
    EXPECT_EQ(plugin->id, again->id);
    EXPECT_NE(plugin->id, other->id);
    EXPECT_NE(plugin->id, nameless->id);
    EXPECT_EQ(plugin->pluginDescription, S(QStringLiteral("d")));
    // A text id is taken unchanged, also from the upper-case key.
    EXPECT_EQ(PluginInfo::fromJson(test::jsonValue(R"({"ID": "p"})"))->id, q("p"));
}

struct ListCase {
    const char* json;
    // The number of databases expected after decoding; a missing list counts as 0.
    int count;
};

// The second key is consulted when the first holds no usable list. If neither does, the wrapper is
// still decoded, with an empty list.
TEST(AdminApiRecords, ListWrapperFallsBackToSecondKeyThenEmpty) {
    // One null entry spoils the whole list under the first key, so the two entries of the second
    // are taken. Where both lists are usable the first wins with its 3 entries; the lists are not
    // merged.
    const ListCase cases[] = {
        {R"({"databases": [null]})", 0},
        {R"({"databases": [null], "Databases": [{}, {}]})", 2},
        {R"({"databases": {}, "Databases": [{}]})", 1},
        {R"({"databases": [{}, {}, {}], "Databases": [{}]})", 3},
        {R"({})", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatabasesResponse::fromJson(test::jsonValue(c.json))->databases.size(), c.count) << c.json;

    const auto ordered = SchedulesResponse::fromJson(
        test::jsonValue(R"({"Schedules": [{"id": "b", "lastError": "3", "enabled": "1"}, {"id": "a"}]})"));
    // The entries keep the order of the reply, "b" before "a", and are not sorted by id. The first
    // also shows texts read as a number and as a flag.
    ASSERT_EQ(ordered->schedules.size(), 2);
    EXPECT_EQ(ordered->schedules[0].id, q("b"));
    EXPECT_EQ(ordered->schedules[0].lastError, I(3));
    EXPECT_EQ(ordered->schedules[0].enabled, B(true));
    EXPECT_EQ(ordered->schedules[1].id, q("a"));
}

// Guest files differ from the list wrappers above: there is no second key, and a bad list is
// absent instead of empty.
TEST(AdminApiRecords, GuestFilesAreAbsentUnlessAWellFormedLowerCaseArray) {
    // One entry that is no object makes the whole list absent, as in [{}, 1], while [] is present
    // with a count of 0. A maintainer must keep the two apart, because absent is written as null
    // in the snapshot.
    const struct {
        const char* json;
        int count; // -1: absent
    } cases[] = {
        {R"({})", -1},
        {R"({"GuestFiles": [{}]})", -1},
        {R"({"guestFiles": null})", -1},
        {R"({"guestFiles": [{}, 1]})", -1},
        {R"({"guestFiles": []})", 0},
        {R"({"guestFiles": [{"accountName": "x"}, {"ID": 4}]})", 2},
    };
    for (const auto& c : cases) {
        const auto client = ClientInfo::fromJson(test::jsonValue(c.json));
        ASSERT_TRUE(client);
        // The size is narrowed to int so that both branches have one type and absent can be shown
        // as -1.
        EXPECT_EQ(client->guestFiles ? int(client->guestFiles->size()) : -1, c.count) << c.json;
    }
    // The three fields come from differently spelled keys: "username", "MachineName" and "IP".
    const auto client = ClientInfo::fromJson(test::jsonValue(
        R"({"username": "ann", "MachineName": "pc", "IP": "1.2.3.4", "guestFiles": [{"ID": 4}]})"));
    EXPECT_EQ(client->userName, S(QStringLiteral("ann")));
    EXPECT_EQ(client->computerName, S(QStringLiteral("pc")));
    EXPECT_EQ(client->ipaddress, S(QStringLiteral("1.2.3.4")));
    // The numeric id 4 becomes the text "4", as with databases.
    EXPECT_EQ((*client->guestFiles)[0].id, S(QStringLiteral("4")));
}

TEST(AdminApiRecords, CertificateReadsInnerObjectOnly) {
    // Once the inner object is there, the outer one is ignored: the subject name beside it is not
    // used to fill the gap.
    const auto inner = CertificateInfo::fromJson(
        test::jsonValue(R"({"certificate": {"issuerName": "CA"}, "subjectName": "top"})"));
    EXPECT_EQ(inner->issuerName, S(QStringLiteral("CA")));
    EXPECT_EQ(inner->subjectName, std::nullopt);
    // Here "certificate" is a text and not an object, so the fields are read from the outer
    // object. The expiration date comes from the key "NotAfter".
    const auto outer = CertificateInfo::fromJson(
        test::jsonValue(R"({"certificate": "x", "subjectName": "top", "NotAfter": "d"})"));
    EXPECT_EQ(outer->subjectName, S(QStringLiteral("top")));
    EXPECT_EQ(outer->expirationDate, S(QStringLiteral("d")));
}

// The type and the count are worked out from two text fields, and the concurrent one is looked at
// first.
TEST(AdminApiRecords, LicenceTypeAndCount) {
    const struct {
        const char* json;
        const char* type;
        // Empty whenever the type is "Unknown".
        I count;
    } cases[] = {
        {R"({"Concurrent_User": "0", "Named_User": "25"})", "Named User", 25},
        {R"({"Concurrent_User": "10", "Named_User": "25"})", "Concurrent", 10},
        {R"({"concurrentUser": "5"})", "Concurrent", 5},
        {R"({})", "Unknown", std::nullopt},
        {R"({"Concurrent_User": "many", "Named_User": ""})", "Unknown", std::nullopt},
        {R"({"Concurrent_User": 10})", "Unknown", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto licence = LicenseInfo::fromJson(test::jsonValue(c.json));
        EXPECT_EQ(licence->licenseType(), q(c.type)) << c.json;
        EXPECT_EQ(licence->userCount(), c.count) << c.json;
    }
    // The JSON number is already dropped while decoding, so the last case above fails to find a
    // count because the field is absent.
    EXPECT_EQ(LicenseInfo::fromJson(test::jsonValue(R"({"Concurrent_User": 10})"))->concurrentUser,
              std::nullopt);
}

TEST(AdminApiRecords, SmallRecordsReadTheirKeys) {
    // A flag may arrive as the number 1.
    EXPECT_EQ(
        ProGoSessionTimeout::fromJson(test::jsonValue(R"({"enableProGoTimeout": 1, "SessionTimeout": "30"})"))
            ->enabled,
        B(true));
    // The general key "enabled" is not read for this record, though the OData record below accepts
    // its capitalised form.
    EXPECT_EQ(ProGoSessionTimeout::fromJson(test::jsonValue(R"({"enabled": true})"))->enabled, std::nullopt);
    EXPECT_EQ(FMSEQueuingConfig::fromJson(test::jsonValue(R"({"FmseSessionsBeforeQueuing": 4})"))
                  ->fmseSessionsBeforeQueuing,
              I(4));
    EXPECT_EQ(ODataConfig::fromJson(test::jsonValue(R"({"Enabled": "true"})"))->enabled, B(true));
    EXPECT_EQ(ParallelBackupConfig::fromJson(test::jsonValue(R"({"parallelBackupEnabled": false})"))
                  ->parallelBackupEnabled,
              B(false));
    // The bandwidth arrives as text and still becomes a number.
    EXPECT_EQ(DataAPIUsage::fromJson(test::jsonValue(R"({"TotalDAPIBandwidthOut": "2048"})"))
                  ->totalDAPIBandwidthOut,
              I(2048));
}

// The envelope around a reply has no defaults: both the response and the messages must be there in
// the right form, or the whole reply is refused.
TEST(AdminApiRecords, EnvelopeIsStrict) {
    const struct {
        const char* json;
        bool decodes;
    } cases[] = {
        {R"({"response": {}, "messages": [{"code": "0", "text": "OK"}]})", true},
        {R"({"response": {}, "messages": []})", true},
        {R"({"response": {}})", false},
        {R"({"response": null, "messages": []})", false},
        {R"({"messages": []})", false},
        {R"({"response": {}, "messages": [{"code": 0, "text": "OK"}]})", false},
        {R"({"response": {}, "messages": [null]})", false},
        {R"({"response": [], "messages": []})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FMAPIResponse<ServerStatus>::fromJson(test::jsonValue(c.json)).has_value(), c.decodes)
            << c.json;

    const auto ok = FMAPIResponse<ServerStatus>::fromJson(
        test::jsonValue(R"({"response": {}, "messages": [{"code": "0", "text": "OK"}]})"));
    // An empty response is enough for this record, whose fields fall back to their defaults.
    EXPECT_EQ(ok->response.status, q("UNKNOWN"));
    EXPECT_EQ(ok->messages[0].text, q("OK"));
    EXPECT_EQ(FMAPIResponse<FMAuthResponse>::fromJson(
                  test::jsonValue(R"({"response": {"token": "t"}, "messages": []})"))
                  ->response.token,
              q("t"));
    // A token of the wrong type fails the whole decoding instead of being left empty, so a login
    // can't seem to succeed without a usable token.
    EXPECT_FALSE(FMAPIResponse<FMAuthResponse>::fromJson(
        test::jsonValue(R"({"response": {"token": 5}, "messages": []})")));
}

// The unit changes at 1024 and at 1024 * 1024 kilobytes, and is chosen before rounding.
TEST(AdminApiRecords, FormatKilobytes) {
    // 1048575 is one below the limit for GB, so it is divided by 1024 to 1023.999 and rounded to
    // "1024.0 MB". 1572864 / 1048576 gives "1.5 GB". A negative value lies below the first limit
    // and stays in KB, and an absent one is shown as a dash.
    const struct {
        I kilobytes;
        const char* text;
    } cases[] = {
        {std::nullopt, "\u2014"}, {-5, "-5 KB"},       {1023, "1023 KB"},   {1024, "1.0 MB"},
        {1048575, "1024.0 MB"},   {1048576, "1.0 GB"}, {1572864, "1.5 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatKilobytes(c.kilobytes), QString::fromUtf8(c.text));
}

// ---- connection state ------------------------------------------------------------------------------

// Opens the protected writers that the client will use.
class TestConnectionState : public ServerConnectionState {
public:
    using ServerConnectionState::setConnectedHost;
    using ServerConnectionState::setStatus;
    using ServerConnectionState::setStoredCredentials;
    // Opens the trust prompt without any network traffic. The certificate carries just the host
    // and port 443, as the tests look at the prompt and not at its details.
    void askTrust(const QString& host) {
        setTrustPrompt(true, host, ServerCertificate{host, 443, {}, {}, {}, {}, {}});
    }
};

// Fills records of several kinds with default values, so that a test can tell a reset record from
// one that was never set.
ServerSnapshot fullSnapshot() {
    ServerSnapshot s;
    s.metadata = ServerMetadata{};
    s.status = ServerStatus{};
    s.config = ServerConfig{};
    s.databases = {DatabaseInfo{}};
    s.licenseInfo = LicenseInfo{};
    s.certificateInfo = CertificateInfo{};
    // A fixed time makes two calls return the same snapshot time; with the current time, the check
    // for an unannounced, unchanged fetch time would fail.
    s.fetchTime = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    return s;
}

TEST(ServerConnectionState, StartsDisconnectedWithEverythingAbsent) {
    ServerConnectionState state;
    // A default-constructed status is the disconnected one.
    EXPECT_EQ(state.status(), ConnectionStatus{});
    EXPECT_EQ(state.status().kind, ConnectionStatus::Kind::disconnected);
    EXPECT_FALSE(state.connectedHost());
    EXPECT_FALSE(state.serverMetadata());
    // Before the first snapshot a list is absent, not empty, which lets a reader tell "not fetched
    // yet" from "none".
    EXPECT_FALSE(state.databases());
    EXPECT_FALSE(state.clients());
    EXPECT_FALSE(state.plugins());
    EXPECT_FALSE(state.certificateInfo());
    EXPECT_FALSE(state.lastFetchTime());
    EXPECT_FALSE(state.showSSLTrustPrompt());
    EXPECT_FALSE(state.pendingSSLHost());
    EXPECT_FALSE(state.storedHost());
    EXPECT_FALSE(state.storedPassword());
    EXPECT_FALSE(state.storedSaveToKeychain());
}

TEST(ServerConnectionState, SnapshotListsArePresentEvenWhenEmpty) {
    ServerConnectionState state;
    QSignalSpy records(&state, &ServerConnectionState::recordChanged);
    QSignalSpy fetch(&state, &ServerConnectionState::lastFetchTimeChanged);
    // An empty snapshot still counts as fetched: afterwards the lists are present and empty, while
    // a single record such as the metadata stays absent.
    state.applySnapshot(ServerSnapshot{});
    // One signal is sent for each record, with or without a value, starting with the metadata and
    // ending with the certificate.
    EXPECT_EQ(records.count(), kServerRecordCount);
    EXPECT_EQ(records.first().first().value<ServerRecord>(), ServerRecord::serverMetadata);
    EXPECT_EQ(records.last().first().value<ServerRecord>(), ServerRecord::certificateInfo);
    ASSERT_TRUE(state.clients());
    EXPECT_TRUE(state.clients()->isEmpty());
    EXPECT_FALSE(state.serverMetadata());

    // The same snapshot again announces every record but not the unchanged fetch time.
    state.applySnapshot(fullSnapshot());
    // The count is noted here because the first full snapshot may itself announce a new fetch
    // time; the repeat must add nothing.
    const int fetchAfterFirst = fetch.count();
    records.clear();
    state.applySnapshot(fullSnapshot());
    EXPECT_EQ(records.count(), kServerRecordCount);
    EXPECT_EQ(fetch.count(), fetchAfterFirst);
}

TEST(ServerConnectionState, DisconnectResetsEveryRecordAndThePasswordButKeepsTheRestAndThePrompt) {
    TestConnectionState state;
    state.setStoredCredentials(QStringLiteral("https://fms"), QStringLiteral("admin"), QStringLiteral("pw"),
                               true);
    state.applySnapshot(fullSnapshot());
    state.setConnectedHost(QStringLiteral("https://fms"));
    state.setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
    state.askTrust(QStringLiteral("fms"));

    // The spies are created after the setup, so they count what the disconnect causes and none of
    // the changes above.
    QSignalSpy records(&state, &ServerConnectionState::recordChanged);
    QSignalSpy status(&state, &ServerConnectionState::statusChanged);
    QSignalSpy prompt(&state, &ServerConnection::trustPromptChanged);
    state.startDisconnect();

    // The signal has already arrived when the call returns.
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(state.status().kind, ConnectionStatus::Kind::disconnected);
    EXPECT_FALSE(state.connectedHost());
    EXPECT_EQ(records.count(), kServerRecordCount);
    EXPECT_FALSE(state.serverMetadata());
    EXPECT_FALSE(state.serverStatus());
    EXPECT_FALSE(state.serverConfig());
    EXPECT_FALSE(state.databases());
    EXPECT_FALSE(state.licenseInfo());
    EXPECT_FALSE(state.certificateInfo());
    EXPECT_FALSE(state.lastFetchTime());
    EXPECT_EQ(state.storedUsername(), S(QStringLiteral("admin")));
    EXPECT_FALSE(state.storedPassword()); // the password lives only as long as the session
    EXPECT_TRUE(state.storedSaveToKeychain());
    // Disconnecting leaves an open trust prompt alone, and so the spy on it counts nothing.
    EXPECT_TRUE(state.showSSLTrustPrompt());
    EXPECT_EQ(prompt.count(), 0);
}

// The records are announced without comparing old and new values, so the full number of signals
// comes even though nothing was set. Status, host and fetch time are compared first and stay
// silent.
TEST(ServerConnectionState, DisconnectWhenNeverConnectedAnnouncesOnlyTheRecords) {
    ServerConnectionState state;
    QSignalSpy records(&state, &ServerConnectionState::recordChanged);
    QSignalSpy status(&state, &ServerConnectionState::statusChanged);
    QSignalSpy host(&state, &ServerConnectionState::connectedHostChanged);
    QSignalSpy fetch(&state, &ServerConnectionState::lastFetchTimeChanged);
    state.startDisconnect();
    EXPECT_EQ(records.count(), kServerRecordCount);
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(host.count(), 0);
    EXPECT_EQ(fetch.count(), 0);
}

TEST(ServerConnectionState, CancelPendingTrustClosesThePromptWithTheCancellationError) {
    const QString cancelled = QString::fromUtf8("Connection cancelled \u2014 certificate not trusted.");
    // Cancelling must end in the same error state whether or not a prompt is open; the one
    // difference is the prompt's own signal.
    for (const bool pending : {true, false}) {
        TestConnectionState state;
        if (pending) state.askTrust(QStringLiteral("fms.example.com"));
        QSignalSpy prompt(&state, &ServerConnection::trustPromptChanged);
        QSignalSpy status(&state, &ServerConnectionState::statusChanged);
        state.cancelPendingTrust();
        EXPECT_FALSE(state.showSSLTrustPrompt());
        EXPECT_FALSE(state.pendingSSLHost());
        EXPECT_EQ(prompt.count(), pending ? 1 : 0);
        EXPECT_EQ(state.status(), ConnectionStatus::error(cancelled));
        EXPECT_EQ(status.count(), 1);

        state.cancelPendingTrust(); // same error again: no announcement
        EXPECT_EQ(status.count(), 1);
    }
}

// With no host waiting for trust, the call must neither touch the prompt nor start a connection,
// which would show in the status.
TEST(ServerConnectionState, TrustAndRetryWithoutPendingHostChangesNothing) {
    TestConnectionState state;
    QSignalSpy prompt(&state, &ServerConnection::trustPromptChanged);
    QSignalSpy status(&state, &ServerConnectionState::statusChanged);
    state.trustPendingHostAndRetry();
    EXPECT_EQ(prompt.count(), 0);
    EXPECT_EQ(status.count(), 0);
}

TEST(ServerConnectionState, PlainPropertiesAnnounceOnlyChanges) {
    TestConnectionState state;
    QSignalSpy status(&state, &ServerConnectionState::statusChanged);
    QSignalSpy host(&state, &ServerConnectionState::connectedHostChanged);
    QSignalSpy user(&state, &ServerConnectionState::storedUsernameChanged);
    QSignalSpy save(&state, &ServerConnectionState::storedSaveToKeychainChanged);

    // Five calls follow but three are changes: to connecting, to error "a" and to error "b". A
    // different message with the same kind counts as a change.
    const ConnectionStatus connecting{ConnectionStatus::Kind::connecting, {}};
    state.setStatus(connecting);
    state.setStatus(connecting);
    state.setStatus(ConnectionStatus::error(QStringLiteral("a")));
    state.setStatus(ConnectionStatus::error(QStringLiteral("a")));
    state.setStatus(ConnectionStatus::error(QStringLiteral("b")));
    EXPECT_EQ(status.count(), 3);

    // The host is absent from the start, so setting it to absent is no change. Of the three calls
    // the second alone is announced.
    state.setConnectedHost(std::nullopt);
    state.setConnectedHost(QStringLiteral("https://h"));
    state.setConnectedHost(QStringLiteral("https://h"));
    EXPECT_EQ(host.count(), 1);

    state.setStoredCredentials(QStringLiteral("h"), QStringLiteral("u"), QStringLiteral("p"), false);
    // Only the save flag differs from the call before, so the user name is not announced again.
    // The flag starts as false, which is why the first call did not announce it.
    state.setStoredCredentials(QStringLiteral("h"), QStringLiteral("u"), QStringLiteral("p"), true);
    EXPECT_EQ(user.count(), 1);
    EXPECT_EQ(save.count(), 1);
}

} // namespace
} // namespace quorvane
