// The explain button and the analysis panel in a content window, against the
// model emulator on 127.0.0.1: opening, closing while the answer goes on, and
// leaving the screen with the panel open.

#include "ModelEmulator.h"
#include "NavigationTestSupport.h"
#include "analysis/anomaly/AnomalyModel.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/ExplainButton.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ScreenRegistry.h"
#include "app/sidebar/SidebarModel.h"
#include "app/sidebar/SidebarView.h"
#include "components/ChatMessageViews.h"
#include "model/work/ParallelWork.h"
#include "state/AppState.h"
#include "support/AssistantTestSettings.h"
#include "support/Eventually.h"
#include "support/LocalHttpServer.h"
#include "support/SentRequestSize.h"
#include "support/WorkerGate.h"
#include "views/assistant/AnalysisPanelView.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QThreadPool>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// A window on an Event log of 20 entries, its explain button and analysis
// panel, with the model servers the test set up.
class ExplainWindowFixture : public test::NavigationFixture {
protected:
    void openEventLogWindow(const QUrl& ollama, const QUrl& lmStudio) {
        app.setProviderDiscovery(Application::ProviderDiscovery{{}, {ollama, lmStudio}});
        installBuiltinParts(app);
        store().ingest(test::eventLog(20, QDateTime(QDate(2024, 3, 5), QTime(8, 0), QTimeZone::utc())));
        window = app.newWindow();
        window->show();
        window->appState().setActiveView(ActiveView::log(LogType::event));
        button = window->detailRouter()->findChild<ExplainButton*>();
        panel = window->findChild<AnalysisPanelView*>();
    }
    void TearDown() override {
        if (window) window->close();
        QSettings().remove(AIAssistantState::kSelectedModelKey);
        QSettings().remove(AIAssistantState::kSelectedModelProviderKey);
    }

    MainWindow* window = nullptr;
    ExplainButton* button = nullptr;
    AnalysisPanelView* panel = nullptr;
};

class ExplainPanelTest : public ExplainWindowFixture {
protected:
    void SetUp() override {
        emulatorServer.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::ollama, emulatorSettings, r);
        });
        ASSERT_TRUE(emulatorServer.listen());
        openEventLogWindow(emulatorServer.url(), emulatorServer.url());
    }

    AIAssistantState& ai() { return window->appState().aiAssistant(); }
    void click() { QTest::mouseClick(button, Qt::LeftButton); }

    // Opens the timeline with a click on its row in the sidebar.
    void clickTimelineInTheSidebar() {
        auto* sidebar = window->findChild<SidebarView*>();
        ASSERT_NE(sidebar, nullptr);
        const QModelIndex row = sidebar->model()->indexOf(ActiveView::of(ActiveView::Kind::ganttChart));
        ASSERT_TRUE(row.isValid());
        QTest::mouseClick(sidebar->list()->viewport(), Qt::LeftButton, {},
                          sidebar->list()->visualRect(row).center());
        ASSERT_EQ(window->appState().activeView(), ActiveView::of(ActiveView::Kind::ganttChart));
    }

    emulator::Settings emulatorSettings{40, {}};
    test::LocalHttpServer emulatorServer;
};

TEST_F(ExplainPanelTest, ExplainOpensThePanelAndASecondClickOnlyClosesIt) {
    ASSERT_NE(panel, nullptr) << "the window hosts the analysis panel";
    EXPECT_EVENTUALLY(button->isVisible() && !button->isEstimating());
    EXPECT_FALSE(panel->isVisible());

    click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->state(), AnalysisPanelView::State::transcript);
    EXPECT_EVENTUALLY(!ai().streamingContent().isEmpty());

    // Open: the click only closes the panel; the answer goes on arriving.
    click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(ai().isGenerating());
    EXPECT_EVENTUALLY(!ai().isGenerating());
    ASSERT_EQ(ai().messages().size(), 2u);
    EXPECT_EQ(ai().messages().back().content, emulator::cannedAnswer());

    // Reopening asks afresh.
    const QUuid firstQuestion = ai().messages().front().id;
    click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EVENTUALLY(ai().isGenerating());
    EXPECT_EQ(ai().messages().size(), 1u);
    EXPECT_NE(ai().messages().front().id, firstQuestion);
}

