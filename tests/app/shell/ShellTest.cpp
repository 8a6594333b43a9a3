// The detail router, the explain button and the certificate-trust prompt.

#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/ExplainButton.h"
#include "app/shell/MainWindow.h"
#include "app/shell/SSLTrustPrompt.h"
#include "app/shell/ScreenRegistry.h"
#include "app/shell/ShellLook.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "support/Eventually.h"
#include "support/LocalHttpServer.h"
#include "support/SystemFont.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

class FakeConnection : public ServerConnection {
public:
    int cancels = 0;
    int trusts = 0;
    void startDisconnect() override {}
    void cancelPendingTrust() override { ++cancels; }
    void trustPendingHostAndRetry() override { ++trusts; }
    void ask(std::optional<QString> host, std::optional<ServerCertificate> certificate = std::nullopt,
             std::optional<QByteArray> replacedSha256 = std::nullopt) {
        setTrustPrompt(true, std::move(host), std::move(certificate), std::move(replacedSha256));
    }
    void withdraw() { setTrustPrompt(false, std::nullopt); }
};

struct RouterFixture : ::testing::Test {
    RouterFixture() {
        screens.add(ActiveView::log(LogType::event), [](WindowContext&, QWidget* parent) {
            auto* w = new QLabel(QStringLiteral("event"), parent);
            w->setObjectName(QStringLiteral("eventScreen"));
            return w;
        });
    }
    QTemporaryDir dir;
    Application app{std::make_unique<DataStore>(),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat))};
    AppState state{app.data()};
    ScreenRegistry screens;
    WindowContext context{state, app.settings(), app};
};

} // namespace

TEST_F(RouterFixture, EachChangeCreatesTheScreenAfresh) {
    DetailRouter router(context, screens);
    EXPECT_EQ(router.currentScreen()->objectName(), QStringLiteral("unavailableScreen")); // import → overview
    state.setActiveView(ActiveView::log(LogType::event));
    QWidget* first = router.currentScreen();
    EXPECT_EQ(first->objectName(), QStringLiteral("eventScreen"));
    state.setActiveView(ActiveView::log(LogType::access)); // not in this registry
    EXPECT_EQ(router.currentScreen()->objectName(), QStringLiteral("unavailableScreen"));
    state.setActiveView(ActiveView::log(LogType::event));
    EXPECT_EQ(router.currentScreen()->objectName(), QStringLiteral("eventScreen"));
    EXPECT_NE(router.currentScreen(), first);
}

TEST_F(RouterFixture, LeavingAScreenClosesTheAnalysisPanelAndItsTranscript) {
    DetailRouter router(context, screens);
    AIAssistantState& ai = state.aiAssistant();

    // Panel closed: the transcript survives a change of screen.
    ai.appendMessage(ChatMessage::make(ChatRole::user, QStringLiteral("why?")));
    state.setActiveView(ActiveView::log(LogType::event));
    EXPECT_EQ(ai.messages().size(), 1u);

    // Panel open with an answer streaming: stopped, emptied, closed.
    ai.setShowChatPanel(true);
    ai.setGenerating(true);
    ai.setStreamingContent(QStringLiteral("partial"));
    state.setActiveView(ActiveView::log(LogType::access));
    EXPECT_FALSE(ai.isGenerating());
    EXPECT_TRUE(ai.streamingContent().isEmpty());
    EXPECT_TRUE(ai.messages().empty());
    EXPECT_FALSE(ai.showChatPanel());

    // The same value again is no change.
    ai.setShowChatPanel(true);
    state.setActiveView(ActiveView::log(LogType::access));
    EXPECT_TRUE(ai.showChatPanel());
}

