// The assistant against model servers on 127.0.0.1: the emulator's replies
// for the well-behaved servers, scripted replies for the others.

#include "ai/AIAssistantState.h"

#include "ModelEmulator.h"
#include "ai/AnswerThrottle.h"
#include "ai/AssistantPrompts.h"
#include "ai/PromptEstimate.h"
#include "ai/context/StoreContextSource.h"
#include "ai/providers/ChatStream.h"
#include "model/store/DataStore.h"
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"
#include "support/AssistantTestSettings.h"
#include "support/LocalHttpServer.h"
#include "support/SentRequestSize.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace std::literals;
using namespace quorvane::test;

namespace {

using TestSettings = test::AssistantTestSettings;

class Assistant : public ::testing::Test {
protected:
    void SetUp() override {
        ollama.setHandler([this](const RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::ollama, emulatorSettings, r);
        });
        lmStudio.setHandler([this](const RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::lmstudio, emulatorSettings, r);
        });
        openAI.setHandler([this](const RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::openai, emulatorSettings, r);
        });
        ASSERT_TRUE(ollama.listen() && lmStudio.listen() && openAI.listen());
        state = makeState();
    }

    std::unique_ptr<AIAssistantState> makeState() {
        auto s = std::make_unique<AIAssistantState>(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat));
        s->setSettings(&settings);
        s->setLocalEndpoints({ollama.url(), lmStudio.url()});
        return s;
    }

    AIConnection connection(const QString& name, const QString& url) {
        AIConnection c = AIConnection::make();
        c.name = name;
        c.baseURLString = url;
        return c;
    }

    bool discover() {
        QSignalSpy finished(state.get(), &AIAssistantState::discoveryFinished);
        state->refreshProviders();
        EXPECT_EQ(state->status().kind, AIConnectionStatus::Kind::connecting);
        return waitUntil([&] { return finished.count() == 1; });
    }

    std::vector<std::string> modelIds() const {
        std::vector<std::string> out;
        for (const LLMModel& m : state->availableModels())
            out.push_back(m.id.toStdString());
        return out;
    }

    QTemporaryDir dir;
    emulator::Settings emulatorSettings{1, {}};
    LocalHttpServer ollama, lmStudio, openAI;
    TestSettings settings;
    std::unique_ptr<AIAssistantState> state;
};

} // namespace

TEST_F(Assistant, DiscoveryMergesInFixedOrderAndChoosesTheFirstModel) {
    settings.connections = {
        connection(QStringLiteral("Broken"), QStringLiteral("not a url")),
        connection(QStringLiteral("Down"), closedPort().toString()),
        connection(QStringLiteral("Custom"), QStringLiteral("  ") +
                                                 openAI.url(QStringLiteral("/v1")).toString() +
                                                 QStringLiteral("\n")),
    };
    ASSERT_TRUE(discover());
    EXPECT_EQ(state->status().kind, AIConnectionStatus::Kind::available);
    EXPECT_EQ(state->connectedProviderNames(),
              (QStringList{QStringLiteral("Ollama"), QStringLiteral("LM Studio"), QStringLiteral("Custom")}));
    EXPECT_EQ(modelIds(), (std::vector<std::string>{"llama3.2:latest", "qwen2.5-coder:7b", "gemma3:1b",
                                                    "qwen/qwen3-8b", "mistralai/mistral-7b-instruct-v0.3",
                                                    "gpt-4o-mini", "emulated/llama-3.1-8b-instruct"}));
    // The first model of the unsorted list, its details loaded.
    EXPECT_EQ(state->selectedModelName(), QStringLiteral("llama3.2:latest"));
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelFamily().has_value(); }));
    EXPECT_EQ(state->selectedModelFamily(), QStringLiteral("llama"));
    EXPECT_EQ(state->selectedModelParameterSize(), QStringLiteral("3.2B"));
    EXPECT_EQ(state->selectedModelQuantization(), QStringLiteral("Q4_K_M"));
    EXPECT_EQ(state->selectedModelContextLength(), 131072);

    // Chosen for the user, not by them: used, not written to the settings
    // (nothing writes them at start without the user's action).
    EXPECT_EQ(makeState()->selectedModelName(), std::nullopt);

    // Choosing resets the details to 4096 and none, then loads them again;
    // an LM Studio model never has a parameter size.
    QSignalSpy lengths(state.get(), &AIAssistantState::selectedModelContextLengthChanged);
    state->setSelectedModelName(QStringLiteral("qwen/qwen3-8b"));
    EXPECT_EQ(state->selectedModelContextLength(), 4096);
    EXPECT_EQ(state->selectedModelFamily(), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelFamily().has_value(); }));
    EXPECT_EQ(state->selectedModelParameterSize(), std::nullopt);
    EXPECT_EQ(state->selectedProvider()->id(), QStringLiteral("lmstudio"));
    EXPECT_FALSE(state->isSelectedModelRemote());

    // Overrides are keyed provider|id and win over the detected length; 0 removes.
    state->setContextOverride(32768);
    EXPECT_EQ(settings.overrides, (ModelContextOverrides{{QStringLiteral("lmstudio|qwen/qwen3-8b"), 32768}}));
    EXPECT_TRUE(state->hasContextOverride());
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 32768; }));
    state->setContextOverride(0);
    EXPECT_TRUE(settings.overrides.isEmpty());
    EXPECT_FALSE(state->hasContextOverride());

    // A custom connection's model: no details request, the model's own length.
    state->setSelectedModelName(QStringLiteral("gpt-4o-mini"));
    EXPECT_EQ(state->selectedModelContextLength(), 128000);
    EXPECT_EQ(state->selectedProvider()->displayName(), QStringLiteral("Custom"));
}

TEST_F(Assistant, EffectiveContextLengthFallsBackInOrder) {
    settings.overrides = {{QStringLiteral("ollama|over"), 1000}};
    const auto model = [](const char* id, std::optional<qint64> length) {
        LLMModel m;
        m.id = QString::fromLatin1(id);
        m.name = m.id;
        m.provider = QStringLiteral("ollama");
        m.contextLength = length;
        return m;
    };
    const struct {
        LLMModel model;
        std::optional<std::int64_t> detected;
        std::int64_t expected;
    } cases[] = {
        {model("over", 8192), 16384, 1000},
        {model("plain", 8192), 16384, 16384},
        {model("plain", 8192), std::nullopt, 8192},
        {model("unknown-model-xyz", std::nullopt), std::nullopt, 4096},
    };
    for (const auto& c : cases)
        EXPECT_EQ(state->effectiveContextLength(c.model, c.detected), c.expected) << c.model.id.toStdString();
    const LLMModel known = model("gpt-4o-mini", std::nullopt);
    EXPECT_EQ(state->effectiveContextLength(known, std::nullopt),
              knownContextWindow(known.id).value_or(4096));
}

