// OllamaClient against a scripted HTTP server on 127.0.0.1.
#include "ai/providers/OllamaClient.h"

#include "ClientTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace quorvane::test;
using K = LLMProviderError::Kind;

// Checks an Ollama client against a local scripted server: the availability probe, the model list,
// model details, chat streams and the time-outs of both kinds of session. The helpers build a new
// client for each call from the fixture's current limits, so a test that wants short limits must
// set them before it calls a helper. Most helpers also set the scripted reply first and then run
// the event loop until the answer or the end of the stream. The functions that read a context
// length from JSON are tested directly, without a server.
class OllamaClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen()); }
    OllamaClient client() { return OllamaClient(server.url(), quickLimits, chatLimits); }
    // The tests of time-outs set the short limits.
    SessionLimits quickLimits = kTestQuick;
    SessionLimits chatLimits = kTestChat;

    // Sets no reply itself: the test scripts the server first, which lets it delay or trickle the
    // answer.
    std::optional<LLMResult<bool>> available() {
        const OllamaClient c = client();
        return await<bool>([&](QObject* ctx, auto done) { c.isAvailable(ctx, done); });
    }
    std::optional<LLMResult<QList<LLMModel>>> models(const QByteArray& json, int status = 200) {
        server.setReply(ScriptedReply::body(status, json));
        const OllamaClient c = client();
        return await<QList<LLMModel>>([&](QObject* ctx, auto done) { c.listModels(ctx, done); });
    }
    // An empty result can mean "no details" or "no callback yet". A caller that must tell them
    // apart passes answered, which is set only if the callback ran before the wait gave up.
    std::optional<OllamaClient::ModelInfo> info(const ScriptedReply& reply, bool* answered = nullptr) {
        server.setReply(reply);
        const OllamaClient c = client();
        QObject context;
        bool done = false;
        std::optional<OllamaClient::ModelInfo> result;
        c.fetchModelInfo(QStringLiteral("llama3.2:latest"), &context,
                         [&](const std::optional<OllamaClient::ModelInfo>& i) {
                             result = i;
                             done = true;
                         });
        waitUntil([&] { return done; });
        if (answered) *answered = done;
        return result;
    }
    std::shared_ptr<StreamRecord> chat(const ScriptedReply& reply) {
        server.setReply(reply);
        // Lives until runToEnd returns, so here the client outlasts the whole run of the stream.
        const OllamaClient c = client();
        return runToEnd(c.streamChat(QStringLiteral("llama3.2"),
                                     {{LLMChatMessage::Role::user, QStringLiteral("Hi")}}, &owner));
    }

    LocalHttpServer server;
    // Destroyed before the server, being declared after it, and its child streams go with it.
    QObject owner;
};

TEST_F(OllamaClientTest, ProbeIsTrueExactlyForStatus200) {
    // A refusal is still an answer: for 401 or 500 the result is ok() and holds false. An error is
    // left for the case where no answer came at all.
    for (int status : {200, 401, 403, 404, 500}) {
        server.setReply(ScriptedReply::body(status, R"({"models":[]})"));
        const auto result = available();
        ASSERT_TRUE(result && result->ok()) << status;
        EXPECT_EQ(result->value(), status == 200) << status;
    }
    // The last probe of the loop. It is a GET without a body, so it must not name a content type
    // either.
    const RecordedRequest& probe = server.requests().last();
    EXPECT_EQ(probe.method, "GET");
    EXPECT_EQ(probe.target, "/api/tags");
    EXPECT_TRUE(probe.body.isEmpty());
    EXPECT_FALSE(probe.hasHeader("Content-Type"));
    EXPECT_FALSE(probe.hasHeader("Authorization"));
}

