// The "AI Analysis" pane against the model emulator on 127.0.0.1: its three
// states with their figures, the budget rule, the streamed answer with the
// question hidden, scrolling and the remote-model banner.

#include "views/assistant/AnalysisPanelView.h"

#include "ModelEmulator.h"
#include "ai/AIAssistantState.h"
#include "ai/PromptEstimate.h"
#include "sample/SampleGenerator.h"
#include "support/Eventually.h"
#include "support/LocalHttpServer.h"
#include "support/PrintTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/SentRequestSize.h"
#include "views/shared/AIAnalysisPrintPages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

const QDateTime kFirst(QDate(2024, 3, 5), QTime(8, 0), QTimeZone::utc());

// An OpenAI-style answer "Hello" in two chunks, the second finishing it, and
// a "usage" chunk saying 100 tokens were read.
const QByteArray hel = R"(data: {"choices":[{"delta":{"content":"Hel"},"finish_reason":null}]})"
                       "\n\n";
const QByteArray finish = R"(data: {"choices":[{"delta":{"content":"lo"},"finish_reason":"stop"}]})"
                          "\n\n";
const QByteArray usage = R"(data: {"choices":[],"usage":{"prompt_tokens":100}})"
                         "\n\n";

class AnalysisPanelTest : public ScreenFixture {
protected:
    void SetUp() override {
        ollama.setHandler([this](const RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::ollama, emulatorSettings, r);
        });
        openAI.setHandler([this](const RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::openai, emulatorSettings, r);
        });
        ASSERT_TRUE(ollama.listen());
        ASSERT_TRUE(openAI.listen());
        ai().setSettings(&settings);
        ai().setLocalEndpoints({ollama.url(), ollama.url()});
    }

    // The chosen model is kept in the process's user defaults; each test starts without one.
    void TearDown() override {
        QSettings().remove(AIAssistantState::kSelectedModelKey);
        QSettings().remove(AIAssistantState::kSelectedModelProviderKey);
    }

    AIAssistantState& ai() { return state.aiAssistant(); }

    // Discovers the emulator's models and chooses the Ollama one (131072 tokens).
    void discover() {
        QSignalSpy finished(&ai(), &AIAssistantState::discoveryFinished);
        ai().refreshProviders();
        ASSERT_TRUE(finished.wait(10000));
        ASSERT_EQ(ai().status().kind, AIConnectionStatus::Kind::available);
        ai().setSelectedModelName(QStringLiteral("llama3.2:latest"));
        EXPECT_EVENTUALLY_EQ(ai().selectedModelContextLength(), 131072);
    }

    // The Event screen over `count` entries a minute apart.
    void showEvents(int count) {
        store().ingest(eventLog(count, kFirst));
        state.setActiveView(ActiveView::log(LogType::event));
    }

    void makePanel(AnalysisPanelView::Estimator estimator = {}) {
        panel = estimator ? std::make_unique<AnalysisPanelView>(state, std::move(estimator))
                          : std::make_unique<AnalysisPanelView>(state);
        panel->resize(300, 320);
        panel->show();
    }

    QStringList figures(const char* page) const {
        QStringList rows;
        for (const QWidget* row : panel->findChild<QWidget*>(QString::fromLatin1(page))
                                      ->findChildren<QWidget*>(QStringLiteral("figureRow")))
            rows << row->findChild<QLabel*>(QStringLiteral("figureLabel"))->text() + QLatin1Char('=') +
                        row->findChild<QLabel*>(QStringLiteral("figureValue"))->text();
        return rows;
    }
    QList<QLabel*> shownTexts() const {
        QList<QLabel*> texts;
        for (QWidget* message : panel->findChildren<QWidget*>(QStringLiteral("chatMessage")))
            texts << message->findChild<QLabel*>(QStringLiteral("chatText"));
        return texts;
    }
    QLabel* streamingText() const {
        auto* view = panel->findChild<QWidget*>(QStringLiteral("streamingMessage"));
        return view ? view->findChild<QLabel*>(QStringLiteral("chatText")) : nullptr;
    }
    // The item's bottom edge meets the bottom of the transcript's viewport,
    // further down than the first screenful.
    bool alignedAtBottom(const QWidget* item) const {
        const QScrollArea* area = panel->transcriptArea();
        const int value = area->verticalScrollBar()->value();
        return item && value > 0 &&
               std::abs(item->geometry().bottom() + 1 - value - area->viewport()->height()) <= 1;
    }
    bool remoteBannerShown() const {
        return panel->findChild<QWidget*>(QStringLiteral("remoteWarning"))->isVisibleTo(panel.get());
    }

    // Clears any size warning and clicks the pane's run button once it offers it.
    void clickRun() {
        ai().setContextOverflow(ContextOverflow{1, 1});
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->state() == AnalysisPanelView::State::fits; }, 20000));
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("runAnalysisButton")),
                          Qt::LeftButton);
    }
    // clickRun, then the answer once it is the only message shown.
    ChatMessage askAndWait() {
        const QUuid before = ai().messages().empty() ? QUuid() : ai().messages().back().id;
        clickRun();
        EXPECT_EVENTUALLY(!ai().isGenerating() && !ai().messages().empty() &&
                          ai().messages().back().role == ChatRole::assistant &&
                          ai().messages().back().id != before && shownTexts().size() == 1);
        return ai().messages().empty() ? ChatMessage() : ai().messages().back();
    }

    // LM Studio on `server`, answering a chat with `chat` (as it is when
    // asked), its model qwen/qwen3-8b chosen (loaded with 8,192 tokens).
    // The panel open over ten Event log entries, its model on `server`, an
    // LM Studio whose chats answer `chat`.
    void openPanelOverScriptedLMStudio(LocalHttpServer& server, ScriptedReply& chat) {
        ASSERT_TRUE(server.listen());
        scriptLMStudioChat(server, chat);
        showEvents(10);
        makePanel();
        ai().setShowChatPanel(true);
    }

    void scriptLMStudioChat(LocalHttpServer& server, ScriptedReply& chat) {
        server.setHandler([this, &chat](const RecordedRequest& r) {
            if (r.path() == "/v1/chat/completions") return chat;
            return emulator::reply(emulator::Protocol::lmstudio, emulatorSettings, r);
        });
        ai().setLocalEndpoints({ollama.url(), server.url()});
        discover();
        ai().setSelectedModelName(QStringLiteral("qwen/qwen3-8b"));
        EXPECT_EVENTUALLY_EQ(ai().selectedModelContextLength(), 8192); // as loaded
    }

    // The last chat request `server` received (other requests come after it:
    // the window the server runs the model with is asked once it answered).
    static RecordedRequest lastChat(const LocalHttpServer& server) {
        const QList<RecordedRequest> requests = server.requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->path() == "/api/chat" || it->path() == "/v1/chat/completions") return *it;
        return {};
    }

    emulator::Settings emulatorSettings{30, {}};
    LocalHttpServer ollama;
    LocalHttpServer openAI;
    std::unique_ptr<AnalysisPanelView> panel;
};