TEST(ExplainButtonTest, BudgetAndCountTexts) {
    const struct {
        std::int64_t context, budget;
    } budgets[] = {{4096, 2048}, {1001, 500}, {1000, 500}, {999, 500}, {0, 500}, {131072, 65536}};
    for (const auto& c : budgets)
        EXPECT_EQ(promptBudget(c.context), c.budget) << c.context;
    const struct {
        std::int64_t tokens;
        const char* text;
    } counts[] = {{0, "0"},
                  {999, "999"},
                  {1000, "1.0K"},
                  {2560, "2.6K"},
                  {12345, "12.3K"},
                  {999'949, "999.9K"},
                  {999'950, "1.0M"},
                  {50'834'200, "50.8M"},
                  {1'234'567'890, "1.2B"},
                  {5'000'000'000'000, "5000.0B"}};
    for (const auto& c : counts)
        EXPECT_EQ(tokenCountText(c.tokens), QString::fromLatin1(c.text));
}

TEST(ExplainButtonTest, HiddenUnlessAModelIsAvailableAndTheScreenHasAnEstimate) {
    DataStore store;
    AppState state(store);
    std::optional<std::int64_t> estimate = 100;
    ExplainButton button(state, [&](AppState&) { return estimate; }, {});
    EXPECT_TRUE(button.isHidden()); // status starts unavailable
    state.aiAssistant().setStatus({AIConnectionStatus::Kind::connecting, {}});
    EXPECT_TRUE(button.isHidden());
    state.aiAssistant().setStatus({AIConnectionStatus::Kind::available, {}});
    EXPECT_FALSE(button.isHidden());
    estimate.reset();
    button.refresh();
    EXPECT_TRUE(button.isHidden());
}

TEST(ExplainButtonTest, ClicksOpenAnalyseOrWarnAndCloseThePanel) {
    DataStore store;
    AppState state(store);
    AIAssistantState& ai = state.aiAssistant();
    ai.setStatus({AIConnectionStatus::Kind::available, {}});
    ai.setSelectedModelContextLength(4096);
    std::int64_t estimate = 2048;
    int analyses = 0;
    ExplainButton button(
        state, [&](AppState&) { return std::optional(estimate); }, [&](AppState&) { ++analyses; });

    // Fits (equal to the budget): opens the panel and asks.
    EXPECT_TRUE(button.toolTip().contains(QStringLiteral("~2.0K tokens")));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(ai.showChatPanel());
    EXPECT_EQ(analyses, 1);
    EXPECT_FALSE(ai.contextOverflow());
    // Second click only closes, as the help text says.
    EXPECT_TRUE(button.toolTip().startsWith(QStringLiteral("Close the AI Analysis panel")));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(ai.showChatPanel());
    EXPECT_EQ(analyses, 1);

    // Purple, darkened as far as its tint needs for the label to read at 4.5:1.
    const auto purpleLabel = [&] {
        const QColor purple = systemColor(SystemColor::purple);
        return std::abs(button.labelColor().hsvHue() - purple.hsvHue()) <= 4 &&
               contrastRatio(button.labelColor(), button.palette().color(QPalette::Button)) >= 4.5;
    };
    // One token over: opens the panel with the notice and sends nothing.
    EXPECT_TRUE(purpleLabel());
    EXPECT_EQ(button.tintColor(), systemColor(SystemColor::purple));
    estimate = 2049;
    button.refresh();
    // Too large: a secondary label on a gray tint, the symbol drawn in the label's colour.
    EXPECT_NE(button.labelColor(), systemColor(SystemColor::purple));
    EXPECT_LT(button.tintColor().hsvSaturation(), 20) << "gray";
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), button.labelColor());
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_TRUE(button.toolTip().contains(QStringLiteral("prompt budget 2.0K")));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(ai.showChatPanel());
    EXPECT_TRUE(purpleLabel()) << "purple while the panel is open";
    EXPECT_EQ(analyses, 1);
    ASSERT_TRUE(ai.contextOverflow());
    EXPECT_EQ(ai.contextOverflow()->estimatedTokens, 2049);
    EXPECT_EQ(ai.contextOverflow()->tokenBudget, 2048);

    // A larger model later: the overflow is cleared and the analysis starts.
    QTest::mouseClick(&button, Qt::LeftButton);
    ai.setSelectedModelContextLength(8192);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(analyses, 2);
    EXPECT_FALSE(ai.contextOverflow());
}

// The lines a label lays its plain text out on at its own width, as QLabel
// wraps it (between words).
QStringList wrappedLines(const QLabel& label) {
    QStringList lines;
    for (const QString& paragraph : label.text().split(u'\n')) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            EXPECT_LE(line.naturalTextWidth(), label.contentsRect().width() + 0.5)
                << label.objectName().toStdString() << ": " << lines.back().toStdString();
        }
        layout.endLayout();
    }
    return lines;
}