TEST_F(OllamaClientTest, ProbeOfNothingListeningIsATransportFailure) {
    // Listening without a port lets the system pick a free one; once closed, that port refuses
    // connections at once.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read before close(), because a QTcpServer that is not listening reports port 0.
    const QUrl url(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    const OllamaClient c(url, kTestQuick, kTestChat);
    const auto result = await<bool>([&](QObject* ctx, auto done) { c.isAvailable(ctx, done); });
    ASSERT_TRUE(result && !result->ok());
    EXPECT_EQ(result->error().kind, K::transportError);
    EXPECT_EQ(result->error().networkError, QNetworkReply::ConnectionRefusedError);
}

TEST_F(OllamaClientTest, QuickCallsGiveUpAtEitherTimeOut) {
    // Must come before available(), which builds its client from the limits in force at that
    // moment.
    quickLimits = kTimeOutQuick;
    // Nothing for longer than the idle limit.
    ScriptedReply stall = ScriptedReply::body(200, R"({"models":[]})");
    // The headers themselves are held back for two seconds, so not one byte arrives in time.
    stall.headerDelayMs = 2000;
    server.setReply(stall);
    auto result = available();
    ASSERT_TRUE(result && !result->ok());
    EXPECT_EQ(result->error().networkError, QNetworkReply::TimeoutError);
    // Bytes keep coming, but the whole transfer takes longer than allowed.
    ScriptedReply trickle;
    trickle.header("Content-Type", "application/json");
    trickle.piece("{\"models\":[");
    // Twenty spaces, 100 ms apart, take two seconds in all. Spaces inside a JSON array are legal,
    // so the text would read well if it were allowed to finish; only the limit on the whole
    // transfer can fail it.
    for (int i = 0; i < 20; ++i)
        trickle.piece(" ", 100);
    trickle.piece("]}", 100);
    server.setReply(trickle);
    result = available();
    ASSERT_TRUE(result && !result->ok());
    EXPECT_EQ(result->error().networkError, QNetworkReply::TimeoutError);
}

TEST_F(OllamaClientTest, TheQuickSessionOfTheApplicationWaitsThreeSeconds) {
    ScriptedReply stall = ScriptedReply::body(200, R"({"models":[]})");
    // A good reply that comes after 3.6 seconds. It would make the probe succeed if the limit were
    // longer than that.
    stall.headerDelayMs = 3600;
    server.setReply(stall);
    // Built without limits, unlike the fixture's clients, so the defaults of the class apply.
    const OllamaClient c(server.url());
    const auto result = await<bool>([&](QObject* ctx, auto done) { c.isAvailable(ctx, done); });
    ASSERT_TRUE(result && !result->ok());
    EXPECT_EQ(result->error().networkError, QNetworkReply::TimeoutError);
}

TEST_F(OllamaClientTest, ListsModelsWithDisplayNamesAndSizes) {
    const auto result = models(R"({"models":[
        {"name":"llama3.2:latest","size":2019393189,"modified_at":"2024-10-01T10:00:00Z"},
        {"name":"qwen2.5-coder:7b","size":4683087332},
        {"name":"odd:latest-build"}]})");
    ASSERT_TRUE(result && result->ok());
    const QList<LLMModel>& list = result->value();
    // Stops the test here if the count is wrong, since the lines below index the list.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0], (LLMModel{QStringLiteral("llama3.2:latest"), QStringLiteral("Llama3.2"),
                                 QStringLiteral("ollama"), 2019393189, std::nullopt}));
    EXPECT_EQ(list[1].name, QStringLiteral("Qwen2.5-Coder:7b"));
    EXPECT_EQ(list[2].id, QStringLiteral("odd:latest-build"));
    // ":latest" is taken out even in the middle of a name: "odd:latest-build" becomes "odd-build"
    // and then "Odd-Build". The id above keeps it, because requests need the exact name.
    EXPECT_EQ(list[2].name, QStringLiteral("Odd-Build"));
    EXPECT_FALSE(list[2].sizeBytes);
    EXPECT_EQ(server.requests().last().target, "/api/tags");
}

TEST_F(OllamaClientTest, AModelListThatDoesNotReadFailsWhole) {
    // The status is checked before the body: under 500 even a readable list is an invalid
    // response. Under 200 a missing name, a size that is a string or a missing "models" key fails
    // the whole list, so no partial list is returned.
    const struct {
        int status;
        const char* body;
        K kind;
    } cases[] = {
        {200, R"({"models":[{"size":1}]})", K::decodingError},
        {200, R"({"tags":[]})", K::decodingError},
        {200, "not json", K::decodingError},
        {200, R"({"models":[{"name":"a","size":"big"}]})", K::decodingError},
        {500, R"({"models":[]})", K::invalidResponse},
        {404, "", K::invalidResponse},
    };
    for (const auto& c : cases) {
        const auto result = models(c.body, c.status);
        ASSERT_TRUE(result && !result->ok()) << c.body;
        EXPECT_EQ(result->error().kind, c.kind) << c.body;
    }
    // No models installed is a success with an empty list, not a failure.
    const auto empty = models(R"({"models":[]})");
    ASSERT_TRUE(empty && empty->ok());
    EXPECT_TRUE(empty->value().isEmpty());
}

