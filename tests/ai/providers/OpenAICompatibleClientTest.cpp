// OpenAICompatibleClient against scripted HTTP servers on 127.0.0.1: the key,
// the paths under a versioned base URL, the model list, refusals and redirects.
#include "ai/providers/OpenAICompatibleClient.h"

#include "ClientTestSupport.h"
#include "ModelEmulator.h"
#include "ai/providers/OllamaClient.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace quorvane::test;
using K = LLMProviderError::Kind;

// Checks a client for servers that speak OpenAI's API against local scripted servers, mostly for
// where it sends its key and where it refuses to. Tests script the server by path, call the client
// through small helpers that wait for the answer, and then read the recorded requests to see which
// paths were asked, in which order and with which headers. The later tests follow the search for
// the window a model runs with, which goes from the model list to places at the root of the host
// and depends on what earlier calls on the same client learned.
const QString kId = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

// Here the helpers take the client as an argument, so a test can make several calls on one client
// and see what it remembers between them.
class OpenAICompatibleClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen()); }
    std::unique_ptr<OpenAICompatibleClient> client(const std::optional<QString>& key = std::nullopt,
                                                   QUrl base = {}) {
        // An empty base stands for the fixture's server under "/v1"; tests of other addresses pass
        // their own.
        if (base.isEmpty()) base = server.url(QStringLiteral("/v1"));
        return std::make_unique<OpenAICompatibleClient>(kId, QStringLiteral("Office GPU"), base, key,
                                                        kTestQuick, kTestChat);
    }
    // A client made inside the call's argument lives until the full expression ends, and so for
    // the whole wait.
    static std::optional<LLMResult<bool>> available(const OpenAICompatibleClient& c) {
        return await<bool>([&](QObject* ctx, auto done) { c.isAvailable(ctx, done); });
    }
    static std::optional<LLMResult<QList<LLMModel>>> models(const OpenAICompatibleClient& c) {
        return await<QList<LLMModel>>([&](QObject* ctx, auto done) { c.listModels(ctx, done); });
    }
    std::shared_ptr<StreamRecord> chat(const OpenAICompatibleClient& c) {
        return runToEnd(c.streamChat(QStringLiteral("gpt-4o"),
                                     {{LLMChatMessage::Role::user, QStringLiteral("Hi")}}, &owner));
    }

    LocalHttpServer server;
    QObject owner;
};

TEST_F(OpenAICompatibleClientTest, TheKeyGoesTrimmedOnEveryRequestUnderTheVersionedPath) {
    // The probe and the model list ask the same path; anything else is answered as a chat stream.
    server.setHandler([](const RecordedRequest& r) {
        if (r.path() == "/v1/models") return ScriptedReply::body(200, R"({"data":[{"id":"gpt-4o"}]})");
        return ScriptedReply::stream({sseChunk("ok"), "data: [DONE]\n"}, 0);
    });
    // The spaces and the line break around the key must go: a line break cannot stand inside a
    // header value.
    const auto c = client(QStringLiteral("  sk-test-123\n"));
    EXPECT_TRUE(c->hasAPIKey());
    ASSERT_TRUE(available(*c)->ok());
    ASSERT_TRUE(models(*c)->ok());
    EXPECT_TRUE(chat(*c)->finished);
    // Guards the indexing below. The targets are listed in the order of the three calls.
    ASSERT_EQ(server.requests().size(), 3);
    const char* targets[] = {"/v1/models", "/v1/models", "/v1/chat/completions"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(server.requests()[i].target, targets[i]);
        EXPECT_EQ(server.requests()[i].header("Authorization"), "Bearer sk-test-123");
    }
    EXPECT_FALSE(server.requests()[0].hasHeader("Content-Type"));
    EXPECT_EQ(server.requests()[2].header("Content-Type"), "application/json");
}

TEST_F(OpenAICompatibleClientTest, NoKeyOrABlankKeySendsNoAuthorization) {
    server.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    // A key of nothing but white space is empty once trimmed and counts as no key, so no empty
    // "Bearer" header is sent.
    for (const std::optional<QString>& key :
         {std::optional<QString>(), std::optional(QStringLiteral(" \t\n"))}) {
        const auto c = client(key);
        EXPECT_FALSE(c->hasAPIKey());
        ASSERT_TRUE(available(*c)->ok());
        EXPECT_FALSE(server.requests().last().hasHeader("Authorization"));
    }
}

