// Rows picked in a log screen's table go to the model: the row menu's AI item
// hands exactly those rows to the window's assistant, which opens the panel and
// streams the answer from a model emulator on 127.0.0.1; rows too many for the
// model's window are refused with the size warning; the printed screen carries
// the answer on its AI pages.

#include "ModelEmulator.h"
#include "ai/AIAssistantState.h"
#include "ai/AssistantPrompts.h"
#include "ai/PromptEstimate.h"
#include "components/table/DataTableView.h"
#include "support/Eventually.h"
#include "support/LocalHttpServer.h"
#include "support/PrintTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "views/access/AccessLogView.h"
#include "views/event/EventLogView.h"
#include "views/requestlogs/FacView.h"
#include "views/requestlogs/FmdapiView.h"
#include "views/requestlogs/FmodataView.h"
#include "views/requestlogs/WpeView.h"
#include "views/scriptlogs/ScriptErrorView.h"
#include "views/scriptlogs/ScriptEventView.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/ServerStatsView.h"
#include "views/stats/TopCallStatsView.h"
#include "views/webpublishing/FmscwpcView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

// Connects the screen fixture's assistant to an emulated Ollama server and records each chat
// request, so a test can choose a menu item on a real screen and then read both what the model was
// sent and what the transcript shows.
class RowAnalysisTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        server.setHandler([this](const test::RecordedRequest& r) {
            // Only chat requests are recorded. Provider discovery reaches the same handler, and
            // counting its requests would upset the tests that wait for a given number of
            // questions.
            if (r.path() == "/api/chat") chats.append(r.body);
            return emulator::reply(emulator::Protocol::ollama, emulatorSettings, r);
        });
        ASSERT_TRUE(server.listen());
        AIAssistantState& ai = assistant();
        ai.setSettings(&settings);
        // Both local endpoints get the emulator's address, so neither is left pointing at another
        // server on the machine.
        ai.setLocalEndpoints({server.url(), server.url()});
        // The spy has to be connected before discovery starts. Its wait() returns for a signal
        // that arrives while it is waiting, so discovery is expected to finish from the event
        // loop, after refreshProviders() has returned.
        QSignalSpy finished(&ai, &AIAssistantState::discoveryFinished);
        ai.refreshProviders();
        ASSERT_TRUE(finished.wait(10000));
        ASSERT_EQ(ai.status().kind, AIConnectionStatus::Kind::available);
        ai.setSelectedModelName(QStringLiteral("llama3.2:latest"));
        // The context length becomes known some time after the model is chosen. Waiting for it
        // here gives every test a settled starting value: the million-character test takes its
        // budget from it, and the refusal test replaces it.
        EXPECT_EVENTUALLY_EQ(ai.selectedModelContextLength(), 131072);
    }
    // Lets the store's background work end before the fixture it belongs to is taken down.
    void TearDown() override { store().waitForBackgroundWork(); }

    AIAssistantState& assistant() { return state.aiAssistant(); }

    // The view is built on the fixture's state and owned by the caller; the tests hold it in a
    // local variable, so it is gone before the state is.
    template <typename View> std::unique_ptr<View> show() {
        auto view = std::make_unique<View>(state);
        view->resize(1100, 900);
        view->show();
        return view;
    }

    // The screen's table of log entries, once it shows at least `rows` rows.
    template <typename E> DataTableView<E>* entryTable(QWidget& view, std::size_t rows) {
        // A screen may hold tables of other row types, so each one is tried with dynamic_cast and
        // only one listing E is kept. Without a match the result is null, after a recorded
        // failure; callers check for it.
        DataTableView<E>* table = nullptr;
        for (auto* candidate : view.findChildren<DataTableViewBase*>())
            if (auto* typed = dynamic_cast<DataTableView<E>*>(candidate)) table = typed;
        EXPECT_TRUE(table);
        if (!table) return nullptr;
        // A timeout is recorded as a failure, yet the table is still returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return table->controller().shownCount() >= rows; }, 30000));
        return table;
    }

    // Chooses the menu item of `row`'s context menu named `text`.
    static bool choose(DataTableViewBase& table, std::size_t row, const QString& text) {
        // The menu is built for the row but never shown; triggering the action directly avoids the
        // nested event loop of an open menu. It is deleted on return.
        std::unique_ptr<QMenu> menu(table.makeRowContextMenu(row));
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                // Triggers the first item whose text matches exactly, so the row count in "Analyze
                // 3 Rows with AI" is checked along with the choice. No match returns false, which
                // the callers assert against.
                action->trigger();
                return true;
            }
        return false;
    }

    // The user prompt of the n-th question the emulator was asked.
    QString userPrompt(qsizetype n) const {
        // Message 0 of the request is the system prompt and message 1 the user's. The n-th request
        // must already have arrived, so callers wait for the size of `chats` first.
        const QJsonArray messages =
            QJsonDocument::fromJson(chats.at(n)).object().value(u"messages").toArray();
        return messages.at(1).toObject().value(u"content").toString();
    }

    // The entry lines of a selected-rows prompt.
    static QStringList selectedLines(const QString& prompt) {
        // The entries lie between their heading and the question repeated at the end. Searching
        // for "QUESTION (answer this" rather than "QUESTION" avoids the one that opens the prompt.
        // If either mark is missing the list is empty, which the callers' size checks report.
        const qsizetype start = prompt.indexOf(QStringLiteral("SELECTED ENTRIES ("));
        const qsizetype end = prompt.indexOf(QStringLiteral("\n\nQUESTION (answer this"));
        if (start < 0 || end < start) return {};
        QStringList lines = prompt.mid(start, end - start).split(QLatin1Char('\n'));
        // Drops the heading itself, which holds the count and the log's name.
        lines.removeFirst();
        return lines;
    }

    // Both conditions are needed: before the request starts nothing is being generated either. Two
    // messages are the question and its answer, and since each analysis begins a new transcript
    // the number stays two however many ran before.
    void waitForAnswer() {
        EXPECT_EVENTUALLY(!assistant().isGenerating() && assistant().messages().size() == 2);
    }

    // Three rows selected in the table; the item for three rows asks about
    // them, in the table's order, and the panel opens with the answer.
    template <typename View, typename E> void analyseThreeRows(LogType type) {
        SCOPED_TRACE(std::string(rawValue(type)));
        // The previous screen's analysis left the panel open; closing it makes the later check
        // prove that this one opened it.
        assistant().setShowChatPanel(false);
        auto view = show<View>();
        DataTableView<E>* table = entryTable<E>(*view, 3);
        if (!table) return;
        table->controller().selectOnly(0);
        table->controller().extendSelection(2);
        // Copies the entries in the table's order before asking, as the yardstick for the order in
        // the prompt.
        const std::vector<E> rows = table->rowsAt({0, 1, 2});
        // The requests so far, which is also the index the next one will get in `chats`.
        const qsizetype asked = chats.size();
        // Row 1 lies inside the selection 0 to 2, so its menu speaks for all three rows.
        ASSERT_TRUE(choose(*table, 1, QStringLiteral("Analyze 3 Rows with AI")));
        EXPECT_EVENTUALLY_EQ(chats.size(), asked + 1);
        EXPECT_TRUE(assistant().showChatPanel());
        // Guards front() below. The transcript shows a short label, while the full prompt with the
        // rows goes only to the model.
        ASSERT_FALSE(assistant().messages().empty());
        EXPECT_EQ(assistant().messages().front().content,
                  QStringLiteral("Analyze 3 selected ") + englishName(type) + QStringLiteral(" entries"));
        const QString prompt = userPrompt(asked);
        EXPECT_TRUE(prompt.contains(QStringLiteral("SELECTED ENTRIES (3 of ") + englishName(type) + u"):"));
        // One entry per tagged line (a Web Publishing entry continues with its
        // stack), each naming its row's timestamp, in the table's order.
        const QStringList lines = selectedLines(prompt);
        ASSERT_FALSE(lines.isEmpty()) << prompt.toStdString();
        // The tag is whatever the first line holds up to and including its first "]": a line
        // starting "[X] 2024" gives "[X]". Taking it from the prompt lets one check serve all the
        // log types.
        const QString tag = lines[0].section(QLatin1Char(']'), 0, 0) + QLatin1Char(']');
        QStringList entries;
        // A line with the tag opens an entry and any other is joined to the entry before it. Three
        // rows, one with a four-line stack, thus still count as three entries.
        for (const QString& line : lines) {
            if (line.startsWith(tag))
                entries.append(line);
            else if (!entries.isEmpty())
                entries.last() += QLatin1Char('\n') + line;
        }
        ASSERT_EQ(entries.size(), 3) << prompt.toStdString();
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_TRUE(entries[static_cast<qsizetype>(i)].startsWith(tag + QLatin1Char(' ') +
                                                                      rows[i].timestampRaw.toQString()))
                << entries[static_cast<qsizetype>(i)].toStdString();
        waitForAnswer();
        // The streamed pieces must add up to the emulator's whole answer, with nothing lost or
        // doubled.
        EXPECT_EQ(assistant().messages().back().content, emulator::cannedAnswer());
    }

    QList<QByteArray> chats; // bodies of the chat requests, in order
    emulator::Settings emulatorSettings{1, {}};
    test::LocalHttpServer server;
};