TEST_F(OllamaClientTest, ModelDetailsFromShow) {
    auto result = info(ScriptedReply::body(200, R"({
        "model_info":{"general.architecture":"llama","general.parameter_count":3212749888,
                      "llama.context_length":131072,"llama.embedding_length":3072},
        "details":{"family":"llama","parameter_size":"3.2B","quantization_level":"Q4_K_M"}})"));
    ASSERT_TRUE(result);
    // The context length comes from the key with the architecture's prefix,
    // "llama.context_length"; the embedding length beside it must not be mistaken for it.
    EXPECT_EQ(*result, (OllamaClient::ModelInfo{131072, QStringLiteral("llama"), QStringLiteral("3.2B"),
                                                QStringLiteral("Q4_K_M")}));
    const RecordedRequest& show = server.requests().last();
    EXPECT_EQ(show.method, "POST");
    EXPECT_EQ(show.target, "/api/show");
    EXPECT_EQ(show.header("Content-Type"), "application/json");
    // Compared as a parsed object, so spacing in the body does not matter.
    EXPECT_EQ(QJsonDocument::fromJson(show.body).object(),
              (QJsonObject{{QStringLiteral("name"), QStringLiteral("llama3.2:latest")}}));

    // A key without a prefix counts too, and 8192.0 reads as 8192. Without "details" the other
    // fields stay empty.
    result = info(ScriptedReply::body(200, R"({"model_info":{"context_length":8192.0}})"));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (OllamaClient::ModelInfo{8192, std::nullopt, std::nullopt, std::nullopt}));

    // A length written as a string is not converted. The details as a whole are still returned,
    // only without a length.
    result = info(ScriptedReply::body(200, R"({"model_info":{"qwen2.context_length":"8192"},"details":{}})"));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->contextLength);

    // Shows that the 404 below is reported through the callback as "no details", not left without
    // an answer.
    bool answered = false;
    EXPECT_FALSE(info(ScriptedReply::body(404, R"({"error":"model not found"})"), &answered));
    EXPECT_TRUE(answered);
    EXPECT_FALSE(info(ScriptedReply::body(200, "garbage")));
}

