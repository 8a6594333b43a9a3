// LMStudioClient, and the stream mechanics all clients share, against a
// scripted HTTP server on 127.0.0.1.
#include "ai/providers/LMStudioClient.h"

#include "ClientTestSupport.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace quorvane::test;
using K = LLMProviderError::Kind;

// Drives an LM Studio client against a local scripted server and checks both what it sends and
// what it reports back. Each test gets a fresh server: it sets the scripted reply, makes the call,
// then runs the event loop until a callback has run or the stream's record shows the awaited
// state. Streams made by the helpers are children of the fixture's owner object and outlive the
// client that started them. Several later tests hold the reply open, so that an end or a closed
// connection must come from the client.
constexpr const char* kNativeList = R"({"object":"list","data":[
    {"id":"text-embedding-nomic-embed-text-v1.5","type":"embeddings","arch":"nomic-bert","max_context_length":2048},
    {"id":"qwen/qwen3-8b","type":"llm","state":"not-loaded","arch":"qwen3","quantization":"Q4_K_M",
     "max_context_length":32768,"publisher":"qwen"},
    {"id":"mistral-7b-instruct","state":"loaded","loaded_context_length":8192,"max_context_length":32768},
    {"id":"bare-model"}]})";

class LMStudioClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen()); }
    LMStudioClient client() { return LMStudioClient(server.url(), kTestQuick, kTestChat); }

    // Tracks done apart from result, because an empty result is also a valid answer: the client
    // reports "no details" with nullopt.
    std::optional<LMStudioClient::ModelInfo> info(const QString& model) {
        const LMStudioClient c = client();
        QObject context;
        bool done = false;
        std::optional<LMStudioClient::ModelInfo> result;
        c.fetchModelInfo(model, &context, [&](const std::optional<LMStudioClient::ModelInfo>& i) {
            result = i;
            done = true;
        });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return result;
    }
    // The client is a local and is gone when this returns, so the stream must go on without it.
    // Set the server's reply before calling.
    ChatStream* start() {
        const LMStudioClient c = client();
        return c.streamChat(QStringLiteral("qwen/qwen3-8b"),
                            {{LLMChatMessage::Role::system, QStringLiteral("Be brief.")},
                             {LLMChatMessage::Role::user, QStringLiteral("Why?")}},
                            &owner);
    }
    // For replies that bring the stream to an end; a stream that stays open needs start() and
    // record() instead.
    std::shared_ptr<StreamRecord> chat(const ScriptedReply& reply) {
        server.setReply(reply);
        return runToEnd(start());
    }

    LocalHttpServer server;
    // Declared after the server and so destroyed before it: streams still open go while the server
    // exists.
    QObject owner;
};

TEST_F(LMStudioClientTest, ProbesTheOpenAIStyleModelList) {
    // A body that is not JSON shows that the status alone decides the probe.
    server.setReply(ScriptedReply::body(200, "this is not read"));
    const LMStudioClient c = client();
    const auto result = await<bool>([&](QObject* ctx, auto done) { c.isAvailable(ctx, done); });
    ASSERT_TRUE(result && result->ok());
    EXPECT_TRUE(result->value());
    EXPECT_EQ(server.requests().last().target, "/v1/models");
    EXPECT_EQ(server.requests().last().method, "GET");
}

TEST_F(LMStudioClientTest, ListsTheNativeModelsWithoutEmbeddings) {
    server.setReply(ScriptedReply::body(200, kNativeList));
    const LMStudioClient c = client();
    const auto result = await<QList<LLMModel>>([&](QObject* ctx, auto done) { c.listModels(ctx, done); });
    ASSERT_TRUE(result && result->ok());
    EXPECT_EQ(server.requests().last().target, "/api/v0/models");
    // The embeddings entry is dropped, while entries without a type stay. The loaded model gives
    // its loaded length, 8192, not its maximum of 32768; the one not loaded gives its maximum.
    // Display names lose the publisher prefix and gain capitals after hyphens.
    const QList<LLMModel> expected{
        {QStringLiteral("qwen/qwen3-8b"), QStringLiteral("Qwen3-8b"), QStringLiteral("lmstudio"),
         std::nullopt, 32768},
        {QStringLiteral("mistral-7b-instruct"), QStringLiteral("Mistral-7b-Instruct"),
         QStringLiteral("lmstudio"), std::nullopt, 8192},
        {QStringLiteral("bare-model"), QStringLiteral("Bare-Model"), QStringLiteral("lmstudio"), std::nullopt,
         std::nullopt},
    };
    EXPECT_EQ(result->value(), expected);

    // One entry without an id fails the whole list instead of being skipped.
    server.setReply(ScriptedReply::body(200, R"({"data":[{"type":"llm"}]})"));
    const auto broken = await<QList<LLMModel>>([&](QObject* ctx, auto done) { c.listModels(ctx, done); });
    ASSERT_TRUE(broken && !broken->ok());
    EXPECT_EQ(broken->error().kind, K::decodingError);
}