// Both prompts at the system fonts desktops use: every fingerprint shows its
// 32 pairs whole, wrapped only between groups of four, inside the dialog,
// tall enough for all its lines, and selectable; the two of a changed
// certificate break line for line alike.
TEST(SSLTrustPromptTest, TheFingerprintShowsWholeInGroupsAtEveryFontSize) {
    ServerCertificate certificate;
    certificate.host = QStringLiteral("fms.example");
    certificate.port = 443;
    certificate.subject = QStringLiteral("fms.example");
    certificate.issuer = QStringLiteral("Example CA");
    for (int i = 0; i < 32; ++i)
        certificate.sha256.append(static_cast<char>(0x9f - 3 * i));
    const QByteArray trustedSha(32, '\xde');
    for (const int points : {9, 11, 13}) {
        const SystemFontScope font(points);
        for (const bool changed : {false, true}) {
            FakeConnection connection;
            connection.ask(QStringLiteral("fms.example"), certificate,
                           changed ? std::optional(trustedSha) : std::nullopt);
            SSLTrustPrompt prompt(connection);
            prompt.show();
            // The dialog grows to the lines its fingerprints take at its width.
            const auto whole = [&] {
                for (const QLabel* label : prompt.findChildren<QLabel*>())
                    if (label->objectName().endsWith(QLatin1String("FingerprintDigits")) &&
                        (label->height() < label->minimumHeight() ||
                         !prompt.rect().contains(QRect(label->mapTo(&prompt, QPoint()), label->size()))))
                        return false;
                return true;
            };
            EXPECT_EVENTUALLY(whole());
            const auto names = changed ? QStringList{QStringLiteral("trustedFingerprintDigits"),
                                                     QStringLiteral("newFingerprintDigits")}
                                       : QStringList{QStringLiteral("trustFingerprintDigits")};
            std::vector<QStringList> shown;
            for (const QString& name : names) {
                const QLabel* label = prompt.findChild<QLabel*>(name);
                ASSERT_NE(label, nullptr) << name.toStdString();
                const QByteArray& sha =
                    name.startsWith(QLatin1String("trusted")) ? trustedSha : certificate.sha256;
                const std::string where = name.toStdString() + " at " + std::to_string(points) + " pt";
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << where;
                EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse) << where;
                const QStringList lines = wrappedLines(*label);
                // Every pair shows, in order, each line whole groups.
                EXPECT_EQ(lines.join(u' ').replace(u' ', u':'), QString::fromLatin1(sha.toHex(':').toUpper()))
                    << where;
                for (const QString& line : lines)
                    for (const QString& group : line.split(u' '))
                        EXPECT_EQ(group.size(), 11) << where << ": " << line.toStdString();
                const QFontMetrics metrics(label->font());
                EXPECT_GE(label->contentsRect().height(), int(lines.size()) * metrics.lineSpacing() - 1)
                    << where;
                EXPECT_TRUE(prompt.rect().contains(QRect(label->mapTo(&prompt, QPoint()), label->size())))
                    << where;
                shown.push_back(lines);
            }
            if (changed) {
                EXPECT_EQ(shown[0].size(), shown[1].size()) << points;
            }
        }
    }
}

TEST(SSLTrustPromptTest, ButtonsAndDismissalEachAnswerOnce) {
    FakeConnection connection;
    ServerCertificate certificate;
    certificate.subject = QStringLiteral("fms.example");
    certificate.issuer = QStringLiteral("Example CA");
    certificate.expiry = QDateTime(QDate(2031, 5, 4), QTime(12, 0), Qt::UTC);
    certificate.sha256 = QByteArray(32, '\xab');
    connection.ask(QStringLiteral("fms.example"), certificate);
    {
        SSLTrustPrompt prompt(connection);
        EXPECT_TRUE(prompt.findChild<QLabel*>(QStringLiteral("trustMessage"))
                        ->text()
                        .contains(QStringLiteral("\"fms.example\"")));
        EXPECT_EQ(prompt.findChild<QLabel*>(QStringLiteral("trustSubject"))->text(),
                  QStringLiteral("fms.example"));
        EXPECT_EQ(prompt.findChild<QLabel*>(QStringLiteral("trustIssuer"))->text(),
                  QStringLiteral("Example CA"));
        EXPECT_TRUE(prompt.findChild<QLabel*>(QStringLiteral("trustExpiry"))
                        ->text()
                        .contains(QStringLiteral("2031")));
        EXPECT_TRUE(prompt.findChild<QLabel*>(QStringLiteral("trustFingerprintDigits"))
                        ->text()
                        .startsWith(QStringLiteral("AB:AB:AB")));
        EXPECT_EQ(prompt.findChild<QPushButton*>(QStringLiteral("trustButton"))->text(),
                  QStringLiteral("Trust && Connect"));
        prompt.findChild<QPushButton*>(QStringLiteral("trustButton"))->click();
    }
    EXPECT_EQ(connection.trusts, 1);
    EXPECT_EQ(connection.cancels, 0);
    {
        SSLTrustPrompt prompt(connection);
        prompt.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    }
    EXPECT_EQ(connection.cancels, 1);
    {
        SSLTrustPrompt prompt(connection);
        prompt.show();
        QTest::keyClick(&prompt, Qt::Key_Escape); // dismissed by the system
    }
    EXPECT_EQ(connection.cancels, 2);
    {
        SSLTrustPrompt prompt(connection);
        prompt.withdraw(); // the connection itself closed the question
    }
    EXPECT_EQ(connection.cancels, 2);
    EXPECT_EQ(connection.trusts, 1);
}