TEST_F(OpenAICompatibleClientTest, ModelsCarryTheConnectionAndTheFirstContextField) {
    // The first entry has two length fields, and "context_length" wins with 128000 over a
    // "context_window" of 1. The last has none and simply stays without a length.
    server.setReply(ScriptedReply::body(200, R"({"object":"list","data":[
        {"id":"openai/gpt-4o-mini","context_length":128000,"context_window":1},
        {"id":"llama-3.1-8b","context_window":131072},
        {"id":"deepseek-chat","max_context_length":64000},
        {"id":"plain","owned_by":"me"}]})"));
    const auto result = models(*client());
    ASSERT_TRUE(result && result->ok());
    const QList<LLMModel>& list = result->value();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0], (LLMModel{QStringLiteral("openai/gpt-4o-mini"), QStringLiteral("Gpt-4o-Mini"), kId,
                                 std::nullopt, 128000}));
    EXPECT_EQ(list[1].contextLength, 131072);
    EXPECT_EQ(list[2].contextLength, 64000);
    EXPECT_EQ(list[3].contextLength, std::nullopt);
    // A model's provider is the id of the connection, not a fixed name, so models of two
    // connections can be told apart.
    for (const LLMModel& m : list)
        EXPECT_EQ(m.provider, kId);

    // A missing id, a missing "data" key or a length of the wrong type fails the whole list, while
    // a missing length, as above, does not.
    for (const char* body : {R"({"data":[{"name":"x"}]})", R"({"models":[]})",
                             R"({"data":[{"id":"a","context_length":"big"}]})"}) {
        server.setReply(ScriptedReply::body(200, body));
        const auto broken = models(*client());
        ASSERT_TRUE(broken && !broken->ok()) << body;
        EXPECT_EQ(broken->error().kind, K::decodingError) << body;
    }
    // The same 401 is an error for the list but a plain "no" for the probe.
    server.setReply(ScriptedReply::body(401, R"({"error":"bad key"})"));
    EXPECT_EQ(models(*client())->error().kind, K::invalidResponse);
    EXPECT_FALSE(available(*client())->value());
}

TEST_F(OpenAICompatibleClientTest, ARejectedKeyIsNamedBeforeTheBodyIsRead) {
    // The second case carries the order: "invalid token" contains "token", which would otherwise
    // read as a full context window, so 401 has to be judged before the body. 403 gets no such
    // treatment and stays an invalid response.
    const struct {
        int status;
        const char* body;
        K kind;
        const char* description;
    } cases[] = {
        {401, R"({"error":{"message":"Incorrect API key provided"}})", K::streamingError,
         "Streaming error: Authentication failed \u2014 check the API key for this connection."},
        {401, R"({"error":{"message":"invalid token"}})", K::streamingError,
         "Streaming error: Authentication failed \u2014 check the API key for this connection."},
        {403, R"({"error":"forbidden"})", K::invalidResponse, "Received an invalid response"},
        {400, R"({"error":{"message":"This model's maximum context length is 8192 tokens"}})",
         K::streamingError,
         "Streaming error: Model context window exceeded. Try a narrower date filter or a model with a "
         "larger "
         "context window."},
        {500, "upstream failed", K::invalidResponse, "Received an invalid response"},
    };
    for (const auto& c : cases) {
        server.setReply(ScriptedReply::body(c.status, c.body));
        const auto rec = chat(*client(QStringLiteral("sk-x")));
        ASSERT_TRUE(rec->error) << c.body;
        EXPECT_EQ(rec->error->kind, c.kind) << c.body;
        // The descriptions hold a dash outside ASCII, hence the conversion from UTF-8.
        EXPECT_EQ(rec->error->errorDescription(), QString::fromUtf8(c.description)) << c.body;
    }
}