TEST(OllamaContextLength, ReadsTheFirstContextKey) {
    // Fractions are cut toward zero: 8192.9 gives 8192 and -3.5 gives -3. A number too large for
    // qint64, such as 1e300, gives nothing. The key named after the architecture wins:
    // "a.context_length" sorts first, yet with "qwen2" the result is 32768. "context_length_max"
    // does not count, as the name must end with "context_length".
    const struct {
        const char* modelInfo;
        std::optional<qint64> tokens;
    } cases[] = {
        {R"({"general.architecture":"llama","llama.context_length":131072})", 131072},
        {R"({"context_length":8192.0})", 8192},
        {R"({"context_length":8192.9})", 8192},
        {R"({"context_length":-3.5})", -3},
        {R"({"context_length":1e300})", std::nullopt},
        {R"({"x.context_length":"8192"})", std::nullopt},
        {R"({"x.context_length":true})", std::nullopt},
        {R"({"x.context_length":null})", std::nullopt},
        {R"({"general.architecture":"qwen2","a.context_length":1,"qwen2.context_length":32768})", 32768},
        {R"({"general.architecture":"llama"})", std::nullopt},
        {R"({"context_length_max":5})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OllamaClient::contextLengthOf(QJsonDocument::fromJson(c.modelInfo).object()), c.tokens)
            << c.modelInfo;
}

TEST_F(OllamaClientTest, ChatSendsTheSharedBodyAndStreamsPieces) {
    // The blank line is skipped, the final line has empty text and so adds no piece, and the line
    // after it is ignored.
    const auto rec = chat(ScriptedReply::stream({ndjsonChunk("Hel", false), "\n", ndjsonChunk("lo", false),
                                                 ndjsonChunk("", true), ndjsonChunk("after", false)},
                                                10, "application/x-ndjson"));
    EXPECT_EQ(rec->pieces, (QStringList{QStringLiteral("Hel"), QStringLiteral("lo")}));
    EXPECT_TRUE(rec->finished);
    EXPECT_FALSE(rec->error);
    const RecordedRequest& request = server.requests().last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/chat");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // No "options" here: a chat started without a window leaves the choice to the server.
    EXPECT_EQ(request.body,
              R"({"messages":[{"content":"Hi","role":"user"}],"model":"llama3.2","stream":true})");
}

// Without a window in the request the server runs the model with its own
// default and drops the front of a longer request: the client names the
// window it is given, and the stream says how much the server read.
TEST_F(OllamaClientTest, ChatNamesTheWindowItIsGivenAndTellsWhatTheServerRead) {
    server.setReply(ScriptedReply::stream(
        {ndjsonChunk("Hi", false), R"({"message":{"content":""},"done":true,"prompt_eval_count":2048})"
                                   "\n"},
        10, "application/x-ndjson"));
    const OllamaClient c = client();
    ChatStream* stream = c.streamChat(QStringLiteral("llama3.2"),
                                      {{LLMChatMessage::Role::system, QStringLiteral("Be brief.")},
                                       {LLMChatMessage::Role::user, QStringLiteral("Hi")}},
                                      &owner, 16384);
    // The stream is a child of owner, so it still exists after its end and can be asked for the
    // count below.
    const auto rec = record(stream);
    waitUntil([&] { return rec->ended(); });
    EXPECT_TRUE(rec->finished);
    // Taken from "prompt_eval_count" in the final line, the one with "done" set to true.
    EXPECT_EQ(stream->promptTokensRead(), 2048);
    EXPECT_EQ(server.requests().last().body,
              R"({"messages":[{"content":"Be brief.","role":"system"},{"content":"Hi","role":"user"}],)"
              R"("model":"llama3.2","options":{"num_ctx":16384},"stream":true})");
    EXPECT_TRUE(c.namesContextWindow());
}

TEST_F(OllamaClientTest, ChatLineRuleEndsOnABadLine) {
    // Stricter than the event stream of LMStudioClient: a line that is not JSON, or that lacks
    // "done", ends the chat with a decoding error, and neither its text nor anything later is
    // delivered. A last line without a line break is still read when the body ends.
    const struct {
        QList<QByteArray> pieces;
        QStringList expected;
        bool finished;
        // Looked at only for cases that do not finish.
        K failure = K::decodingError;
    } cases[] = {
        // CRLF line ends, one line split over two writes
        {{R"({"message":{"content":"a"},"do)", "ne\":false}\r\n", ndjsonChunk("b", true)},
         {QStringLiteral("a"), QStringLiteral("b")},
         true},
        // the body ends without a final "done": the answer was cut short
        {{ndjsonChunk("only", false)}, {QStringLiteral("only")}, false, K::transportError},
        {{ndjsonChunk("a", false), "plain text\n", ndjsonChunk("b", true)}, {QStringLiteral("a")}, false},
        {{ndjsonChunk("a", false), R"({"message":{"content":"b"}})"
                                   "\n"},
         {QStringLiteral("a")},
         false},
        // the last line has no line break
        {{ndjsonChunk("a", false), R"({"message":{"content":"z"},"done":true})"},
         {QStringLiteral("a"), QStringLiteral("z")},
         true},
    };
    for (const auto& c : cases) {
        const auto rec = chat(ScriptedReply::stream(c.pieces, 10, "application/x-ndjson"));
        EXPECT_EQ(rec->pieces, c.expected) << c.pieces.join().toStdString();
        EXPECT_EQ(rec->finished, c.finished) << c.pieces.join().toStdString();
        if (!c.finished) {
            ASSERT_TRUE(rec->error);
            EXPECT_EQ(rec->error->kind, c.failure);
        }
    }
}

TEST_F(OllamaClientTest, ARefusedChatIsReadFromItsErrorBody) {
    // The words in the body decide the kind: "context" or "token", in capitals or not, points to a
    // prompt too large for the model. A missing model or an empty body gives only an invalid
    // response.
    const struct {
        int status;
        QByteArray body;
        K kind;
    } cases[] = {
        {400, R"({"error":"prompt is too long for the context"})", K::streamingError},
        {500, R"({"error":"input exceeds maximum TOKEN count"})", K::streamingError},
        {404, R"({"error":"model 'nope' not found, try pulling it first"})", K::invalidResponse},
        {500, "", K::invalidResponse},
    };
    for (const auto& c : cases) {
        const auto rec = chat(ScriptedReply::body(c.status, c.body));
        ASSERT_TRUE(rec->error) << c.body.toStdString();
        EXPECT_EQ(rec->error->kind, c.kind) << c.body.toStdString();
        EXPECT_TRUE(rec->pieces.isEmpty());
    }
    // The user sees fixed advice in place of the server's own words.
    const auto rec = chat(ScriptedReply::body(400, R"({"error":"the context is full"})"));
    EXPECT_EQ(
        rec->error->errorDescription(),
        QStringLiteral("Streaming error: Model context window exceeded. Try a narrower date filter or a "
                       "model with a larger context window."));
}

TEST_F(OllamaClientTest, ChatStallsEndWithATimeOut) {
    // Must be set before chat() builds the client.
    chatLimits = kTimeOutChat;
    // Idle: one piece, then nothing while the connection stays open.
    ScriptedReply idle = ScriptedReply::stream({ndjsonChunk("a", false)}, 0, "application/x-ndjson");
    idle.hold = true;
    auto rec = chat(idle);
    EXPECT_EQ(rec->pieces, QStringList{QStringLiteral("a")});
    ASSERT_TRUE(rec->error);
    EXPECT_EQ(rec->error->kind, K::transportError);
    EXPECT_EQ(rec->error->networkError, QNetworkReply::TimeoutError);
    // Whole transfer: a piece every 100 ms, forever.
    QList<QByteArray> many;
    // Forty lines, 100 ms apart, would take four seconds, and none of them is final. No gap is
    // long enough to count as idle, so the limit on the whole transfer has to end it.
    for (int i = 0; i < 40; ++i)
        many.append(ndjsonChunk("x", false));
    rec = chat(ScriptedReply::stream(many, 100, "application/x-ndjson"));
    ASSERT_TRUE(rec->error);
    EXPECT_EQ(rec->error->networkError, QNetworkReply::TimeoutError);
    // Several pieces had arrived by then, so the stream was flowing when it was stopped.
    EXPECT_GT(rec->pieces.size(), 3);
}

} // namespace
} // namespace quorvane

