// The assistant screen against the model emulator on 127.0.0.1: what it shows
// with models found (picker, details, privacy notices, features), the setup
// guide when nothing answers, and the connections sheet.

#include "views/assistant/AIAssistantView.h"

#include "ModelEmulator.h"
#include "support/LocalHttpServer.h"
#include "support/ScreenTestSupport.h"
#include "views/assistant/ProviderSetupGuide.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace quorvane {
namespace {

// Stands in for the system's browser.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
    Q_INVOKABLE void open(const QUrl& url) { opened << url; }
};

using test::LocalHttpServer;
using test::RecordedRequest;
using test::ScriptedReply;

LLMModel model(const char* name, const char* provider) {
    return {QString::fromUtf8(name), QString::fromUtf8(name), QString::fromLatin1(provider), {}, {}};
}

TEST(AIAssistantViewModels, SortedByComposedScalarValuesAndStable) {
    const QList<LLMModel> models = {
        model("beta", "ollama"),
        model("Zeta", "ollama"),
        model("e\u0301t\u00e9", "lmstudio"), // decomposed é: sorts as the composed one
        model("alpha", "lmstudio"),
        model("\u00e9t\u00e9", "ollama"),
        model("alpha", "ollama"),
        model("\U0001F600 smile", "custom"), // beyond the BMP: after every BMP letter
        model("\uFB01 ligature", "custom"),
    };
    QStringList order;
    for (const LLMModel& m : AIAssistantView::sortedModels(models))
        order << m.name + QLatin1Char('/') + m.provider;
    EXPECT_EQ(order, QStringList({u"Zeta/ollama"_s, u"alpha/lmstudio"_s, u"alpha/ollama"_s, u"beta/ollama"_s,
                                  QString::fromUtf8("e\u0301t\u00e9/lmstudio"),
                                  QString::fromUtf8("\u00e9t\u00e9/ollama"),
                                  QString::fromUtf8("\uFB01 ligature/custom"),
                                  QString::fromUtf8("\U0001F600 smile/custom")}));
}

class AIAssistantViewTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        serve(ollama, emulator::Protocol::ollama);
        serve(lmStudio, emulator::Protocol::lmstudio);
        serve(endpoint, emulator::Protocol::openai);
        assistant().setSettings(&settings);
        assistant().setSelectedModelName(std::nullopt);
        assistant().setLocalEndpoints({ollama.url(), lmStudio.url()});
        view = std::make_unique<AIAssistantView>(
            context,
            [this](SettingsState& given, QWidget* parent) -> QWidget* {
                sheetSettings = &given;
                return new QLabel(QStringLiteral("connections screen"), parent);
            },
            nullptr);
        view->resize(900, 700);
        view->show();
    }

    void serve(LocalHttpServer& server, emulator::Protocol protocol) {
        server.setHandler([protocol, this](const RecordedRequest& r) {
            return emulator::reply(protocol, emulatorSettings, r);
        });
        ASSERT_TRUE(server.listen());
    }

    AIAssistantState& assistant() { return state.aiAssistant(); }

    void discover() {
        QSignalSpy finished(&assistant(), &AIAssistantState::discoveryFinished);
        assistant().refreshProviders();
        ASSERT_TRUE(finished.wait(10000));
    }

    QStringList pickerLabels() const {
        QStringList labels;
        for (int i = 0; i < view->modelPicker()->count(); ++i)
            labels << view->modelPicker()->itemText(i);
        return labels;
    }

    // Moves the picker to the model with the keyboard, as a user would.
    void choose(const QString& id) {
        QComboBox* picker = view->modelPicker();
        const int target = picker->findData(id);
        ASSERT_GE(target, 0) << id.toStdString();
        picker->setFocus();
        while (picker->currentIndex() < target)
            QTest::keyClick(picker, Qt::Key_Down);
        while (picker->currentIndex() > target)
            QTest::keyClick(picker, Qt::Key_Up);
    }

    // Waits for the details row to show `expected`.
    void expectDetails(const QStringList& expected) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->modelDetails() == expected; }, 10000))
            << view->modelDetails().join(u", ").toStdString();
    }

    template <typename W> W* button(QWidget* in, const QString& text) {
        for (W* b : in->findChildren<W*>())
            if (b->text() == text || b->objectName() == text) return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    emulator::Settings emulatorSettings{1, {}};
    LocalHttpServer ollama;
    LocalHttpServer lmStudio;
    LocalHttpServer endpoint;
    std::unique_ptr<AIAssistantView> view;
    SettingsState* sheetSettings = nullptr;
};