TEST_F(OpenAICompatibleClientTest, UnsafeAddressesAreNeverContacted) {
    const struct {
        QUrl base;
        std::optional<QString> key;
    } cases[] = {
        {QUrl(QStringLiteral("http://models.example.invalid/v1")), QStringLiteral("sk-secret")},
        {QUrl(QStringLiteral("http://127.0.0.2:9/v1")), QStringLiteral("sk-secret")},
        {QUrl(QStringLiteral("http://user:pw@127.0.0.1:9/v1")), std::nullopt},
        {QUrl(QStringLiteral("ftp://127.0.0.1/v1")), std::nullopt},
        {QUrl(QStringLiteral("localhost:8080/v1")), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto cl = client(c.key, c.base);
        const auto probe = available(*cl);
        ASSERT_TRUE(probe && !probe->ok()) << c.base.toString().toStdString();
        EXPECT_EQ(probe->error().kind, K::insecureRequest);
        // The message may be shown to the user, so it must not repeat the key.
        EXPECT_FALSE(probe->error().errorDescription().contains(QLatin1StringView("sk-secret")));
        EXPECT_EQ(models(*cl)->error().kind, K::insecureRequest);
        const auto rec = chat(*cl);
        ASSERT_TRUE(rec->error);
        EXPECT_EQ(rec->error->kind, K::insecureRequest);
    }
    // Over http a key goes to this computer only.
    server.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    EXPECT_TRUE(available(*client(QStringLiteral("sk-local")))->ok());
}

TEST_F(OpenAICompatibleClientTest, ARedirectCarriesTheKeyOnlyToTheSameServer) {
    LocalHttpServer other;
    ASSERT_TRUE(other.listen());
    other.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    // The same port under another host name is another server.
    const QByteArray elsewhere = "http://localhost:" + QByteArray::number(other.port()) + "/v1/models";
    // The Location names the second server, so a redirect that was followed shows up in that
    // server's list of requests.
    server.setHandler([&](const RecordedRequest& r) {
        if (r.path() == "/v1/models") return ScriptedReply::body(307, {}).header("Location", elsewhere);
        return ScriptedReply::body(200, R"({"data":[]})");
    });
    const auto withKey = available(*client(QStringLiteral("sk-secret")));
    ASSERT_TRUE(withKey && withKey->ok());
    // With a key the redirect is not followed. The 307 itself is then the answer, and as it is not
    // 200 the probe says false, without an error.
    EXPECT_FALSE(withKey->value());
    EXPECT_TRUE(other.requests().isEmpty());

    const auto withoutKey = available(*client());
    ASSERT_TRUE(withoutKey && withoutKey->ok());
    // Without a key there is nothing to give away, so the client goes on to the other server and
    // takes its 200.
    EXPECT_TRUE(withoutKey->value());
    ASSERT_EQ(other.requests().size(), 1);
    EXPECT_FALSE(other.requests()[0].hasHeader("Authorization"));

    // Within one server the redirect is followed with the key.
    server.setHandler([](const RecordedRequest& r) {
        // A relative Location stays on the same host and port.
        if (r.path() == "/v1/models") return ScriptedReply::body(308, {}).header("Location", "/v2/models");
        return ScriptedReply::body(200, R"({"data":[]})");
    });
    const auto sameServer = available(*client(QStringLiteral("sk-secret")));
    ASSERT_TRUE(sameServer && sameServer->ok());
    EXPECT_TRUE(sameServer->value());
    EXPECT_EQ(server.requests().last().target, "/v2/models");
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer sk-secret");
}

// The window the server behind the endpoint runs a model with, asked where
// each server says it: vLLM's "max_model_len" in the model list, llama.cpp's
// "props" (a slot's "n_ctx"), Ollama's own API on the host of its "v1"
// ("api/ps" once the model runs, else "api/show": Ollama's default for a
// model that names none); OpenAI's API says nothing of it.
TEST_F(OpenAICompatibleClientTest, TheWindowTheServerRunsIsAskedWhereItSaysIt) {
    // The handler holds this by reference, so changing a field below changes which server the next
    // request meets.
    emulator::Settings settings{0, {}};
    server.setHandler([&settings](const RecordedRequest& r) {
        return emulator::reply(emulator::Protocol::openai, settings, r);
    });
    const auto c = client();
    // Returns the window together with the paths asked for it. Only requests after the count taken
    // at the start are listed, so each call sees its own search.
    const auto servingWindow = [&](const QString& model) {
        const qsizetype before = server.requests().size();
        // The outer optional says whether the callback ran, the inner one whether a window is
        // known.
        std::optional<std::optional<ServingWindow>> got;
        c->fetchServingWindow(model, &owner, [&](std::optional<ServingWindow> window) { got = window; });
        EXPECT_TRUE(waitUntil([&] { return got.has_value(); }));
        QStringList asked;
        for (const RecordedRequest& r : server.requests().mid(before))
            asked << QString::fromLatin1(r.path());
        return std::make_pair(got.value_or(std::nullopt), asked);
    };
    const QString v1Models = QStringLiteral("/v1/models");
    settings.openAIServer = emulator::Server::vllm;
    settings.openAIWindow = 12000;
    // The model list already holds the answer, so nothing else is asked.
    EXPECT_EQ(servingWindow(QStringLiteral("gpt-4o-mini")),
              std::make_pair(std::optional(ServingWindow{12000, true}), QStringList{v1Models}));
    settings.openAIServer = emulator::Server::llamaCpp;
    settings.openAIWindow = 6000;
    // The list says nothing of the window here, so "/props" is asked next and ends the search.
    EXPECT_EQ(servingWindow(QStringLiteral("gpt-4o-mini")),
              std::make_pair(std::optional(ServingWindow{6000, true}),
                             QStringList{v1Models, QStringLiteral("/props")}));
    settings.openAIServer = emulator::Server::openAICached;
    // Only the window is checked here, not how far the search went before giving up.
    EXPECT_EQ(servingWindow(QStringLiteral("gpt-4o-mini")).first, std::nullopt);

    settings.openAIServer = emulator::Server::ollamaOpenAI;
    settings.ollamaWindow = 8192;
    // The full order of the search, from the model list to the last resort.
    const QStringList toShow{v1Models, QStringLiteral("/props"), QStringLiteral("/api/ps"),
                             QStringLiteral("/api/show")};
    // Not loaded yet: Ollama's least default, only a guess.
    EXPECT_EQ(servingWindow(QStringLiteral("llama3.2:latest")),
              std::make_pair(std::optional(ServingWindow{OllamaClient::kOwnDefaultWindow, false}), toShow));
    // Once a chat has loaded it, the window it runs.
    RecordedRequest chat;
    // Handed straight to the emulator and not sent through the server, so it marks the model as
    // loaded without appearing among the recorded requests.
    chat.method = "POST";
    chat.target = "/v1/chat/completions";
    chat.body = QJsonDocument(
                    QJsonObject{{QStringLiteral("model"), QStringLiteral("llama3.2:latest")},
                                {QStringLiteral("messages"),
                                 QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                                                        {QStringLiteral("content"), QStringLiteral("Hi")}}}}})
                    .toJson();
    // If the chat were refused, the model would not count as loaded and the next check would fail
    // for the wrong reason.
    ASSERT_EQ(emulator::reply(emulator::Protocol::openai, settings, chat).status, 200);
    // The first three places only: "/api/ps" now knows the model, so "/api/show" is not asked, and
    // the window is stated, not guessed.
    EXPECT_EQ(servingWindow(QStringLiteral("llama3.2:latest")),
              std::make_pair(std::optional(ServingWindow{8192, true}), toShow.first(3)));
}

