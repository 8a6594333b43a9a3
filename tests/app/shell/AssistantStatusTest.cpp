// The sidebar's assistant row and the overview's assistant card read the
// window's assistant as it is: its status, the chosen model and the servers
// that answered, found by a real discovery against a model emulator on
// 127.0.0.1, and they follow every change without any other action.

#include "ModelEmulator.h"
#include "NavigationTestSupport.h"
#include "app/overview/OverviewToolCard.h"
#include "app/overview/OverviewView.h"
#include "app/sidebar/SidebarModel.h"
#include "app/sidebar/SidebarView.h"
#include "support/LocalHttpServer.h"
#include "support/QtTestPrinters.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorvane;

namespace {

// Runs the real discovery path end to end: the fixture's assistant sends its requests to a local
// HTTP server whose handler plays an Ollama server, and the views built in the test are read
// straight after each change. The handler looks at `down` on every request, so a test can take the
// server away between two discoveries without closing its port.
class AssistantStatusTest : public test::NavigationFixture {
protected:
    void SetUp() override {
        server.setHandler([this](const test::RecordedRequest& r) {
            if (down) {
                test::ScriptedReply dropped;
                dropped.dropWithoutReply = true;
                return dropped;
            }
            return emulator::reply(emulator::Protocol::ollama, {1, {}}, r);
        });
        ASSERT_TRUE(server.listen());
        assistant().setSettings(&app.settings());
        // Both local endpoints are the same server, so setting `down` silences the two of them at
        // once.
        assistant().setLocalEndpoints({server.url(), server.url()});
    }

    AIAssistantState& assistant() { return state.aiAssistant(); }

    // The spy is attached before the refresh starts, so a finish signal sent early is still
    // counted. A timeout is a fatal failure, but it returns from this helper alone.
    void discover() {
        QSignalSpy finished(&assistant(), &AIAssistantState::discoveryFinished);
        assistant().refreshProviders();
        ASSERT_TRUE(finished.wait(10000));
    }

    // The model needs at least one row: when the assistant's is missing, the failure is recorded
    // and the first row serves as the reference to return.
    static const SidebarRow& assistantRow(const SidebarView& sidebar) {
        for (const SidebarRow& row : sidebar.model()->rows())
            if (row.id == QStringLiteral("aiAssistant")) return row;
        ADD_FAILURE() << "no assistant row";
        return sidebar.model()->rows().front();
    }

    // Null is an expected answer here, since the overview has no such card while the assistant is
    // unavailable.
    static const OverviewToolCard* assistantCard(const OverviewView& overview) {
        for (const OverviewToolCard* card : overview.toolCards())
            if (card->info().id == QStringLiteral("aiAssistant")) return card;
        return nullptr;
    }

    // The expected texts are English, so the locale is fixed whatever the machine's own is.
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    test::LocalHttpServer server;
    bool down = false;
};

TEST_F(AssistantStatusTest, SidebarAndOverviewFollowTheAssistant) {
    state.setActiveView(ActiveView::of(ActiveView::Kind::overview));
    SidebarView sidebar(context);
    OverviewView overview(state);
    EXPECT_EQ(assistantRow(sidebar).text, QStringLiteral("AI Assistant"));
    EXPECT_EQ(assistantRow(sidebar).subtitle, QStringLiteral("Unavailable"));
    EXPECT_FALSE(assistantCard(overview));

    // Discovery: connecting at once, then the emulator's models with the first chosen.
    QSignalSpy finished(&assistant(), &AIAssistantState::discoveryFinished);
    assistant().refreshProviders();
    // No event loop has run since the refresh began, so the row must change within the call
    // itself.
    EXPECT_EQ(assistantRow(sidebar).subtitle, QStringLiteral("Connecting..."));
    EXPECT_EQ(assistantRow(sidebar).dot, SidebarRow::Dot::yellow);
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(assistant().status().kind, AIConnectionStatus::Kind::available);
    ASSERT_TRUE(assistant().selectedModelName());
    EXPECT_EQ(*assistant().selectedModelName(), QStringLiteral("llama3.2:latest"));
    // The row drops the tag ":latest" that the card's title keeps; a tag such as ":1b" stays in
    // both.
    EXPECT_EQ(assistantRow(sidebar).text, QStringLiteral("llama3.2"));
    EXPECT_EQ(assistantRow(sidebar).subtitle, QStringLiteral("Available"));
    EXPECT_EQ(assistantRow(sidebar).dot, SidebarRow::Dot::green);
    const OverviewToolCard* card = assistantCard(overview);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->info().title, QString::fromUtf8("AI Assistant \u2014 llama3.2:latest"));
    EXPECT_TRUE(card->info().description.startsWith(QStringLiteral("Ollama connected locally. Use ")))
        << card->info().description.toStdString();

    // Another model chosen: both follow at once.
    assistant().setSelectedModelName(QStringLiteral("gemma3:1b"));
    EXPECT_EQ(assistantRow(sidebar).text, QStringLiteral("gemma3:1b"));
    // Looked up again, so the check doesn't rest on a card found before the change.
    card = assistantCard(overview);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->info().title, QString::fromUtf8("AI Assistant \u2014 gemma3:1b"));

    // The server goes away: the next discovery finds nothing.
    down = true;
    discover();
    EXPECT_EQ(assistant().status().kind, AIConnectionStatus::Kind::unavailable);
    EXPECT_EQ(assistantRow(sidebar).text, QStringLiteral("AI Assistant"));
    EXPECT_EQ(assistantRow(sidebar).subtitle, QStringLiteral("Unavailable"));
    EXPECT_FALSE(assistantCard(overview));
}

} // namespace
