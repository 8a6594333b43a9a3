// What an OpenAI-style server (LM Studio, an OpenAI-compatible endpoint) says
// it read of a question, against scripted servers on 127.0.0.1: the request
// asks for the usage; the answer is complete at the finish chunk and the
// stream reads on to "[DONE]" for the "usage" chunk that follows it, taking
// nothing else; a server that ends, breaks or holds the connection after the
// answer still gives the whole answer; counts that tell nothing are passed
// over; a server that refuses the field is asked once more without it.
#include "ClientTestSupport.h"
#include "ModelEmulator.h"
#include "ai/providers/LMStudioClient.h"
#include "ai/providers/OpenAICompatibleClient.h"

#include <QElapsedTimer>
#include <QJsonArray>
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
    qint64 overdueAfterMs = -1; // when `countOverdue` came
};

Recorded runChat(const LLMProvider& client, QObject* owner, std::optional<int> countWaitMs = std::nullopt) {
    QElapsedTimer clock;
    clock.start();
    ChatStream* stream =
        client.streamChat(QStringLiteral("m"), {{LLMChatMessage::Role::user, QStringLiteral("Why?")}}, owner);
    if (countWaitMs) stream->setCountWaitMs(*countWaitMs);
    Recorded out;
    QObject::connect(stream, &ChatStream::answered,
                     [&out, &clock] { out.answeredAfterMs = clock.elapsed(); });
    QObject::connect(stream, &ChatStream::countOverdue,
                     [&out, &clock] { out.overdueAfterMs = clock.elapsed(); });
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
        {"a second usage chunk: the first counts, the stream ends there",
         {usageChunk("10"), usageChunk("20"), kDone},
         10},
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
// connection open without "[DONE]" is let go as soon as it gave its count;
// one that gives none is overdue after a few seconds and still waited for
// (here 4.5 s), so that a late count is taken.
TEST(UsageReport, AServerThatHoldsTheConnectionAfterTheAnswerIsWaitedForItsCount) {
    for (const Client& client : kClients) {
        SCOPED_TRACE(client.name);
        for (const bool withUsage : {true, false}) {
            SCOPED_TRACE(withUsage ? "with its count" : "without a count");
            LocalHttpServer server;
            ASSERT_TRUE(server.listen());
            ScriptedReply reply = ScriptedReply::stream({sseChunk("Hel"), sseChunk("lo", "stop")}, 0);
            if (withUsage) reply.piece(usageChunk("4096"));
            reply.hold = true;
            server.setReply(reply);
            const std::unique_ptr<LLMProvider> provider = client.make(server);
            QObject owner;
            const Recorded chat = runChat(*provider, &owner, 4500);
            ASSERT_TRUE(chat.record->finished);
            EXPECT_EQ(chat.record->pieces, (QStringList{QStringLiteral("Hel"), QStringLiteral("lo")}));
            EXPECT_EQ(chat.promptTokens, withUsage ? std::optional<qint64>(4096) : std::nullopt);
            EXPECT_LT(chat.answeredAfterMs, 1000);
            if (withUsage) {
                EXPECT_EQ(chat.overdueAfterMs, -1);
                EXPECT_LT(chat.endedAfterMs - chat.answeredAfterMs, 1000);
            } else {
                EXPECT_GE(chat.overdueAfterMs - chat.answeredAfterMs, ChatStream::kUsageWaitMs - 100);
                EXPECT_GE(chat.endedAfterMs - chat.answeredAfterMs, 4400);
                EXPECT_LT(chat.endedAfterMs, 4500 + 5000);
            }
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

// From the finish chunk on, the count of what the server read is told as
// soon as it is known, while the stream still runs: in the finish chunk, in
// a later chunk, with the tokens the server had kept beside it. A server
// that then holds the connection does not hold it back.
TEST(UsageReport, TheCountIsToldAsSoonAsItIsKnown) {
    const QByteArray finishWithUsage =
        R"(data: {"choices":[{"delta":{"content":"lo"},"finish_reason":"stop"}],"usage":{"prompt_tokens":2048}})"
        "\n\n";
    const QByteArray keptUsage =
        R"(data: {"choices":[],"usage":{"prompt_tokens":614,"prompt_tokens_details":{"cached_tokens":172}}})"
        "\n\n";
    const struct {
        const char* what;
        QList<QByteArray> pieces; // after "Hel"
        std::optional<qint64> tokens;
        std::optional<qint64> cached;
    } cases[] = {
        {"in the finish chunk", {finishWithUsage}, 2048, std::nullopt},
        {"in a chunk after it", {sseChunk("lo", "stop"), usageChunk("2048")}, 2048, std::nullopt},
        {"with the kept tokens", {sseChunk("lo", "stop"), keptUsage}, 614, 172},
        {"before the finish chunk", {usageChunk("2048"), sseChunk("lo", "stop")}, 2048, std::nullopt},
    };
    for (const Client& client : kClients) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(client.name) + ": " + c.what);
            LocalHttpServer server;
            ASSERT_TRUE(server.listen());
            ScriptedReply reply = ScriptedReply::stream({sseChunk("Hel")}, 0);
            for (const QByteArray& piece : c.pieces)
                reply.piece(piece, 10);
            reply.hold = true;
            server.setReply(reply);
            const std::unique_ptr<LLMProvider> provider = client.make(server);
            QObject owner;
            ChatStream* stream = provider->streamChat(
                QStringLiteral("m"), {{LLMChatMessage::Role::user, QStringLiteral("Why?")}}, &owner);
            QStringList events;
            QObject::connect(stream, &ChatStream::answered, [&] { events << QStringLiteral("answered"); });
            QObject::connect(stream, &ChatStream::readCounted, [&] {
                events << QStringLiteral("counted %1%2")
                              .arg(stream->promptTokensRead().value_or(-1))
                              .arg(stream->isActive() ? QString() : QStringLiteral(" (ended)"));
            });
            const std::shared_ptr<StreamRecord> record = runToEnd(stream);
            ASSERT_TRUE(record->finished);
            EXPECT_EQ(events, (QStringList{QStringLiteral("answered"),
                                           QStringLiteral("counted %1").arg(c.tokens.value_or(-1))}));
            EXPECT_EQ(stream->promptTokensRead(), c.tokens);
            EXPECT_EQ(stream->promptTokensCached(), c.cached);
        }
    }
}

// The emulated servers count as the servers they play document it: a
// current Ollama, LM Studio, llama.cpp and OpenAI count every prompt token
// read, the cached ones included, and all but LM Studio say how many were
// cached; an Ollama around 0.1.30 counts only what it processed. Each keeps
// several prompts to a model, and a model's prompts of its own.
TEST(UsageReport, TheEmulatorCountsAsEachServerDocumentsIt) {
    const auto chat = [](const QString& model, const QString& system, const QString& user, bool ollama) {
        RecordedRequest request;
        request.method = "POST";
        request.target = ollama ? "/api/chat" : "/v1/chat/completions";
        QJsonObject body{{QStringLiteral("model"), model},
                         {QStringLiteral("messages"),
                          QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("system")},
                                                 {QStringLiteral("content"), system}},
                                     QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                                                 {QStringLiteral("content"), user}}}}};
        if (!ollama)
            body.insert(QStringLiteral("stream_options"),
                        QJsonObject{{QStringLiteral("include_usage"), true}});
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        return request;
    };
    // The count and the cached count of the reply's lines that have them.
    using Counts = std::pair<qint64, std::optional<qint64>>;
    const auto counts = [](const ScriptedReply& reply) {
        Counts out{-1, std::nullopt};
        for (const ScriptedReply::Piece& piece : reply.pieces) {
            QByteArray line = piece.bytes.trimmed();
            if (line.startsWith("data: ")) line.remove(0, 6);
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            const QJsonObject usage = object.value(u"usage").toObject();
            const QJsonObject timings = object.value(u"timings").toObject();
            if (object.contains(u"prompt_eval_count")) {
                out.first = object.value(u"prompt_eval_count").toInteger();
                if (object.contains(u"prompt_eval_cached_count"))
                    out.second = object.value(u"prompt_eval_cached_count").toInteger();
            } else if (timings.contains(u"cache_n")) {
                out = {timings.value(u"prompt_n").toInteger() + timings.value(u"cache_n").toInteger(),
                       timings.value(u"cache_n").toInteger()};
            } else if (usage.contains(u"prompt_tokens")) {
                out.first = usage.value(u"prompt_tokens").toInteger();
                if (usage.contains(u"prompt_tokens_details"))
                    out.second =
                        usage.value(u"prompt_tokens_details").toObject().value(u"cached_tokens").toInteger();
            }
        }
        return out;
    };
    const QString system(700, QLatin1Char('s'));           // 200 tokens
    const QString first = QString(350, QLatin1Char('a'));  // 100 tokens
    const QString second = QString(700, QLatin1Char('b')); // 200 tokens
    using emulator::Server;
    const std::optional<qint64> none;
    const struct {
        Server server;
        Counts first, second, again, other, firstAgain;
    } cases[] = {
        {Server::ollamaCurrent, {300, 0}, {400, 200}, {400, 399}, {400, 0}, {300, 299}},
        {Server::ollama0130, {300, none}, {200, none}, {1, none}, {400, none}, {1, none}},
        {Server::lmStudio, {300, none}, {400, none}, {400, none}, {400, none}, {300, none}},
        {Server::llamaCpp, {300, 0}, {400, 200}, {400, 399}, {400, 0}, {300, 299}},
        {Server::openAICached, {300, 0}, {400, 200}, {400, 399}, {400, 0}, {300, 299}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(emulator::serverName(c.server).toStdString());
        emulator::Settings settings{0, {}};
        const bool ollama = c.server == Server::ollamaCurrent || c.server == Server::ollama0130;
        emulator::Protocol protocol = emulator::Protocol::openai;
        QString model = QStringLiteral("gpt-4o-mini"),
                other = QStringLiteral("emulated/llama-3.1-8b-instruct");
        if (ollama) {
            settings.ollamaServer = c.server;
            protocol = emulator::Protocol::ollama;
            model = QStringLiteral("llama3.2:latest");
            other = QStringLiteral("gemma3:1b");
        } else if (c.server == Server::lmStudio) {
            protocol = emulator::Protocol::lmstudio;
            model = QStringLiteral("qwen/qwen3-8b");
            other = QStringLiteral("mistralai/mistral-7b-instruct-v0.3");
        } else {
            settings.openAIServer = c.server;
        }
        const auto ask = [&](const QString& to, const QString& user) {
            return counts(emulator::reply(protocol, settings, chat(to, system, user, ollama)));
        };
        EXPECT_EQ(ask(model, first), c.first) << "nothing kept yet";
        EXPECT_EQ(ask(model, second), c.second) << "the system prompt kept";
        EXPECT_EQ(ask(model, second), c.again) << "all of it kept but the last token";
        EXPECT_EQ(ask(other, second), c.other) << "another model keeps its own";
        EXPECT_EQ(ask(model, first), c.firstAgain) << "an earlier prompt kept beside the last";
    }
}

} // namespace
} // namespace quorvane
