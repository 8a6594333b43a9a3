// The overview: one card per loaded type with its grouped count and time
// span, the tool cards and their conditions, the assistant and server cards'
// texts, navigation by click, and the adaptive grid.

#include "app/import/LogTypeCard.h"
#include "app/overview/OverviewCards.h"
#include "app/overview/OverviewToolCard.h"
#include "app/overview/OverviewView.h"
#include "app/shell/NavigationTestSupport.h"
#include "app/shell/ScreenRegistry.h"
#include "support/QtTestPrinters.h"

#include <QTest>

using namespace quorvane;
using test::names;
using test::NavigationFixture;
using test::toList;

namespace {

using Kind = ActiveView::Kind;

// Builds an OverviewView on the fixture's state and reads its cards back while the store, the date
// window or the assistant's status changes underneath. cardTypes() and toolIds() turn the cards
// into lists of ids, so one comparison covers both which cards exist and their order. Texts that
// need no widget are checked directly through timeRangeText() and overviewToolCards(). Grouped
// counts and dates are compared as English text, so the locale is fixed before they are formatted.
QStringList cardTypes(const OverviewView& view) {
    QStringList ids;
    for (const LogTypeCard* card : view.logTypeCards())
        ids << id(card->logType());
    return ids;
}

QStringList toolIds(const OverviewView& view) {
    QStringList ids;
    for (const OverviewToolCard* card : view.toolCards())
        ids << card->info().id;
    return ids;
}

class OverviewTest : public NavigationFixture {
protected:
    // Lives as long as the fixture, so it is in place before a test body builds its view.
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
};

} // namespace

TEST_F(OverviewTest, OneCardPerLoadedTypeInTypeOrder) {
    // Built while nothing is loaded, so the later checks show that an open view follows the store.
    OverviewView view(state);
    EXPECT_TRUE(view.logTypeCards().isEmpty());
    EXPECT_EQ(view.headerCountText(), QStringLiteral("0 log type(s) loaded"));

    load({LogType::fac, LogType::event, LogType::topCallStats});
    // Loaded as fac, event, topCallStats: the cards do not keep the order of loading.
    EXPECT_EQ(cardTypes(view), names({"topcallstats", "event", "fac"}));
    EXPECT_EQ(view.headerCountText(), QStringLiteral("3 log type(s) loaded"));

    state.clearAllData();
    EXPECT_TRUE(view.logTypeCards().isEmpty());
}