TEST_F(AnalysisPanelTest, TooLargeFiguresAndTheBudgetRule) {
    std::int64_t estimate = 3000;
    makePanel([&](AppState&) { return std::optional(estimate); });
    ai().setSelectedModelContextLength(4096);
    EXPECT_EQ(panel->state(), AnalysisPanelView::State::transcript) << "no size warning stored";

    ai().setContextOverflow(ContextOverflow{1, 1}); // its own figures are not shown
    EXPECT_EQ(panel->state(), AnalysisPanelView::State::tooLarge);
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("tooLargeView"))->isVisibleTo(panel.get()), true);
    EXPECT_EQ(figures("tooLargeView"),
              toList({"Current dataset=3.0K tokens",
                      "Prompt budget=2.0K tokens (half the context, at least 500)", "Over by=952 tokens"}));

    // The budget: half the context above 999 tokens, else 500; an estimate
    // equal to the budget fits, one token more does not.
    const struct {
        std::int64_t context, budget;
        const char* budgetText;
    } budgets[] = {{999, 500, "500"}, {1000, 500, "500"}, {4096, 2048, "2.0K"}, {131072, 65536, "65.5K"}};
    for (const auto& c : budgets) {
        ai().setSelectedModelContextLength(c.context);
        estimate = c.budget;
        ai().setContextOverflow(ContextOverflow{estimate, c.budget});
        ASSERT_EQ(panel->tokenEstimate()->budget, c.budget) << c.context;
        EXPECT_EQ(panel->state(), AnalysisPanelView::State::fits) << c.context;
        EXPECT_EQ(
            figures("fitsView"),
            QStringList({QStringLiteral("Current dataset=%1 tokens").arg(QLatin1StringView(c.budgetText)),
                         QStringLiteral("Prompt budget=%1 tokens (half the context, at least 500)")
                             .arg(QLatin1StringView(c.budgetText))}))
            << c.context;
        estimate = c.budget + 1;
        ai().setContextOverflow(ContextOverflow{estimate, c.budget});
        EXPECT_EQ(panel->state(), AnalysisPanelView::State::tooLarge) << c.context;
        EXPECT_EQ(figures("tooLargeView").last(), QStringLiteral("Over by=1 tokens")) << c.context;
    }

    // A screen with nothing to analyse shows the transcript, warning or not.
    makePanel([](AppState&) { return std::optional<std::int64_t>(); });
    EXPECT_EQ(panel->state(), AnalysisPanelView::State::transcript);
}

TEST_F(AnalysisPanelTest, NarrowingTheDateWindowFitsAndRunAnalysisStreamsTheAnswer) {
    discover();
    ai().setSelectedModelContextLength(4096);
    showEvents(200); // about 7K tokens
    makePanel();
    ai().setShowChatPanel(true);
    ai().setContextOverflow(ContextOverflow{7160, 2048});
    EXPECT_EVENTUALLY_EQ(panel->state(), AnalysisPanelView::State::tooLarge);
    EXPECT_EQ(
        figures("tooLargeView").first(),
        QStringLiteral("Current dataset=%1 tokens").arg(tokenCountText(panel->tokenEstimate()->estimate)));

    // Thirty minutes: about 1.4K tokens.
    state.setDateStart(kFirst.toMSecsSinceEpoch());
    state.setDateEnd(kFirst.addSecs(30 * 60).toMSecsSinceEpoch());
    EXPECT_EVENTUALLY_EQ(panel->state(), AnalysisPanelView::State::fits);
    ASSERT_LE(panel->tokenEstimate()->estimate, 2048);
    EXPECT_EQ(
        figures("fitsView").first(),
        QStringLiteral("Current dataset=%1 tokens").arg(tokenCountText(panel->tokenEstimate()->estimate)));
    // Widening it again turns it back.
    state.setDateEnd(std::nullopt);
    EXPECT_EVENTUALLY_EQ(panel->state(), AnalysisPanelView::State::tooLarge);
    state.setDateEnd(kFirst.addSecs(30 * 60).toMSecsSinceEpoch());

    // "Run AI Analysis": the transcript at once, "Thinking..." until the first
    // piece, then the text growing and followed to the bottom.
    QString firstShown;
    QStringList partials;
    QObject::connect(&ai(), &AIAssistantState::isGeneratingChanged, panel.get(), [&](bool generating) {
        if (generating && streamingText()) firstShown = streamingText()->text();
    });
    QObject::connect(&ai(), &AIAssistantState::streamingContentChanged, panel.get(), [&] {
        if (streamingText()) partials << streamingText()->text();
    });
    panel->findChild<QPushButton*>(QStringLiteral("runAnalysisButton"))->click();
    EXPECT_FALSE(ai().contextOverflow());
    EXPECT_EQ(panel->state(), AnalysisPanelView::State::transcript);
    EXPECT_EVENTUALLY(ai().isGenerating());
    EXPECT_EQ(firstShown, QStringLiteral("Thinking..."));
    EXPECT_EVENTUALLY(ai().streamingContent().size() > 300);
    EXPECT_EVENTUALLY(!ai().isGenerating() ||
                      alignedAtBottom(panel->findChild<QWidget*>(QStringLiteral("streamingMessage"))));
    EXPECT_TRUE(ai().isGenerating()) << "the answer ended before the view followed it";
    EXPECT_EVENTUALLY(!ai().isGenerating());

    ASSERT_FALSE(partials.isEmpty());
    EXPECT_TRUE(emulator::cannedAnswer().startsWith(partials.first()));
    EXPECT_LT(partials.first().size(), emulator::cannedAnswer().size());
    // The transcript holds the question and the answer; only the answer shows.
    ASSERT_EQ(ai().messages().size(), 2u);
    EXPECT_TRUE(ai().messages().front().isAutoQuestion);
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("streamingMessage")), nullptr);
    const QList<QLabel*> texts = shownTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("chatMessage"))
                  ->findChild<QLabel*>(QStringLiteral("chatSender"))
                  ->text(),
              QStringLiteral("llama3.2:latest"));
    EXPECT_EVENTUALLY(texts.front()->text().contains(QStringLiteral("busy but healthy")));
    EXPECT_EVENTUALLY(alignedAtBottom(panel->findChild<QWidget*>(QStringLiteral("chatMessage"))));
}