// A host that holds every path it does not know without answering (a proxy
// in front of a server): asking it for the window gives up within about
// 2 s in all, not one time-out per place asked.
TEST_F(OpenAICompatibleClientTest, AHostThatHoldsUnknownPathsCostsAboutTwoSeconds) {
    // The model list answers at once. Every other path holds its headers back for a minute, far
    // longer than the test waits.
    server.setHandler([](const RecordedRequest& r) {
        if (r.path() == "/v1/models")
            return ScriptedReply::body(200, R"({"data":[{"id":"llama3.2:latest"}]})");
        ScriptedReply held = ScriptedReply::body(200, {});
        held.headerDelayMs = 60000;
        return held;
    });
    const auto c = client();
    QElapsedTimer clock;
    clock.start();
    std::optional<std::optional<ServingWindow>> got;
    c->fetchServingWindow(QStringLiteral("llama3.2:latest"), &owner,
                          [&](std::optional<ServingWindow> window) { got = window; });
    // Waits well past the expected two seconds, so that a slow search fails on the measured time
    // below and not on a missing answer.
    ASSERT_TRUE(waitUntil([&] { return got.has_value(); }, 10000));
    EXPECT_FALSE(*got);
    // Leaves a margin over two seconds for a slow machine, while separate time-outs added up for
    // each place would go past it.
    EXPECT_LT(clock.elapsed(), 3500);
}