TEST_F(ExplainPanelTest, LeavingTheScreenWithThePanelOpenStopsClearsAndCloses) {
    EXPECT_EVENTUALLY(button->isVisible() && !button->isEstimating());
    click();
    EXPECT_EVENTUALLY(!ai().streamingContent().isEmpty());

    QStringList order;
    QObject::connect(&ai(), &AIAssistantState::isGeneratingChanged, panel, [&](bool on) {
        order << (on ? QStringLiteral("generating") : QStringLiteral("stopped"));
    });
    QObject::connect(&ai(), &AIAssistantState::messagesChanged, panel, [&] {
        if (ai().messages().empty()) order << QStringLiteral("cleared");
    });
    QObject::connect(&ai(), &AIAssistantState::showChatPanelChanged, panel, [&](bool shown) {
        order << (shown ? QStringLiteral("opened") : QStringLiteral("closed"));
    });
    window->appState().setActiveView(ActiveView::of(ActiveView::Kind::overview));
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("stopped"), QStringLiteral("cleared"), QStringLiteral("closed")}));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(ai().streamingContent().isEmpty());

    // Closed, a change of screen leaves the transcript alone.
    ai().appendMessage(ChatMessage::make(ChatRole::assistant, QStringLiteral("kept")));
    window->appState().setActiveView(ActiveView::log(LogType::event));
    EXPECT_EQ(ai().messages().size(), 1u);
}

TEST_F(ExplainPanelTest, TooLargeOpensTheWarningAndSendsNothing) {
    EXPECT_EVENTUALLY(button->isVisible() && !button->isEstimating());
    EXPECT_EVENTUALLY_EQ(ai().selectedModelContextLength(), 131072); // details loaded
    ai().setSelectedModelContextLength(999);                         // budget 500; 20 events take 988 tokens
    const auto chats = [&] {
        return std::count_if(emulatorServer.requests().begin(), emulatorServer.requests().end(),
                             [](const test::RecordedRequest& r) { return r.path() == "/api/chat"; });
    };
    // Too large, the button stays enabled and opens the warning.
    EXPECT_TRUE(button->isEnabled());
    click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->state(), AnalysisPanelView::State::tooLarge);
    // A model with a larger window: the panel turns to "Dataset Fits!" by itself.
    ai().setSelectedModelContextLength(4096);
    EXPECT_EQ(panel->state(), AnalysisPanelView::State::fits);
    EXPECT_EQ(chats(), 0);
}

// The timeline's question is written from the sessions of every Event entry
// of the date window, on a worker. While no worker may run, the window goes
// on answering and the button keeps its place and says it is measuring; a
// click opens the pane, which says so too, and the question goes once the
// size is known, of the size measured.
TEST_F(ExplainPanelTest, TheTimelineEstimateArrivesFromAWorker) {
    std::string text;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Nightly " + std::to_string(i);
        text += "2024-03-05 1" + std::to_string(i) +
                ":00:00.000 +0000\tInformation\t689\tfms.example\tSchedule \"" + name +
                "\" has started FileMaker script \"Import\".\n";
        text += "2024-03-05 1" + std::to_string(i) +
                ":05:00.000 +0000\tInformation\t150\tfms.example\tSchedule \"" + name + "\" completed.\n";
    }
    store().ingest(parseLogTextAs(LogType::event, false, QStringLiteral("Schedules.log"), std::move(text),
                                  builtinLogParsers()));
    EXPECT_EVENTUALLY(button->isVisible() && button->isEnabled());

    static test::WorkerGate gate;
    {
        const auto held = gate.closeForScope();
        QThreadPool* pool = &workPool();
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([] { gate.pass(); });
        EXPECT_EVENTUALLY_EQ(gate.waiters(), pool->maxThreadCount());

        ASSERT_NO_FATAL_FAILURE(clickTimelineInTheSidebar());
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->isEstimating()); // the hourglass in place of its symbol
        EXPECT_EQ(button->toolTip(), QStringLiteral("Measuring the size of the data\u2026"));
        // A click meanwhile opens the pane, which says the size is being
        // measured; nothing is asked yet.
        EXPECT_TRUE(button->isEnabled());
        click();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->state(), AnalysisPanelView::State::measuring);
        EXPECT_TRUE(ai().isWaitingForPromptSize());
        EXPECT_FALSE(ai().isGenerating());
        EXPECT_TRUE(emulator::chatPrompts(emulatorServer.requests()).isEmpty());
    }
    // Once the size is known the click is answered: the question goes.
    const auto chats = [&] { return emulator::ollamaChats(emulatorSettings, emulatorServer.requests()); };
    EXPECT_EVENTUALLY(!chats().isEmpty());
    ASSERT_FALSE(chats().isEmpty());
    EXPECT_FALSE(ai().isWaitingForPromptSize());
    EXPECT_EQ(panel->state(), AnalysisPanelView::State::transcript);
    ASSERT_TRUE(button->shownTokens());
    const std::int64_t shown = *button->shownTokens();
    EXPECT_EQ(test::sentRequestTokens(chats().back()), shown);
    EXPECT_TRUE(chats().back().readWhole());
    EXPECT_EVENTUALLY(!ai().isGenerating());
}