TEST_F(Assistant, DiscoveryWithoutProvidersKeepsTheChoice) {
    state->setLocalEndpoints({closedPort(), closedPort()});
    state->setSelectedModelName(QStringLiteral("saved"));
    ASSERT_TRUE(discover());
    EXPECT_EQ(state->status().kind, AIConnectionStatus::Kind::unavailable);
    EXPECT_EQ(state->selectedModelName(), QStringLiteral("saved"));

    // A server that lists no model is still connected; no model is chosen
    // and the saved choice stays in the defaults.
    LocalHttpServer empty;
    empty.setReply(ScriptedReply::body(200, R"({"models":[]})"));
    ASSERT_TRUE(empty.listen());
    state->setLocalEndpoints({empty.url(), closedPort()});
    ASSERT_TRUE(discover());
    EXPECT_EQ(state->status().kind, AIConnectionStatus::Kind::available);
    EXPECT_EQ(state->connectedProviders().size(), 1u);
    EXPECT_EQ(state->selectedModelName(), std::nullopt);
    EXPECT_EQ(makeState()->selectedModelName(), QStringLiteral("saved"));
}

// Two connections list a model of the same id, each behind its own key: the
// chosen model is the connection plus the id, and the question and its data
// go only to the chosen connection, with that connection's key.
TEST_F(Assistant, AModelIdOfferedByTwoConnectionsGoesOnlyToTheChosenOne) {
    LocalHttpServer first, second;
    first.setHandler([](const RecordedRequest& r) {
        return emulator::reply(emulator::Protocol::openai, {1, QStringLiteral("sk-first")}, r);
    });
    second.setHandler([](const RecordedRequest& r) {
        return emulator::reply(emulator::Protocol::openai, {1, QStringLiteral("sk-second")}, r);
    });
    ASSERT_TRUE(first.listen() && second.listen());
    AIConnection a = connection(QStringLiteral("Mock 400"), first.url(QStringLiteral("/v1")).toString());
    AIConnection b = connection(QStringLiteral("Mock 401"), second.url(QStringLiteral("/v1")).toString());
    a.hasAPIKey = b.hasAPIKey = true;
    settings.connections = {a, b};
    const auto keys = [a](const QString& account, QObject* context,
                          std::function<void(std::optional<QString>)> done) {
        const QString key =
            account == a.keychainAccount() ? QStringLiteral("sk-first") : QStringLiteral("sk-second");
        QTimer::singleShot(0, context, [done, key] { done(key); });
    };
    state->setKeyReader(keys);
    state->setLocalEndpoints({closedPort(), closedPort()});
    ASSERT_TRUE(discover());
    std::optional<LLMModel> chosen;
    int listings = 0;
    for (const LLMModel& m : state->availableModels())
        if (m.id == QStringLiteral("gpt-4o-mini")) {
            ++listings;
            if (m.provider == b.idText()) chosen = m;
        }
    ASSERT_EQ(listings, 2);
    ASSERT_TRUE(chosen);

    state->setSelectedModel(*chosen);
    EXPECT_EQ(state->selectedModel(), chosen);
    EXPECT_EQ(state->selectedProvider()->displayName(), QStringLiteral("Mock 401"));
    DataStore store;
    StoreContextSource window{store};
    window.view = ActiveView::of(ActiveView::Kind::aiAssistant);
    state->askQuestion(QStringLiteral("Why?"), window, false);
    ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));
    ASSERT_EQ(state->messages().size(), 2u);
    EXPECT_EQ(state->messages()[1].content, emulator::cannedAnswer());
    const auto chats = [](const LocalHttpServer& server) {
        QList<RecordedRequest> out;
        for (const RecordedRequest& r : server.requests())
            if (r.path() == "/v1/chat/completions") out.append(r);
        return out;
    };
    EXPECT_TRUE(chats(first).isEmpty());
    ASSERT_EQ(chats(second).size(), 1);
    EXPECT_EQ(chats(second)[0].header("Authorization"), "Bearer sk-second");
    EXPECT_EQ(
        QJsonDocument::fromJson(chats(second)[0].body).object().value(QStringLiteral("model")).toString(),
        QStringLiteral("gpt-4o-mini"));

    // The choice comes back with its connection in the next run.
    auto next = makeState();
    EXPECT_EQ(next->selectedModelName(), QStringLiteral("gpt-4o-mini"));
    EXPECT_EQ(next->selectedModelProvider(), b.idText());

    // A file holding the id alone (written before the connection was kept)
    // selects the one listed model of that id, and is then tied to it in
    // memory: nothing is written without the user's choice.
    {
        QSettings file(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat);
        file.remove(AIAssistantState::kSelectedModelProviderKey);
    }
    settings.connections = {b};
    state = makeState();
    state->setKeyReader(keys);
    state->setLocalEndpoints({closedPort(), closedPort()});
    EXPECT_EQ(state->selectedModelProvider(), std::nullopt);
    ASSERT_TRUE(discover());
    EXPECT_EQ(state->selectedModel(), chosen);
    EXPECT_EQ(state->selectedModelProvider(), b.idText());
    EXPECT_EQ(makeState()->selectedModelProvider(), std::nullopt);
}

TEST_F(Assistant, OverlappingDiscoveriesTheLastMergeWins) {
    // The first discovery waits on a slow custom connection; the second,
    // started after the connection was removed, merges first.
    LocalHttpServer slow;
    slow.setHandler([this](const RecordedRequest& r) {
        ScriptedReply reply = emulator::reply(emulator::Protocol::openai, emulatorSettings, r);
        reply.headerDelayMs = 400;
        return reply;
    });
    ASSERT_TRUE(slow.listen());
    settings.connections = {connection(QStringLiteral("Slow"), slow.url(QStringLiteral("/v1")).toString())};
    QSignalSpy finished(state.get(), &AIAssistantState::discoveryFinished);
    state->refreshProviders();
    ASSERT_TRUE(waitUntil([&] { return !slow.requests().isEmpty(); }));
    settings.connections.clear();
    state->refreshProviders();
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(state->connectedProviders().size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 2; }));
    EXPECT_EQ(state->connectedProviderNames().last(), QStringLiteral("Slow"));
}