TEST(SSLTrustPromptTest, WithoutAHostOnlyTheTitleAndButtonsShow) {
    FakeConnection connection;
    connection.ask(std::nullopt);
    SSLTrustPrompt prompt(connection);
    EXPECT_EQ(prompt.findChild<QLabel*>(QStringLiteral("trustMessage")), nullptr);
    EXPECT_NE(prompt.findChild<QPushButton*>(QStringLiteral("trustButton")), nullptr);
}

TEST(SSLTrustPromptTest, AnOrangeLockOverTheHeadline) {
    FakeConnection connection;
    connection.ask(QStringLiteral("fms.example"));
    SSLTrustPrompt prompt(connection);
    auto* symbol = prompt.findChild<QLabel*>(QStringLiteral("trustSymbol"));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->property("symbolName").toString(),
              QStringLiteral("lock.trianglebadge.exclamationmark"));
    EXPECT_EQ(symbol->size(), QSize(40, 40));
    // Every drawn pixel is the orange of the palette.
    const QImage image = symbol->pixmap().toImage();
    const QColor orange = systemColor(SystemColor::orange);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 250) continue;
            ++drawn;
            EXPECT_LE(std::abs(c.hue() - orange.hue()), 2) << x << "," << y;
        }
    EXPECT_GT(drawn, 20);
}

// A question raised while no window was open, or before a new window opens,
// is asked in that window as well; answering it in one closes it in all.
TEST(SSLTrustPromptTest, ANewWindowAsksTheOpenQuestionToo) {
    QTemporaryDir dir;
    auto store = std::make_unique<DataStore>();
    auto* connection = new FakeConnection;
    store->setServerConnection(connection);
    Application app(std::move(store),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)));
    const auto promptOf = [](QWidget* window) {
        SSLTrustPrompt* prompt = window->findChild<SSLTrustPrompt*>();
        return prompt && prompt->isVisible() ? prompt : nullptr;
    };
    MainWindow* first = app.newWindow();
    EXPECT_EQ(promptOf(first), nullptr);
    connection->ask(QStringLiteral("fms.example"));
    EXPECT_EVENTUALLY(promptOf(first) != nullptr);

    MainWindow* second = app.newWindow();
    EXPECT_EVENTUALLY(promptOf(second) != nullptr);
    EXPECT_NE(promptOf(first), nullptr);

    promptOf(second)->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    EXPECT_EQ(connection->cancels, 1);
    connection->withdraw(); // the connection's answer to a cancel: the question is gone
    EXPECT_EVENTUALLY(promptOf(first) == nullptr && promptOf(second) == nullptr);
}