TEST_F(AIAssistantViewTest, ModelsFoundFillThePickerByNameAndChoosingOneShowsItsDetails) {
    discover();
    ASSERT_TRUE(view->showsModelContent());
    EXPECT_FALSE(view->statusBox()->isVisible());
    EXPECT_EQ(view->providerItems(), QStringList({u"Ollama"_s, u"LM Studio"_s}));
    // One flat list by name; Ollama reports sizes, LM Studio none and none shows no "()".
    EXPECT_EQ(pickerLabels(), QStringList({
                                  u"Gemma3:1b (778 MB) — Ollama"_s,
                                  u"Llama3.2 (1.9 GB) — Ollama"_s,
                                  u"Mistral-7b-Instruct-V0.3 — LM Studio"_s,
                                  u"Qwen2.5-Coder:7b (4.4 GB) — Ollama"_s,
                                  u"Qwen3-8b — LM Studio"_s,
                              }));
    // The assistant chose the first model it listed; the picker shows that one.
    ASSERT_EQ(assistant().selectedModelName(), QStringLiteral("llama3.2:latest"));
    EXPECT_EQ(view->modelPicker()->currentData().toString(), QStringLiteral("llama3.2:latest"));

    choose(QStringLiteral("qwen2.5-coder:7b"));
    EXPECT_EQ(assistant().selectedModelName(), QStringLiteral("qwen2.5-coder:7b"));
    expectDetails(QStringList({u"Family=Qwen2"_s, u"Parameters=7.6B"_s, u"Quantization=Q4_K_M"_s}));
    EXPECT_EQ(view->privacyNotice(), AIAssistantView::PrivacyNotice::local);
    EXPECT_TRUE(view->modelSizeNoteShown());

    // A choice made elsewhere (the saved one, another screen) moves the picker too.
    assistant().setSelectedModelName(QStringLiteral("qwen/qwen3-8b"));
    EXPECT_EQ(view->modelPicker()->currentData().toString(), QStringLiteral("qwen/qwen3-8b"));
    // LM Studio reports no parameter size.
    expectDetails(QStringList({u"Family=Qwen3"_s, u"Quantization=Q4_K_M"_s}));
    assistant().setSelectedModelName(QStringLiteral("gone:latest"));
    EXPECT_EQ(view->modelPicker()->currentIndex(), -1);
    EXPECT_TRUE(view->modelDetails().isEmpty());
    EXPECT_EQ(view->privacyNotice(), AIAssistantView::PrivacyNotice::none);
    EXPECT_TRUE(view->modelSizeNoteShown());
}

TEST_F(AIAssistantViewTest, ARemoteConnectionsModelShowsTheRemoteNoticeNamingTheConnection) {
    AIConnection office = AIConnection::make();
    office.name = QStringLiteral("Office server");
    // An IPv4-mapped address of this computer: the emulator answers, yet the
    // host is none of the loopback names, so the connection counts as remote.
    office.baseURLString = QStringLiteral("http://[::ffff:127.0.0.1]:%1/v1").arg(endpoint.port());
    settings.setAIConnections({office});
    discover();
    ASSERT_TRUE(view->providerItems().contains(QStringLiteral("Office server")));
    EXPECT_TRUE(pickerLabels().contains(u"Gpt-4o-Mini — Office server"_s))
        << pickerLabels().join(u'\n').toStdString();

    choose(QStringLiteral("gpt-4o-mini"));
    EXPECT_EQ(view->privacyNotice(), AIAssistantView::PrivacyNotice::remote);
    EXPECT_FALSE(view->modelSizeNoteShown());
    EXPECT_EQ(view->findChild<QLabel*>(u"remoteNoticeText"_s)->textFormat(), Qt::PlainText);
    EXPECT_EQ(view->remoteNoticeText(),
              QStringLiteral("Running analysis sends your filtered log data to "
                             "\u201cOffice server\u201d. Only use endpoints you trust."));

    // Back to a model on this computer.
    choose(QStringLiteral("gemma3:1b"));
    EXPECT_EQ(view->privacyNotice(), AIAssistantView::PrivacyNotice::local);
    EXPECT_TRUE(view->modelSizeNoteShown());
}