// The key goes with every request under the base URL's path; the places a
// server serves at the root of its host ("props", "api/ps", "api/show")
// get it only once they have answered as that server without it.
TEST_F(OpenAICompatibleClientTest, TheKeyGoesOutsideTheBaseURLsPathOnlyToAPlaceThatAnsweredAsItsServer) {
    // Read by the handler at each request, so the test can switch "/props" from refusing to
    // answering while the same client stays in use.
    bool propsNeedKey = true;
    server.setHandler([&](const RecordedRequest& r) {
        if (r.path() == "/v1/models") return ScriptedReply::body(200, R"({"data":[{"id":"m"}]})");
        if (r.path() == "/props") {
            if (propsNeedKey && !r.hasHeader("Authorization"))
                return ScriptedReply::body(401, R"({"error":"key"})");
            return ScriptedReply::body(200, R"({"default_generation_settings":{"n_ctx":6000}})");
        }
        // Makes "/api/ps" and "/api/show" answer, but not as Ollama would.
        return ScriptedReply::body(404, "404 page not found", "text/plain");
    });
    const auto ask = [&](const OpenAICompatibleClient& c) {
        std::optional<std::optional<ServingWindow>> got;
        c.fetchServingWindow(QStringLiteral("m"), &owner, [&](std::optional<ServingWindow> w) { got = w; });
        EXPECT_TRUE(waitUntil([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    };
    // Lists the paths that received a key since the given request; those asked without one are
    // left out.
    const auto keyed = [&](qsizetype from) {
        QStringList paths;
        for (const RecordedRequest& r : server.requests().mid(from))
            if (r.hasHeader("Authorization")) paths << QString::fromLatin1(r.path());
        return paths;
    };
    // Base ".../v1": the key goes to "v1/models" only; "props" refuses without it.
    const auto c = client(QStringLiteral("sk-secret"));
    qsizetype before = server.requests().size();
    // "/props" refuses a request without a key, and the client must not answer that refusal by
    // sending the key.
    EXPECT_FALSE(ask(*c));
    EXPECT_EQ(keyed(before), QStringList{QStringLiteral("/v1/models")});
    // The model list and the three places at the root, once each: "/props" was not tried a second
    // time.
    EXPECT_EQ(server.requests().size() - before, 4);
    // Once "props" has answered as llama.cpp's without the key, it gets it.
    propsNeedKey = false;
    before = server.requests().size();
    EXPECT_EQ(ask(*c), (ServingWindow{6000, true}));
    // This answer came without the key, so "/props" is known as llama.cpp's only from here on.
    EXPECT_EQ(keyed(before), QStringList{QStringLiteral("/v1/models")});
    before = server.requests().size();
    // Needs the same client as before, because what it learned in the last call is what lets the
    // key go to "/props" now.
    EXPECT_EQ(ask(*c), (ServingWindow{6000, true}));
    EXPECT_EQ(keyed(before), (QStringList{QStringLiteral("/v1/models"), QStringLiteral("/props")}));
    // A base URL at the host's root: every place lies under it.
    const auto atRoot = client(QStringLiteral("sk-secret"), server.url(QStringLiteral("/")));
    propsNeedKey = true;
    // "/props" now answers only with a key, so a window on the very first call proves that the key
    // went along at once, with nothing learned beforehand.
    server.setHandler([](const RecordedRequest& r) {
        if (r.path() == "/models") return ScriptedReply::body(200, R"({"data":[{"id":"m"}]})");
        if (r.path() == "/props" && r.hasHeader("Authorization"))
            return ScriptedReply::body(200, R"({"default_generation_settings":{"n_ctx":6000}})");
        return ScriptedReply::body(401, R"({"error":"key"})");
    });
    before = server.requests().size();
    EXPECT_EQ(ask(*atRoot), (ServingWindow{6000, true}));
    // The search ends at "/props", so no key is sent to the Ollama paths either.
    EXPECT_EQ(keyed(before), (QStringList{QStringLiteral("/models"), QStringLiteral("/props")}));
}

} // namespace
} // namespace quorvane