// The settings window's tabs carry their symbols, and the text of the settings
// and help windows can be selected, also text a page adds later.
TEST_F(RouterFixture, SettingsAndHelpWindowsShowSymbolsAndSelectableText) {
    installBuiltinParts(app);
    app.showSettings();
    QDialog* settings = app.settingsWindow();
    ASSERT_NE(settings, nullptr);
    auto* tabs = settings->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    const QStringList symbols = {QStringLiteral("text.bubble"), QStringLiteral("network"),
                                 QStringLiteral("stethoscope"), QStringLiteral("lock.shield")};
    ASSERT_EQ(tabs->count(), symbols.size());
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        ASSERT_FALSE(tabs->tabIcon(i).isNull());
        EXPECT_EQ(tabs->tabIcon(i).pixmap(16).toImage(), symbolIcon(symbols[i]).pixmap(16).toImage());
    }

    app.showHelp();
    for (QWidget* window : {static_cast<QWidget*>(settings), app.helpWindow()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        int texts = 0;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            ++texts;
            EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse)
                << label->text().toStdString();
        }
        EXPECT_GT(texts, 0);
        auto* later = new QLabel(QStringLiteral("added later"), window->findChild<QWidget*>());
        later->show();
        later->ensurePolished();
        EXPECT_TRUE(later->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    // Other windows keep their labels as they are.
    QLabel plain(QStringLiteral("plain"));
    plain.show();
    EXPECT_FALSE(plain.textInteractionFlags() & Qt::TextSelectableByMouse);
}

// A window shown for the first time hands the settings to its assistant and
// looks for model servers; every change of the saved connections looks again.
TEST(WindowAssistantTest, FirstShowAndConnectionChangesRunDiscovery) {
    QTemporaryDir dir;
    test::LocalHttpServer ollama;
    ollama.setHandler([](const test::RecordedRequest& r) {
        if (r.path() == "/api/tags") return test::ScriptedReply::body(200, R"({"models":[{"name":"m1"}]})");
        return test::ScriptedReply::body(404, R"({"error":"not found"})");
    });
    ASSERT_TRUE(ollama.listen());
    Application app(std::make_unique<DataStore>(),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)));
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    app.setProviderDiscovery(Application::ProviderDiscovery{{}, {ollama.url(), nowhere}});

    MainWindow* window = app.newWindow();
    AIAssistantState& ai = window->appState().aiAssistant();
    window->show();
    EXPECT_EQ(ai.settings(), static_cast<AssistantSettings*>(&app.settings()));
    EXPECT_EVENTUALLY_EQ(ai.status().kind, AIConnectionStatus::Kind::available);
    EXPECT_EQ(ai.connectedProviderNames(), QStringList{QStringLiteral("Ollama")});
    const auto tagRequests = [&] {
        return std::count_if(ollama.requests().begin(), ollama.requests().end(),
                             [](const test::RecordedRequest& r) { return r.path() == "/api/tags"; });
    };
    const auto before = tagRequests();

    AIConnection added = AIConnection::make();
    added.name = QStringLiteral("Elsewhere");
    added.baseURLString = nowhere.toString();
    app.settings().setAIConnections({added});
    EXPECT_EVENTUALLY(tagRequests() > before);
    EXPECT_EVENTUALLY_EQ(ai.status().kind, AIConnectionStatus::Kind::available);
}

// The window's columns as a user meets them: a sidebar (180 to 300 wide,
// laid out at 240) and an overview whose page needs 560 pixels. Opening
// the analysis panel never widens the window; the panel, and then the
// sidebar, give way before the page goes under what it needs, on every
// resize and after every drag of the panel's edge, and take their widths
// back when there is room again.
class WindowColumnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.shellParts().sidebar = [](WindowContext&, QWidget* parent) {
            auto* sidebar = new QWidget(parent);
            sidebar->setMinimumWidth(180);
            sidebar->setMaximumWidth(300);
            return sidebar;
        };
        app.screens().add(ActiveView::of(ActiveView::Kind::overview),
                          [this](WindowContext&, QWidget* parent) {
                              auto* area = new QScrollArea(parent);
                              area->setFrameShape(QFrame::NoFrame);
                              area->setWidgetResizable(true);
                              auto* page = new QWidget;
                              page->setMinimumWidth(need);
                              area->setWidget(page);
                              return area;
                          });
        window = app.newWindow();
        window->appState().setActiveView(
            ActiveView::of(ActiveView::Kind::overview)); // past the import screen
        window->resize(1000, 600);
        window->show();
        split = window->findChild<QSplitter*>(QStringLiteral("mainSplit"));
        ASSERT_NE(split, nullptr);
        EXPECT_EVENTUALLY(split->width() > 900); // laid out at the window's width
        split->setSizes({240, split->width() - 240 - split->handleWidth(), 0});
        ASSERT_EQ(split->sizes().at(0), 240);
    }
    void TearDown() override { window->close(); }

    void resizeTo(int width) {
        window->resize(width, 600);
        EXPECT_EVENTUALLY_EQ(window->width(), width);
        QCoreApplication::processEvents();
    }
    // The sidebar, page and panel widths.
    QList<int> columns() const { return split->sizes(); }
    // The width the page is shown in.
    int pageShown() const {
        auto* area = qobject_cast<QScrollArea*>(window->detailRouter()->currentScreen());
        return area ? area->viewport()->width() : -1;
    }
    // The page column's width when the sidebar and the panel have theirs.
    int pageBeside(int sidebar, int panel) const {
        int total = 0;
        for (int size : split->sizes())
            total += size;
        return total - sidebar - panel;
    }
    // Drags the panel's edge by `dx` with the mouse, as a user does.
    void dragPanelEdge(int dx) {
        QSplitterHandle* handle = split->handle(2);
        const QPoint from(handle->width() / 2, handle->height() / 2);
        // One move: the handle follows the pointer, so a later position
        // given in its coordinates would lie further on.
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, from + QPoint(dx, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, from);
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    Application app{std::make_unique<DataStore>(),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat))};
    int need = 560;
    MainWindow* window = nullptr;
    QSplitter* split = nullptr;
};