// The timeline over an Event log whose schedule and script names run to a
// million characters. The question the model receives holds each name's
// first 200 characters and "…", fits the model's budget and is the size the
// button shows. With a budget the written question does not fit, the button
// says so with its size before any click, and a click shows the warning with
// that size; no question is ever sent larger than the budget.
TEST_F(ExplainPanelTest, TheTimelineOverMillionCharacterNamesIsCutToFitOrRefusedWithItsSize) {
    const std::string schedule = "Nightly " + std::string(1'010'000, 's');
    const std::string script = "Import " + std::string(1'010'000, 'x');
    std::string text = "2024-03-05 10:00:00.000 +0000\tInformation\t689\tfms.example\tSchedule \"" +
                       schedule + "\" has started FileMaker script \"" + script + "\".\n";
    text += "2024-03-05 10:05:00.000 +0000\tInformation\t150\tfms.example\tSchedule \"" + schedule +
            "\" completed.\n";
    store().ingest(parseLogTextAs(LogType::event, false, QStringLiteral("Schedules.log"), std::move(text),
                                  builtinLogParsers()));
    EXPECT_EVENTUALLY_EQ(ai().selectedModelContextLength(), 131072);
    ASSERT_NO_FATAL_FAILURE(clickTimelineInTheSidebar());
    EXPECT_EVENTUALLY(button->isVisible() && button->isEnabled() && !button->isEstimating());
    ASSERT_TRUE(button->shownTokens());
    const std::int64_t estimate = *button->shownTokens();
    EXPECT_EQ(button->toolTip(),
              QStringLiteral("Get AI analysis of findings (~%1 tokens)").arg(tokenCountText(estimate)));

    const auto sent = [&] { return emulator::chatPrompts(emulatorServer.requests()); };
    const auto chats = [&] { return emulator::ollamaChats(emulatorSettings, emulatorServer.requests()); };
    click();
    EXPECT_EVENTUALLY_EQ(sent().size(), 1);
    ASSERT_EQ(sent().size(), 1) << "the timeline's question was not sent";
    const QString prompt = sent().front();
    EXPECT_TRUE(prompt.contains(QStringLiteral("Schedule: ") + QString::fromLatin1(schedule.substr(0, 200)) +
                                QChar(0x2026) + QStringLiteral(" | Script: ") +
                                QString::fromLatin1(script.substr(0, 200)) + QChar(0x2026)))
        << prompt.left(3000).toStdString();
    EXPECT_LE(test::sentRequestTokens(chats().front()), promptBudget(131072));
    EXPECT_EQ(test::sentRequestTokens(chats().front()), estimate);
    EXPECT_LT(prompt.size(), 10'000);
    EXPECT_EVENTUALLY(!ai().isGenerating());
    // Closes the pane. On a busy machine the button may take its new label
    // between the press and the release, so that the release falls outside
    // it; the user clicks again.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (ai().showChatPanel() && button->isVisible() && button->isEnabled()) click();
            return !ai().showChatPanel();
        },
        20000));

    // A budget of 500 tokens: the written question (the timeline's long
    // question twice over) does not fit, and the button says so at once.
    ai().setSelectedModelContextLength(999);
    EXPECT_EVENTUALLY(button->isEnabled() && !button->isEstimating() &&
                      button->toolTip().startsWith(QStringLiteral("Dataset too large")));
    const std::int64_t measured = *button->shownTokens();
    EXPECT_EQ(measured, estimate);
    EXPECT_GT(measured, 500);
    const std::size_t messages = ai().messages().size();
    click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EVENTUALLY(ai().contextOverflow().has_value());
    EXPECT_EQ(ai().contextOverflow()->estimatedTokens, measured);
    EXPECT_EQ(panel->state(), AnalysisPanelView::State::tooLarge);
    auto* tooLarge = panel->findChild<QWidget*>(QStringLiteral("tooLargeView"));
    ASSERT_NE(tooLarge, nullptr);
    const QList<QLabel*> figures = tooLarge->findChildren<QLabel*>(QStringLiteral("figureValue"));
    ASSERT_EQ(figures.size(), 3);
    EXPECT_EQ(figures[0]->text(), tokenCountText(measured) + QStringLiteral(" tokens"));
    EXPECT_EQ(figures[2]->text(), tokenCountText(measured - 500) + QStringLiteral(" tokens"));
    EXPECT_EQ(ai().messages().size(), messages) << "nothing was asked";
    EXPECT_EQ(sent().size(), 1);
    click(); // closes the pane
    EXPECT_EQ(button->toolTip(), QStringLiteral("Dataset too large (~%1 tokens, prompt budget %2). Click for "
                                                "details.")
                                     .arg(tokenCountText(measured), tokenCountText(500)));

    // A larger window: the question is asked afresh and fits.
    ai().setSelectedModelContextLength(8192);
    EXPECT_EVENTUALLY_EQ(
        button->toolTip(),
        QStringLiteral("Get AI analysis of findings (~%1 tokens)").arg(tokenCountText(estimate)));
    click();
    EXPECT_EVENTUALLY_EQ(sent().size(), 2);
    const std::int64_t larger = test::sentRequestTokens(chats().last());
    EXPECT_LE(larger, promptBudget(8192));
    // The window named holds the request and as much again, within the model's.
    ASSERT_TRUE(chats().last().numCtx);
    EXPECT_GE(*chats().last().numCtx, 2 * larger);
    EXPECT_LE(*chats().last().numCtx, 8192);
}