TEST_F(OverviewTest, CardsShowGroupedCountsAndDaySpansOfEverythingLoaded) {
    const QDateTime first(QDate(2024, 3, 1), QTime(23, 0), QTimeZone::utc());
    store().ingest(test::eventLog(12345, first));
    // A single later entry in a second file: the count becomes 12,345 + 1 = 12,346, and the span
    // has to reach across both files.
    store().ingest(test::eventLog(1, QDateTime(QDate(2024, 3, 20), QTime(10, 0), QTimeZone::utc()),
                                  QStringLiteral("Event-1.log")));
    OverviewView view(state);
    ASSERT_EQ(view.logTypeCards().size(), 1);
    const LogTypeCard* card = view.logTypeCards().first();
    EXPECT_EQ(card->countText(), QStringLiteral("12,346"));
    // Put together with formatDay() and not written out, because 23:00 UTC on March 1 is already
    // March 2 in zones an hour or more ahead.
    const QString expected =
        formatDay(first.toMSecsSinceEpoch()) + QStringLiteral(" - ") +
        formatDay(QDateTime(QDate(2024, 3, 20), QTime(10, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    EXPECT_EQ(card->timeRangeText(), expected);
    EXPECT_TRUE(card->toolTip().contains(QStringLiteral("Event.log, Event-1.log")));

    // The global date window does not narrow them.
    state.setDateStart(first.addDays(1).toMSecsSinceEpoch());
    // The window now starts at 23:00 UTC on March 2, so a narrowed count would lose at least the
    // first entry. The card is read through the old pointer, so a date change must not replace the
    // cards.
    EXPECT_EQ(card->countText(), QStringLiteral("12,346"));
    EXPECT_EQ(card->timeRangeText(), expected);
}

TEST(OverviewTextTest, TimeRangeOfOneDayAndOfNothing) {
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    EXPECT_EQ(timeRangeText(nullptr), QStringLiteral("No timestamps"));
    // Starts an hour into the local day, so that the first and the last entry share one date.
    const ParseResult sameDay =
        test::eventLog(3, QDateTime::currentDateTime().date().startOfDay().addSecs(3600));
    const QString day = formatDay(sameDay.entries->timestamp(0));
    // A single day is still written as a span, with the same day on both sides.
    EXPECT_EQ(timeRangeText(sameDay.entries.get()), day + QStringLiteral(" - ") + day);
    EXPECT_EQ(formatDay(QDateTime(QDate(2024, 3, 5), QTime(12, 0)).toMSecsSinceEpoch()),
              QStringLiteral("Mar 5, 2024"));
}

TEST_F(OverviewTest, ToolCardsFollowTheLoadedTypes) {
    // In these rows access or event brings ganttChart, stats with clientStats brings
    // logCorrelation, and topCallStats on top of those two brings troubleshooter. The server card
    // is there even with nothing loaded and comes last.
    const struct Case {
        std::initializer_list<LogType> loaded;
        std::vector<const char*> tools;
    } cases[] = {
        {{}, {"server"}},
        {{LogType::fac}, {"server"}},
        {{LogType::access}, {"ganttChart", "server"}},
        {{LogType::stats, LogType::clientStats}, {"logCorrelation", "server"}},
        {{LogType::stats, LogType::clientStats, LogType::topCallStats},
         {"troubleshooter", "logCorrelation", "server"}},
        {{LogType::event, LogType::stats, LogType::clientStats, LogType::topCallStats},
         {"troubleshooter", "logCorrelation", "ganttChart", "server"}},
    };
    for (const Case& c : cases) {
        // The store outlives each round, so types left from the row before would add their tools
        // to this one.
        store().clearAll();
        load(c.loaded);
        OverviewView view(state);
        EXPECT_EQ(toolIds(view), toList(c.tools));
    }
}

TEST_F(OverviewTest, AssistantCardAppearsOnlyWhileAvailable) {
    // One view goes through all the states, so the card has to appear by itself when the status
    // changes.
    OverviewView view(state);
    const auto hasAI = [&] { return toolIds(view).contains(QStringLiteral("aiAssistant")); };
    EXPECT_FALSE(hasAI());
    for (auto status : {AIConnectionStatus::Kind::connecting, AIConnectionStatus::Kind::error}) {
        state.aiAssistant().setStatus({status, QStringLiteral("x")});
        EXPECT_FALSE(hasAI());
    }
    state.aiAssistant().setStatus({AIConnectionStatus::Kind::available, {}});
    EXPECT_TRUE(hasAI());
    // Nothing is loaded, so the list is just aiAssistant at 0 and server at 1.
    EXPECT_EQ(toolIds(view).indexOf(QStringLiteral("aiAssistant")),
              toolIds(view).indexOf(QStringLiteral("server")) - 1);
}

TEST(OverviewTextTest, AssistantAndServerCardTexts) {
    // A missing card fails the test without ending it; the blank card returned lets the remaining
    // checks run.
    const auto card = [](const OverviewInputs& in, const char* id) {
        for (const ToolCardInfo& info : overviewToolCards(in))
            if (info.id == QString::fromLatin1(id)) return info;
        ADD_FAILURE() << "no card " << id;
        return ToolCardInfo{};
    };
    const QString tail =
        QStringLiteral(". Use \"Explain These Findings\" on any view where your filtered data fits in "
                       "the model's context window for AI-powered analysis.");

    // The same input is changed step by step, so each block keeps what the earlier ones set and
    // asks for the cards anew.
    OverviewInputs in;
    in.assistant.status.kind = AIConnectionStatus::Kind::available;
    in.assistant.connectedProviderNames = {QStringLiteral("Ollama"), QStringLiteral("LM Studio"),
                                           QStringLiteral("Work")};
    ToolCardInfo ai = card(in, "aiAssistant");
    // No model is selected yet, so the title falls back to the connection state.
    EXPECT_EQ(ai.title, QStringLiteral("AI Assistant \u2014 Connected"));
    EXPECT_EQ(ai.description, QStringLiteral("Ollama and LM Studio and Work connected locally") + tail);
    EXPECT_EQ(ai.color, SystemColor::purple);
    EXPECT_EQ(ai.target, ActiveView::of(Kind::aiAssistant));

    in.assistant.selectedModelName = QStringLiteral("gpt-4o");
    in.assistant.connectedProviderNames = {QStringLiteral("Work")};
    // A remote model replaces "connected locally" with a note that the analysis leaves the
    // computer.
    in.assistant.isSelectedModelRemote = true;
    ai = card(in, "aiAssistant");
    EXPECT_EQ(ai.title, QStringLiteral("AI Assistant \u2014 gpt-4o"));
    EXPECT_EQ(ai.description,
              QStringLiteral(
                  "Work connected \u2014 your selected model is remote, so analysis leaves this computer") +
                  tail);

    ToolCardInfo server = card(in, "server");
    EXPECT_EQ(server.title, QStringLiteral("FileMaker Server"));
    EXPECT_EQ(
        server.description,
        QStringLiteral("Connect to your FileMaker Server to enrich log analysis with live metadata \u2014 "
                       "database sizes, client sessions, and configuration details."));
    EXPECT_FALSE(server.color.has_value());

    in.server.state = LiveServerSummary::State::connected;
    server = card(in, "server");
    EXPECT_EQ(server.title, QStringLiteral("Server \u2014 Connected"));
    EXPECT_EQ(server.description,
              QStringLiteral("Connected to FMS . Server metadata is enriching your log analysis."));
    EXPECT_EQ(server.color, SystemColor::green);

    in.server.facts = LiveServerSummary::Facts{QStringLiteral("Accounts"), QStringLiteral("21.1.1")};
    server = card(in, "server");
    EXPECT_EQ(server.title, QStringLiteral("Server \u2014 Accounts"));
    EXPECT_EQ(server.description,
              QStringLiteral("Connected to FMS 21.1.1. Server metadata is enriching your log analysis."));

    // The facts are still set here, so the plain title shows that they count only while the server
    // is connected.
    in.server.state = LiveServerSummary::State::connecting;
    EXPECT_EQ(card(in, "server").title, QStringLiteral("FileMaker Server"));
}

TEST_F(OverviewTest, CardsNavigate) {
    load({LogType::stats, LogType::clientStats, LogType::topCallStats, LogType::access});
    OverviewView view(state);
    // The clicks below are placed by the cards' real sizes, so the view is sized and shown first.
    view.resize(900, 1400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    for (LogTypeCard* card : view.logTypeCards()) {
        // Aims near the lower right corner, 30 from the side and 20 from the bottom, so the card
        // has to react away from its middle too.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() - 30, card->height() - 20));
        EXPECT_EQ(state.activeView(), ActiveView::log(card->logType()));
    }
    for (OverviewToolCard* card : view.toolCards()) {
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        EXPECT_EQ(state.activeView(), card->info().target) << card->info().id.toStdString();
    }
}

TEST_F(OverviewTest, GridColumnsAdaptToTheWidth) {
    // Four cards are more than the widest case has columns, so the data does not limit the grid.
    load({LogType::event, LogType::access, LogType::stats, LogType::fac});
    OverviewView view(state);
    view.show();
    const struct {
        int width;
        int columns;
    } cases[] = {{500, 1}, {640, 2}, {1000, 3}};
    for (const auto& c : cases) {
        view.resize(c.width, 800);
        // The new layout may still wait in posted events after resize(), so these are handled
        // before positions are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(view.gridColumns(), c.columns) << c.width;
        const QList<LogTypeCard*> cards = view.logTypeCards();
        // The first two cards share a row exactly when there is more than one column.
        EXPECT_EQ(cards[0]->y() == cards[1]->y(), c.columns > 1) << c.width;
        // The margin takes 6 on each side, 12 in all, so a card widget must be at least 292 wide.
        EXPECT_GE(cards[0]->width() - 12, 280); // the card draws inside a 6-point margin
    }
}

TEST_F(OverviewTest, IsTheScreenOfTheOverview) {
    QWidget* screen = ScreenRegistry::builtin().create(ActiveView::of(Kind::overview), context, nullptr);
    EXPECT_TRUE(qobject_cast<OverviewView*>(screen));
    // Created with no parent, so the test has to delete the screen itself.
    delete screen;
}