TEST_F(AnalysisPanelTest, RemoteModelBannerFollowsTheChosenModel) {
    AIConnection custom = AIConnection::make();
    custom.name = QStringLiteral("Team server");
    custom.baseURLString = openAI.url(QStringLiteral("/v1")).toString();
    settings.setAIConnections({custom});
    discover();
    makePanel();
    EXPECT_FALSE(remoteBannerShown());

    // The same connection, now named by an address off this computer (its
    // models stay listed until the next discovery).
    custom.baseURLString = QStringLiteral("https://llm.example.com/v1");
    settings.setAIConnections({custom});
    ai().setSelectedModelName(QStringLiteral("gpt-4o-mini"));
    ASSERT_TRUE(ai().isSelectedModelRemote());
    EXPECT_TRUE(remoteBannerShown());
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("remoteWarningText"))->text(),
              QStringLiteral("Remote model — data leaves this Mac"));
    // In every state.
    showEvents(10);
    ai().setContextOverflow(ContextOverflow{1, 1});
    EXPECT_EVENTUALLY_EQ(panel->state(), AnalysisPanelView::State::fits);
    EXPECT_TRUE(remoteBannerShown());

    ai().setSelectedModelName(QStringLiteral("llama3.2:latest"));
    EXPECT_FALSE(remoteBannerShown());
}

TEST_F(AnalysisPanelTest, AChatReplyWithoutAnAnswerIsShownAsAnError) {
    AIConnection custom = AIConnection::make();
    custom.name = QStringLiteral("Team server");
    custom.baseURLString = openAI.url(QStringLiteral("/v1")).toString();
    settings.setAIConnections({custom});
    discover();
    showEvents(10);
    makePanel();
    ai().setShowChatPanel(true);

    const QString noAnswer = QStringLiteral("Error: Streaming error: The model returned no answer.");
    const struct {
        const char* what;
        const char* model;
        QByteArray body;
        QByteArray contentType;
        QString shown;
    } cases[] = {
        {"an HTML page from an OpenAI-style server", "gpt-4o-mini",
         "<!DOCTYPE html>\n<html><body><h1>Welcome</h1></body></html>\n", "text/html", noAnswer},
        {"an empty body from an OpenAI-style server", "gpt-4o-mini", "", "text/event-stream", noAnswer},
        {"only the end marker", "gpt-4o-mini", "data: [DONE]\n\n", "text/event-stream", noAnswer},
        {"an empty body from Ollama", "llama3.2:latest", "", "application/x-ndjson", noAnswer},
        {"a final chunk without content from Ollama", "llama3.2:latest",
         R"({"model":"llama3.2","message":{"role":"assistant","content":""},"done":true})"
         "\n",
         "application/x-ndjson", noAnswer},
    };
    for (const auto& c : cases) {
        const auto scripted = [&c, this](emulator::Protocol protocol) {
            return [&c, protocol, this](const RecordedRequest& r) {
                if (r.path().endsWith("/chat") || r.path().endsWith("/chat/completions"))
                    return ScriptedReply::body(200, c.body, c.contentType);
                return emulator::reply(protocol, emulatorSettings, r);
            };
        };
        ollama.setHandler(scripted(emulator::Protocol::ollama));
        openAI.setHandler(scripted(emulator::Protocol::openai));
        ai().setSelectedModelName(QString::fromLatin1(c.model));
        ai().setMessages({});
        ai().setContextOverflow(ContextOverflow{1, 1});
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->state() == AnalysisPanelView::State::fits; }, 20000))
            << c.what;
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("runAnalysisButton")),
                          Qt::LeftButton);
        EXPECT_EVENTUALLY(!ai().isGenerating() && !shownTexts().isEmpty());
        ASSERT_FALSE(shownTexts().isEmpty()) << c.what;
        EXPECT_TRUE(shownTexts().last()->text().contains(c.shown)) << c.what;
    }
}