TEST_F(LMStudioClientTest, ModelDetailsFromTheNativeList) {
    server.setReply(ScriptedReply::body(200, kNativeList));
    EXPECT_EQ(info(QStringLiteral("qwen/qwen3-8b")),
              (LMStudioClient::ModelInfo{32768, QStringLiteral("qwen3"), QStringLiteral("Q4_K_M")}));
    // An embeddings model still has details, though listModels leaves it out.
    EXPECT_EQ(info(QStringLiteral("text-embedding-nomic-embed-text-v1.5")),
              (LMStudioClient::ModelInfo{2048, QStringLiteral("nomic-bert"), std::nullopt}));
    // The id must match in full: this is only the beginning of a listed one.
    EXPECT_FALSE(info(QStringLiteral("qwen/qwen3")));
    // The same readable list under status 500 gives nothing.
    server.setReply(ScriptedReply::body(500, kNativeList));
    EXPECT_FALSE(info(QStringLiteral("qwen/qwen3-8b")));
}

TEST_F(LMStudioClientTest, ChatBodyAndEventStream) {
    // The chunk after [DONE] must not become a piece.
    const auto rec =
        chat(ScriptedReply::stream({sseChunk("Hel"), sseChunk("lo"), "data: [DONE]\n\n", sseChunk("x")}, 10));
    EXPECT_EQ(rec->pieces, (QStringList{QStringLiteral("Hel"), QStringLiteral("lo")}));
    EXPECT_TRUE(rec->finished);
    const RecordedRequest& r = server.requests().last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/v1/chat/completions");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_FALSE(r.hasHeader("Authorization"));
    // Compared byte for byte, which works because QJsonObject writes its keys in sorted order.
    EXPECT_EQ(r.body,
              R"({"messages":[{"content":"Be brief.","role":"system"},{"content":"Why?","role":"user"}],)"
              R"("model":"qwen/qwen3-8b","stream":true,"stream_options":{"include_usage":true}})");
}

TEST_F(LMStudioClientTest, EventStreamLinesThatCarryNoAnswerAreSkipped) {
    // Each piece is one write, so a line may span two of them. Only "data: " with its space
    // counts, and only the first choice is read. A chunk with a finish reason still delivers its
    // own text, "last", before the stream ends. A line of broken JSON is skipped and the stream
    // goes on.
    const struct {
        const char* what;
        QList<QByteArray> pieces;
        QStringList expected;
        bool unfinished = false; // no [DONE] and no finish reason: the answer was cut short
    } cases[] = {
        {"blank, comment, event and data-without-space lines",
         {"\n", ": ping\n", "event: delta\n",
          R"(data:{"choices":[{"delta":{"content":"no"}}]})"
          "\n",
          sseChunk("ok"), "plain words\n", "data: [DONE]\n"},
         {QStringLiteral("ok")}},
        {"finish_reason null on every chunk, then the body ends without a terminator",
         {sseChunk("a"), sseChunk("b"), sseChunk("c")},
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         true},
        {"content only in the second choice",
         {R"(data: {"choices":[{"delta":{}},{"delta":{"content":"hidden"}}]})"
          "\n",
          sseChunk("shown"), "data: [DONE]\n"},
         {QStringLiteral("shown")}},
        {"a role-only delta and empty contents",
         {R"(data: {"choices":[{"delta":{"role":"assistant"}}]})"
          "\n",
          sseChunk(""), sseChunk("x"), "data: [DONE]\n"},
         {QStringLiteral("x")}},
        {"a finish reason ends the stream before [DONE]",
         {sseChunk("last", "stop"), sseChunk("never"), "data: [DONE]\n"},
         {QStringLiteral("last")}},
        {"CRLF line ends and a chunk split over writes",
         {"data: {\"choices\":[{\"del", "ta\":{\"content\":\"crlf\"}}]}\r\n\r\n", "data: [DONE]\r\n"},
         {QStringLiteral("crlf")}},
        {"a line that does not read",
         {"data: {broken\n", sseChunk("fine"), "data: [DONE]\n"},
         {QStringLiteral("fine")}},
    };
    for (const auto& c : cases) {
        const auto rec = chat(ScriptedReply::stream(c.pieces, 10));
        EXPECT_EQ(rec->pieces, c.expected) << c.what;
        // An answer cut short keeps the pieces already delivered but ends with an error instead of
        // finishing.
        EXPECT_EQ(rec->finished, !c.unfinished) << c.what;
        EXPECT_EQ(rec->error, c.unfinished ? std::optional(ChatStream::cutShort()) : std::nullopt) << c.what;
    }
}