TEST_F(RowAnalysisTest, EveryLogScreenHandsItsSelectedRowsToTheAssistant) {
    // All twelve logs are loaded once, and the screens then share one assistant and one list of
    // requests; that is why analyseThreeRows() counts from the requests already made.
    load({LogType::topCallStats, LogType::event, LogType::access, LogType::clientStats, LogType::stats,
          LogType::scriptEvent, LogType::scriptError, LogType::fmdapi, LogType::fmodata, LogType::fac,
          LogType::fmscwpc, LogType::wpe});
    analyseThreeRows<AccessLogView, AccessLogEntry>(LogType::access);
    analyseThreeRows<ClientStatsView, ClientStatsEntry>(LogType::clientStats);
    analyseThreeRows<EventLogView, EventLogEntry>(LogType::event);
    analyseThreeRows<FacView, FacEntry>(LogType::fac);
    analyseThreeRows<FmdapiView, FmdapiEntry>(LogType::fmdapi);
    analyseThreeRows<FmodataView, FmodataEntry>(LogType::fmodata);
    analyseThreeRows<FmscwpcView, FmscwpcEntry>(LogType::fmscwpc);
    analyseThreeRows<ScriptErrorView, ScriptErrorEntry>(LogType::scriptError);
    analyseThreeRows<ScriptEventView, ScriptEventEntry>(LogType::scriptEvent);
    analyseThreeRows<ServerStatsView, StatsEntry>(LogType::stats);
    analyseThreeRows<TopCallStatsView, TopCallStatsEntry>(LogType::topCallStats);
    analyseThreeRows<WpeView, WpeEntry>(LogType::wpe);
}