// The model server closes the connection before the answer's end: what came
// stays in the pane, marked unfinished, with the error below it.
TEST_F(AnalysisPanelTest, AnAnswerCutShortIsKeptAndMarkedUnfinished) {
    discover();
    showEvents(10);
    makePanel();
    ai().setShowChatPanel(true);
    ollama.setHandler([this](const RecordedRequest& r) {
        if (!r.path().endsWith("/chat"))
            return emulator::reply(emulator::Protocol::ollama, emulatorSettings, r);
        ScriptedReply cut =
            ScriptedReply::stream({R"({"message":{"content":"The server restarted at"},"done":false})"
                                   "\n"},
                                  0, "application/x-ndjson");
        cut.framing = ScriptedReply::Framing::closeDelimited;
        return cut;
    });
    ai().setContextOverflow(ContextOverflow{1, 1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->state() == AnalysisPanelView::State::fits; }, 20000));
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("runAnalysisButton")), Qt::LeftButton);
    EXPECT_EVENTUALLY(!ai().isGenerating() && shownTexts().size() == 2);
    const QList<QWidget*> messages = panel->findChildren<QWidget*>(QStringLiteral("chatMessage"));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(shownTexts()[0]->text(), QStringLiteral("The server restarted at"));
    auto* mark = messages[0]->findChild<QLabel*>(QStringLiteral("unfinishedMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EVENTUALLY(mark->isVisibleTo(panel.get())); // shown with its message
    EXPECT_EQ(mark->text(), QStringLiteral("Unfinished answer"));
    EXPECT_TRUE(shownTexts()[1]->text().contains(
        QStringLiteral("Error: The connection closed before the answer was finished.")));
    EXPECT_EQ(messages[1]->findChild<QLabel*>(QStringLiteral("unfinishedMark")), nullptr);
}

// A model server that keeps its own window (4,096 tokens) whatever the
// request names reads only the back of the question: the answer comes with
// a mark above it that says how much of the question the model read.
TEST_F(AnalysisPanelTest, AnAnswerFromPartOfTheQuestionSaysSoAboveIt) {
    discover();
    showEvents(1000);
    makePanel();
    ai().setShowChatPanel(true);
    emulatorSettings.ollamaTakesNamedWindow = false;
    ai().setContextOverflow(ContextOverflow{1, 1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->state() == AnalysisPanelView::State::fits; }, 20000));
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("runAnalysisButton")), Qt::LeftButton);
    EXPECT_EVENTUALLY(!ai().isGenerating() && shownTexts().size() == 1);
    const QList<QWidget*> messages = panel->findChildren<QWidget*>(QStringLiteral("chatMessage"));
    ASSERT_EQ(messages.size(), 1);
    auto* mark = messages[0]->findChild<QLabel*>(QStringLiteral("partReadMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EVENTUALLY(mark->isVisibleTo(panel.get()));
    ASSERT_TRUE(ai().messages().back().readFromPart);
    const std::int64_t sent = ai().messages().back().readFromPart->sentTokens;
    EXPECT_GT(sent, 8192);
    EXPECT_EQ(mark->text(),
              QStringLiteral("The model read only 4.1K of the %1 tokens sent: this answer rests on "
                             "part of the data.")
                  .arg(tokenCountText(sent)));
    EXPECT_LT(mark->mapTo(messages[0], QPoint()).y(), shownTexts()[0]->mapTo(messages[0], QPoint()).y())
        << "the mark is read before the answer";
    // A server that reads the whole question: a plain answer.
    emulatorSettings.ollamaTakesNamedWindow = true;
    const QUuid marked = ai().messages().back().id;
    ai().setContextOverflow(ContextOverflow{1, 1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->state() == AnalysisPanelView::State::fits; }, 20000));
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("runAnalysisButton")), Qt::LeftButton);
    EXPECT_EVENTUALLY(!ai().isGenerating() && shownTexts().size() == 1 && !ai().messages().empty() &&
                      ai().messages().back().role == ChatRole::assistant &&
                      ai().messages().back().id != marked);
    EXPECT_FALSE(ai().messages().back().readFromPart);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("partReadMark")), nullptr);
}