TEST_F(LMStudioClientTest, ThePiecesArriveAsTheyAreSent) {
    QList<QByteArray> pieces;
    for (int i = 0; i < 30; ++i)
        pieces.append(sseChunk("w"));
    // Thirty chunks, 10 ms apart, in a body that stays open: a client that waited for the end of
    // the body would report none of them.
    ScriptedReply reply = ScriptedReply::stream(pieces, 10);
    reply.hold = true; // the body never ends
    server.setReply(reply);
    auto rec = record(start());
    ASSERT_TRUE(waitUntil([&] { return rec->pieces.size() == 30; }));
    EXPECT_FALSE(rec->ended());
}

TEST_F(LMStudioClientTest, TheErrorBodyIsReadUntilItPassesFiveHundredCharacters) {
    const QByteArray filler(590, 'x');
    // The limit is checked between lines, not inside one. The first line, 598 characters, is read
    // whole and "context" is found at its end. Nine lines of 60 make 540, past 500, so the tenth,
    // which would match, is not looked at. "to" and "ken" match only when joined as "token".
    const struct {
        const char* what;
        QList<QByteArray> pieces;
        K kind;
    } cases[] = {
        {"one line of 600 characters is read whole", {filler + " context\n"}, K::streamingError},
        {"many short lines are read only until 500 characters",
         {QByteArray(60, 'y') + "\n", QByteArray(60, 'y') + "\n", QByteArray(60, 'y') + "\n",
          QByteArray(60, 'y') + "\n", QByteArray(60, 'y') + "\n", QByteArray(60, 'y') + "\n",
          QByteArray(60, 'y') + "\n", QByteArray(60, 'y') + "\n", QByteArray(60, 'y') + "\n",
          "the context is too long\n"},
         K::invalidResponse},
        {"lines are joined without a separator", {"to\n", "ken\n"}, K::streamingError},
        {"a short body that says too long", {"prompt too long\n"}, K::streamingError},
    };
    for (const auto& c : cases) {
        ScriptedReply reply;
        reply.status = 500;
        reply.header("Content-Type", "text/plain");
        for (const QByteArray& p : c.pieces)
            reply.piece(p);
        const auto rec = chat(reply);
        ASSERT_TRUE(rec->error) << c.what;
        EXPECT_EQ(rec->error->kind, c.kind) << c.what;
    }
}

