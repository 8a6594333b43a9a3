// What an OpenAI-style server (LM Studio, an OpenAI-compatible endpoint) says
// it read of a question, against scripted servers on 127.0.0.1: the request
// asks for the usage; the answer is complete at the finish chunk and the
// stream reads on to "[DONE]" for the "usage" chunk that follows it, taking
// nothing else; a server that ends, breaks or holds the connection after the
// answer still gives the whole answer; counts that tell nothing are passed
// over; a server that refuses the field is asked once more without it.
#include "ClientTestSupport.h"
#include "ai/providers/LMStudioClient.h"
#include "ai/providers/OpenAICompatibleClient.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace quorvane::test;

struct Client {
    const char* name;
    std::function<std::unique_ptr<LLMProvider>(const LocalHttpServer& server)> make;
};

const Client kClients[] = {
    {"LM Studio",
     [](const LocalHttpServer& s) {
         return std::make_unique<LMStudioClient>(s.url(), kTestQuick, kTestChat);
     }},
    {"OpenAI-compatible",
     [](const LocalHttpServer& s) {
         return std::make_unique<OpenAICompatibleClient>(
             QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), QStringLiteral("Office GPU"),
             s.url(QStringLiteral("/v1")), std::nullopt, kTestQuick, kTestChat);
     }},
};

const QByteArray kDone = "data: [DONE]\n\n";

QByteArray usageChunk(const char* promptTokens) {
    return R"(data: {"id":"c","choices":[],"usage":{"prompt_tokens":)" + QByteArray(promptTokens) +
           R"(,"completion_tokens":2,"total_tokens":4098}})"
           "\n\n";
}

struct Recorded {
    std::shared_ptr<StreamRecord> record;
    std::optional<qint64> promptTokens;
    qint64 answeredAfterMs = -1; // when `answered` came, from the start
    qint64 endedAfterMs = -1;
};

Recorded runChat(const LLMProvider& client, QObject* owner) {
    QElapsedTimer clock;
    clock.start();
    ChatStream* stream =
        client.streamChat(QStringLiteral("m"), {{LLMChatMessage::Role::user, QStringLiteral("Why?")}}, owner);
    Recorded out;
    QObject::connect(stream, &ChatStream::answered,
                     [&out, &clock] { out.answeredAfterMs = clock.elapsed(); });
    out.record = runToEnd(stream);
    out.endedAfterMs = clock.elapsed();
    out.promptTokens = stream->promptTokensRead();
    return out;
}

bool asksForUsage(const RecordedRequest& request) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    return body.value(u"stream_options").toObject().value(u"include_usage") == QJsonValue(true);
}

TEST(UsageReport, TheCountAfterTheFinishChunkIsReadAndNothingElse) {
    const QStringList helloPieces{QStringLiteral("Hel"), QStringLiteral("lo")};
    const struct {
        const char* what;
        QList<QByteArray> after; // what the server sends after "Hel" and the finish chunk with "lo"
        std::optional<qint64> tokens;
        ScriptedReply::Framing framing = ScriptedReply::Framing::chunked;
        bool cut = false;
    } cases[] = {
        {"usage in a chunk of its own, then [DONE]", {usageChunk("4096"), kDone}, 4096},
        {"no usage, [DONE]", {kDone}, std::nullopt},
        {"text after the finish chunk stays out of the answer",
         {sseChunk(" and more"), usageChunk("42565"), sseChunk("!", "stop"), kDone},
         42565},
        {"a second usage chunk: the last counts", {usageChunk("10"), usageChunk("20"), kDone}, 20},
        {"usage, and lines after [DONE] are not read", {usageChunk("4096"), kDone, usageChunk("1")}, 4096},
        {"usage, then the body ends without [DONE]", {usageChunk("4096")}, 4096},
        {"usage, then a close-delimited body ends",
         {usageChunk("4096")},
         4096,
         ScriptedReply::Framing::closeDelimited},
        {"usage, then the connection breaks mid-body",
         {usageChunk("4096")},
         4096,
         ScriptedReply::Framing::chunked,
         true},
        {"usage in the last line, without a line break",
         {"data: {\"choices\":[],\"usage\":{\"prompt_tokens\":7}}"},
         7,
         ScriptedReply::Framing::closeDelimited},
        {"a count of 0", {usageChunk("0"), kDone}, std::nullopt},
        {"a negative count", {usageChunk("-4096"), kDone}, std::nullopt},
        {"a count as text", {usageChunk("\"4096\""), kDone}, std::nullopt},
        {"a fraction", {usageChunk("4096.5"), kDone}, std::nullopt},
        {"2^63-1", {usageChunk("9223372036854775807"), kDone}, std::nullopt},
        {"10^12", {usageChunk("1000000000000"), kDone}, std::nullopt},
        {"a count in exponent form beyond any number", {usageChunk("1e400"), kDone}, std::nullopt},
        {"usage that is no object", {"data: {\"choices\":[],\"usage\":4096}\n\n", kDone}, std::nullopt},
    };
    for (const Client& client : kClients) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(client.name) + ": " + c.what);
            LocalHttpServer server;
            ASSERT_TRUE(server.listen());
            ScriptedReply reply;
            reply.header("Content-Type", "text/event-stream");
            reply.framing = c.framing;
            reply.piece(sseChunk("Hel"));
            reply.piece(sseChunk("lo", "stop"), 10);
            for (const QByteArray& piece : c.after)
                reply.piece(piece, 10);
            reply.cut = c.cut;
            server.setReply(reply);
            const std::unique_ptr<LLMProvider> provider = client.make(server);
            QObject owner;
            const Recorded chat = runChat(*provider, &owner);
            ASSERT_TRUE(chat.record->finished)
                << (chat.record->error ? chat.record->error->errorDescription() : QStringLiteral("no end"))
                       .toStdString();
            EXPECT_EQ(chat.record->pieces, helloPieces);
            EXPECT_EQ(chat.promptTokens, c.tokens);
            EXPECT_GE(chat.answeredAfterMs, 0);
            ASSERT_EQ(server.requests().size(), 1);
            EXPECT_TRUE(asksForUsage(server.requests().first()))
                << server.requests().first().body.toStdString();
        }
    }
}