// Two connections list a model of the same id: the picker shows both, each
// with its connection, and a click chooses the model on that connection.
TEST_F(AIAssistantViewTest, TheSameModelIdOnTwoConnectionsIsTwoEntries) {
    LocalHttpServer other;
    serve(other, emulator::Protocol::openai);
    AIConnection first = AIConnection::make();
    first.name = QStringLiteral("Mock 400");
    first.baseURLString = endpoint.url(QStringLiteral("/v1")).toString();
    AIConnection second = AIConnection::make();
    second.name = QStringLiteral("Mock 401");
    second.baseURLString = other.url(QStringLiteral("/v1")).toString();
    settings.setAIConnections({first, second});
    discover();
    QComboBox* picker = view->modelPicker();
    const auto row = [&](const QString& label) {
        const int at = picker->findText(label);
        EXPECT_GE(at, 0) << label.toStdString() << " in " << pickerLabels().join(u'\n').toStdString();
        return at;
    };
    const int onFirst = row(u"Gpt-4o-Mini — Mock 400"_s);
    const int onSecond = row(u"Gpt-4o-Mini — Mock 401"_s);
    ASSERT_TRUE(onFirst >= 0 && onSecond >= 0);

    // Opens the list with a click and clicks the entry, as a user does.
    const auto click = [&](int at) {
        QTest::mouseClick(picker, Qt::LeftButton);
        QAbstractItemView* list = picker->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        // A release right after the press that opened the list is not a choice.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QRect rect = list->visualRect(list->model()->index(at, 0));
        QTest::mouseMove(list->viewport(), rect.center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->window()->isVisible(); }, 5000));
    };
    click(onSecond);
    EXPECT_EQ(assistant().selectedModelName(), QStringLiteral("gpt-4o-mini"));
    EXPECT_EQ(assistant().selectedModelProvider(), second.idText());
    EXPECT_EQ(picker->currentIndex(), onSecond);
    EXPECT_EQ(view->remoteNoticeText(), QString()); // both are on this computer
    click(onFirst);
    EXPECT_EQ(assistant().selectedModelProvider(), first.idText());
    EXPECT_EQ(picker->currentIndex(), onFirst);
}

TEST_F(AIAssistantViewTest, NothingFoundShowsTheSetupGuideAndRetryFindsTheEmulator) {
    ScriptedReply drop;
    drop.dropWithoutReply = true;
    for (LocalHttpServer* server : {&ollama, &lmStudio})
        server->setReply(drop);
    discover();
    ASSERT_FALSE(view->showsModelContent());
    NoProviderStatusBox* box = view->statusBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isSearching());
    EXPECT_TRUE(box->errorText().isEmpty());
    EXPECT_TRUE(view->setupGuide()->isVisible());
    auto* guide = static_cast<SetupGuideBox*>(view->setupGuide());
    EXPECT_EQ(guide->optionTitles(), QStringList({u"Option A: Ollama"_s, u"Option B: LM Studio"_s,
                                                  u"Option C: Custom or Cloud Endpoint"_s}));

    // The download buttons hand the web sites to the system's browser.
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QTest::mouseClick(button<QPushButton>(box, u"Get Ollama"_s), Qt::LeftButton);
    QTest::mouseClick(button<QPushButton>(box, u"Get LM Studio"_s), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(browser.opened, QList<QUrl>({ollamaSite(), lmStudioSite()}));

    // An error status adds its message in red; the buttons stay.
    assistant().setStatus({AIConnectionStatus::Kind::error, QStringLiteral("Ollama answered 500")});
    EXPECT_EQ(box->errorText(), QStringLiteral("Ollama answered 500"));
    // A server's text is shown as written, never read as markup or links.
    assistant().setStatus({AIConnectionStatus::Kind::error, u"<a href=\"file:///etc\">open</a>"_s});
    EXPECT_EQ(box->findChild<QLabel*>(u"providerError"_s)->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->errorText(), u"<a href=\"file:///etc\">open</a>"_s);
    EXPECT_TRUE(box->retryButton()->isVisible());

    // A server comes up; "Retry Connection" searches at once and then finds it.
    ollama.setHandler([this](const RecordedRequest& r) {
        return emulator::reply(emulator::Protocol::ollama, emulatorSettings, r);
    });
    QSignalSpy finished(&assistant(), &AIAssistantState::discoveryFinished);
    QTest::mouseClick(box->retryButton(), Qt::LeftButton);
    EXPECT_TRUE(box->isSearching());
    EXPECT_FALSE(box->retryButton()->isVisible());
    EXPECT_TRUE(view->setupGuide()->isVisible());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(view->showsModelContent());
    EXPECT_EQ(view->providerItems(), QStringList({u"Ollama"_s}));
    EXPECT_EQ(pickerLabels().size(), 3);
}