TEST(AnswerThrottle, FirstPieceAtOnceThenEveryInterval) {
    AnswerThrottle throttle(100);
    const struct {
        const char* piece;
        std::int64_t at;
        bool shown;
    } steps[] = {
        {"a", 5000, true}, {"b", 5050, false}, {"c", 5099, false}, {"d", 5100, true}, {"e", 5150, false}};
    for (const auto& s : steps)
        EXPECT_EQ(throttle.append(QString::fromLatin1(s.piece), s.at), s.shown) << s.piece;
    EXPECT_EQ(throttle.text(), QStringLiteral("abcde"));
}

namespace {

// The assistant after a discovery that found only the emulated Ollama server.
class Asking : public Assistant {
protected:
    void SetUp() override {
        Assistant::SetUp();
        state->setLocalEndpoints({ollama.url(), closedPort()});
        ASSERT_TRUE(discover());
        ASSERT_EQ(state->selectedModelName(), QStringLiteral("llama3.2:latest"));
        ASSERT_TRUE(waitUntil([&] { return state->selectedModelFamily().has_value(); }));
        window.view = ActiveView::of(ActiveView::Kind::aiAssistant);
    }

    QList<QJsonObject> chatRequests() const {
        QList<QJsonObject> out;
        for (const RecordedRequest& r : ollama.requests())
            if (r.path() == "/api/chat") out.append(QJsonDocument::fromJson(r.body).object());
        return out;
    }

    DataStore store;
    StoreContextSource window{store};
};

} // namespace

TEST_F(Asking, AnswerStreamsThrottledIntoOneMessage) {
    emulatorSettings.pieceDelayMs = 10;
    QStringList shown;
    QObject::connect(state.get(), &AIAssistantState::streamingContentChanged,
                     [&] { shown.append(state->streamingContent()); });
    state->analyzeCurrentView(window);
    EXPECT_TRUE(state->isGenerating());
    ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));

    ASSERT_EQ(state->messages().size(), 2u);
    EXPECT_EQ(state->messages()[0].role, ChatRole::user);
    EXPECT_TRUE(state->messages()[0].isAutoQuestion);
    EXPECT_EQ(state->messages()[0].content, QStringLiteral("Summarize what's in front of me."));
    EXPECT_EQ(state->messages()[1].role, ChatRole::assistant);
    EXPECT_EQ(state->messages()[1].content, emulator::cannedAnswer());
    EXPECT_TRUE(state->streamingContent().isEmpty());
    // The first piece at once, then far fewer refreshes than pieces.
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.first(), emulator::answerPieces().first());
    EXPECT_LT(shown.size(), emulator::answerPieces().size() / 2);

    // Exactly two messages are sent: the system prompt and the user prompt.
    const QList<QJsonObject> requests = chatRequests();
    ASSERT_EQ(requests.size(), 1);
    const QJsonArray messages = requests[0].value(QStringLiteral("messages")).toArray();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].toObject().value(QStringLiteral("role")).toString(), QStringLiteral("system"));
    EXPECT_EQ(messages[0].toObject().value(QStringLiteral("content")).toString(), assistantSystemPrompt());
    EXPECT_EQ(messages[1].toObject().value(QStringLiteral("content")).toString(),
              buildUserPrompt(QStringLiteral("Summarize what's in front of me."), window));
}

TEST_F(Asking, StopKeepsWhatTheUserSaw) {
    emulatorSettings.pieceDelayMs = 50;
    state->analyzeCurrentView(window);
    ASSERT_TRUE(waitUntil([&] { return !state->streamingContent().isEmpty(); }));
    const QString seen = state->streamingContent();
    QSignalSpy closed(&ollama, &LocalHttpServer::connectionClosed);
    state->stopGeneration();
    EXPECT_FALSE(state->isGenerating());
    EXPECT_TRUE(state->streamingContent().isEmpty());
    ASSERT_EQ(state->messages().size(), 2u);
    EXPECT_EQ(state->messages()[1].content, seen);
    // The connection is closed and nothing more arrives.
    ASSERT_TRUE(waitUntil([&] { return closed.count() >= 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(state->messages().size(), 2u);

    // Stopped before the first piece: no assistant message.
    emulatorSettings.pieceDelayMs = 1000;
    state->analyzeCurrentView(window);
    ASSERT_TRUE(waitUntil([&] { return chatRequests().size() == 2; }));
    state->stopGeneration();
    ASSERT_EQ(state->messages().size(), 1u);
    EXPECT_EQ(state->messages()[0].role, ChatRole::user);
}

TEST_F(Asking, FailureDropsThePartialAnswer) {
    ollama.setHandler([](const RecordedRequest& r) {
        if (r.path() != "/api/chat") return emulator::reply(emulator::Protocol::ollama, {1, {}}, r);
        return ScriptedReply::stream({R"({"message":{"content":"Half an ans"},"done":false})"
                                      "\n",
                                      "not json\n"},
                                     150, "application/x-ndjson");
    });
    state->analyzeCurrentView(window);
    ASSERT_TRUE(waitUntil([&] { return state->streamingContent() == QStringLiteral("Half an ans"); }));
    ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));
    ASSERT_EQ(state->messages().size(), 2u);
    EXPECT_TRUE(state->messages()[1].content.startsWith(QStringLiteral("Error: ")));
    EXPECT_FALSE(state->messages()[1].content.contains(QStringLiteral("Half an ans")));
    EXPECT_TRUE(state->streamingContent().isEmpty());
}

// The server closes the connection before the answer's final "done": what
// arrived stays, marked unfinished, above the error.
TEST_F(Asking, ACutAnswerKeepsItsTextMarkedUnfinished) {
    ollama.setHandler([](const RecordedRequest& r) {
        if (r.path() != "/api/chat") return emulator::reply(emulator::Protocol::ollama, {1, {}}, r);
        ScriptedReply reply = ScriptedReply::stream({R"({"message":{"content":"Half an ans"},"done":false})"
                                                     "\n"},
                                                    0, "application/x-ndjson");
        reply.framing = ScriptedReply::Framing::closeDelimited;
        return reply;
    });
    state->analyzeCurrentView(window);
    ASSERT_TRUE(waitUntil([&] { return state->messages().size() == 3u; }));
    EXPECT_FALSE(state->isGenerating());
    EXPECT_EQ(state->messages()[1].content, QStringLiteral("Half an ans"));
    EXPECT_TRUE(state->messages()[1].isUnfinished);
    EXPECT_EQ(state->messages()[2].content,
              QStringLiteral("Error: The connection closed before the answer was finished."));
    EXPECT_FALSE(state->messages()[2].isUnfinished);
    EXPECT_TRUE(state->streamingContent().isEmpty());
}

// A count of what the server read that makes no sense for the question
// sent marks nothing and gives no figure; the answer is kept whole. A count
// clearly under what was sent marks it, but not when the same question was
// sent before: the server may have kept it and counted only the rest.
TEST_F(Asking, ACountThatTellsNothingNeverMarksTheAnswer) {
    QByteArray count;
    ollama.setHandler([&count](const RecordedRequest& r) {
        if (r.path() != "/api/chat") return emulator::reply(emulator::Protocol::ollama, {1, {}}, r);
        return ScriptedReply::stream(
            {R"({"message":{"content":"All quiet."},"done":false})"
             "\n",
             R"({"message":{"content":""},"done":true,"prompt_eval_count":)" + count + "}\n"},
            0, "application/x-ndjson");
    });
    const struct {
        const char* count;
        bool marked;
    } cases[] = {
        // First, before any request to the server shares its start.
        {"100", true},
        {"9223372036854775807", false},
        {"-9223372036854775808", false},
        {"1000000000000", false},
        {"1e300", false},
        {"4096", false}, // more than was sent: whole
        {"-1", false},
        {"\"100\"", false},
        {"100.5", false},
        {"0", false},
        {"null", false},
        // The same question again: the server may have kept all of it and
        // counted only what it evaluated anew.
        {"100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        count = c.count;
        state->analyzeCurrentView(window);
        ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));
        ASSERT_EQ(state->messages().size(), 2u);
        const ChatMessage& answer = state->messages()[1];
        EXPECT_EQ(answer.content, QStringLiteral("All quiet."));
        const std::int64_t sentTokens =
            sentRequestTokens(emulator::ollamaChats(emulatorSettings, ollama.requests()).last());
        ASSERT_LT(sentTokens, 4096);
        ASSERT_GT(sentTokens, 125);
        if (!c.marked) {
            EXPECT_FALSE(answer.readFromPart);
            continue;
        }
        ASSERT_TRUE(answer.readFromPart);
        EXPECT_EQ(*answer.readFromPart, (ChatMessage::PartRead{sentTokens, 100}));
    }
}

