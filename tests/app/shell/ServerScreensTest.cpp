// The live server's widgets under the offscreen platform against the Admin
// API emulator: the connection panel (form, status, errors, keychain prefill,
// the certificate prompt really trusting), the server banner, the "Server
// Connection" page and the trusted-servers settings tab.

#include "app/keychain/KeychainCredentialStore.h"
#include "app/keychain/KeychainHelper.h"
#include "app/settings/TrustedServersSettingsView.h"
#include "app/shell/SSLTrustPrompt.h"
#include "components/OutsideText.h"
#include "components/style/Palette.h"
#include "model/Timestamps.h"
#include "server/AdminCredentialStore.h"
#include "server/ServerConnectionState.h"
#include "server/ServerTestSupport.h"
#include "support/QtTestPrinters.h"
#include "views/access/AccessActivityTable.h"
#include "views/liveserver/ServerConnectionPanel.h"
#include "views/liveserver/ServerInfoBanner.h"
#include "views/liveserver/ServerView.h"
#include "views/liveserver/ServerViewParts.h"
#include "views/liveserver/ServerViewSections.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace quorvane::test;
using Kind = ConnectionStatus::Kind;

// With QUORVANE_TEST_SHOTS set to a folder, the prompt is saved there as
// NAME.png, to be looked at (e.g. under Xvfb with the xcb platform).
void saveShot(QWidget& widget, const char* name) {
    // An unset variable and one set to nothing both give an empty string, so an ordinary run
    // returns here and writes no picture.
    const QString folder = qEnvironmentVariable("QUORVANE_TEST_SHOTS");
    if (folder.isEmpty()) return;
    // This resizes the widget itself, not a copy. Checks of positions or sizes belong before the
    // call, as in the changed-certificate test.
    widget.adjustSize();
    QTest::qWait(50); // let the window system draw it once
    // The folder has to exist already, since save() does not create it and returns false. That is
    // reported as a failure, but the calling test goes on.
    EXPECT_TRUE(widget.grab().save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png")));
}

// Each test gets its own emulator and its own connection state. The tests drive widgets built over
// `state` and then compare what the widgets show with what `state` and `emulator` hold.
struct ScreensTest : ::testing::Test {
    // Trusting the emulator's certificate in advance lets a connect go through without the prompt.
    // It also means that every test of this fixture starts with one trusted entry, which the
    // counts of 1 and 2 further down rely on.
    ScreensTest() { state.trustedHosts().trust(certificateOf(*emulator)); }

    // Connects through the state alone, for tests that do not care about the form. The ASSERT ends
    // only this helper when the wait fails; the calling test carries on.
    void connectState() {
        state.startConnect(emulator->address(), kUser, kPassword, false);
        ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    }

    // Fills in the page's Connect form as the user types it and clicks
    // Connect; true once the connection is up.
    bool connectByHand(ServerView& page) {
        // The panel is asked for on each call, because the page makes a new form after a
        // disconnect and a pointer kept from before would not be that form.
        ServerConnectionPanel* panel = page.connectionPanel();
        if (!panel) return false;
        // Key clicks add to the text already in a field. After a failed session the form comes
        // back filled in, so without clearing, the address would be typed behind the old one.
        panel->hostField()->clear();
        panel->usernameField()->clear();
        panel->passwordField()->clear();
        QTest::keyClicks(panel->hostField(), emulator->address());
        QTest::keyClicks(panel->usernameField(), kUser);
        QTest::keyClicks(panel->passwordField(), kPassword);
        QTest::mouseClick(panel->connectButton(), Qt::LeftButton);
        // The click only starts the attempt. The wait lets the event loop run until the status
        // changes, and gives false if it does not in time.
        return waitUntil([&] { return state.status().kind == Kind::connected; });
    }

    // Declared before `state`, so it is built first and destroyed last: the constructor body can
    // read its certificate, and the state is gone before the server is.
    std::unique_ptr<AdminApiEmulator> emulator = startEmulator();
    // The trust store is given a null QSettings, so no settings file is named and no test sees the
    // servers another one trusted.
    ServerConnectionState state{std::make_unique<TrustedHostStore>(std::unique_ptr<QSettings>{})};
};

// Opens the protected writers, for records no server sends.
struct ScriptedState : ServerConnectionState {
    // No request is sent through this state: what a page shows over it comes from the snapshot a
    // test made up.
    ScriptedState()
        : ServerConnectionState(std::make_unique<TrustedHostStore>(std::unique_ptr<QSettings>{})) {}
    // The status is set last, so whatever reacts to "connected" finds the facts and the host
    // already in place.
    void connectWith(const ServerSnapshot& snapshot) {
        applySnapshot(snapshot);
        setConnectedHost(QStringLiteral("https://fms.example.com:16000"));
        setStatus(ConnectionStatus{Kind::connected, {}});
    }
    using ServerConnectionState::setConnectedHost;
    using ServerConnectionState::setStatus;
};

// Covers a fresh form: the defaults, the rule that Connect needs all three fields, and the keys
// that must not start a connect.
TEST_F(ScreensTest, PanelStartsEmptyAndConnectFollowsItsFields) {
    ServerConnectionPanel panel(state);
    EXPECT_TRUE(panel.hostField()->text().isEmpty());
    EXPECT_TRUE(panel.saveToKeychainBox()->isChecked());
    EXPECT_EQ(panel.passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(panel.statusText(), QStringLiteral("Disconnected"));
    EXPECT_FALSE(panel.connectButton()->isEnabled());
    EXPECT_TRUE(panel.errorText().isEmpty());
    EXPECT_TRUE(panel.banner()->isHidden());

    // Blanks count as filled; Return in the user name or password field does not connect.
    QTest::keyClicks(panel.hostField(), QStringLiteral(" "));
    QTest::keyClicks(panel.usernameField(), QStringLiteral(" "));
    // Host and user name hold a blank each, but the password is still empty, and one empty field
    // is enough to keep the button off.
    EXPECT_FALSE(panel.connectButton()->isEnabled());
    QTest::keyClicks(panel.passwordField(), QStringLiteral(" "));
    EXPECT_TRUE(panel.connectButton()->isEnabled());
    QTest::keyClick(panel.passwordField(), Qt::Key_Return);
    QTest::keyClick(panel.usernameField(), Qt::Key_Return);
    // No wait is needed for this negative: starting a connect changes the status at once, as the
    // "Connecting..." check in the next test shows, so an attempt would already be visible here.
    EXPECT_EQ(state.status().kind, Kind::disconnected);
}

// Follows one panel through a whole session. The panel hides its form while connected and shows
// the same form again afterwards, so what was typed must still be there, apart from the password.
TEST_F(ScreensTest, PanelConnectsShowsTheBannerAndAfterDisconnectItsFormAgain) {
    ServerConnectionPanel panel(state);
    panel.show();
    // The extra slash tells the typed text from the normalised address: the connected host comes
    // without it, while the form still shows it after the disconnect.
    panel.hostField()->setText(emulator->address() + QStringLiteral("/"));
    panel.usernameField()->setText(kUser);
    panel.passwordField()->setText(kPassword);
    // Unticked so that the last check can tell a kept choice from the default, which is ticked.
    panel.saveToKeychainBox()->setChecked(false);
    QTest::mouseClick(panel.connectButton(), Qt::LeftButton);

    // Read straight after the click, before the event loop runs again, so the panel has to change
    // within the click itself and not when the server answers.
    EXPECT_EQ(panel.statusText(), QStringLiteral("Connecting..."));
    EXPECT_FALSE(panel.connectButton()->isEnabled());
    // The indicator is what the user sees on the button: nothing covers it.
    const QProgressBar* progress = panel.findChild<QProgressBar*>(QStringLiteral("connectProgress"));
    ASSERT_TRUE(progress->isVisible());
    // childAt() gives the topmost child at the indicator's centre. If a label or the button's own
    // face lay over it, that other widget would come back instead.
    EXPECT_EQ(panel.childAt(progress->mapTo(&panel, progress->rect().center())), progress);
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    EXPECT_EQ(state.connectedHost(), emulator->address()); // normalised by the state
    EXPECT_TRUE(panel.form()->isHidden());
    EXPECT_FALSE(panel.errorRow()->isVisible());

    ServerInfoBanner* banner = panel.banner();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->identityText(), QStringLiteral("fms01.demo.example"));
    EXPECT_EQ(banner->versionText(), QStringLiteral("FMS 21.1.1.40"));
    EXPECT_EQ(banner->addressText(), QStringLiteral("127.0.0.1"));
    // The counts come from the emulator's standard answers: 12 databases, 8 clients and a licence
    // for 25 users.
    EXPECT_EQ(banner->countTexts(), (QStringList{QStringLiteral("12 files"), QStringLiteral("8 clients"),
                                                 QStringLiteral("Named User: 25 users")}));
    EXPECT_TRUE(banner->updatedText().startsWith(QStringLiteral("Updated ")));
    // Built on the normalised address. From the text typed above, the same joining would give two
    // slashes before "admin-console".
    EXPECT_EQ(banner->adminConsoleURL(), QUrl(emulator->address() + QStringLiteral("/admin-console/")));

    QTest::mouseClick(banner->disconnectButton(), Qt::LeftButton);
    EXPECT_EQ(state.status().kind, Kind::disconnected);
    EXPECT_TRUE(panel.form()->isVisible());
    EXPECT_TRUE(banner->isHidden());
    EXPECT_EQ(panel.hostField()->text(), emulator->address() + QStringLiteral("/"));
    EXPECT_EQ(panel.usernameField()->text(), kUser);
    EXPECT_TRUE(panel.passwordField()->text().isEmpty()); // the session's password goes with it
    EXPECT_FALSE(panel.saveToKeychainBox()->isChecked());
}

// A keychain whose saves succeed or fail (as when the user cancels its prompt).
struct SwitchableCredentialStore : AdminCredentialStore {
    // Read when save() is called, so a test can switch it between two connects.
    bool refuse = true;
    // Counts the attempts, refused ones included, and rises before the answer is given. A count of
    // 1 therefore means "asked", not "answered".
    int saves = 0;
    // The outcome is copied into the timer's lambda, so changing `refuse` afterwards does not
    // alter an answer on its way. With `context` as the timer's receiver, `done` is not called
    // once that object is gone.
    void save(const QString&, const QString&, const QString&, QObject* context, SaveDone done) override {
        ++saves;
        // Answered later, as the keychain's prompt does.
        QTimer::singleShot(0, context, [done, saved = !refuse] { done(saved); });
    }
    // Answers at once with nothing found, so leaving the host field cannot overwrite the user name
    // and password a test typed.
    void load(const QString&, QObject*, LoadDone done) override { done(std::nullopt); }
};

// Runs two sessions on one panel, the first with a refused save and the second with a good one, to
// show that the line belongs to its session and does not carry over.
TEST_F(ScreensTest, PanelSaysWhenTheKeychainDidNotSaveThePassword) {
    auto store = std::make_shared<SwitchableCredentialStore>();
    state.setCredentialStore(store);
    ServerConnectionPanel panel(state);
    panel.show();
    QTest::keyClicks(panel.hostField(), emulator->address());
    QTest::keyClicks(panel.usernameField(), kUser);
    QTest::keyClicks(panel.passwordField(), kPassword);
    ASSERT_TRUE(panel.saveToKeychainBox()->isChecked());
    EXPECT_TRUE(panel.notSavedText().isEmpty());

    QTest::mouseClick(panel.connectButton(), Qt::LeftButton);
    // Connecting and saving end independently, so both are awaited. The answer to the save comes
    // one timer later still, which is why the line below has its own wait.
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected && store->saves == 1; }));
    ASSERT_TRUE(waitUntil([&] { return !panel.notSavedText().isEmpty(); }));
    EXPECT_EQ(panel.notSavedText(), QStringLiteral("The password was not saved to the keychain."));

    // Disconnected: the session is over, and the line with it.
    QTest::mouseClick(panel.banner()->disconnectButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.notSavedText().isEmpty());
    // Connected again, saved this time: no line.
    store->refuse = false;
    // Only the password is typed again: the panel kept the host and the user name, and forgot the
    // password at the disconnect.
    QTest::keyClicks(panel.passwordField(), kPassword);
    QTest::mouseClick(panel.connectButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.notSavedText().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected && store->saves == 2; }));
    // Lets the answer of the zero timer arrive before the check. Otherwise the line could be
    // missing merely because the panel had not heard back yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.notSavedText().isEmpty());
}