// What Ollama says of the window it runs a model with: "api/ps" for a
// running model (by its name or its model), "api/show" for one it will load
// (a "num_ctx" parameter of its Modelfile, else Ollama's own default), and
// nothing from a reply that is not Ollama's.
TEST(OllamaContextLength, TheWindowARunningOrLoadedModelRunsWith) {
    // An entry matches by "name" or by "model": the second case is called "other" but runs the
    // model asked for. A length of 0, a string or a missing key gives nothing, not a default.
    const struct {
        const char* reply;
        std::optional<qint64> tokens;
    } running[] = {
        {R"({"models":[{"name":"llama3.1:8b","model":"llama3.1:8b","context_length":4096}]})", 4096},
        {R"({"models":[{"name":"other","model":"llama3.1:8b","context_length":32768}]})", 32768},
        {R"({"models":[{"name":"qwen3:4b","context_length":8192}]})", std::nullopt},
        {R"({"models":[{"name":"llama3.1:8b","context_length":0}]})", std::nullopt},
        {R"({"models":[{"name":"llama3.1:8b","context_length":"4096"}]})", std::nullopt},
        {R"({"models":[{"name":"llama3.1:8b"}]})", std::nullopt},
        {R"({"models":[]})", std::nullopt},
    };
    for (const auto& c : running)
        EXPECT_EQ(OllamaClient::runningWindowOf(QJsonDocument::fromJson(c.reply).object(),
                                                QStringLiteral("llama3.1:8b")),
                  c.tokens)
            << c.reply;
    // A "num_ctx" the model's parameters name is said; without one, Ollama's
    // least default stands for a model not loaded, a guess.
    const ServingWindow guess{OllamaClient::kOwnDefaultWindow, false};
    // The flag is true when the parameters state the number and false for the guess. The text is
    // read line by line with any spacing, so "  num_ctx   16384  " gives 16384, while "num_ctx
    // many" falls back to the guess. An empty "details" is enough to mark a reply as Ollama's; an
    // error or a model list in OpenAI's form yields no window at all.
    const struct {
        const char* reply;
        std::optional<ServingWindow> tokens;
    } loading[] = {
        {R"({"details":{"family":"llama"},"parameters":"num_ctx 8192\nstop \"<|eot_id|>\""})",
         ServingWindow{8192, true}},
        {R"({"model_info":{},"parameters":"temperature 0.6\n  num_ctx   16384  \n"})",
         ServingWindow{16384, true}},
        {R"({"details":{},"parameters":"temperature 0.6"})", guess},
        {R"({"details":{},"parameters":"num_ctx many"})", guess},
        {R"({"details":{}})", guess},
        {R"({"error":"model not found"})", std::nullopt},
        {R"({"object":"list","data":[]})", std::nullopt},
    };
    for (const auto& c : loading)
        EXPECT_EQ(OllamaClient::loadWindowOf(QJsonDocument::fromJson(c.reply).object()), c.tokens) << c.reply;
}
