// Where the assistant's context window comes from, against model servers on
// 127.0.0.1: a guess refuses nothing and the answer is judged by what the
// server says afterwards; the server is asked again when its window may have
// changed; a host that holds what it does not know costs seconds, not
// minutes; a "length" finish names the window only when it was full.

#include "ModelEmulator.h"
#include "ai/AIAssistantState.h"
#include "ai/PromptEstimate.h"
#include "ai/context/StoreContextSource.h"
#include "model/store/DataStore.h"
#include "support/AssistantTestSettings.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

using Settings = test::AssistantTestSettings;

// A user prompt that makes a request of `tokens` tokens as counted here.
QString promptOfRequestTokens(std::int64_t tokens) {
    const std::int64_t characters = tokens * 35 / 10 + 3 - systemPromptCharacters();
    QString text;
    for (int line = 0; text.size() < characters; ++line)
        text += QStringLiteral("alpha %1: entries of the screen\n").arg(line);
    text.truncate(static_cast<qsizetype>(characters));
    return text;
}

// One OpenAI-compatible connection to `server`, nothing else.
class Provenance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen());
        state = std::make_unique<AIAssistantState>(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat));
        state->setSettings(&settings);
        state->setLocalEndpoints({closedPort(), closedPort()});
        AIConnection c = AIConnection::make();
        c.name = QStringLiteral("Endpoint");
        c.baseURLString = server.url(QStringLiteral("/v1")).toString();
        settings.connections = {c};
    }

    // Discovers the connection and chooses `model`.
    void choose(const char* model) {
        QSignalSpy finished(state.get(), &AIAssistantState::discoveryFinished);
        state->refreshProviders();
        ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
        state->setSelectedModelName(QString::fromLatin1(model));
    }

    std::optional<ChatMessage> ask(std::int64_t tokens, int waitMs = 20000) {
        DataStore store;
        StoreContextSource window(store);
        window.view = ActiveView::of(ActiveView::Kind::aiAssistant);
        state->analyzeCurrentView(window, promptOfRequestTokens(tokens));
        EXPECT_TRUE(waitUntil([&] { return !state->isGenerating(); }, waitMs));
        if (state->messages().size() < 2) return std::nullopt;
        return state->messages().back();
    }

    qsizetype chats() const {
        return std::count_if(server.requests().begin(), server.requests().end(),
                             [](const RecordedRequest& r) { return r.path() == "/v1/chat/completions"; });
    }

    QTemporaryDir dir;
    emulator::Settings emulatorSettings{0, {}};
    LocalHttpServer server;
    Settings settings;
    std::unique_ptr<AIAssistantState> state;
};

} // namespace

// Ollama behind a proxy that passes only "v1": nothing says the window, so
// the one the model's name suggests is a guess; Ollama runs its own 4,096
// and keeps half of it and two of a longer question. A count that far
// under what was sent is a cut, though no window was said.
TEST_F(Provenance, ACutBehindAV1OnlyProxyIsMarkedThoughNoWindowIsSaid) {
    emulatorSettings.openAIServer = emulator::Server::ollamaOpenAI;
    emulatorSettings.ollamaWindow = 4096;
    emulatorSettings.countPercent = 120;
    server.setHandler([this](const RecordedRequest& r) {
        if (!r.path().startsWith("/v1/")) return ScriptedReply::body(404, "404 page not found", "text/plain");
        return emulator::reply(emulator::Protocol::openai, emulatorSettings, r);
    });
    choose("llama3.2:latest");
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextSource() == WindowSource::modelName; }));
    EXPECT_EQ(state->selectedModelContextLength(), 128000);
    const std::optional<ChatMessage> answer = ask(3900);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->content, emulator::cannedAnswer());
    ASSERT_TRUE(answer->readFromPart) << "a cut shown plain";
    EXPECT_EQ(answer->readFromPart->readTokens, 2050);
    // Still a guess: nothing said it afterwards either.
    EXPECT_EQ(state->selectedModelContextSource(), WindowSource::modelName);
}