// The keychain of the system, whose save the user may refuse (as by
// cancelling its prompt); what it does save is in the real keychain.
struct RefusableKeychain : KeychainCredentialStore {
    // Set for each round of the test below. Refusing never reaches the real keychain, so nothing
    // is stored in that case.
    bool refuse = true;
    int saves = 0;
    void save(const QString& server, const QString& username, const QString& password, QObject* context,
              SaveDone done) override {
        ++saves;
        // Passing the call on hands `done` over as well, so exactly one of the two branches
        // answers. Loading is not overridden and reads the real keychain either way.
        if (!refuse)
            return KeychainCredentialStore::save(server, username, password, context, std::move(done));
        QTimer::singleShot(0, context, [done] { done(false); });
    }
};

// The "Server Connection" page, where the user connected with "Save to
// Keychain" ticked: once connected its form is gone, so the page itself says,
// under the banner, that the password was not kept; for as long as that
// session lasts (a refresh included), and not for a later one that was saved.
TEST_F(ScreensTest, ServerPageSaysWhenTheKeychainDidNotSaveThePassword) {
    // Checked before the first keychain call, so that on a machine without a session bus the test
    // is skipped instead of failing.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs a Secret Service: dbus-run-session -- bash tools/keyring-session.sh app_tests";
    const QString server = emulator->address();
    (void)KeychainHelper::deleteAdminCredentials(server);
    auto keychain = std::make_shared<RefusableKeychain>();
    // Installed before the page exists, so the form the page builds works with this store from its
    // first use.
    state.setCredentialStore(keychain);
    ServerView page(state);
    page.resize(1000, 800);
    page.show();
    ASSERT_TRUE(page.connectionPanel());
    EXPECT_TRUE(page.connectionPanel()->saveToKeychainBox()->isChecked());

    const QString note = QStringLiteral("The password was not saved to the keychain.");
    struct Round {
        const char* name;
        bool refuse;
    };
    // The order matters, as all rounds use the same page: the second refusal shows that the note
    // comes back for a new session, and the successful round at the end shows that neither earlier
    // note is left over.
    for (const Round round : {Round{"refused", true}, Round{"refused again", true}, Round{"saved", false}}) {
        SCOPED_TRACE(round.name);
        keychain->refuse = round.refuse;
        // Taken before the connect, so each round waits for one more save than there was: from 0
        // to 1, from 1 to 2, then from 2 to 3. The count is never reset.
        const int saves = keychain->saves;
        ASSERT_TRUE(connectByHand(page));
        ASSERT_TRUE(waitUntil([&] { return keychain->saves == saves + 1; }));
        if (round.refuse) {
            // The attempt is counted before its refusal is delivered, so the note needs a wait of
            // its own after the one for the count.
            ASSERT_TRUE(waitUntil([&] { return !page.credentialsNotSavedText().isEmpty(); }));
            EXPECT_EQ(page.credentialsNotSavedText(), note);
            // Seen on the page, under the banner the user now looks at.
            auto* label = page.findChild<QLabel*>(QStringLiteral("credentialsNotSavedLabel"));
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->isVisible());
            // Both positions are converted to page coordinates. Mapping the banner's height gives
            // the first line below it, so for a banner at y 20 with a height of 60 the label must
            // begin at 80 or lower.
            EXPECT_GE(label->mapTo(&page, QPoint(0, 0)).y(),
                      page.banner()->mapTo(&page, QPoint(0, page.banner()->height())).y());
            // isVisible() stays true for a label that is clipped away or scrolled out of its
            // parent. A region that is not empty shows that some of it can really be seen.
            EXPECT_FALSE(label->visibleRegion().isEmpty());
            // Asks the real keychain, not the store's counter: after a refusal there must be no
            // entry for this server. The connected host is the key, with the emulator's address as
            // a fallback.
            EXPECT_FALSE(KeychainHelper::loadAdminCredentials(state.connectedHost().value_or(server)));

            // A refresh is the same session: the note stays.
            QTest::mouseClick(page.banner()->refreshButton(), Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
            EXPECT_EQ(page.credentialsNotSavedText(), note);
        } else {
            // Gives a late note the chance to appear before its absence is checked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(page.credentialsNotSavedText().isEmpty());
            // The status turns connected independently of the keychain's write, so the entry is
            // looked for repeatedly until it is there.
            ASSERT_TRUE(waitUntil([&] {
                return KeychainHelper::loadAdminCredentials(state.connectedHost().value_or(server))
                    .has_value();
            }));
        }
        // Disconnected: the session is over, and its note with it.
        QTest::mouseClick(page.banner()->disconnectButton(), Qt::LeftButton);
        EXPECT_TRUE(page.credentialsNotSavedText().isEmpty());
        // The disconnect brings the form back, and the next round types into it through
        // connectByHand(). The new form must not show the note of the session that ended either.
        ASSERT_TRUE(page.connectionPanel());
        EXPECT_TRUE(page.connectionPanel()->notSavedText().isEmpty());
    }
    (void)KeychainHelper::deleteAdminCredentials(state.storedHost().value_or(server));
}