TEST_F(Asking, SelectedRowsAreCheckedAgainstTheBudget) {
    EventLogEntry e;
    e.timestampRaw = Text("2024-05-01 00:02");
    e.description = Text("x");
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::vector<EventLogEntry>(40, e)),
                                                     std::vector<LogEntryList::Owner>{});
    const FilteredEntries rows(list, nullptr);

    // Too large for a 512-token window: refused once written (on a worker),
    // the question taken back out.
    state->setSelectedModelContextLength(512);
    state->analyzeSelectedEntries(rows, LogType::event, window);
    EXPECT_TRUE(state->showChatPanel());
    ASSERT_TRUE(waitUntil([&] { return state->contextOverflow().has_value(); }));
    EXPECT_TRUE(state->messages().empty());
    EXPECT_FALSE(state->isGenerating());
    ASSERT_TRUE(state->contextOverflow().has_value());
    EXPECT_EQ(state->contextOverflow()->tokenBudget, 500);
    EXPECT_GT(state->contextOverflow()->estimatedTokens, 500);
    EXPECT_TRUE(chatRequests().isEmpty());

    // One row fits a 4096-token window: the short transcript text, the
    // focused question sent.
    state->setSelectedModelContextLength(4096);
    const FilteredEntries one(list, std::make_shared<const RowIndices>(RowIndices{0}));
    state->analyzeSelectedEntries(one, LogType::event, window);
    EXPECT_FALSE(state->contextOverflow().has_value());
    ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));
    ASSERT_EQ(state->messages().size(), 2u);
    EXPECT_EQ(state->messages()[0].content, QStringLiteral("Analyze 1 selected Event Log entry"));
    const QString sent = chatRequests()
                             .last()
                             .value(QStringLiteral("messages"))
                             .toArray()[1]
                             .toObject()
                             .value(QStringLiteral("content"))
                             .toString();
    EXPECT_TRUE(
        sent.contains(QStringLiteral("\n\nFOCUS: I've selected 1 specific entry from this view for closer "
                                     "analysis. Apply the above analysis to ONLY these selected entries, "
                                     "not the full view.")));
    EXPECT_TRUE(
        sent.contains(QStringLiteral("SELECTED ENTRIES (1 of Event Log):\n[Event] 2024-05-01 00:02 |")));

    // No rows: nothing at all.
    state->analyzeSelectedEntries(FilteredEntries(), LogType::event, window);
    EXPECT_EQ(state->messages().size(), 2u);
}

// The screen's prompt is measured once written: one larger than the budget
// (here a long question of the user's) is refused like too many rows, never
// sent, and its measured size stands for the screen's until an input of it
// changes.
TEST_F(Asking, AScreenPromptLargerThanTheBudgetIsRefusedWithItsSize) {
    DataStore overviewStore;
    StoreContextSource overview{overviewStore};
    overview.view = ActiveView::of(ActiveView::Kind::overview);
    settings.prompts = {{QStringLiteral("overview"), QString(1000, QLatin1Char('q'))}};
    state->setSelectedModelContextLength(512);
    state->analyzeCurrentView(overview);
    EXPECT_TRUE(state->isGenerating()); // the prompt is being written
    ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));
    const std::int64_t measured = requestTokensOf(buildUserPrompt(QString(1000, QLatin1Char('q')), overview));
    ASSERT_GT(measured, 500);
    ASSERT_TRUE(state->contextOverflow().has_value());
    EXPECT_EQ(state->contextOverflow()->estimatedTokens, measured);
    EXPECT_EQ(state->contextOverflow()->tokenBudget, 500);
    EXPECT_EQ(state->refusedPromptTokens(), measured);
    EXPECT_TRUE(state->messages().empty());
    EXPECT_TRUE(chatRequests().isEmpty());
    state->forgetRefusedPrompt();
    EXPECT_EQ(state->refusedPromptTokens(), std::nullopt);

    // Stopped while it is written: nothing is sent.
    state->setSelectedModelContextLength(131072);
    state->analyzeCurrentView(overview);
    state->stopGeneration();
    EXPECT_FALSE(state->isBuildingPrompt());
    QTest::qWait(200);
    EXPECT_TRUE(chatRequests().isEmpty());
    EXPECT_EQ(state->messages().size(), 1u); // the question, unanswered
}