// Every log view and the overview and timeline, over a sample log of every
// type and million-character Event messages and schedule names: the size
// the button shows is the size of the question a click sends, as the model
// receives it.
TEST_F(ExplainPanelTest, TheButtonShowsTheSizeOfTheQuestionAClickSends) {
    for (LogType type : kAllLogTypes)
        store().ingest(test::sampleLog(type));
    const std::string huge(1'010'000, 'w');
    std::string text = "2024-03-05 10:00:00.000 +0000\tError\t689\tfms.example\tSchedule \"" + huge +
                       "\" has started FileMaker script \"Import " + huge + "\".\n";
    text += "2024-03-05 10:05:00.000 +0000\tInformation\t150\tfms.example\tSchedule \"" + huge +
            "\" completed.\n";
    store().ingest(parseLogTextAs(LogType::event, false, QStringLiteral("Long.log"), std::move(text),
                                  builtinLogParsers()));
    EXPECT_EVENTUALLY_EQ(ai().selectedModelContextLength(), 131072);
    ai().setSelectedModelContextLength(1'000'000); // every screen's question fits
    emulatorSettings.pieceDelayMs = 0;
    AppState& state = window->appState();
    const auto sent = [&] { return emulator::ollamaChats(emulatorSettings, emulatorServer.requests()); };
    std::vector<ActiveView> screens;
    for (LogType type : kAllLogTypes)
        screens.push_back(ActiveView::log(type));
    // (The troubleshooter's step 3 and Log Correlation's step 2 need spikes
    // of slow calls and incidents, which the samples have not: screen_bench
    // --explain takes them over large logs.)
    for (ActiveView::Kind kind : {ActiveView::Kind::overview, ActiveView::Kind::ganttChart})
        screens.push_back(ActiveView::of(kind));
    for (const ActiveView& view : screens) {
        const std::string name = screenTitle(view).toStdString();
        state.setActiveView(view);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return button->isVisible() && button->isEnabled() && !button->isEstimating(); }, 20000))
            << name;
        ASSERT_TRUE(button->shownTokens()) << name;
        const std::int64_t shown = *button->shownTokens();
        EXPECT_EQ(button->toolTip(),
                  QStringLiteral("Get AI analysis of findings (~%1 tokens)").arg(tokenCountText(shown)))
            << name;
        const qsizetype before = sent().size();
        click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return sent().size() == before + 1; }, 20000)) << name;
        ASSERT_EQ(sent().size(), before + 1) << name << ": nothing was sent";
        EXPECT_EQ(test::sentRequestTokens(sent().last()), shown) << name;
        EXPECT_TRUE(sent().last().readWhole()) << name;
        EXPECT_EVENTUALLY(!ai().isGenerating());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (ai().showChatPanel() && button->isVisible() && button->isEnabled()) click();
                return !ai().showChatPanel();
            },
            20000))
            << name;
    }
}