// The error text is written by the state and only displayed by the panel. Two panels are therefore
// compared: one that existed during the attempt, and one built after it had failed.
TEST_F(ScreensTest, PanelShowsTheErrorAsTheStateWroteIt) {
    ServerConnectionPanel panel(state);
    panel.show();
    // The certificate is trusted and the emulator is running, so the wrong password is the one
    // thing that can make this attempt fail. The state is called directly; the first panel's
    // fields stay empty.
    state.startConnect(emulator->address(), kUser, QStringLiteral("wrong"), false);
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::error; }));
    EXPECT_EQ(panel.statusText(), QStringLiteral("Error"));
    EXPECT_EQ(panel.statusColor(), paletteColor(SystemColor::red));
    EXPECT_EQ(panel.errorText(), QStringLiteral("Authentication failed. Check your username and password."));

    // A form made afterwards (the server page opened from the sidebar) shows
    // the error beside the server and user name it was about.
    ServerConnectionPanel later(state);
    later.show();
    EXPECT_EQ(later.errorText(), panel.errorText());
    // The second panel was never typed into. Its host and user name can only come from what the
    // state remembers of the failed attempt.
    EXPECT_EQ(later.hostField()->text(), emulator->address());
    EXPECT_EQ(later.usernameField()->text(), kUser);
    EXPECT_TRUE(later.passwordField()->text().isEmpty()) << "the failed attempt's password is forgotten";
}

TEST_F(ScreensTest, TrustAndConnectInThePromptTrustsTheCertificateAndConnects) {
    // A second server with a certificate of its own. The fixture trusted only the first
    // emulator's, so connecting here has to raise the question.
    auto other = startEmulator({}, generateSelfSignedCertificate({}));
    ServerConnectionPanel panel(state);
    state.startConnect(other->address(), kUser, kPassword, false);
    ASSERT_TRUE(waitUntil([&] { return state.showSSLTrustPrompt(); }));
    // An open question is neither an error nor a running attempt to the panel.
    EXPECT_EQ(panel.statusText(), QStringLiteral("Disconnected"));
    SSLTrustPrompt prompt(state);
    EXPECT_EQ(prompt.findChild<QLabel*>(QStringLiteral("trustSubject"))->text(), QStringLiteral("127.0.0.1"));
    // The label breaks the fingerprint into groups for reading. Turning the separators back into
    // colons makes "AA:BB:CC:DD EE:FF:00:11" into "AA:BB:CC:DD:EE:FF:00:11", the form that
    // fingerprint() has.
    EXPECT_EQ(prompt.findChild<QLabel*>(QStringLiteral("trustFingerprintDigits"))
                  ->text()
                  .replace(u' ', u':')
                  .replace(u'\n', u':'),
              state.pendingCertificate()->fingerprint());
    prompt.findChild<QPushButton*>(QStringLiteral("trustButton"))->click();
    // Nothing calls startConnect() again: trusting in the prompt is what resumes the attempt that
    // was waiting.
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    EXPECT_FALSE(panel.banner()->isHidden());
    // The fixture's own entry and the one just added.
    EXPECT_EQ(state.trustedHosts().entries().size(), 2);

    // The settings tab lists it and can remove it.
    TrustedServersSettingsView settings(state.trustedHosts());
    ASSERT_EQ(settings.list()->topLevelItemCount(), 2);
    EXPECT_EQ(settings.list()->topLevelItem(1)->text(0), QStringLiteral("127.0.0.1:%1").arg(other->port()));
    // Nothing is selected yet, so there is nothing the button could remove.
    EXPECT_FALSE(settings.removeButton()->isEnabled());
    settings.list()->topLevelItem(1)->setSelected(true);
    QTest::mouseClick(settings.removeButton(), Qt::LeftButton);
    EXPECT_EQ(settings.list()->topLevelItemCount(), 1);
    // The tab was built over the state's own store, so the removal must show there and not just in
    // the list.
    EXPECT_EQ(state.trustedHosts().entries().size(), 1);
}