TEST_F(RowAnalysisTest, OneRowOutsideTheSelectionIsAskedAloneWithTheBuiltInQuestion) {
    // A stored empty override counts as customised on the prompts screen,
    // yet the built-in question is asked.
    settings.setCustomPrompts({{QStringLiteral("logview.event"), QString()}});
    load({LogType::event});
    auto view = show<EventLogView>();
    auto* table = entryTable<EventLogEntry>(*view, 5);
    ASSERT_TRUE(table);
    table->controller().selectOnly(0);
    table->controller().extendSelection(2);
    const std::vector<EventLogEntry> row = table->rowsAt({4});
    // Rows 0 to 2 are selected but the menu belongs to row 4, so the item is in the singular and
    // the selection is left out of the question.
    ASSERT_TRUE(choose(*table, 4, QStringLiteral("Analyze Row with AI")));
    EXPECT_EVENTUALLY_EQ(chats.size(), 1);
    EXPECT_EQ(assistant().messages().front().content, QStringLiteral("Analyze 1 selected Event Log entry"));
    const QString prompt = userPrompt(0);
    // Had the empty override been used, "FOCUS" would follow "QUESTION: " with no question between
    // them.
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("QUESTION: ") +
                                  defaultPromptForView(ActiveView::log(LogType::event)) +
                                  QStringLiteral("\n\nFOCUS: I've selected 1 specific entry")));
    const QStringList lines = selectedLines(prompt);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(row[0].timestampRaw.toQString()));
    waitForAnswer();
}

TEST_F(RowAnalysisTest, RowsTooManyForTheModelAreRefusedWithTheSizeWarning) {
    load({LogType::event});
    auto view = show<EventLogView>();
    auto* table = entryTable<EventLogEntry>(*view, 40);
    ASSERT_TRUE(table);
    // A window of 600 tokens leaves a budget of 500.
    assistant().setSelectedModelContextLength(600);
    // Rows 0 to 39, the forty the menu item names.
    table->controller().selectOnly(0);
    table->controller().extendSelection(39);
    ASSERT_TRUE(choose(*table, 0, QStringLiteral("Analyze 40 Rows with AI")));
    EXPECT_EVENTUALLY(assistant().contextOverflow().has_value());
    EXPECT_EQ(assistant().contextOverflow()->tokenBudget, 500);
    EXPECT_GT(assistant().contextOverflow()->estimatedTokens, 500);
    EXPECT_TRUE(assistant().showChatPanel());
    // The refusal comes before anything is sent: no question enters the transcript, no answer is
    // awaited and the emulator has received no chat request, though the panel opens to show the
    // warning.
    EXPECT_TRUE(assistant().messages().empty());
    EXPECT_FALSE(assistant().isGenerating());
    EXPECT_TRUE(chats.isEmpty());
}