// An answer holding a 10,000-character word and long lines wraps inside the
// pane: the pane keeps its width and the window its own (never wider than
// the screen's room), every line of the answer lies inside the pane, and
// copying part of the word gives it as the model wrote it.
TEST_F(ExplainPanelTest, ALongWordWrapsInsideThePaneAndTheWindowKeepsItsWidth) {
    window->resize(1200, 800);
    EXPECT_EVENTUALLY(button->isVisible() && !button->isEstimating());
    const int before = window->frameGeometry().width();
    click();
    EXPECT_EVENTUALLY(!ai().isGenerating());
    const QString word(10000, QLatin1Char('x'));
    QString lines;
    for (int i = 0; i < 20; ++i)
        lines += QStringLiteral(
                     "A long line of the answer that goes on and on past the edge of the pane, line %1.\n")
                     .arg(i);
    ai().appendMessage(ChatMessage::make(ChatRole::assistant, QStringLiteral("Look: ") + word +
                                                                  QStringLiteral(" done.\n") + lines));
    const auto texts = [&] {
        QList<QLabel*> out;
        for (QLabel* label : panel->transcriptArea()->findChildren<QLabel*>(QStringLiteral("chatText")))
            if (label->isVisible()) out << label;
        return out;
    };
    // Built a few blocks a turn, then laid out.
    const auto answerColumn = [&]() -> TextBlockColumn* {
        for (TextBlockColumn* column : panel->transcriptArea()->findChildren<TextBlockColumn*>())
            if (column->text().startsWith(QStringLiteral("Look: "))) return column;
        return nullptr;
    };
    EXPECT_EVENTUALLY(answerColumn() && answerColumn()->isBuilt());
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    ASSERT_GE(answerColumn()->blocks().size(), 2);

    const QRect room = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().width(), std::max(before, room.width()));
    EXPECT_EQ(window->frameGeometry().width(), before); // this screen has no room to widen it
    EXPECT_GE(panel->width(), 220);
    EXPECT_LE(panel->width(), 420);
    QWidget* viewport = panel->transcriptArea()->viewport();
    EXPECT_LE(panel->transcriptArea()->widget()->width(), viewport->width());
    int wrappedLines = 0;
    for (QLabel* text : texts()) {
        const QRect shown(text->mapTo(viewport, QPoint()), text->size());
        EXPECT_GE(shown.left(), 0);
        EXPECT_LE(shown.right(), viewport->width() - 1);
        // Every line fits the label's width, and all of them fit its height.
        EXPECT_LE(text->minimumSizeHint().width(), text->width());
        EXPECT_LE(text->heightForWidth(text->width()), text->height() + 1);
        wrappedLines += text->height() / QFontMetrics(text->font()).lineSpacing();
    }
    EXPECT_GT(wrappedLines, 10000 *
                                QFontMetrics(texts().front()->font()).horizontalAdvance(QLatin1Char('x')) /
                                viewport->width());

    // The block holding the word's beginning copies as the model wrote it.
    auto* wordBlock = qobject_cast<MarkdownTextView*>(answerColumn()->blocks().front());
    ASSERT_NE(wordBlock, nullptr);
    const QString written = wordBlock->content();
    ASSERT_TRUE(written.startsWith(QStringLiteral("Look: xxxx")));
    EXPECT_EVENTUALLY(wordBlock->isRendered());
    wordBlock->setSelection(0, static_cast<int>(withAnswerBreaks(written).size()));
    QApplication::clipboard()->clear();
    QTest::keySequence(wordBlock, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), written);
}