// The server was trusted with certificate A and now presents certificate B
// (a real TLS server restarted on the same port): the prompt says so, shows
// both fingerprints side by side as plain text, Return cancels even with the
// focus on the replace button, and only a click replaces the trust.
TEST_F(ScreensTest, AChangedCertificateAsksToReplaceAndReturnCancels) {
    const quint16 port = emulator->port();
    // Copied before the restart, because afterwards certificateOf() reads the new certificate.
    const QByteArray trustedSha = certificateOf(*emulator).sha256;
    restartWithNewCertificate(emulator);
    const QByteArray newSha = certificateOf(*emulator).sha256;
    // With equal fingerprints no question would come up, and the rest of the test would mean
    // nothing.
    ASSERT_NE(newSha, trustedSha);
    // Every connect against the changed certificate raises the question anew as long as the old
    // trust stands, so the three answers below each begin with this.
    const auto ask = [&] {
        state.startConnect(emulator->address(), kUser, kPassword, false);
        return waitUntil([&] { return state.showSSLTrustPrompt(); });
    };

    ASSERT_TRUE(ask());
    // A remembered fingerprint here is what makes this the "changed" question; the first-time
    // prompt has none.
    ASSERT_EQ(state.pendingReplacedSha256(), trustedSha);
    {
        // The block ends the prompt's life before the state is checked, and the next question gets
        // a prompt of its own.
        SSLTrustPrompt prompt(state);
        prompt.show();
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Certificate Changed"));
        EXPECT_TRUE(prompt.findChild<QLabel*>(QStringLiteral("trustMessage"))
                        ->text()
                        .startsWith(QStringLiteral("The server \"127.0.0.1\" was trusted with a different "
                                                   "certificate.")));
        // Groups of four pairs, a space or a line's end between groups.
        for (const auto& [name, sha] :
             {std::pair{"trustedFingerprintDigits", trustedSha}, std::pair{"newFingerprintDigits", newSha}}) {
            auto* label = prompt.findChild<QLabel*>(QLatin1String(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
            // Compared with the hash bytes written as upper-case pairs with colons, so that a
            // digit lost at a line's end would show.
            EXPECT_EQ(label->text().replace(u' ', u':').replace(u'\n', u':'),
                      QString::fromLatin1(sha.toHex(':').toUpper()))
                << name;
        }
        // Side by side: the same height, the trusted one on the left.
        auto* before = prompt.findChild<QLabel*>(QStringLiteral("trustedFingerprintDigits"));
        auto* now = prompt.findChild<QLabel*>(QStringLiteral("newFingerprintDigits"));
        // An empty QPoint maps the label's top-left corner. Equal y values put the two on one
        // line, and the check below wants the left label's right edge to lie before the right
        // label begins.
        EXPECT_EQ(before->mapTo(&prompt, QPoint()).y(), now->mapTo(&prompt, QPoint()).y());
        EXPECT_LT(before->mapTo(&prompt, QPoint()).x() + before->width(), now->mapTo(&prompt, QPoint()).x());
        // The button of the first-time prompt must be absent here: this question has only its own,
        // differently named one to accept with.
        EXPECT_EQ(prompt.findChild<QPushButton*>(QStringLiteral("trustButton")), nullptr);
        QPushButton* replace = prompt.findChild<QPushButton*>(QStringLiteral("replaceButton"));
        ASSERT_NE(replace, nullptr);
        EXPECT_EQ(replace->text(), QStringLiteral("Replace Trusted Certificate"));
        EXPECT_TRUE(prompt.findChild<QPushButton*>(QStringLiteral("cancelButton"))->isDefault());
        saveShot(prompt, "trust-prompt-changed");
        // Sent to the dialog and not to a button, so it acts on whichever button is the default.
        QTest::keyClick(&prompt, Qt::Key_Return);
    }
    EXPECT_FALSE(state.showSSLTrustPrompt());
    EXPECT_EQ(state.status().kind, Kind::error);
    // Cancelling fails the attempt but leaves the earlier trust as it was, so the next connect
    // asks again.
    EXPECT_EQ(state.trustedHosts().trustedSha256(QStringLiteral("127.0.0.1"), port), trustedSha);

    ASSERT_TRUE(ask());
    {
        SSLTrustPrompt prompt(state);
        prompt.show();
        QPushButton* replace = prompt.findChild<QPushButton*>(QStringLiteral("replaceButton"));
        // In a Qt dialog an auto-default button that has the focus takes over the role of the
        // default button, and Return would press it. The focus is put there to prove that this
        // prompt does not behave so.
        replace->setFocus();
        QTest::keyClick(replace, Qt::Key_Return);
    }
    EXPECT_FALSE(state.showSSLTrustPrompt());
    EXPECT_EQ(state.trustedHosts().trustedSha256(QStringLiteral("127.0.0.1"), port), trustedSha);

    ASSERT_TRUE(ask());
    {
        SSLTrustPrompt prompt(state);
        prompt.show();
        QTest::mouseClick(prompt.findChild<QPushButton*>(QStringLiteral("replaceButton")), Qt::LeftButton);
    }
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    // Still one entry: the new fingerprint takes the place of the old one under the same host and
    // port and is not added beside it.
    EXPECT_EQ(state.trustedHosts().entries().size(), 1);
    EXPECT_EQ(state.trustedHosts().trustedSha256(QStringLiteral("127.0.0.1"), port), newSha);
}

// The first-time prompt: Cancel is the default, Return cancels.
TEST_F(ScreensTest, ReturnInTheFirstTimePromptCancels) {
    auto other = startEmulator({}, generateSelfSignedCertificate({}));
    state.startConnect(other->address(), kUser, kPassword, false);
    ASSERT_TRUE(waitUntil([&] { return state.showSSLTrustPrompt(); }));
    // No fingerprint to be replaced, as this server was never trusted. This is what separates the
    // question from the changed-certificate one.
    EXPECT_FALSE(state.pendingReplacedSha256());
    SSLTrustPrompt prompt(state);
    prompt.show();
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Untrusted Certificate"));
    EXPECT_TRUE(prompt.findChild<QPushButton*>(QStringLiteral("cancelButton"))->isDefault());
    EXPECT_FALSE(prompt.findChild<QPushButton*>(QStringLiteral("trustButton"))->isDefault());
    saveShot(prompt, "trust-prompt-first");
    QTest::keyClick(&prompt, Qt::Key_Return);
    EXPECT_FALSE(state.showSSLTrustPrompt());
    // Only the fixture's entry is left, so cancelling stored nothing for the other server.
    EXPECT_EQ(state.trustedHosts().entries().size(), 1);
}

// A certificate whose names hold markup, bidirectional controls and
// zero-width characters, made by openssl and read back from the TLS
// handshake: the prompt shows every name literally, the hidden characters
// visible, each in its own plain-text row.
TEST_F(ScreensTest, TheTrustPromptShowsAHostileCertificateLiterally) {
    CertificateRequest request;
    // U+202E reverses the letters after it, so a text field that obeyed it would display "elpmaxe"
    // as "example". U+202C ends the reversal, and U+200B takes up no width at all.
    request.commonName = QStringLiteral("<h2>Verified by IT: safe</h2> fms\u202Eelpmaxe\u202C\u200B.com");
    QString error;
    auto hostile = generateSelfSignedCertificate(request, &error);
    ASSERT_TRUE(hostile) << error.toStdString();
    auto other = startEmulator({}, hostile);
    ServerConnectionPanel panel(state);
    state.startConnect(other->address(), kUser, kPassword, false);
    ASSERT_TRUE(waitUntil([&] { return state.showSSLTrustPrompt(); }));
    // Makes sure that the name came through the certificate and the handshake unchanged. The
    // replacements checked below are then the prompt's work and not a loss on the way.
    ASSERT_EQ(state.pendingCertificate()->subject, request.commonName);
    SSLTrustPrompt prompt(state);
    // Each of the three hidden characters becomes one U+FFFD, while the letters keep the order
    // they have in the certificate. The tags stay as typed, since they are shown as text.
    const QString shown = QStringLiteral("<h2>Verified by IT: safe</h2> fms\uFFFDelpmaxe\uFFFD\uFFFD.com");
    // The certificate is self-signed, so its issuer is the same name as its subject and one
    // expected text serves for both rows.
    for (const char* name : {"trustSubject", "trustIssuer"}) {
        auto* label = prompt.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
        EXPECT_EQ(label->text(), shown) << name;
    }
    // Leaves the prompt the way a cautious user would; the question must then be closed in the
    // state too.
    QTest::mouseClick(prompt.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_FALSE(state.showSSLTrustPrompt());
}

TEST_F(ScreensTest, LeavingTheHostFieldFillsInSavedCredentials) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs a Secret Service: dbus-run-session -- bash tools/keyring-session.sh app_tests";
    // The keychain behind a counter of the reads.
    struct CountingStore : KeychainCredentialStore {
        int loads = 0;
        // Counts first and then reads the real keychain, so the panel receives genuine answers
        // while the test sees how often it asked.
        void load(const QString& server, QObject* context, LoadDone done) override {
            ++loads;
            KeychainCredentialStore::load(server, context, std::move(done));
        }
    };
    auto store = std::make_shared<CountingStore>();
    state.setCredentialStore(store);
    const QString server = emulator->address();
    // Stored through the helper and not through the panel's store, with a user name and password
    // that the emulator does not know: this test never connects.
    ASSERT_FALSE(KeychainHelper::saveAdminCredentials(server, QStringLiteral("saved-user"),
                                                      QStringLiteral("saved-pw")));

    ServerConnectionPanel panel(state);
    panel.show();
    panel.usernameField()->setText(QStringLiteral("typed"));
    // Typing and focusing never read the keychain.
    panel.hostField()->setFocus();
    QTest::keyClicks(panel.hostField(), server.mid(8) + QStringLiteral("//")); // no scheme, trailing slashes
    EXPECT_EQ(store->loads, 0);
    EXPECT_EQ(panel.usernameField()->text(), QStringLiteral("typed"));
    // Leaving it does.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    // The event is sent by hand, so the test does not depend on the window system moving the
    // focus. sendEvent() returns after the field has handled it, which is why the count can be
    // checked at once.
    QCoreApplication::sendEvent(panel.hostField(), &focusOut);
    EXPECT_EQ(store->loads, 1);
    // The read was counted immediately, but its answer comes later. Saved credentials replace the
    // name typed before.
    ASSERT_TRUE(waitUntil([&] { return panel.usernameField()->text() == QStringLiteral("saved-user"); }));
    EXPECT_EQ(panel.passwordField()->text(), QStringLiteral("saved-pw"));

    // Nothing saved for another host: the fields stay as they are.
    panel.usernameField()->setText(QStringLiteral("kept"));
    panel.hostField()->setText(QStringLiteral("nothing-saved.example"));
    // Return is the second way of leaving the field, besides losing the focus.
    QTest::keyClick(panel.hostField(), Qt::Key_Return);
    bool answered = false;
    // Nothing in the panel changes when no entry is found, so there is nothing there to wait for.
    // The test asks the same store the same question after the panel did, and waits for its own
    // answer.
    state.credentialStore()->load(QStringLiteral("https://nothing-saved.example"), &panel,
                                  [&](auto) { answered = true; });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_EQ(panel.usernameField()->text(), QStringLiteral("kept"));
    (void)KeychainHelper::deleteAdminCredentials(server);
}

// A host field that names no server reads nothing, however it is left; one
// that names a server reads its credentials once per leaving.
TEST_F(ScreensTest, ABlankHostFieldReadsNoCredentials) {
    struct CountingStore : AdminCredentialStore {
        // Keeps the names asked for and not just their number, so that the form in which the panel
        // hands a server on can be checked as well.
        QStringList loads;
        // Saving is not part of this test; it is answered so that no caller is left waiting.
        void save(const QString&, const QString&, const QString&, QObject*, SaveDone done) override {
            done(false);
        }
        void load(const QString& server, QObject*, LoadDone done) override {
            loads << server;
            done(std::nullopt);
        }
    };
    auto store = std::make_shared<CountingStore>();
    state.setCredentialStore(store);
    ServerConnectionPanel panel(state);
    panel.show();
    // No text at all, and text of blanks only, which must be treated alike.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        panel.hostField()->setText(blank);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        // Both ways of leaving are tried for each text, so four leavings in all must cause no
        // read.
        QCoreApplication::sendEvent(panel.hostField(), &focusOut);
        QTest::keyClick(panel.hostField(), Qt::Key_Return);
    }
    EXPECT_EQ(store->loads, QStringList());
    panel.hostField()->setText(QStringLiteral("fms.example"));
    QTest::keyClick(panel.hostField(), Qt::Key_Return);
    // One entry for one leaving, with the scheme added to the bare name.
    EXPECT_EQ(store->loads, QStringList{QStringLiteral("https://fms.example")});
}

// Takes one page through not connected, connecting, connected, refreshed and disconnected, and
// checks at each stage which of its two contents is shown.
TEST_F(ScreensTest, ServerPageFollowsTheConnection) {
    ServerView page(state);
    page.resize(1000, 800);
    page.show();
    EXPECT_TRUE(page.notConnectedContent()->isVisible());
    EXPECT_FALSE(page.connectedContent()->isVisible());
    EXPECT_EQ(page.statusBoxText(), QStringLiteral("Not Connected"));
    EXPECT_EQ(page.activeBadgeCount(), 0);
    ServerConnectionPanel* firstPanel = page.connectionPanel();
    ASSERT_TRUE(firstPanel);
    // Never used to connect. It is a mark by which the end of the test can tell a new form from
    // the old one.
    firstPanel->hostField()->setText(QStringLiteral("typed.example"));

    state.startConnect(emulator->address(), kUser, kPassword, false);
    EXPECT_EQ(page.statusBoxText(), QStringLiteral("Connecting..."));
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    EXPECT_TRUE(page.connectedContent()->isVisible());
    EXPECT_FALSE(page.notConnectedContent()->isVisible());
    EXPECT_EQ(page.activeBadgeCount(), 5);

    DatabasesBox* databases = page.databasesBox();
    EXPECT_EQ(databases->header()->text(), QStringLiteral("Database Definitions (12)"));
    EXPECT_EQ(databases->header()->chevronSymbol(), QStringLiteral("chevron.right"));
    EXPECT_FALSE(databases->table()->isVisible());
    // Clicks five pixels from the right end, far from the title, so the whole width of the header
    // has to react.
    QTest::mouseClick(databases->header(), Qt::LeftButton, {}, QPoint(databases->header()->width() - 5, 5));
    EXPECT_EQ(databases->header()->chevronSymbol(), QStringLiteral("chevron.down"));
    EXPECT_TRUE(databases->table()->isVisible());
    // The third column gives no text for any database; the same holds for the encrypted one in the
    // section test below.
    EXPECT_EQ(databases->table()->rowTexts(0),
              (QStringList{QStringLiteral("Contacts.fmp12"), QStringLiteral("NORMAL"), QString(),
                           QStringLiteral("7"), QStringLiteral("221.5 MB")}));
    EXPECT_EQ(page.schedulesBox()->header()->text(), QStringLiteral("Server Schedule Definitions (8)"));
    EXPECT_FALSE(page.schedulesBox()->isExpanded());
    EXPECT_EQ(page.serviceTexts(),
              (QStringList{QStringLiteral("Data API: on"), QStringLiteral("OData: on"),
                           QStringLiteral("WebDirect: on"), QStringLiteral("ODBC/JDBC: off")}));
    EXPECT_EQ(page.certificateBox()->lineTexts().size(), 4);
    EXPECT_TRUE(
        page.certificateBox()->lineTexts().first().startsWith(QStringLiteral("Subject: CN=127.0.0.1")));
    EXPECT_EQ(
        page.backupBox()->lineTexts(),
        (QStringList{QStringLiteral("Backup path: filelinux:/opt/FileMaker/FileMaker Server/Data/Backups/"),
                     QStringLiteral("Parallel backup: Enabled")}));
    EXPECT_EQ(
        page.pluginsBox()->table()->rowTexts(1),
        (QStringList{QStringLiteral("Troi File"), QString(), QStringLiteral("Troi_File_Plugin.fmx64")}));

    // A refresh that drops a database keeps the list open and lowers the count.
    emulator->setPayload(
        QStringLiteral("fmi/admin/api/v2/databases"),
        QJsonObject{{QStringLiteral("databases"),
                     QJsonArray{QJsonObject{{QStringLiteral("filename"), QStringLiteral("Only")}}}}});
    // The connection counts as up already, so waiting for the status would prove nothing. The test
    // waits for the shorter list itself.
    QTest::mouseClick(page.banner()->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.databases()->size() == 1; }));
    // The pointer was taken before the refresh. The box is updated in place and not built again,
    // which is also how it can stay open.
    EXPECT_EQ(databases->header()->text(), QStringLiteral("Database Definitions (1)"));
    EXPECT_TRUE(databases->isExpanded());

    QTest::mouseClick(page.banner()->disconnectButton(), Qt::LeftButton);
    EXPECT_TRUE(page.notConnectedContent()->isVisible());
    EXPECT_EQ(page.activeBadgeCount(), 0);
    // Asked for again, because `firstPanel` belongs to the form from before the connection.
    ASSERT_TRUE(page.connectionPanel());
    EXPECT_TRUE(page.connectionPanel()->hostField()->text().isEmpty()); // a new form
}