// A row whose client name runs to a million characters (a damaged or
// hostile Access log): the question the model receives holds the name's
// first 200 characters and "…", and fits the model's budget.
TEST_F(RowAnalysisTest, AMillionCharacterRowIsCutToFitTheModel) {
    // 1,010,005 characters in all; the first 200, which the prompt keeps, are "Anna " and 195
    // times "n".
    const std::string name = "Anna " + std::string(1'010'000, 'n');
    std::string text = "2024-03-05 10:00:00.000 +0000\tInformation\t94\tfms.example\tClient \"" + name +
                       "\" opening database \"Sales\" as \"anna\".\n";
    store().ingest(parseLogTextAs(LogType::access, false, QStringLiteral("Access.log"), std::move(text),
                                  builtinLogParsers()));
    auto view = show<AccessLogView>();
    auto* table = entryTable<AccessLogEntry>(*view, 1);
    ASSERT_TRUE(table);
    table->controller().selectOnly(0);
    ASSERT_TRUE(choose(*table, 0, QStringLiteral("Analyze Row with AI")));
    EXPECT_EVENTUALLY_EQ(chats.size(), 1);
    // The wait above only records a failure and goes on, so this stops the test before
    // userPrompt(0) would read from an empty list.
    ASSERT_EQ(chats.size(), 1) << "the row's question was not sent";
    const QString prompt = userPrompt(0);
    const QStringList lines = selectedLines(prompt);
    ASSERT_EQ(lines.size(), 1) << prompt.left(500).toStdString();
    // Database and account follow the shortened name intact: the name alone is cut, not the tail
    // of the row.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("| Client:") + QString::fromLatin1(name.substr(0, 200)) +
                                  QChar(0x2026) + QStringLiteral(" | DB:Sales | Account:anna")))
        << lines[0].left(300).toStdString();
    // The first limit is the model's token budget, the second a far tighter bound in characters on
    // the whole prompt.
    EXPECT_LE(requestTokensOf(prompt), promptBudget(assistant().selectedModelContextLength()));
    EXPECT_LT(prompt.size(), 10'000);
    waitForAnswer();
}

TEST_F(RowAnalysisTest, ThePrintedScreenEndsWithTheAnswerOnItsAIPages) {
    load({LogType::event});
    auto view = show<EventLogView>();
    auto* table = entryTable<EventLogEntry>(*view, 2);
    ASSERT_TRUE(table);
    table->controller().selectOnly(0);
    table->controller().extendSelection(1);
    ASSERT_TRUE(choose(*table, 0, QStringLiteral("Analyze 2 Rows with AI")));
    // The answer must be complete before the pages are made, or they would hold only the part that
    // had arrived.
    waitForAnswer();

    std::vector<PrintPage> pages = view->printPages();
    // The number of the screen's own pages is also the index of the first AI page once those are
    // appended.
    const std::size_t own = pages.size();
    for (PrintPage& page : makeAIAnalysisPrintPages(&assistant(), false))
        pages.push_back(std::move(page));
    ASSERT_GT(pages.size(), own);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("event.pdf"));
    ASSERT_TRUE(writePagesToPDF(pages, false, path).ok);
    const QStringList sheets = test::pdfPageTexts(path);
    // One sheet per page is what lets `own` serve as a sheet index below; a page running on to a
    // second sheet would shift the AI pages.
    ASSERT_EQ(sheets.size(), static_cast<qsizetype>(pages.size()));
    const QString ai = sheets.mid(static_cast<qsizetype>(own)).join(QLatin1Char('\n'));
    EXPECT_TRUE(ai.contains(QStringLiteral("AI Analysis")));
    EXPECT_TRUE(ai.contains(QStringLiteral("Model: llama3.2:latest")));
    EXPECT_TRUE(ai.contains(QStringLiteral("Automated analysis of the current view")));
    // The answer's first line as it streamed from the model.
    const QString first = emulator::cannedAnswer().section(QLatin1Char('\n'), 0, 0).simplified();
    // An empty string is contained in every text, so the check after this would pass without
    // proving anything. Both sides are simplified because the PDF may wrap the line.
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(ai.simplified().contains(first)) << ai.toStdString();
    EXPECT_FALSE(sheets.first().contains(QStringLiteral("AI Analysis")));

    // With the panel closed the print holds the screen's own pages only.
    assistant().setShowChatPanel(false);
    EXPECT_TRUE(makeAIAnalysisPrintPages(&assistant(), false).empty());
}

} // namespace
} // namespace quorvane