// The button is drawn again on every change its estimate or budget reads.
TEST(ExplainButtonInputsTest, EveryInputOfTheEstimateRedrawsTheButton) {
    DataStore store(builtinLogParsers());
    AppState state(store);
    AIAssistantState& ai = state.aiAssistant();
    int estimates = 0;
    ExplainButton button(state,
                         [&](AppState&) {
                             ++estimates;
                             return std::optional<std::int64_t>(100);
                         },
                         {});
    const struct {
        const char* input;
        std::function<void()> change;
    } inputs[] = {
        {"status",
         [&] {
             ai.setStatus({AIConnectionStatus::Kind::available, {}});
         }},
        {"active view", [&] { state.setActiveView(ActiveView::log(LogType::event)); }},
        {"date start", [&] { state.setDateStart(1'700'000'000'000); }},
        {"date end", [&] { state.setDateEnd(1'800'000'000'000); }},
        {"data",
         [&] {
             store.ingest(test::eventLog(3, QDateTime(QDate(2024, 3, 5), QTime(8, 0), QTimeZone::utc())));
         }},
        {"design reports", [&] { Q_EMIT store.ddrDatabasesChanged(); }},
        {"troubleshooter", [&] { state.setTroubleshooterContext({}); }},
        {"correlation step", [&] { state.setLogCorrelationStep(2); }},
        {"incident",
         [&] {
             state.setLogCorrelationSelectedIncident(std::make_shared<Incident>(std::vector<Anomaly>(1)));
         }},
        {"timeline day", [&] { state.setGanttSelectedDate(1'700'000'000'000); }},
        {"context length", [&] { ai.setSelectedModelContextLength(8192); }},
        {"model", [&] { ai.setSelectedModelName(QStringLiteral("llama3.2:latest")); }},
    };
    for (const auto& input : inputs) {
        const int before = estimates;
        input.change();
        EXPECT_GT(estimates, before) << input.input;
    }
}

// Short of room, the button gives up its label before the toolbar squeezes
// anything else, and takes it back when the room returns.
TEST(ExplainButtonInputsTest, ANarrowToolbarShowsTheSymbolAlone) {
    DataStore store;
    AppState state(store);
    state.aiAssistant().setStatus({AIConnectionStatus::Kind::available, {}});
    QWidget window;
    auto* bar = new QWidget(&window); // a child: its resizes take effect at once
    auto* row = new QHBoxLayout(bar);
    auto* filter = new QWidget;
    filter->setFixedWidth(400);
    row->addWidget(filter);
    auto* button = new ExplainButton(
        state, [](AppState&) { return std::optional<std::int64_t>(1); }, {}, bar);
    row->addWidget(button);
    window.resize(1000, 60);
    window.show();
    bar->resize(900, 40);
    EXPECT_FALSE(button->isCompact());
    EXPECT_EQ(button->text(), QStringLiteral("Explain These Findings"));
    bar->resize(450, 40);
    EXPECT_TRUE(button->isCompact());
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Explain These Findings"));
    bar->resize(900, 40);
    EXPECT_FALSE(button->isCompact());
}

// LM Studio loaded the model again with a larger window after the assistant
// learnt the smaller one: a click on the explain button asks the server once
// more before it refuses the question, and asks the question.
class ReloadedWindowTest : public ExplainWindowFixture {
protected:
    void SetUp() override {
        lmStudio.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::lmstudio, emulatorSettings, r);
        });
        ASSERT_TRUE(lmStudio.listen());
        emulatorSettings.lmStudioWindow = 1024;
        openEventLogWindow(test::closedPort(), lmStudio.url());
    }

    emulator::Settings emulatorSettings{0, {}};
    test::LocalHttpServer lmStudio;
};

TEST_F(ReloadedWindowTest, TheWindowIsAskedAgainBeforeTheQuestionIsRefused) {
    AIAssistantState& ai = window->appState().aiAssistant();
    EXPECT_EVENTUALLY_EQ(ai.selectedModelContextLength(), 1024);
    EXPECT_EQ(ai.selectedModelContextSource(), WindowSource::server);
    EXPECT_EVENTUALLY(button->isVisible() && !button->isEstimating());
    ASSERT_TRUE(button->shownTokens());
    EXPECT_GT(*button->shownTokens(), 512) << "too large for the window learnt";
    // Loaded again, with 8,192 tokens.
    emulatorSettings.kept->loadedWindows.insert(QStringLiteral("1|qwen/qwen3-8b"), 8192);
    const auto chats = [&] {
        return std::count_if(
            lmStudio.requests().begin(), lmStudio.requests().end(),
            [](const test::RecordedRequest& r) { return r.path() == "/v1/chat/completions"; });
    };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EVENTUALLY_EQ(chats(), 1);
    EXPECT_EQ(ai.selectedModelContextLength(), 8192);
    EXPECT_FALSE(ai.contextOverflow());
    EXPECT_NE(panel->state(), AnalysisPanelView::State::tooLarge);
}

} // namespace
} // namespace quorvane