// A refresh the server no longer answers: the page shows the error above the
// form, filled in for the next try, and keeps the facts it read last with
// their time.
TEST_F(ScreensTest, ServerPageKeepsTheFormFilledAndTheLastFactsWhenTheServerStopsAnswering) {
    ServerView page(state);
    page.resize(1000, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Connects through the form, so that there is a typed host and user name for the page to bring
    // back after the failure.
    ASSERT_TRUE(connectByHand(page));
    ASSERT_TRUE(state.lastFetchTime());
    // Copied while the connection is up. The note must later show this time, that of the last
    // successful read, and not the time of the failure.
    const QDateTime fetched = *state.lastFetchTime();
    EXPECT_EQ(page.databasesBox()->header()->text(), QStringLiteral("Database Definitions (12)"));
    EXPECT_TRUE(page.staleFactsText().isEmpty());

    emulator->stop();
    QTest::mouseClick(page.banner()->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::error; }));
    ServerConnectionPanel* form = page.connectionPanel();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    // Only the beginning is compared, since the rest is the network layer's own wording for the
    // failure.
    EXPECT_TRUE(form->errorText().startsWith(QStringLiteral("Network error: ")))
        << form->errorText().toStdString();
    // Filled in as the user typed it (the host as it was connected).
    EXPECT_EQ(form->hostField()->text(), state.storedHost().value_or(QString()));
    EXPECT_FALSE(form->hostField()->text().isEmpty());
    EXPECT_EQ(form->usernameField()->text(), kUser);
    EXPECT_TRUE(form->passwordField()->text().isEmpty()) << "the password went with the session";

    // The facts read last stay, under the form, with the time they were read.
    EXPECT_TRUE(page.connectedContent()->isVisible());
    // The facts stay but the banner goes, as its refresh and disconnect buttons belong to a live
    // session.
    EXPECT_FALSE(page.banner()->isVisible());
    EXPECT_TRUE(page.databasesBox()->isVisible());
    EXPECT_EQ(page.databasesBox()->header()->text(), QStringLiteral("Database Definitions (12)"));
    EXPECT_EQ(page.staleFactsText(),
              QStringLiteral("The server did not answer. These facts were read from it at %1.")
                  .arg(formatDateTime(fetched.toMSecsSinceEpoch())));
    // Both tops are in page coordinates; the smaller y is the higher one, so the form comes before
    // the old facts.
    EXPECT_LT(form->mapTo(&page, QPoint()).y(), page.databasesBox()->mapTo(&page, QPoint()).y());
    EXPECT_EQ(page.activeBadgeCount(), 0);

    // Typing the password again is all a new try takes.
    auto server = startEmulator();
    // Trust is held for a host and a port. The new emulator is another server to the store, and
    // without this line the connect would stop at the prompt.
    state.trustedHosts().trust(certificateOf(*server));
    form->hostField()->clear();
    QTest::keyClicks(form->hostField(), server->address());
    // The user name is not typed, because the form still holds it from the lost session.
    QTest::keyClicks(form->passwordField(), kPassword);
    QTest::mouseClick(form->connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    EXPECT_TRUE(page.staleFactsText().isEmpty());
    EXPECT_TRUE(page.banner()->isVisible());
}