// Whatever server gave it, an answer from part of the question is marked. A
// server keeping a window of 4,096 tokens (a fixed window behind a proxy that
// drops "options", or an older build) reads the questions of the sample
// Access and Admin Console logs (6,733 and 5,394 tokens: more than half is
// read) only in part: marked with both sizes; the Web Publishing question
// (1,161 tokens) fits and is read whole: plain. An LM Studio model loaded on demand with 4,096 tokens, though
// the list gave its largest window (131,072), says in its usage that it read
// 4,096 tokens of a question of 42,250: marked; one reading all of it: plain.
TEST_F(AnalysisPanelTest, AnAnswerFromPartOfTheQuestionIsMarkedWhateverServerGaveIt) {
    QRandomGenerator random(20261216);
    for (const ParseResult& log :
         generateSampleLogs(250, random, QDateTime(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc()),
                            builtinLogParsers())) {
        if (log.type == LogType::access || log.type == LogType::fac || log.type == LogType::fmscwpc)
            store().ingest(log);
    }
    LocalHttpServer lmStudio;
    ASSERT_TRUE(lmStudio.listen());
    lmStudio.setHandler([this](const RecordedRequest& r) {
        // Nothing loaded: the list gives only the largest window.
        if (r.path() == "/api/v0/models")
            return ScriptedReply::body(
                200, R"({"object":"list","data":[{"id":"qwen/qwen3-8b","type":"llm","arch":"qwen3",)"
                     R"("state":"not-loaded","max_context_length":131072}]})");
        return emulator::reply(emulator::Protocol::lmstudio, emulatorSettings, r);
    });
    ai().setLocalEndpoints({ollama.url(), lmStudio.url()});
    discover();
    makePanel();
    ai().setShowChatPanel(true);
    const auto shownMark = [&]() -> QString {
        auto* mark = panel->findChild<QLabel*>(QStringLiteral("partReadMark"));
        return mark ? mark->text() : QString();
    };
    const auto marked = [](std::int64_t read, std::int64_t sent) {
        return QStringLiteral(
                   "The model read only %1 of the %2 tokens sent: this answer rests on part of the "
                   "data.")
            .arg(tokenCountText(read), tokenCountText(sent));
    };

    emulatorSettings.pieceDelayMs = 0;
    emulatorSettings.ollamaTakesNamedWindow = false;
    const struct {
        LogType type;
        bool part;
    } screens[] = {{LogType::access, true}, {LogType::fac, true}, {LogType::fmscwpc, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(rawValue(screen.type));
        state.setActiveView(ActiveView::log(screen.type));
        const ChatMessage answer = askAndWait();
        const QList<emulator::OllamaChat> chats = emulator::ollamaChats(emulatorSettings, ollama.requests());
        ASSERT_FALSE(chats.isEmpty());
        const std::int64_t sent = sentRequestTokens(chats.last());
        EXPECT_EQ(answer.content, emulator::cannedAnswer());
        if (!screen.part) {
            EXPECT_LT(sent, 4096);
            EXPECT_TRUE(chats.last().readWhole());
            EXPECT_FALSE(answer.readFromPart);
            EXPECT_EQ(shownMark(), QString());
            continue;
        }
        // Between one and two windows: a read of over half of it.
        EXPECT_GT(sent, 4096);
        EXPECT_LT(sent, 8192);
        EXPECT_EQ(chats.last().readTokens, 4096);
        ASSERT_TRUE(answer.readFromPart);
        EXPECT_EQ(*answer.readFromPart, (ChatMessage::PartRead{sent, 4096}));
        EXPECT_EQ(shownMark(), marked(4096, sent));
    }

    // The LM Studio model, over 40,000 tokens of Event entries.
    ai().setSelectedModelName(QStringLiteral("qwen/qwen3-8b"));
    EXPECT_EVENTUALLY_EQ(ai().selectedModelContextLength(), 131072);
    showEvents(1500);
    for (const std::optional<qint64> window : {std::optional<qint64>(4096), std::optional<qint64>()}) {
        SCOPED_TRACE(window ? "a window of 4,096" : "the whole question");
        // Loaded on demand with that context, or with all of the model's.
        emulatorSettings.kept = std::make_shared<emulator::Settings::Kept>();
        emulatorSettings.lmStudioWindow = window.value_or(131072);
        const ChatMessage answer = askAndWait();
        const RecordedRequest request = lastChat(lmStudio);
        ASSERT_EQ(request.path(), "/v1/chat/completions");
        const std::int64_t sent = sentRequestTokens(emulator::chatRead(request.body, window));
        EXPECT_GT(sent, 40000);
        EXPECT_EQ(answer.content, emulator::cannedAnswer());
        if (!window) {
            EXPECT_FALSE(answer.readFromPart);
            EXPECT_EQ(shownMark(), QString());
            continue;
        }
        ASSERT_TRUE(answer.readFromPart);
        EXPECT_EQ(*answer.readFromPart, (ChatMessage::PartRead{sent, 4096}));
        EXPECT_EQ(shownMark(), marked(4096, sent));
    }
}

// What the model read, against what was sent, with the documented servers
// on 127.0.0.1: a current Ollama and one around 0.1.30 keeping a window of
// 2,048 tokens whatever the request names (behind a proxy that drops
// "options"), or reading every question whole, counting at 100 % or 104 %
// of this program's estimate; LM Studio with a model loaded with 2,048
// tokens. Each keeps the prompts it read and takes a shared start from its
// cache. Over the sample logs (500 a type), screens asked in turn and again:
// every answer the server read in part is marked with the window, in the pane
// and on the printed page (an older Ollama whose count of only what it
// processed cannot tell says so instead); every one it read whole is never
// marked.
TEST_F(AnalysisPanelTest, CountsAgainstSizesWithSmallWindowsAndKeptStarts) {
    QRandomGenerator random(20261216);
    for (const ParseResult& log : generateSampleLogs(
             500, random, QDateTime(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc()), builtinLogParsers()))
        store().ingest(log);
    LocalHttpServer lmStudio;
    ASSERT_TRUE(lmStudio.listen());
    lmStudio.setHandler([this](const RecordedRequest& r) {
        return emulator::reply(emulator::Protocol::lmstudio, emulatorSettings, r);
    });
    ai().setLocalEndpoints({ollama.url(), lmStudio.url()});
    discover();
    makePanel();
    ai().setShowChatPanel(true);
    emulatorSettings.pieceDelayMs = 0;

    const ActiveView overview = ActiveView::of(ActiveView::Kind::overview);
    const ActiveView clientStats = ActiveView::log(LogType::clientStats);
    const ActiveView wpe = ActiveView::log(LogType::wpe);
    const ActiveView access = ActiveView::log(LogType::access);
    using emulator::Server;
    struct Mode {
        const char* what;
        Server server;
        std::optional<qint64> keeps; // the window the server keeps, whatever is named
        int countPercent = 100;
    };
    const Mode modes[] = {
        {"a current Ollama keeping 2,048", Server::ollamaCurrent, 2048},
        {"a current Ollama keeping 2,048, counting at 104 %", Server::ollamaCurrent, 2048, 104},
        {"a current Ollama reading all", Server::ollamaCurrent, std::nullopt},
        {"Ollama 0.1.30 keeping 2,048", Server::ollama0130, 2048},
        {"Ollama 0.1.30 keeping 2,048, counting at 104 %", Server::ollama0130, 2048, 104},
        {"Ollama 0.1.30 reading all", Server::ollama0130, std::nullopt},
        {"LM Studio loaded with 2,048", Server::lmStudio, 2048},
        {"LM Studio loaded with all", Server::lmStudio, std::nullopt},
    };
    const ActiveView screens[] = {clientStats, overview, wpe, overview, access, overview, clientStats};
    std::vector<std::string> table;
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.what);
        emulatorSettings.kept = std::make_shared<emulator::Settings::Kept>(); // a server started afresh
        emulatorSettings.countPercent = mode.countPercent;
        const bool lmStudioMode = mode.server == Server::lmStudio;
        if (!lmStudioMode) emulatorSettings.ollamaServer = mode.server;
        emulatorSettings.ollamaTakesNamedWindow = !mode.keeps;
        emulatorSettings.ollamaWindow = mode.keeps.value_or(4096);
        emulatorSettings.lmStudioWindow = mode.keeps.value_or(32768);
        // Models with windows of 32,768 and 131,072 tokens, as listed.
        ai().setSelectedModelName(lmStudioMode ? QStringLiteral("mistralai/mistral-7b-instruct-v0.3")
                                               : QStringLiteral("llama3.2:latest"));
        // LM Studio says the window it loaded the model with, and a question
        // is sized to it: the user's own window of 32,768 lets the questions
        // through as asked.
        if (lmStudioMode) ai().setContextOverride(32768);
        EXPECT_EVENTUALLY(ai().selectedModelContextLength() >= 32768);
        int marked = 0, untold = 0;
        for (const ActiveView& screen : screens) {
            state.setActiveView(screen);
            const ChatMessage answer = askAndWait();
            ASSERT_EQ(answer.content, emulator::cannedAnswer());
            // What the server read of the request, as it counts.
            const RecordedRequest request = lastChat(lmStudioMode ? lmStudio : ollama);
            const emulator::ChatRead read =
                lmStudioMode
                    ? emulator::chatRead(request.body, mode.keeps, mode.countPercent, true)
                    : static_cast<const emulator::ChatRead&>(emulator::ollamaChat(emulatorSettings, request));
            const std::int64_t sent = sentRequestTokens(read);
            table.push_back(std::string(mode.what) + " | " + std::to_string(sent) + " sent | " +
                            std::to_string(read.sentTokens) + " counted | " +
                            std::to_string(read.readTokens) + " read | " +
                            (answer.readFromPart  ? "marked"
                             : answer.readNotTold ? "untold"
                                                  : "plain"));
            SCOPED_TRACE(table.back());
            const QString printed = printedText(makeAIAnalysisPrintPages(&ai(), false));
            auto* mark = panel->findChild<QLabel*>(QStringLiteral("partReadMark"));
            if (read.readWhole()) {
                EXPECT_FALSE(answer.readFromPart);
                EXPECT_EQ(mark, nullptr);
                EXPECT_FALSE(printed.contains(QStringLiteral("The model read only")));
                if (mode.server != Server::ollama0130) {
                    EXPECT_FALSE(answer.readNotTold);
                }
                continue;
            }
            if (mode.server == Server::ollama0130 && answer.readNotTold) {
                // Its count of what it processed cannot tell: said so, not plain.
                EXPECT_TRUE(printed.simplified().contains(ChatMessage::readNotToldNotice()));
                ++untold;
                continue;
            }
            ++marked;
            ASSERT_TRUE(answer.readFromPart);
            EXPECT_EQ(*answer.readFromPart, (ChatMessage::PartRead{sent, 2048}));
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->text(), answer.readFromPart->notice());
            EXPECT_TRUE(mark->text().startsWith(QStringLiteral("The model read only 2.0K")))
                << mark->text().toStdString();
            EXPECT_TRUE(printed.simplified().contains(answer.readFromPart->notice()))
                << printed.toStdString();
        }
        // Client Stats (twice), Web Publishing and Access are cut at 2,048.
        EXPECT_EQ(marked + untold, mode.keeps ? 4 : 0);
        if (mode.server != Server::ollama0130) {
            EXPECT_EQ(untold, 0);
        }
    }
    for (const std::string& row : table)
        std::printf("%s\n", row.c_str());
}