// The answer is whole at its finish chunk: a server that then holds the
// connection open without "[DONE]" is waited for only a few seconds, and the
// answer is told complete at once.
TEST(UsageReport, AServerThatHoldsTheConnectionAfterTheAnswerIsWaitedForBriefly) {
    for (const Client& client : kClients) {
        SCOPED_TRACE(client.name);
        // One server sends its usage before it stops, the other nothing.
        {
            const bool withUsage = &client == &kClients[0];
            LocalHttpServer server;
            ASSERT_TRUE(server.listen());
            ScriptedReply reply = ScriptedReply::stream({sseChunk("Hel"), sseChunk("lo", "stop")}, 0);
            if (withUsage) reply.piece(usageChunk("4096"));
            reply.hold = true;
            server.setReply(reply);
            const std::unique_ptr<LLMProvider> provider = client.make(server);
            QObject owner;
            const Recorded chat = runChat(*provider, &owner);
            ASSERT_TRUE(chat.record->finished);
            EXPECT_EQ(chat.record->pieces, (QStringList{QStringLiteral("Hel"), QStringLiteral("lo")}));
            EXPECT_EQ(chat.promptTokens, withUsage ? std::optional<qint64>(4096) : std::nullopt);
            EXPECT_LT(chat.answeredAfterMs, 1000);
            EXPECT_GE(chat.endedAfterMs - chat.answeredAfterMs, ChatStream::kUsageWaitMs / 2);
            EXPECT_LT(chat.endedAfterMs, ChatStream::kUsageWaitMs + 5000);
            // The held connection is let go.
            EXPECT_TRUE(waitUntil([&] { return server.openConnections() == 0; }, 5000));
        }
    }
}

// A server that refuses "stream_options" (status 400 naming it) is asked once
// more without it and answers; the client remembers and asks without it from
// then on. Any other refusal ends the answer as before, without a second
// request, and a second refusal is not followed by a third request.
TEST(UsageReport, AServerThatRefusesTheUsageFieldIsAskedAgainWithoutIt) {
    const QByteArray refusal =
        R"({"error":{"message":"Unrecognized request argument supplied: stream_options","type":"invalid_request_error"}})";
    const ScriptedReply answer = ScriptedReply::stream({sseChunk("Hel"), sseChunk("lo", "stop"), kDone}, 0);
    for (const Client& client : kClients) {
        SCOPED_TRACE(client.name);
        LocalHttpServer server;
        ASSERT_TRUE(server.listen());
        server.setHandler([&](const RecordedRequest& r) {
            return asksForUsage(r) ? ScriptedReply::body(400, refusal) : answer;
        });
        const std::unique_ptr<LLMProvider> provider = client.make(server);
        QObject owner;
        Recorded chat = runChat(*provider, &owner);
        ASSERT_TRUE(chat.record->finished);
        EXPECT_EQ(chat.record->pieces, (QStringList{QStringLiteral("Hel"), QStringLiteral("lo")}));
        ASSERT_EQ(server.requests().size(), 2);
        EXPECT_TRUE(asksForUsage(server.requests()[0]));
        EXPECT_FALSE(asksForUsage(server.requests()[1]));
        EXPECT_EQ(server.requests()[1].header("Content-Type"), "application/json");
        // Remembered by the client.
        chat = runChat(*provider, &owner);
        ASSERT_TRUE(chat.record->finished);
        ASSERT_EQ(server.requests().size(), 3);
        EXPECT_FALSE(asksForUsage(server.requests()[2]));

        // Refused for another reason: no second request.
        LocalHttpServer other;
        ASSERT_TRUE(other.listen());
        other.setReply(ScriptedReply::body(400, R"({"error":"model not loaded"})"));
        const std::unique_ptr<LLMProvider> second = client.make(other);
        chat = runChat(*second, &owner);
        ASSERT_TRUE(chat.record->error);
        EXPECT_EQ(chat.record->error->kind, LLMProviderError::Kind::invalidResponse);
        EXPECT_EQ(other.requests().size(), 1);

        // Refused twice: the second refusal is the answer.
        other.setReply(ScriptedReply::body(400, refusal));
        const std::unique_ptr<LLMProvider> third = client.make(other);
        chat = runChat(*third, &owner);
        ASSERT_TRUE(chat.record->error);
        QTest::qWait(100);
        EXPECT_EQ(other.requests().size(), 3);
    }
}

} // namespace
} // namespace quorvane