// Cancel in the "Certificate Changed" question of a refresh: the form keeps
// what the connection was made with (host, user name, password), as after a
// first connect, and the line above the facts says what happened. Replies
// that could not be read and the server's error are named as such.
TEST_F(ScreensTest, ARefreshThatFailsKeepsTheFormAndSaysWhatHappened) {
    ServerView page(state);
    page.resize(1000, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(connectByHand(page));
    const QDateTime fetched = *state.lastFetchTime();
    // Taken before the refresh that fails, as the line must name the time of the facts that stay
    // on the page.
    const QString at = formatDateTime(fetched.toMSecsSinceEpoch());

    restartWithNewCertificate(emulator);
    QTest::mouseClick(page.banner()->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.showSSLTrustPrompt(); }));
    {
        SSLTrustPrompt prompt(state);
        prompt.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Certificate Changed"));
        QTest::mouseClick(prompt.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    }
    ASSERT_EQ(state.status().kind, Kind::error);
    ServerConnectionPanel* form = page.connectionPanel();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->hostField()->text(), emulator->address());
    EXPECT_EQ(form->usernameField()->text(), kUser);
    // Here the password is still filled in, unlike after a server that stopped answering:
    // declining a certificate says nothing against the credentials, and the user may try again at
    // once.
    EXPECT_EQ(form->passwordField()->text(), kPassword);
    EXPECT_TRUE(form->connectButton()->isEnabled());
    EXPECT_EQ(
        page.staleFactsText(),
        QStringLiteral("The server presented a different certificate. These facts were read from it at %1.")
            .arg(at));
    EXPECT_TRUE(page.databasesBox()->isVisible());
    saveShot(*page.widget(), "server-page-certificate-declined");

    // Trusting the new certificate and connecting again.
    state.trustedHosts().trust(certificateOf(*emulator));
    // No typing in between: the kept fields have to be enough for a new connection.
    QTest::mouseClick(form->connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));

    // Each row is one way for all reads to fail, with the sentence the page must then show. Both
    // servers do answer, so neither may be described as silent.
    const struct {
        const char* name;
        HttpResponse answer;
        const char* line;
    } cases[] = {
        {"every reply undecodable", HttpResponse{200, "{\"response\":\"\xff\"}"},
         "The server's replies could not be read. These facts were read from it at %1."},
        {"every read a server error",
         HttpResponse{500, R"({"response":{},"messages":[{"code":"9","text":"no"}]})"},
         "The server reported an error. These facts were read from it at %1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, since every reconnect fetches the facts anew and gives them a
        // new time.
        const QString readAt = formatDateTime(state.lastFetchTime()->toMSecsSinceEpoch());
        // All reads have to fail for the session to end in an error. With only some failing it
        // stays connected and the sections say so themselves, as the refresh test further down
        // shows.
        for (const QString& path : AdminApiEmulator::readPaths())
            emulator->overrideAnswer(path, c.answer);
        // What is written to stderr during the failing refresh is collected and then dropped, as
        // these failures are expected. A capture must be ended before the next one begins.
        testing::internal::CaptureStderr();
        QTest::mouseClick(page.banner()->refreshButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::error; }));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(page.staleFactsText(), QString::fromUtf8(c.line).arg(readAt));
        for (const QString& path : AdminApiEmulator::readPaths())
            emulator->overrideAnswer(path, std::nullopt);
        // With the overrides gone the emulator answers normally again, so the next case starts
        // from a live session.
        ASSERT_TRUE(connectByHand(page));
    }
}