TEST_F(LMStudioClientTest, AnEndlessLineEndsTheStreamWithAnError) {
    // The opening of a chunk followed by 20 times 64 KiB, 1310720 bytes, without a line break. The
    // client has to give up by itself, as the server neither ends the line nor closes.
    QList<QByteArray> pieces{"data: {\"choices\":[{\"delta\":{\"content\":\""};
    for (int i = 0; i < 20; ++i)
        pieces.append(QByteArray(64 * 1024, 'a'));
    ScriptedReply reply = ScriptedReply::stream(pieces, 0);
    reply.hold = true;
    const auto rec = chat(reply);
    ASSERT_TRUE(rec->error);
    EXPECT_EQ(rec->error->kind, K::streamingError);
    EXPECT_TRUE(rec->pieces.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
}

TEST_F(LMStudioClientTest, CancelClosesTheConnectionAndReportsNothing) {
    ScriptedReply reply = ScriptedReply::stream({sseChunk("first")}, 0);
    reply.hold = true;
    server.setReply(reply);
    ChatStream* stream = start();
    auto rec = record(stream);
    // Waiting for the first piece makes sure that the cancel hits a stream in the middle of its
    // body.
    ASSERT_TRUE(waitUntil([&] { return rec->pieces.size() == 1; }));
    EXPECT_EQ(server.openConnections(), 1);
    stream->cancel();
    EXPECT_FALSE(stream->isActive());
    ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
    // Gives events still queued a chance to run, so that a late end signal would show in the
    // record.
    QCoreApplication::processEvents();
    EXPECT_FALSE(rec->ended());
}

TEST_F(LMStudioClientTest, AStopDuringAnErrorReplyIsNoError) {
    ScriptedReply reply;
    reply.status = 500;
    reply.framing = ScriptedReply::Framing::chunked;
    reply.piece("the server failed\n");
    reply.hold = true;
    server.setReply(reply);
    ChatStream* stream = start();
    auto rec = record(stream);
    // An error reply yields no pieces to wait for, so the arrival of the request marks the moment
    // to stop.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    stream->cancel();
    ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
    EXPECT_FALSE(rec->ended());
}

TEST_F(LMStudioClientTest, DestroyingTheOwnerDuringAnErrorReplyClosesItsConnection) {
    ScriptedReply reply;
    reply.status = 401;
    reply.framing = ScriptedReply::Framing::chunked;
    reply.piece("not authorised\n");
    reply.hold = true;
    server.setReply(reply);
    {
        // The stream's only owner. Leaving the block destroys it without a call to cancel(), and
        // the connection must close all the same.
        QObject shortLived;
        const LMStudioClient c = client();
        c.streamChat(QStringLiteral("m"), {{LLMChatMessage::Role::user, QStringLiteral("Hi")}}, &shortLived);
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    }
    ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
}

TEST_F(LMStudioClientTest, ACallbackMayDestroyItsOwnContext) {
    server.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    auto* context = new QObject;
    bool answered = false;
    {
        // The client is gone before the event loop runs, so the answer arrives after its
        // destruction, and the callback then deletes the object the request is bound to.
        const LMStudioClient c = client();
        c.isAvailable(context, [&](const LLMResult<bool>&) {
            answered = true;
            delete context;
        });
    }
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    // The request's reply and the client's network layer go once control is
    // back in the event loop, and with them the kept-alive connection.
    ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
}

TEST_F(LMStudioClientTest, DestroyingTheStreamCancelsIt) {
    ScriptedReply reply = ScriptedReply::stream({sseChunk("first")}, 0);
    reply.hold = true;
    server.setReply(reply);
    // The record stays valid after the stream is deleted through its parent's list of children.
    auto rec = record(start());
    ASSERT_TRUE(waitUntil([&] { return rec->pieces.size() == 1; }));
    qDeleteAll(owner.children());
    ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
}

TEST_F(LMStudioClientTest, AReceiverMayStopTheStreamBetweenPieces) {
    // All three chunks go out in one write, so "b" and "c" may already be buffered when the
    // receiver cancels at "a"; they must not be delivered.
    server.setReply(ScriptedReply::stream({sseChunk("a") + sseChunk("b") + sseChunk("c")}, 0));
    ChatStream* stream = start();
    auto rec = record(stream);
    // Connected after record(), as Qt calls slots in the order they were connected: "a" is
    // recorded before the cancel.
    QObject::connect(stream, &ChatStream::piece, stream, [stream] { stream->cancel(); });
    ASSERT_TRUE(waitUntil([&] { return !rec->pieces.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(rec->pieces, QStringList{QStringLiteral("a")});
    EXPECT_FALSE(rec->ended());
}

} // namespace
} // namespace quorvane