// An Ollama server runs a model with its own window (4,096 tokens, as
// Ollama's default) unless the request names one, and reads only the back of
// a longer request without a word. The question about 400 Event entries
// names a window that holds it and the answer, and is read whole; a server
// that reads less all the same has its answer marked with both sizes.
TEST_F(Asking, ALongQuestionNamesItsWindowAndAnAnswerFromPartOfItIsMarked) {
    std::string text;
    for (int i = 0; i < 400; ++i) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "2024-03-05 08:%02d:%02d.000 +0000", i / 60, i % 60);
        text += std::string(stamp) + "\tInformation\t94\tfms.example\tClient \"Workstation " +
                std::to_string(i) +
                " (Jürgen Müller)\" opening database \"Inventory Reconciliation\" as \"jm\".\n";
    }
    store.ingest(parseLogTextAs(LogType::event, false, QStringLiteral("Event.log"), std::move(text),
                                builtinLogParsers()));
    window.view = ActiveView::log(LogType::event);
    ASSERT_EQ(state->selectedModelContextLength(), 131072);

    state->analyzeCurrentView(window);
    ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));
    ASSERT_EQ(state->messages().size(), 2u);
    QList<emulator::OllamaChat> chats = emulator::ollamaChats(emulatorSettings, ollama.requests());
    ASSERT_EQ(chats.size(), 1);
    const std::int64_t sent = sentRequestTokens(chats[0]);
    EXPECT_GT(sent, 2 * emulatorSettings.ollamaWindow);
    EXPECT_EQ(chats[0].numCtx, chatWindowFor(sent, 131072));
    EXPECT_TRUE(chats[0].readWhole()) << chats[0].readTokens << " of " << chats[0].sentTokens;
    EXPECT_EQ(state->messages()[1].content, emulator::cannedAnswer());
    EXPECT_FALSE(state->messages()[1].readFromPart);

    // Without the window the same request lost its front, system prompt
    // and all: the model read the question and a few of the entries.
    const RecordedRequest chatRequest =
        *std::find_if(ollama.requests().begin(), ollama.requests().end(),
                      [](const RecordedRequest& r) { return r.path() == "/api/chat"; });
    emulator::Settings ownWindow = emulatorSettings;
    ownWindow.ollamaTakesNamedWindow = false;
    const emulator::OllamaChat unnamed = emulator::ollamaChat(ownWindow, chatRequest);
    EXPECT_EQ(unnamed.readTokens, emulatorSettings.ollamaWindow);
    EXPECT_FALSE(unnamed.readText.contains(assistantSystemPrompt()));
    EXPECT_TRUE(unnamed.readText.contains(state->questionForView(window.view)));
    const QString client = QStringLiteral("(J\u00fcrgen M\u00fcller)");
    EXPECT_EQ(chats[0].readText.count(client), 400);
    EXPECT_LT(unnamed.readText.count(client), 100);

    // A server that keeps its own window whatever the request names.
    emulatorSettings.ollamaTakesNamedWindow = false;
    state->analyzeCurrentView(window);
    ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));
    ASSERT_EQ(state->messages().size(), 2u);
    const ChatMessage& answer = state->messages()[1];
    EXPECT_EQ(answer.content, emulator::cannedAnswer());
    ASSERT_TRUE(answer.readFromPart);
    EXPECT_EQ(answer.readFromPart->sentTokens, sent);
    EXPECT_EQ(answer.readFromPart->readTokens, emulatorSettings.ollamaWindow);
    EXPECT_EQ(answer.readFromPart->notice(),
              QStringLiteral("The model read only 4.1K of the %1 tokens sent: this answer rests on part of "
                             "the data.")
                  .arg(tokenCountText(sent)));
}

// Ollama shifts its context when the prompt and the answer together pass
// the window it runs with: it drops part of the question while it writes.
// Its last chunk tells ("prompt_eval_count" + "eval_count" past num_ctx):
// the answer is marked; a short answer is not.
TEST_F(Asking, AnAnswerThatTookTheModelPastItsWindowIsMarked) {
    for (const qint64 answerTokens : {5000, 100}) {
        SCOPED_TRACE(answerTokens);
        emulatorSettings.answerTokens = answerTokens;
        state->analyzeCurrentView(window);
        ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));
        ASSERT_EQ(state->messages().size(), 2u);
        const ChatMessage& answer = state->messages()[1];
        EXPECT_EQ(answer.content, emulator::cannedAnswer());
        EXPECT_FALSE(answer.readNotTold);
        if (answerTokens == 100) {
            EXPECT_FALSE(answer.readFromPart);
            continue;
        }
        ASSERT_TRUE(answer.readFromPart);
        EXPECT_EQ(answer.readFromPart->shiftedWindow, 4096);
        EXPECT_EQ(
            answer.readFromPart->notice(),
            QStringLiteral("The question and the answer together passed the model's context window of "
                           "4.1K tokens: the model dropped part of the question while it wrote, and this "
                           "answer rests on part of the data."));
    }
}

TEST_F(Assistant, NoModelAnswersWithTheNotice) {
    DataStore store;
    StoreContextSource window(store);
    state->askQuestion(QStringLiteral("Q"), window, false);
    ASSERT_EQ(state->messages().size(), 2u);
    EXPECT_FALSE(state->messages()[0].isAutoQuestion);
    EXPECT_EQ(state->messages()[1].content,
              QStringLiteral("No AI model is available. Make sure Ollama or LM Studio "
                             "is running and a model is selected."));
    EXPECT_FALSE(state->isGenerating());
    EXPECT_TRUE(ollama.requests().isEmpty());
}

TEST_F(Asking, AnEndlessAnswerFailsAtTheCap) {
    ollama.setHandler([](const RecordedRequest& r) {
        if (r.path() != "/api/chat") return emulator::reply(emulator::Protocol::ollama, {1, {}}, r);
        const QByteArray line =
            R"({"message":{"content":")" + QByteArray(1'000'000, 'a') + R"("},"done":false})" + '\n';
        return ScriptedReply::stream(QList<QByteArray>(5, line), 0, "application/x-ndjson");
    });
    state->analyzeCurrentView(window);
    ASSERT_TRUE(waitUntil([&] { return !state->isGenerating(); }));
    ASSERT_EQ(state->messages().size(), 2u);
    const std::string answer = state->messages()[1].content.toStdString();
    EXPECT_EQ(answer.rfind("Error: ", 0), 0u) << answer;
    EXPECT_NE(answer.find("longer than 4 million characters"), std::string::npos) << answer;
    EXPECT_TRUE(state->streamingContent().isEmpty());
}