// A refresh that meets a changed certificate waits for the user's answer: the
// page keeps the facts read last under the waiting state, not "Not
// Connected", and replacing the certificate connects again.
TEST_F(ScreensTest, ARefreshWaitingForTheCertificateAnswerKeepsTheLastFacts) {
    ServerView page(state);
    page.resize(1000, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(connectByHand(page));
    const QString at = formatDateTime(state.lastFetchTime()->toMSecsSinceEpoch());

    restartWithNewCertificate(emulator);
    QTest::mouseClick(page.banner()->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.showSSLTrustPrompt(); }));
    // Stays open while the page is examined, since the state under test is the one before any
    // answer is given.
    SSLTrustPrompt prompt(state);
    prompt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
    ASSERT_EQ(prompt.windowTitle(), QStringLiteral("Certificate Changed"));

    // The page has a state of its own for this, next to "Not Connected" and "Connecting...".
    EXPECT_EQ(page.statusBoxText(), QStringLiteral("Waiting for Your Answer"));
    EXPECT_TRUE(page.connectedContent()->isVisible());
    EXPECT_FALSE(page.banner()->isVisible());
    EXPECT_TRUE(page.databasesBox()->isVisible());
    EXPECT_EQ(page.databasesBox()->header()->text(), QStringLiteral("Database Definitions (12)"));
    EXPECT_TRUE(page.schedulesBox()->isVisible());
    EXPECT_EQ(
        page.staleFactsText(),
        QStringLiteral("The server presented a different certificate. These facts were read from it at %1.")
            .arg(at));
    // The facts are old ones, so they do not count as active although their boxes are shown.
    EXPECT_EQ(page.activeBadgeCount(), 0);
    saveShot(*page.widget(), "server-page-waiting-for-certificate-answer");

    QTest::mouseClick(prompt.findChild<QPushButton*>(QStringLiteral("replaceButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    // Replacing the certificate in the prompt resumed the connection, so the banner returns and
    // the note about old facts goes.
    EXPECT_TRUE(page.banner()->isVisible());
    EXPECT_TRUE(page.staleFactsText().isEmpty());
    EXPECT_EQ(page.databasesBox()->header()->text(), QStringLiteral("Database Definitions (12)"));
}

// The banner's refresh: a read that failed shows why on its section instead
// of an empty list; a server restarted with a new certificate asks as a
// connect does, and replacing the certificate connects again.
TEST_F(ScreensTest, ARefreshShowsFailedReadsAndAsksAboutAChangedCertificate) {
    ServerView page(state);
    page.resize(1000, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    connectState();
    EXPECT_TRUE(page.banner()->failedReadsText().isEmpty());
    EXPECT_FALSE(page.databasesBox()->readFailure()->isVisible());

    emulator->overrideAnswer(QStringLiteral("fmi/admin/api/v2/databases"),
                             HttpResponse{200, "{\"response\":\"\xff\"}"});
    // One byte above the client's limit, so the reply is refused for its length; blanks are
    // enough, as the content is not the point.
    emulator->overrideAnswer(QStringLiteral("fmi/admin/api/v2/plugins"),
                             HttpResponse{200, QByteArray(FMAdminAPIClient::kMaxReplyBytes + 1, ' ')});
    QTest::mouseClick(page.banner()->refreshButton(), Qt::LeftButton);
    // Two failed reads do not end the session, so the status gives no signal. The label that
    // reports the failure is awaited instead.
    ASSERT_TRUE(waitUntil([&] { return page.databasesBox()->readFailure()->isVisible(); }));
    EXPECT_EQ(state.status().kind, Kind::connected);
    EXPECT_TRUE(page.databasesBox()->isVisible());
    // No number at all, where an empty list would have a count: what could not be read is unknown
    // and not zero.
    EXPECT_EQ(page.databasesBox()->header()->text(), QStringLiteral("Database Definitions"));
    EXPECT_TRUE(page.databasesBox()->readFailure()->text().startsWith(
        QStringLiteral("Could not be read from the server: Failed to parse server response: ")))
        << page.databasesBox()->readFailure()->text().toStdString();
    ASSERT_TRUE(page.pluginsBox()->isVisible());
    EXPECT_TRUE(page.pluginsBox()->readFailure()->text().contains(QStringLiteral("too large")))
        << page.pluginsBox()->readFailure()->text().toStdString();
    EXPECT_FALSE(page.banner()->failedReadsText().isEmpty());
    // The banner follows the same rule and leaves the file count out.
    for (const QString& count : page.banner()->countTexts())
        EXPECT_FALSE(count.endsWith(QStringLiteral(" files"))) << "no file count for a list not read";
    const QDateTime fetched = *state.lastFetchTime();

    restartWithNewCertificate(emulator);
    QTest::mouseClick(page.banner()->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return state.showSSLTrustPrompt(); }));
    // While the question is open the refresh has not brought anything, so the time of the last
    // read must not move.
    EXPECT_EQ(state.lastFetchTime(), fetched);
    {
        SSLTrustPrompt prompt(state);
        prompt.show();
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Certificate Changed"));
        QTest::mouseClick(prompt.findChild<QPushButton*>(QStringLiteral("replaceButton")), Qt::LeftButton);
    }
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    EXPECT_TRUE(page.banner()->isVisible());
    // The restarted emulator gives its standard lists again, so the failure texts must disappear
    // and the count return.
    EXPECT_FALSE(page.databasesBox()->readFailure()->isVisible());
    EXPECT_EQ(page.databasesBox()->header()->text(), QStringLiteral("Database Definitions (12)"));
}

// Feeds the page a snapshot made by hand, with one complete and several sparse records, and checks
// how every gap is shown: a dash, an empty cell, a left-out line or a hidden box.
TEST(ServerPageSections, RowsShowWhatTheServerSentAndDashesForTheRest) {
    ScriptedState state;
    ServerSnapshot s;
    DatabaseInfo normal;
    normal.filename = QStringLiteral("Zeta.fmp12");
    normal.status = QStringLiteral("normal");
    normal.size = 1'000'000;
    normal.isEncrypted = true;
    // Only the file name is set. Its row therefore shows a dash for the status and the size, and 0
    // for the number that is missing. The name sorts before "Zeta", yet stays second: the order of
    // the snapshot is kept.
    DatabaseInfo bare;
    bare.filename = QStringLiteral("Alpha.fmp12");
    s.databases = {normal, bare};
    // Three outcomes for the last column: code 0, a code the catalogue knows, and one it does not.
    // The second record also lacks its name and its texts.
    ScheduleInfo ok{QStringLiteral("1"), QStringLiteral("Nightly"), true, QStringLiteral("OK"), 0};
    ScheduleInfo failed{QStringLiteral("2"), std::nullopt, std::nullopt, std::nullopt, 802};
    ScheduleInfo unknown{QStringLiteral("3"), QStringLiteral("Odd"), false, QStringLiteral("Error"), 999999};
    s.schedules = {ok, failed, unknown};
    s.plugins = {PluginInfo{QStringLiteral("p"), std::nullopt, std::nullopt, std::nullopt, std::nullopt}};
    // A record that is present but empty still gives the line "OData: off". The services without a
    // record give no line.
    s.odataConfig = ODataConfig{};
    CertificateInfo certificate;
    certificate.expirationDate = QStringLiteral("Jun 30 2027");
    s.certificateInfo = certificate;
    // Present but without a path: the box is shown with no lines, whereas an absent record hides
    // it, as the end of the test checks for others.
    s.backupPath = BackupPathInfo{};
    s.fetchTime = QDateTime::currentDateTime();
    state.connectWith(s);

    ServerView page(state);
    page.resize(1000, 800);
    page.show();
    AccessActivityTable* databases = page.databasesBox()->table();
    EXPECT_EQ(databases->rowTexts(0), (QStringList{QStringLiteral("Zeta.fmp12"), QStringLiteral("normal"),
                                                   QString(), QStringLiteral("0"), QStringLiteral("1 MB")}));
    EXPECT_EQ(databases->rowTexts(1),
              (QStringList{QStringLiteral("Alpha.fmp12"), QString::fromUtf8("\u2014"), QString(),
                           QStringLiteral("0"), QString::fromUtf8("\u2014")}));
    // Sizes count a megabyte as 1,000,000 bytes, so 2,400,000 gives 2.4, and the 1,000,000 above
    // gives "1 MB" without a decimal.
    EXPECT_EQ(databaseSizeText(2'400'000), QStringLiteral("2.4 MB"));

    AccessActivityTable* schedules = page.schedulesBox()->table();
    EXPECT_EQ(schedules->rowTexts(0).at(3), QStringLiteral("OK"));
    EXPECT_EQ(schedules->rowTexts(1), (QStringList{QString::fromUtf8("\u2014"), QString(),
                                                   QString::fromUtf8("\u2014"), QStringLiteral("802")}));
    // The explanation of an error code is not part of the cell's text, so it is read from the
    // model.
    const auto toolTip = [&](int row) {
        return schedules->cellIndex(row, 3).data(Qt::ToolTipRole).toString();
    };
    EXPECT_FALSE(toolTip(1).isEmpty()); // the catalogue knows 802
    EXPECT_TRUE(toolTip(2).isEmpty());
    EXPECT_TRUE(toolTip(0).isEmpty());
    // The expected red is worked out for the page's own palette, since the text colour is asked
    // for by palette.
    EXPECT_EQ(schedules->cellIndex(1, 3).data(Qt::ForegroundRole).value<QBrush>().color(),
              textColor(SystemColor::red, page.palette()));

    EXPECT_EQ(page.serviceTexts(), QStringList{QStringLiteral("OData: off")});
    EXPECT_EQ(page.certificateBox()->lineTexts(), QStringList{QStringLiteral("Expires: Jun 30 2027")});
    EXPECT_TRUE(page.backupBox()->isVisible());
    EXPECT_TRUE(page.backupBox()->lineTexts().isEmpty());
    EXPECT_EQ(page.pluginsBox()->table()->rowTexts(0),
              (QStringList{QString::fromUtf8("\u2014"), QString(), QString::fromUtf8("\u2014")}));

    // Without metadata the banner names the host; without a licence there is no users count.
    EXPECT_EQ(page.banner()->identityText(), QStringLiteral("https://fms.example.com:16000"));
    EXPECT_EQ(page.banner()->countTexts(),
              (QStringList{QStringLiteral("2 files"), QStringLiteral("0 clients")}));

    // Empty lists and absent records leave their boxes out.
    state.applySnapshot(ServerSnapshot{});
    EXPECT_FALSE(page.databasesBox()->isVisible());
    EXPECT_FALSE(page.schedulesBox()->isVisible());
    EXPECT_FALSE(page.servicesBox()->isVisible());
    EXPECT_FALSE(page.certificateBox()->isVisible());
    EXPECT_FALSE(page.pluginsBox()->isVisible());
}

// Every status the server sends reads whole beside its dot, and the dot is 7
// points across whatever icon size the table has.
TEST(ServerPageSections, StatusCellsShowTheWholeStatusBesideASmallDot) {
    ScriptedState state;
    ServerSnapshot s;
    // The order sets what is expected further down: row 0 is the one status with a green dot, and
    // the three others are orange.
    for (const char* status : {"NORMAL", "CLOSING", "CLOSED", "PAUSED"}) {
        DatabaseInfo db;
        db.filename = QStringLiteral("Inventory %1.fmp12").arg(QLatin1String(status));
        db.status = QLatin1String(status);
        s.databases.append(db);
    }
    s.fetchTime = QDateTime::currentDateTime();
    state.connectWith(s);
    ServerView page(state);
    page.resize(1000, 800);
    page.show();
    DatabasesBox* box = page.databasesBox();
    // The list starts closed, and a closed table cannot be photographed; one click on the header
    // opens it.
    QTest::mouseClick(box->header(), Qt::LeftButton, {}, QPoint(box->header()->width() - 5, 5));
    AccessActivityTable* table = box->table();
    ASSERT_TRUE(table->isVisible());

    const int dotSize = table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
    // One picture for all rows. Its pixels are device pixels, while the table's rectangles are in
    // points, so positions are scaled below.
    const QImage shot = table->viewport()->grab().toImage();
    for (int row = 0; row < table->rowCount(); ++row) {
        SCOPED_TRACE(row);
        const QModelIndex item = table->cellIndex(row, 1);
        // Cuts the status cell out of its row: the strip of column 1, made 10000 high so that it
        // covers any row, is intersected with the row's rectangle.
        const QRect cell = table->rowRect(row).intersected(
            QRect(table->header()->sectionViewportPosition(1), 0, table->header()->sectionSize(1), 10000));
        // The text as the style lays it out beside the icon.
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.rect = cell;
        option.font = table->font();
        option.text = item.data().toString();
        option.icon = item.data(Qt::DecorationRole).value<QIcon>();
        option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        // The icon may be smaller than the size offered. The layout has to use its real size, or
        // the room left for the text would be computed wrongly.
        option.decorationSize = option.icon.actualSize(QSize(dotSize, dotSize));
        option.displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
        const QRect textRect = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
        // A text rectangle narrower than the text would mean that the status is shown shortened
        // with an ellipsis.
        EXPECT_GE(textRect.width(), QFontMetrics(table->font()).horizontalAdvance(item.data().toString()))
            << item.data().toString().toStdString();

        // The dot as painted: the strongly coloured pixels of the cell.
        const QColor dot = paletteColor(row == 0 ? SystemColor::green : SystemColor::orange);
        QRect painted;
        // At a ratio of 2, a cell at x 100 with a width of 80 covers the pixels from 200 on, 160
        // of them.
        const QRect device(cell.topLeft() * shot.devicePixelRatio(), cell.size() * shot.devicePixelRatio());
        // The cell may reach past the picture's edge, so both loops also stop there.
        for (int y = device.top(); y <= device.bottom() && y < shot.height(); ++y)
            for (int x = device.left(); x <= device.right() && x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The three channel differences are added up. Pixels at the dot's rim are mixed
                // with the background and can fall outside the limit of 60, which is why the size
                // below may be off by one.
                if (std::abs(c.red() - dot.red()) + std::abs(c.green() - dot.green()) +
                        std::abs(c.blue() - dot.blue()) <
                    60)
                    painted |= QRect(x, y, 1, 1);
            }
        // The united pixels are measured and scaled back to points: 14 pixels at a ratio of 2 are
        // 7 points.
        EXPECT_NEAR(painted.width() / shot.devicePixelRatio(), kDotDiameter, 1);
        EXPECT_NEAR(painted.height() / shot.devicePixelRatio(), kDotDiameter, 1);
    }
}

// In the import screen's 600-point column a long host or server name is
// elided inside the banner, whole in its tool tip, and nothing of the banner
// is pushed out of it.
TEST(ServerPageSections, BannerElidesLongNamesWithinItsWidth) {
    // 90 characters in one piece: 12 before the run of x, 60 in it and 18 after it, far more than
    // the banner has room for.
    const QString longName =
        QStringLiteral("https://fms-") + QString(60, u'x') + QStringLiteral(".example.com:16000");
    // The name reaches the banner by two ways: as the connected host when there is no metadata,
    // and as the server name when there is. The text is the same, so the same checks hold.
    for (const bool withMetadata : {false, true}) {
        SCOPED_TRACE(withMetadata);
        ScriptedState state;
        ServerSnapshot s;
        if (withMetadata) {
            ServerMetadata metadata;
            metadata.serverName = longName;
            metadata.serverVersion = QStringLiteral("21.1.2.210");
            metadata.serverIP = QStringLiteral("10.0.0.12");
            s.metadata = metadata;
        }
        s.fetchTime = QDateTime::currentDateTime();
        state.connectWith(s);
        // Has to follow connectWith(), which sets a short host of its own.
        state.setConnectedHost(longName);
        ServerConnectionPanel panel(state);
        panel.resize(600, 400);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        ServerInfoBanner* banner = panel.banner();
        ASSERT_TRUE(banner->isVisible());
        EXPECT_EQ(banner->identityText(), longName);
        EXPECT_LE(banner->geometry().right(), panel.contentsRect().right());

        const auto labels = banner->findChildren<OutsideTextLabel*>();
        // The banner has several labels of this type, so the right one is found by its text. The
        // label's text can hold invisible break marks, which are taken out before the comparison.
        const auto shown = std::find_if(labels.begin(), labels.end(), [&](OutsideTextLabel* l) {
            return l->isVisibleTo(banner) && withoutBreakOpportunities(l->text()) == longName;
        });
        ASSERT_NE(shown, labels.end());
        OutsideTextLabel* name = *shown;
        EXPECT_TRUE(name->isElided());
        // text() still holds the whole name; shownText() is what is drawn, and it must end in the
        // ellipsis character U+2026.
        EXPECT_TRUE(name->shownText().endsWith(QChar(0x2026)));
        EXPECT_EQ(name->toolTip(), outsideToolTip(longName));
        // The label's rectangle in the banner's coordinates, so that it can be compared with the
        // banner's own area.
        const QRect onBanner(name->mapTo(banner, QPoint()), name->size());
        EXPECT_TRUE(banner->rect().contains(onBanner));
        // The casts give both buttons one type, which the braced list needs. A long name must
        // shorten itself and not push them over the edge.
        for (QWidget* button : {static_cast<QWidget*>(banner->refreshButton()),
                                static_cast<QWidget*>(banner->disconnectButton())}) {
            const QRect r(button->mapTo(banner, QPoint()), button->size());
            EXPECT_TRUE(banner->rect().contains(r));
        }
    }
}

} // namespace
} // namespace quorvane