// A server that reloaded the model with a larger window: the window is
// asked again before a question would be refused, and after an answer.
TEST_F(Provenance, AWindowThatGrewOnTheServerIsAskedAgainBeforeARefusal) {
    emulatorSettings.openAIServer = emulator::Server::llamaCpp;
    emulatorSettings.openAIWindow = 4096;
    server.setHandler([this](const RecordedRequest& r) {
        return emulator::reply(emulator::Protocol::openai, emulatorSettings, r);
    });
    choose("gpt-4o-mini");
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 4096; }));
    EXPECT_EQ(state->selectedModelContextSource(), WindowSource::server);
    EXPECT_EQ(state->promptTokenBudget(), 2048);
    emulatorSettings.openAIWindow = 32768;
    // Asked once more, as the explain button does before it refuses.
    QObject owner;
    bool asked = false;
    state->recheckContextWindow(&owner, [&] { asked = true; });
    ASSERT_TRUE(waitUntil([&] { return asked; }));
    EXPECT_EQ(state->selectedModelContextLength(), 32768);
    EXPECT_EQ(state->promptTokenBudget(), 16384);
    // And after an answer: the server went back to 8,192.
    emulatorSettings.openAIWindow = 8192;
    const std::optional<ChatMessage> answer = ask(3000);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->readFromPart);
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 8192; }));
}

// A host that holds every path it does not know without answering: the
// question and its answer are not held up by the asking for the window,
// which gives up within about 2 s each time; once the count has come the
// pane no longer says the model has not said what it read.
TEST_F(Provenance, AHostThatHoldsUnknownPathsDoesNotHoldTheQuestion) {
    emulatorSettings.openAIServer = emulator::Server::openAICached;
    emulatorSettings.openAIWindow = 8192;
    server.setHandler([this](const RecordedRequest& r) {
        if (!r.path().startsWith("/v1/")) {
            ScriptedReply held = ScriptedReply::body(200, {});
            held.headerDelayMs = 60000;
            return held;
        }
        return emulator::reply(emulator::Protocol::openai, emulatorSettings, r);
    });
    choose("gpt-4o-mini");
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 128000; }, 10000));
    // Far less than the 60 s the host holds, and than the three waits of 5 s
    // before and after each that the asking took.
    const std::optional<ChatMessage> answer = ask(1000, 12000);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->content, emulator::cannedAnswer());
    EXPECT_FALSE(answer->readNotTold);
    EXPECT_FALSE(state->isAwaitingRead());
}

// A "length" finish at 3,102 tokens read and 500 written in a window of
// 32,768: the server's limit on the answer, not a full window.
TEST_F(Provenance, ALengthFinishShortOfTheWindowIsTheServersLimit) {
    emulatorSettings.openAIServer = emulator::Server::llamaCpp;
    emulatorSettings.openAIWindow = 32768;
    for (const int written : {500, 29666}) {
        SCOPED_TRACE(written);
        server.setHandler([this, written](const RecordedRequest& r) {
            if (r.path() != "/v1/chat/completions")
                return emulator::reply(emulator::Protocol::openai, emulatorSettings, r);
            return ScriptedReply::stream(
                {R"(data: {"choices":[{"delta":{"content":"Busy at nine."}}]})"
                 "\n\n",
                 R"(data: {"choices":[{"delta":{},"finish_reason":"length"}]})"
                 "\n\n",
                 QByteArray(R"(data: {"choices":[],"usage":{"prompt_tokens":3102,"completion_tokens":)") +
                     QByteArray::number(written) + "}}\n\n",
                 "data: [DONE]\n\n"},
                0);
        });
        state = std::make_unique<AIAssistantState>(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat));
        state->setSettings(&settings);
        state->setLocalEndpoints({closedPort(), closedPort()});
        choose("gpt-4o-mini");
        ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 32768; }));
        const std::optional<ChatMessage> answer = ask(3000);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->content, QStringLiteral("Busy at nine."));
        EXPECT_EQ(answer->stoppedAtWindow, written != 500);
        EXPECT_EQ(answer->stoppedAtLimit, written == 500);
        EXPECT_EQ(answer->readNote(), written == 500 ? ChatMessage::stoppedAtLimitNotice()
                                                     : ChatMessage::stoppedAtWindowNotice());
    }
}