namespace {

// One documented server behind the assistant, with the model asked and the
// window it runs that model with.
struct ServerCase {
    emulator::Server server;
    const char* model;
    std::int64_t window;
    int countPercent;
};

std::string caseName(const ServerCase& c) {
    return emulator::serverName(c.server).toStdString() + " window " + std::to_string(c.window) + " at " +
           std::to_string(c.countPercent) + " %";
}

// A user prompt of `tokens` tokens sent in all (the system prompt included,
// as counted here), its lines starting with `word`.
QString promptOfRequestTokens(std::int64_t tokens, const char* word) {
    const std::int64_t characters = tokens * 35 / 10 + 3 - systemPromptCharacters();
    QString text;
    for (int line = 0; text.size() < characters; ++line)
        text += QStringLiteral("%1 %2: entries of the screen\n").arg(QLatin1StringView(word)).arg(line);
    text.truncate(static_cast<qsizetype>(characters));
    return text;
}

} // namespace

namespace {

// One server style, how many tokens it counts a request at and whether the
// questions fit: a case of the grid below, run on its own so that each
// stays short.
struct ReadGrid {
    emulator::Server server;
    int countPercent;
    bool cut; // the questions are longer than the window
};

void PrintTo(const ReadGrid& grid, std::ostream* out) {
    *out << emulator::serverName(grid.server).toStdString() << " counting " << grid.countPercent << " %"
         << (grid.cut ? ", cut" : ", whole");
}

class ServerReads : public Assistant, public ::testing::WithParamInterface<ReadGrid> {};

std::vector<ReadGrid> readGrids() {
    std::vector<ReadGrid> grids;
    for (const emulator::Server server :
         {emulator::Server::ollama0130, emulator::Server::ollamaCurrent, emulator::Server::lmStudio,
          emulator::Server::llamaCpp, emulator::Server::openAICached})
        for (const int percent : {55, 100, 145})
            for (const bool cut : {false, true})
                grids.push_back({server, percent, cut});
    return grids;
}

std::string readGridName(const ::testing::TestParamInfo<ReadGrid>& info) {
    std::string name = emulator::serverName(info.param.server).toStdString() + "_counting_" +
                       std::to_string(info.param.countPercent) + "_percent_" +
                       (info.param.cut ? "cut" : "whole");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

} // namespace

// What each documented server says it read, as it says it: a current Ollama
// (the whole prompt counted, cached part included, and its running window in
// "api/ps"), an Ollama around 0.1.30 (only what it processed counted), LM
// Studio (cuts the middle of a prompt longer than the context it loaded the
// model with), llama.cpp and OpenAI (refuse a prompt longer than their
// window; cached tokens inside the count). Ollama runs its own window here
// whatever the request names (a proxy that drops "options"). For windows of
// 2,048 to 32,768 tokens, powers of two or not, and servers counting 0.55 to
// 1.45 times this program's estimate, a question the server reads whole and
// one it cannot: each asked first, again, after another screen's question,
// and again after an ask cancelled while it streamed. A cut is never plain
// (marked with what was read, or refused with an error; an older Ollama whose
// count cannot tell says so), and a whole read is never marked.
TEST_P(ServerReads, WhatTheServerSaysItReadMarksEveryCutAndNoWholeRead) {
    settings.connections = {
        connection(QStringLiteral("Endpoint"), openAI.url(QStringLiteral("/v1")).toString())};
    const ReadGrid grid = GetParam();
    const char* model =
        grid.server == emulator::Server::lmStudio ? "mistralai/mistral-7b-instruct-v0.3"
        : grid.server == emulator::Server::llamaCpp || grid.server == emulator::Server::openAICached
            ? "gpt-4o-mini"
            : "llama3.2:latest";
    std::vector<ServerCase> cases;
    for (const std::int64_t window : {2048, 3000, 4096, 6000, 10000, 12288, 24576, 32768}) {
        // An older Ollama lists no running window: its own is a power of two (its default).
        if (grid.server == emulator::Server::ollama0130 && (window & (window - 1)) != 0) continue;
        cases.push_back({grid.server, model, window, grid.countPercent});
    }
    int marked = 0, plain = 0, refused = 0, untold = 0, withinSpread = 0;
    for (const ServerCase& c : cases) {
        {
            const bool cut = grid.cut;
            // Sizes as this program counts them, whose count by the server is
            // clearly under or over the window, within the model's budget.
            const std::int64_t serverTokens = cut ? c.window * 23 / 20 : c.window * 17 / 20;
            const std::int64_t sent = serverTokens * 100 / c.countPercent;
            const std::int64_t budget = c.server == emulator::Server::lmStudio ? 16384 : 64000;
            if (sent > budget || sent < 400) continue;
            const std::string name =
                caseName(c) + (cut ? ", cut" : ", whole") + ", " + std::to_string(sent) + " sent";
            SCOPED_TRACE(name);
            // A server and an assistant started afresh.
            emulatorSettings = emulator::Settings{0, {}};
            emulatorSettings.countPercent = c.countPercent;
            emulatorSettings.ollamaServer =
                c.server == emulator::Server::ollama0130 ? c.server : emulator::Server::ollamaCurrent;
            emulatorSettings.openAIServer =
                c.server == emulator::Server::llamaCpp ? c.server : emulator::Server::openAICached;
            emulatorSettings.ollamaTakesNamedWindow = false;
            emulatorSettings.ollamaWindow = c.window;
            emulatorSettings.lmStudioWindow = c.window;
            emulatorSettings.openAIWindow = c.window;
            state = makeState();
            ASSERT_TRUE(discover());
            state->setSelectedModelName(QString::fromLatin1(c.model));
            // The user set a window twice the budget: the questions go out as
            // asked, whatever the server runs the model with.
            state->setContextOverride(2 * budget);
            ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 2 * budget; }));
            DataStore store;
            StoreContextSource window(store);
            window.view = ActiveView::of(ActiveView::Kind::aiAssistant);
            const QString screen = promptOfRequestTokens(sent, "alpha");
            const QString other = promptOfRequestTokens(sent, "bravo");
            const auto ask = [&](const QString& prompt, bool cancel) -> std::optional<ChatMessage> {
                if (cancel) emulatorSettings.pieceDelayMs = 20;
                state->analyzeCurrentView(window, prompt);
                if (cancel) {
                    const bool streaming = waitUntil(
                        [&] { return !state->streamingContent().isEmpty() || !state->isGenerating(); });
                    emulatorSettings.pieceDelayMs = 0;
                    if (streaming && state->isGenerating()) {
                        state->stopGeneration();
                        return std::nullopt;
                    }
                }
                EXPECT_TRUE(waitUntil([&] { return !state->isGenerating(); }, 20000));
                if (state->messages().size() < 2) return std::nullopt;
                return state->messages().back();
            };
            const auto check = [&](const std::optional<ChatMessage>& answer, const char* when) {
                SCOPED_TRACE(when);
                ASSERT_TRUE(answer);
                const bool error = answer->content.startsWith(QStringLiteral("Error: "));
                if (!cut) {
                    EXPECT_FALSE(error) << answer->content.toStdString();
                    EXPECT_FALSE(answer->readFromPart) << answer->readFromPart->notice().toStdString();
                    // Only an older Ollama's count may leave it untold.
                    if (c.server != emulator::Server::ollama0130) {
                        EXPECT_FALSE(answer->readNotTold);
                    }
                    (answer->readNotTold ? untold : plain)++;
                    return;
                }
                if (error) {
                    // The servers that refuse what does not fit.
                    EXPECT_TRUE(c.server == emulator::Server::llamaCpp ||
                                c.server == emulator::Server::openAICached)
                        << answer->content.toStdString();
                    ++refused;
                    return;
                }
                if (answer->readNotTold && c.server == emulator::Server::ollama0130) {
                    ++untold;
                    return;
                }
                // An older Ollama says no window: a count at the figure of a
                // window it may run, within the tokenizer spread of what was
                // sent, is as likely a whole read (of a vocabulary counting
                // fewer), and is taken as one.
                if (!answer->readFromPart && c.server == emulator::Server::ollama0130 &&
                    answer->readNote().isEmpty() && c.window * 100 >= sent * 55) {
                    ++withinSpread;
                    return;
                }
                ASSERT_TRUE(answer->readFromPart) << "a cut shown plain";
                EXPECT_EQ(answer->readFromPart->readTokens, c.window);
                EXPECT_EQ(answer->readFromPart->sentTokens, sent);
                ++marked;
            };
            check(ask(screen, false), "first ask");
            check(ask(screen, false), "asked again");
            const std::optional<ChatMessage> elsewhere = ask(other, false);
            ASSERT_TRUE(elsewhere);
            const bool withinTheSpread =
                c.server == emulator::Server::ollama0130 && c.window * 100 >= sent * 55;
            if (!withinTheSpread) {
                EXPECT_EQ(cut && !elsewhere->content.startsWith(QStringLiteral("Error: ")) &&
                              !elsewhere->readNotTold,
                          elsewhere->readFromPart.has_value())
                    << "another screen's question of the same size";
            }
            check(ask(screen, false), "after another screen");
            // A server that refuses the question at once has nothing to cancel.
            const bool refused =
                cut && (c.server == emulator::Server::llamaCpp || c.server == emulator::Server::openAICached);
            const std::optional<ChatMessage> cancelled = ask(screen, true);
            EXPECT_EQ(cancelled.has_value(), refused) << "cancelled while it streamed";
            check(ask(screen, false), "asked again after a cancelled ask");
        }
    }
    std::printf("marked %d, refused %d, untold %d, plain %d, cut within the spread %d\n", marked, refused,
                untold, plain, withinSpread);
    // Every window within the budget asked four times: all were judged.
    if (!grid.cut) {
        EXPECT_GT(plain + untold, 0);
    } else {
        EXPECT_GT(marked + refused + untold + withinSpread, 0);
        if (grid.server == emulator::Server::lmStudio || grid.server == emulator::Server::ollamaCurrent) {
            EXPECT_GT(marked, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachServerStyle, ServerReads, ::testing::ValuesIn(readGrids()), readGridName);

namespace {

// A question about an empty screen whose prompt is `tokens` tokens as
// counted here; the answer once the assistant is idle.
std::optional<ChatMessage> askOfTokens(AIAssistantState& state, std::int64_t tokens) {
    DataStore store;
    StoreContextSource window(store);
    window.view = ActiveView::of(ActiveView::Kind::aiAssistant);
    state.analyzeCurrentView(window, promptOfRequestTokens(tokens, "alpha"));
    EXPECT_TRUE(waitUntil([&] { return !state.isGenerating(); }));
    if (state.messages().size() < 2) return std::nullopt;
    return state.messages().back();
}

} // namespace

// Ollama added as an OpenAI-compatible connection: a "v1" request cannot
// name a window, so the model runs Ollama's own (4,096 here). Before the
// model is loaded, Ollama's own API on the same host says only its least
// default (not the 131,072 its name suggests): a guess, which refuses
// nothing. Once an answer has loaded the model, the window it runs is said,
// a question is sized to it, and one the user lets through with a larger
// window of their own is cut to half the window and two tokens by Ollama
// 0.32, and marked.
TEST_F(Assistant, OllamaBehindItsV1IsSizedToTheWindowItRunsAndItsCutIsMarked) {
    emulatorSettings = emulator::Settings{0, {}};
    emulatorSettings.openAIServer = emulator::Server::ollamaOpenAI;
    emulatorSettings.ollamaWindow = 4096;
    // This server's vocabulary counts these prompts at 1.8 times this program's estimate.
    emulatorSettings.countPercent = 180;
    settings.connections = {
        connection(QStringLiteral("Ollama v1"), openAI.url(QStringLiteral("/v1")).toString())};
    state->setLocalEndpoints({closedPort(), closedPort()});
    ASSERT_TRUE(discover());
    state->setSelectedModelName(QStringLiteral("llama3.2:latest"));
    // Not loaded yet: "api/show" names no window of the model's own, so it
    // will run Ollama's default, which depends on the server's memory.
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 4096; }));
    EXPECT_EQ(state->selectedModelContextSource(), WindowSource::notLoaded);

    const auto chats = [&] {
        return std::count_if(openAI.requests().begin(), openAI.requests().end(),
                             [](const RecordedRequest& r) { return r.path() == "/v1/chat/completions"; });
    };
    // Over half the guessed window: sent all the same, cut by the server and marked.
    const auto sentBefore = chats();
    const std::optional<ChatMessage> guessed = askOfTokens(*state, 2400);
    ASSERT_TRUE(guessed);
    EXPECT_EQ(chats(), sentBefore + 1);
    EXPECT_EQ(guessed->content, emulator::cannedAnswer());
    EXPECT_FALSE(state->contextOverflow());
    // Marked once the server says the window it ran the answer with.
    ASSERT_TRUE(waitUntil([&] { return state->messages().back().readFromPart.has_value(); }));
    EXPECT_EQ(state->messages().back().readFromPart->readTokens, 2050);
    // The answer loaded the model: its window is said now.
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextSource() == WindowSource::server; }));
    EXPECT_EQ(state->selectedModelContextLength(), 4096);

    const std::optional<ChatMessage> whole = askOfTokens(*state, 1900);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->content, emulator::cannedAnswer());
    EXPECT_FALSE(whole->readFromPart);
    EXPECT_FALSE(whole->readNotTold);
    EXPECT_FALSE(whole->stoppedAtWindow);

    // Over half the window said: not sent.
    const auto saidBefore = chats();
    EXPECT_FALSE(askOfTokens(*state, 2400));
    ASSERT_TRUE(state->contextOverflow());
    EXPECT_EQ(state->contextOverflow()->tokenBudget, 2048);
    EXPECT_EQ(chats(), saidBefore);

    // The user's window lets it through: Ollama reads 2,050 of it.
    state->setContextOverride(8192);
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 8192; }));
    const std::optional<ChatMessage> cut = askOfTokens(*state, 2400);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->content, emulator::cannedAnswer());
    ASSERT_TRUE(waitUntil([&] { return state->messages().back().readFromPart.has_value(); }));
    EXPECT_EQ(state->messages().back().readFromPart->readTokens, 2050);
    EXPECT_EQ(state->messages().back().readFromPart->shiftedWindow, 0);
    EXPECT_EQ(chats(), saidBefore + 1);
}