TEST_F(WindowColumnsTest, PanelAndSidebarGiveWayBeforeThePageOnEveryResize) {
    AIAssistantState& ai = window->appState().aiAssistant();
    resizeTo(1400);
    ai.setShowChatPanel(true);
    EXPECT_EVENTUALLY_EQ(columns().at(2), 300); // its ideal width where there is room
    EXPECT_EQ(window->width(), 1400) << "opening the panel never widens the window";
    EXPECT_EQ(columns().at(0), 240);

    // Narrowed (dragged, or snapped to half a screen): the panel gives 80,
    // then the sidebar what is still short, and the page keeps its 560.
    resizeTo(1000);
    EXPECT_EVENTUALLY_EQ(columns().at(2), 220);
    EXPECT_EQ(pageShown(), 560);
    EXPECT_GT(columns().at(0), 180);
    EXPECT_LT(columns().at(0), 240);
    EXPECT_EQ(window->width(), 1000);

    // Wide again: each column has its own width back.
    resizeTo(1400);
    EXPECT_EVENTUALLY_EQ(columns().at(2), 300);
    EXPECT_EQ(columns().at(0), 240);

    // Dragged wider by the mouse: kept while the page has room, given way on
    // a narrower window down to what the page then leaves it.
    dragPanelEdge(-120);
    EXPECT_EQ(columns().at(2), 420);
    EXPECT_EQ(columns().at(0), 240);
    resizeTo(1200);
    EXPECT_EQ(pageShown(), 560);
    EXPECT_GT(columns().at(2), 300);
    EXPECT_LT(columns().at(2), 420);
    EXPECT_EQ(columns().at(0), 240);
    // A drag past what the page needs is given back at once.
    dragPanelEdge(-100);
    EXPECT_EQ(pageShown(), 560);
    dragPanelEdge(columns().at(2) - 300);
    EXPECT_EQ(columns().at(2), 300);

    // Closed: the page takes the panel's width, the sidebar keeps its own.
    ai.setShowChatPanel(false);
    EXPECT_EVENTUALLY_EQ(columns().at(2), 0);
    EXPECT_EQ(columns().at(0), 240);
    EXPECT_EQ(window->width(), 1200);
}

// A page that needs less than the window leaves: the panel opens at its ideal
// width in the smallest window and nothing else gives way.
TEST_F(WindowColumnsTest, APageThatFitsLeavesThePanelItsIdealWidth) {
    need = 400;
    window->appState().setActiveView(ActiveView::of(ActiveView::Kind::ddrImport)); // built afresh
    window->appState().setActiveView(ActiveView::of(ActiveView::Kind::overview));
    AIAssistantState& ai = window->appState().aiAssistant();
    ai.setShowChatPanel(true);
    EXPECT_EVENTUALLY_EQ(columns().at(2), 300);
    EXPECT_EQ(columns().at(0), 240);
    EXPECT_EQ(columns().at(1), pageBeside(240, 300));
    EXPECT_EQ(window->width(), 1000);
}