TEST_F(AIAssistantViewTest, ConnectionsSheetShowsTheConnectionsScreenAndRefreshesWhenItGoes) {
    discover();
    QTest::mouseClick(button<QPushButton>(view.get(), u"manageConnections"_s), Qt::LeftButton);
    ASSERT_TRUE(view->showConnections());
    QDialog* sheet = view->connectionsSheet();
    EXPECT_EQ(sheet->size(), QSize(660, 620));
    EXPECT_EQ(sheetSettings, &settings);
    ASSERT_NE(sheet->findChild<QLabel*>(), nullptr);

    // "Done" closes it, and discovery runs again at once even with nothing changed.
    QSignalSpy finished(&assistant(), &AIAssistantState::discoveryFinished);
    QTest::mouseClick(button<QPushButton>(sheet, u"Done"_s), Qt::LeftButton);
    EXPECT_FALSE(view->showConnections());
    EXPECT_EQ(assistant().status().kind, AIConnectionStatus::Kind::connecting);
    EXPECT_FALSE(view->showsModelContent());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(view->showsModelContent());

    // Any other way of dismissing it refreshes too; so does the refresh button.
    view->openConnections();
    view->connectionsSheet()->reject();
    EXPECT_EQ(assistant().status().kind, AIConnectionStatus::Kind::connecting);
    ASSERT_TRUE(finished.wait(10000));
    QTest::mouseClick(button<QToolButton>(view.get(), u"refreshProviders"_s), Qt::LeftButton);
    EXPECT_FALSE(view->showsModelContent());
    ASSERT_TRUE(finished.wait(10000));

    // From the setup guide as well.
    assistant().setStatus({AIConnectionStatus::Kind::unavailable, {}});
    QTest::mouseClick(static_cast<SetupGuideBox*>(view->setupGuide())->manageButton(), Qt::LeftButton);
    EXPECT_TRUE(view->showConnections());
    view->closeConnections();
    EXPECT_FALSE(view->showConnections());
    ASSERT_TRUE(finished.wait(10000));
}

TEST_F(AIAssistantViewTest, FeatureRowsFollowTheLoadedLogs) {
    assistant().setStatus({AIConnectionStatus::Kind::available, {}});
    const auto rows = [](const char* troubleshooter, const char* correlation) {
        return QStringList({u"Explain These Findings=Available"_s,
                            u"Performance Troubleshooter="_s + QString::fromLatin1(troubleshooter),
                            u"Log Correlation="_s + QString::fromLatin1(correlation)});
    };
    EXPECT_EQ(view->featureAvailability(), rows("Load logs to enable", "Load logs to enable"));
    load({LogType::event});
    EXPECT_EQ(view->featureAvailability(), rows("Load logs to enable", "Load logs to enable"));
    load({LogType::access});
    EXPECT_EQ(view->featureAvailability(), rows("Load logs to enable", "Available"));
    load({LogType::stats, LogType::clientStats, LogType::topCallStats});
    EXPECT_EQ(view->featureAvailability(), rows("Available", "Available"));

    // The explain row says what the button does with too much data: it stays
    // enabled and opens the panel with the figures (ExplainPanelTest clicks it).
    QString explain;
    for (const QLabel* label : view->findChildren<QLabel*>())
        if (label->text().startsWith(u"A purple toolbar button"_s)) explain = label->text();
    EXPECT_TRUE(explain.contains(u"it opens the AI Analysis panel with the size of the data"_s))
        << explain.toStdString();
    EXPECT_FALSE(explain.contains(u"disabled"_s)) << explain.toStdString();
}

} // namespace
} // namespace quorvane

#include "AIAssistantViewTest.moc"