// A server keeping 2,048 tokens, counting the Event screen's question at
// 100 % and 104 % of this program's estimate, at sizes from a few hundred
// tokens to a few thousand: an answer is marked exactly when the server read
// only part of the question, in the pane and on the printed page, also
// between 0.8 of what was sent and the window, and also when what was sent
// is a little under the window but the server counted more; a whole read
// whose answer took it past the window is marked as such.
TEST_F(AnalysisPanelTest, AWindowOf2048IsToldAtEverySizeAroundIt) {
    discover();
    makePanel();
    ai().setShowChatPanel(true);
    emulatorSettings.pieceDelayMs = 0;
    emulatorSettings.ollamaTakesNamedWindow = false;
    emulatorSettings.ollamaWindow = 2048;
    int markedAboveFourFifths = 0, markedUnderTheWindow = 0;
    for (const int percent : {100, 104}) {
        emulatorSettings.countPercent = percent;
        for (int count = 10; count <= 130; count += 4) {
            store().clearAll();
            showEvents(count);
            const ChatMessage answer = askAndWait();
            const emulator::OllamaChat chat =
                emulator::ollamaChats(emulatorSettings, ollama.requests()).last();
            const std::int64_t sent = sentRequestTokens(chat);
            const std::string row =
                std::to_string(percent) + " % | " + std::to_string(count) + " entries | " +
                std::to_string(sent) + " sent | " + std::to_string(chat.sentTokens) + " counted | " +
                std::to_string(chat.readTokens) + " read | " + (answer.readFromPart ? "marked" : "plain");
            std::printf("%s\n", row.c_str());
            SCOPED_TRACE(row);
            // A whole question of exactly the window's size is not told from a cut one.
            ASSERT_NE(chat.sentTokens, 2048);
            auto* mark = panel->findChild<QLabel*>(QStringLiteral("partReadMark"));
            const QString printed = printedText(makeAIAnalysisPrintPages(&ai(), false)).simplified();
            if (chat.readWhole() && chat.readTokens + emulator::answerPieces().size() > 2048) {
                // Read whole, but the answer took it past the window the
                // server said it ran (2,048): it dropped part of the question
                // while it wrote.
                ASSERT_TRUE(answer.readFromPart);
                EXPECT_EQ(answer.readFromPart->shiftedWindow, 2048);
                EXPECT_TRUE(printed.contains(answer.readFromPart->notice())) << printed.toStdString();
                continue;
            }
            if (chat.readWhole()) {
                EXPECT_FALSE(answer.readFromPart);
                EXPECT_EQ(mark, nullptr);
                EXPECT_FALSE(printed.contains(QStringLiteral("The model read only")));
                continue;
            }
            ASSERT_TRUE(answer.readFromPart);
            EXPECT_EQ(*answer.readFromPart, (ChatMessage::PartRead{sent, 2048}));
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->text(), answer.readFromPart->notice());
            EXPECT_TRUE(printed.contains(answer.readFromPart->notice())) << printed.toStdString();
            if (2048 >= sent - sent / 5) ++markedAboveFourFifths;
            if (sent <= 2048) {
                ++markedUnderTheWindow;
                EXPECT_EQ(mark->text(),
                          QStringLiteral("The model read only 2.0K tokens, as many as its context "
                                         "window holds: this answer rests on part of the data."));
            }
        }
    }
    EXPECT_GT(markedAboveFourFifths, 0);
    EXPECT_GT(markedUnderTheWindow, 0);
}