// A connection that says nothing of the window: the window its name
// suggests is used, and said to be a guess.
TEST_F(Assistant, AWindowOnlyTheModelsNameSuggestsIsAGuess) {
    emulatorSettings = emulator::Settings{0, {}};
    emulatorSettings.openAIServer = emulator::Server::ollamaOpenAI;
    openAI.setHandler([this](const RecordedRequest& r) {
        if (r.path().startsWith("/api/")) return ScriptedReply::body(404, "404 page not found", "text/plain");
        return emulator::reply(emulator::Protocol::openai, emulatorSettings, r);
    });
    settings.connections = {
        connection(QStringLiteral("Proxy"), openAI.url(QStringLiteral("/v1")).toString())};
    state->setLocalEndpoints({closedPort(), closedPort()});
    ASSERT_TRUE(discover());
    const auto shows = [&] {
        return std::count_if(openAI.requests().begin(), openAI.requests().end(),
                             [](const RecordedRequest& r) { return r.path() == "/api/show"; });
    };
    const auto before = shows();
    state->setSelectedModelName(QStringLiteral("llama3.2:latest"));
    // The last place asked has answered that it does not know.
    ASSERT_TRUE(waitUntil([&] { return shows() > before; }));
    QTest::qWait(200);
    EXPECT_EQ(state->selectedModelContextLength(), knownContextWindow(QStringLiteral("llama3.2:latest")));
    EXPECT_TRUE(state->selectedModelContextIsGuess());
    // The user's own window is no guess.
    state->setContextOverride(8192);
    EXPECT_FALSE(state->selectedModelContextIsGuess());
}

// llama.cpp with context shift off (its default) and vLLM stop an answer
// where the window is full ("finish_reason" "length"): the answer says so,
// apart from any mark of the question; one that ends on its own does not.
TEST_F(Assistant, AnAnswerStoppedByAFullWindowSaysSo) {
    for (const emulator::Server server : {emulator::Server::llamaCpp, emulator::Server::vllm}) {
        for (const qint64 answerTokens : {5000, 100}) {
            SCOPED_TRACE(emulator::serverName(server).toStdString() + ", answer " +
                         std::to_string(answerTokens));
            emulatorSettings = emulator::Settings{0, {}};
            emulatorSettings.openAIServer = server;
            emulatorSettings.openAIWindow = 4096;
            emulatorSettings.answerTokens = answerTokens;
            settings.connections = {
                connection(QStringLiteral("Endpoint"), openAI.url(QStringLiteral("/v1")).toString())};
            state = makeState();
            state->setLocalEndpoints({closedPort(), closedPort()});
            ASSERT_TRUE(discover());
            state->setSelectedModelName(QStringLiteral("gpt-4o-mini"));
            ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 4096; }));
            const std::optional<ChatMessage> answer = askOfTokens(*state, 1000);
            ASSERT_TRUE(answer);
            EXPECT_FALSE(answer->content.startsWith(QStringLiteral("Error")));
            EXPECT_FALSE(answer->readFromPart);
            EXPECT_EQ(answer->stoppedAtWindow, answerTokens == 5000);
            EXPECT_EQ(answer->readNote(),
                      answerTokens == 5000 ? ChatMessage::stoppedAtWindowNotice() : QString());
        }
    }
}

// LM Studio's GGUF path answers a prompt longer than the loaded context with
// status 200 and no text: the error names the window the model runs with.
TEST_F(Assistant, AnEmptyAnswerToAQuestionLongerThanTheWindowNamesTheWindow) {
    emulatorSettings = emulator::Settings{0, {}};
    emulatorSettings.lmStudioServer = emulator::Server::lmStudioEmpty;
    emulatorSettings.lmStudioWindow = 4096;
    state->setLocalEndpoints({closedPort(), lmStudio.url()});
    ASSERT_TRUE(discover());
    state->setSelectedModelName(QStringLiteral("qwen/qwen3-8b"));
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 4096; }));
    // The user insists on a larger window than the one loaded.
    state->setContextOverride(32768);
    ASSERT_TRUE(waitUntil([&] { return state->selectedModelContextLength() == 32768; }));
    const std::optional<ChatMessage> answer = askOfTokens(*state, 6000);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->content,
              QStringLiteral("Error: The model returned no answer. The question may not fit the "
                             "model's context window of 4.1K tokens."));
}