// The mark is shown as soon as the server's count is known, not when the
// server lets the connection go. A server that gives its count in the
// finish chunk and then holds the connection: the answer comes marked at
// once, never shown whole and unmarked. One that gives it a while after the
// finish chunk: meanwhile the pane, the printed page and a copy of the
// answer say that what the model read is not known yet; then the answer is
// marked.
TEST_F(AnalysisPanelTest, TheMarkIsShownAsSoonAsTheCountIsKnown) {
    LocalHttpServer lmStudio;
    ASSERT_TRUE(lmStudio.listen());
    const QByteArray finishWithUsage =
        R"(data: {"choices":[{"delta":{"content":"lo"},"finish_reason":"stop"}],"usage":{"prompt_tokens":100}})"
        "\n\n";
    ScriptedReply chat;
    scriptLMStudioChat(lmStudio, chat);
    showEvents(10);
    makePanel();
    ai().setShowChatPanel(true);
    const QString pending = QStringLiteral("The model has not yet said how much of the question it read.");
    const auto markedAnswer = [&] {
        return !ai().isGenerating() && !ai().messages().empty() &&
               ai().messages().back().content == QStringLiteral("Hello") &&
               ai().messages().back().readFromPart;
    };

    // The count in the finish chunk: the answer is whole and marked at once.
    chat = ScriptedReply::stream({hel, finishWithUsage}, 0);
    chat.hold = true;
    QSignalSpy awaiting(&ai(), &AIAssistantState::awaitingReadChanged);
    clickRun();
    EXPECT_EVENTUALLY(markedAnswer());
    EXPECT_EQ(awaiting.count(), 0) << "never whole and unmarked";
    EXPECT_EQ(ai().messages().back().readFromPart->readTokens, 100);
    auto* mark = panel->findChild<QLabel*>(QStringLiteral("partReadMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EVENTUALLY(mark->isVisibleTo(panel.get()));

    // The count a while after the finish chunk, for another screen (the
    // same question again might have been kept whole by the server).
    state.setActiveView(ActiveView::of(ActiveView::Kind::overview));
    chat = ScriptedReply::stream({hel, finish}, 0);
    chat.piece(usage, 1500);
    chat.hold = true;
    clickRun();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ai().isAwaitingRead(); }, 10000));
    EXPECT_EQ(ai().streamingContent(), QStringLiteral("Hello"));
    // The pane says so above the answer.
    auto* streaming = panel->findChild<QWidget*>(QStringLiteral("streamingMessage"));
    ASSERT_NE(streaming, nullptr);
    auto* note = streaming->findChild<QLabel*>(QStringLiteral("readPendingMark"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), pending);
    EXPECT_LT(note->mapTo(streaming, QPoint()).y(), streamingText()->mapTo(streaming, QPoint()).y());
    // The printed page says so before the answer.
    const QStringList printed = printedText(makeAIAnalysisPrintPages(&ai(), false)).split(QLatin1Char('\n'));
    qsizetype noteLine = -1, answerLine = -1;
    for (qsizetype i = 0; i < printed.size(); ++i) {
        if (printed[i].contains(pending)) noteLine = i;
        if (printed[i].trimmed() == QStringLiteral("Hello")) answerLine = i;
    }
    EXPECT_GE(noteLine, 0) << printed.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(answerLine, noteLine);
    // A copy of the answer begins with it.
    QLabel* text = streamingText();
    ASSERT_NE(text, nullptr);
    QGuiApplication::clipboard()->clear();
    QTest::mouseDClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(6, text->height() / 2));
    ASSERT_TRUE(text->hasSelectedText());
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), pending + QStringLiteral("\n\n") + text->selectedText());
    // Then the count: marked, the note gone.
    EXPECT_EVENTUALLY(markedAnswer());
    EXPECT_FALSE(ai().isAwaitingRead());
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("readPendingMark")), nullptr);
    mark = panel->findChild<QLabel*>(QStringLiteral("partReadMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), ai().messages().back().readFromPart->notice());
    const QString marked = printedText(makeAIAnalysisPrintPages(&ai(), false));
    EXPECT_FALSE(marked.contains(pending));
    EXPECT_TRUE(marked.simplified().contains(ai().messages().back().readFromPart->notice()));
    // A copy of the marked answer begins with its mark.
    QLabel* answerText = shownTexts().last();
    QTest::mouseDClick(answerText, Qt::LeftButton, Qt::NoModifier, QPoint(6, answerText->height() / 2));
    ASSERT_TRUE(answerText->hasSelectedText());
    QTest::keyClick(answerText, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              mark->text() + QStringLiteral("\n\n") + answerText->selectedText());
}

// A server that never says what it read: the answer says so above it, in a
// copy and on the printed page, never passing for a whole read. One that says
// it only well after the finish chunk (past the few seconds an answer waits
// for its count): the answer first says the model did not say, then is
// marked when the count shows a cut.
TEST_F(AnalysisPanelTest, ACountThatNeverComesIsSaidAndALateOneStillMarks) {
    LocalHttpServer lmStudio;
    ScriptedReply chat;
    ASSERT_NO_FATAL_FAILURE(openPanelOverScriptedLMStudio(lmStudio, chat));
    const QString untold = QStringLiteral("The model did not say how much of the question it read.");
    const auto answered = [&] {
        return !ai().isGenerating() && !ai().messages().empty() &&
               ai().messages().back().content == QStringLiteral("Hello");
    };

    // No count at all: the stream ends.
    chat = ScriptedReply::stream({hel, finish, "data: [DONE]\n\n"}, 0);
    clickRun();
    EXPECT_EVENTUALLY(answered());
    EXPECT_TRUE(ai().messages().back().readNotTold);
    EXPECT_FALSE(ai().messages().back().readFromPart);
    auto* note = panel->findChild<QLabel*>(QStringLiteral("readNotToldMark"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), untold);
    EXPECT_EVENTUALLY(note->isVisibleTo(panel.get()));
    EXPECT_TRUE(printedText(makeAIAnalysisPrintPages(&ai(), false)).simplified().contains(untold));
    QLabel* text = shownTexts().last();
    QGuiApplication::clipboard()->clear();
    QTest::mouseDClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(6, text->height() / 2));
    ASSERT_TRUE(text->hasSelectedText());
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), untold + QStringLiteral("\n\n") + text->selectedText());

    // The count 4 s after the finish chunk, showing a cut.
    state.setActiveView(ActiveView::of(ActiveView::Kind::overview));
    chat = ScriptedReply::stream({hel, finish}, 0);
    chat.piece(usage, 4000);
    chat.hold = true;
    clickRun();
    EXPECT_EVENTUALLY(answered() && ai().messages().back().readNotTold);
    EXPECT_NE(panel->findChild<QLabel*>(QStringLiteral("readNotToldMark")), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered() && ai().messages().back().readFromPart; }, 10000));
    EXPECT_FALSE(ai().messages().back().readNotTold);
    EXPECT_EQ(ai().messages().back().readFromPart->readTokens, 100);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("readNotToldMark")), nullptr);
    auto* mark = panel->findChild<QLabel*>(QStringLiteral("partReadMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), ai().messages().back().readFromPart->notice());
    const QString printed = printedText(makeAIAnalysisPrintPages(&ai(), false)).simplified();
    EXPECT_TRUE(printed.contains(ai().messages().back().readFromPart->notice()));
    EXPECT_FALSE(printed.contains(untold));
}

TEST_F(AnalysisPanelTest, OnlyAutomaticQuestionsAreHiddenAndAnswersAreRelabelled) {
    makePanel();
    ai().appendMessage(ChatMessage::make(ChatRole::user, QStringLiteral("typed question")));
    ai().appendMessage(ChatMessage::make(ChatRole::assistant, QStringLiteral("an answer")));
    ai().appendMessage(ChatMessage::make(ChatRole::user, QStringLiteral("hidden"), true));
    const QList<QLabel*> texts = shownTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0]->text(), QStringLiteral("typed question"));
    const auto senders = [&] {
        QStringList out;
        for (QWidget* m : panel->findChildren<QWidget*>(QStringLiteral("chatMessage")))
            out << m->findChild<QLabel*>(QStringLiteral("chatSender"))->text();
        return out;
    };
    EXPECT_EQ(senders(), toList({"You", "AI"}));
    ai().setSelectedModelName(QStringLiteral("gemma3:1b"));
    EXPECT_EQ(senders(), toList({"You", "gemma3:1b"}));
    // Emptied: an empty scroll area.
    ai().setMessages({});
    EXPECT_TRUE(shownTexts().isEmpty());
}

} // namespace

// An answer the server stopped at a length (finish reason "length") says
// so under it, in a copy of it and in print, beside what is said of the
// question: where the window was full only when the server's counts of the
// question and the answer fill the window it runs; without them, that the
// server stopped it at its length limit.
TEST_F(AnalysisPanelTest, AnAnswerStoppedByAFullWindowSaysSoOnScreenInACopyAndInPrint) {
    LocalHttpServer lmStudio;
    ScriptedReply chat;
    ASSERT_NO_FATAL_FAILURE(openPanelOverScriptedLMStudio(lmStudio, chat));
    const QByteArray stoppedAtLength =
        R"(data: {"choices":[{"delta":{"content":"lo"},"finish_reason":"length"}]})"
        "\n\n";
    // Counted to the loaded window's end: full.
    chat = ScriptedReply::stream(
        {hel, stoppedAtLength,
         R"(data: {"choices":[],"usage":{"prompt_tokens":7000,"completion_tokens":1192}})"
         "\n\n",
         "data: [DONE]\n\n"},
        0);
    clickRun();
    EXPECT_EVENTUALLY(!ai().isGenerating() && !ai().messages().empty() &&
                      ai().messages().back().content == QStringLiteral("Hello"));
    EXPECT_TRUE(ai().messages().back().stoppedAtWindow);
    EXPECT_EQ(ai().messages().back().readNote(), ChatMessage::stoppedAtWindowNotice());

    // No count: the server's own limit.
    chat = ScriptedReply::stream({hel, stoppedAtLength, "data: [DONE]\n\n"}, 0);
    clickRun();
    EXPECT_EVENTUALLY(!ai().isGenerating() && !ai().messages().empty() &&
                      ai().messages().back().content == QStringLiteral("Hello") &&
                      ai().messages().back().readNotTold);
    const ChatMessage& answer = ai().messages().back();
    EXPECT_FALSE(answer.stoppedAtWindow);
    EXPECT_TRUE(answer.stoppedAtLimit);
    const QString stopped =
        QStringLiteral("The server stopped the answer at its length limit: it is cut off, not complete.");
    auto* mark = panel->findChild<QLabel*>(QStringLiteral("stoppedAtWindowMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), stopped);
    EXPECT_EVENTUALLY(mark->isVisibleTo(panel.get()));
    // The question's own note stays apart from it.
    auto* untold = panel->findChild<QLabel*>(QStringLiteral("readNotToldMark"));
    ASSERT_NE(untold, nullptr);
    EXPECT_EQ(untold->text(), ChatMessage::readNotToldNotice());
    EXPECT_TRUE(printedText(makeAIAnalysisPrintPages(&ai(), false)).simplified().contains(stopped));
    QLabel* text = shownTexts().last();
    QGuiApplication::clipboard()->clear();
    QTest::mouseDClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(6, text->height() / 2));
    ASSERT_TRUE(text->hasSelectedText());
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ChatMessage::readNotToldNotice() + QLatin1Char('\n') +
                                                        stopped + QStringLiteral("\n\n") +
                                                        text->selectedText());

    // One that ends on its own says nothing of it.
    chat = ScriptedReply::stream({hel, finish, "data: [DONE]\n\n"}, 0);
    const QUuid first = answer.id;
    state.setActiveView(ActiveView::of(ActiveView::Kind::overview));
    clickRun();
    EXPECT_EVENTUALLY(!ai().isGenerating() && !ai().messages().empty() &&
                      ai().messages().back().id != first &&
                      ai().messages().back().content == QStringLiteral("Hello"));
    EXPECT_FALSE(ai().messages().back().stoppedAtWindow);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("stoppedAtWindowMark")), nullptr);
}
