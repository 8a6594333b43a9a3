/*
 * Shows the configured connections as cards on a scrolling page and carries out what the cards and
 * the add button ask for. The list itself stays in the settings: saving and deleting write a
 * changed copy back, and rebuild() then replaces the cards. Because cards are short-lived, test
 * results are kept by connection id, and an answer finds its card through that id. Saving has to
 * keep the settings record, the system keychain and the keys held for this run in step, so a
 * failed settings write also moves the key.
 */
#include "app/settings/AIConnectionsView.h"

#include "ai/providers/EndpointURL.h"
#include "ai/providers/OpenAICompatibleClient.h"
#include "ai/providers/ProviderProbe.h"
#include "app/keychain/RunOnlyKeys.h"
#include "app/settings/ConnectionEditor.h"
#include "app/settings/SymbolLabel.h"
#include "components/AlertBox.h"
#include "components/OutsideText.h"
#include "components/cards/CardPanel.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "state/SettingsState.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// The colour is fixed in a style sheet when the label is made, so a later palette change does not
// reach it. QColor::name() gives #rrggbb, without any alpha the colour may have.
QLabel* wrapped(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setWordWrap(true);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return label;
}

} // namespace

AIConnectionsView::AIConnectionsView(SettingsState& settings, QWidget* parent)
    : AIConnectionsView(settings, ConnectionKeychain::system(), parent) {}

// Builds the fixed parts once. Afterwards only the contents of noticeSlot_ and list_, the
// visibility of the empty box and the state of the cards change.
AIConnectionsView::AIConnectionsView(SettingsState& settings, ConnectionKeychain keychain, QWidget* parent)
    : QScrollArea(parent)
    , settings_(settings)
    , keychain_(std::move(keychain)) {
    setObjectName(QStringLiteral("aiConnectionsSettings"));
    setMinimumSize(580, 480);
    // Lets the content follow the width of the viewport, which the word-wrapped labels need in
    // order to wrap.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(wrapped(tr("Connect to any AI server that speaks the OpenAI-compatible API \u2014 a "
                                 "local tool on a custom port, a "
                                 "model server on your network, or a cloud provider with your own API key. "
                                 "Ollama and LM Studio on their "
                                 "default ports are detected automatically and don't need an entry here."),
                              textStyleFont(TextStyle::callout, font()), secondaryColor(palette()), content));

    // Stays empty, without margins of its own, until showNotice() puts a warning above the cards.
    noticeSlot_ = new QVBoxLayout;
    noticeSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(noticeSlot_);

    // Holds nothing but cards, so rebuild() can empty it completely and cards() can read it back.
    list_ = new QVBoxLayout;
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(10);
    column->addLayout(list_);

    auto* empty = new CardPanel(content);
    empty->setObjectName(QStringLiteral("emptyConnectionsBox"));
    empty->stack()->setContentsMargins(12, 24, 12, 24);
    empty->stack()->setSpacing(6);
    auto* globe = new QLabel(empty);
    // The symbol's size comes from the height of the large title font, so it grows with the text.
    const int iconSize = QFontMetrics(textStyleFont(TextStyle::largeTitle, font())).height();
    globe->setPixmap(symbolIcon(QStringLiteral("network"), secondaryColor(palette()))
                         .pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));
    globe->setAlignment(Qt::AlignCenter);
    empty->stack()->addWidget(globe);
    auto* emptyTitle = new QLabel(tr("No custom connections yet"), empty);
    QFont titleFont = textStyleFont(TextStyle::subheadline, font());
    titleFont.setWeight(QFont::Medium);
    emptyTitle->setFont(titleFont);
    emptyTitle->setAlignment(Qt::AlignCenter);
    empty->stack()->addWidget(emptyTitle);
    QLabel* emptyText =
        wrapped(tr("Add one to use a custom port, a server on your network, or a cloud model."),
                textStyleFont(TextStyle::caption, font()), secondaryColor(palette()), empty);
    emptyText->setAlignment(Qt::AlignCenter);
    empty->stack()->addWidget(emptyText);
    emptyBox_ = empty;
    column->addWidget(empty);

    add_ = new QPushButton(symbolIcon(QStringLiteral("plus")), tr("Add Connection"), content);
    add_->setObjectName(QStringLiteral("addConnectionButton"));
    add_->setMinimumHeight(32);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it.
    add_->setAutoDefault(false);
    column->addWidget(add_, 0, Qt::AlignLeft);

    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setStyleSheet(
        QStringLiteral("color: %1;").arg(withOpacity(secondaryColor(palette()), 0.3).name(QColor::HexArgb)));
    // Takes back 12 of the column's 16 pixels of spacing, which leaves 4 above the divider; the
    // same is done below it.
    column->addSpacing(-12);
    column->addWidget(divider);
    column->addSpacing(-12);

    column->addWidget(new SymbolLabel(QStringLiteral("lock.shield"), secondaryColor(palette()),
                                      tr("100% local by default. Connections you add here may send your log "
                                         "data off this computer \u2014 only "
                                         "the ones you choose to use."),
                                      textStyleFont(TextStyle::caption, font()), content));
    column->addStretch(1);
    // Must come before the first rebuild(), which uses widget() as the parent of the cards.
    setWidget(content);

    connect(add_, &QPushButton::clicked, this, &AIConnectionsView::addConnection);
    connect(&settings_, &SettingsState::aiConnectionsChanged, this, &AIConnectionsView::rebuild);
    // Queued: the keys kept for this run go into the keychain on the same news.
    connect(
        &settings_, &SettingsState::aiConnectionsSavedChanged, this,
        [this] {
            // Only the saved mark is affected, so the existing cards are updated in place instead
            // of being rebuilt.
            for (AIConnectionCard* card : cards())
                card->setSaved(isSaved(card->connection()));
        },
        Qt::QueuedConnection);
    // The signals report later changes only; the list as it stands now has to be shown by hand.
    rebuild();
}

// Null again once the sheet has closed, because the sheet deletes itself and editor_ is a
// QPointer.
ConnectionEditor* AIConnectionsView::editor() const {
    return editor_;
}

AlertBox* AIConnectionsView::keychainNotice() const {
    return notice_;
}

// Reads the cards from the layout, in list order, so there is no second list to keep in step with
// it.
QList<AIConnectionCard*> AIConnectionsView::cards() const {
    QList<AIConnectionCard*> out;
    for (int i = 0; i < list_->count(); ++i)
        if (auto* card = qobject_cast<AIConnectionCard*>(list_->itemAt(i)->widget())) out.append(card);
    return out;
}

// Discards every card and makes new ones from the settings. Pointers obtained earlier from cards()
// are invalid afterwards.
void AIConnectionsView::rebuild() {
    // takeAt() hands over the layout item but not its widget, which belongs to the content widget,
    // so the two are deleted separately.
    while (QLayoutItem* item = list_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AIConnectionList& connections = settings_.aiConnections();
    for (const AIConnection& connection : connections) {
        auto* card = new AIConnectionCard(connection, widget());
        // The check matters: value() for an unknown id would return a default result, whose kind
        // is testing, and the card would report a test that is not running.
        if (testResults_.contains(connection.id)) card->setResult(testResults_.value(connection.id));
        card->setSaved(isSaved(connection));
        // The handlers capture a copy of the record, so they do not depend on the settings' list,
        // which may change while the card exists.
        connect(card, &AIConnectionCard::editRequested, this,
                [this, connection] { editConnection(connection); });
        connect(card, &AIConnectionCard::deleteRequested, this,
                [this, connection] { deleteConnection(connection); });
        connect(card, &AIConnectionCard::testRequested, this,
                [this, connection] { testConnection(connection); });
        list_->addWidget(card);
    }
    emptyBox_->setVisible(connections.isEmpty());
}

bool AIConnectionsView::isSaved(const AIConnection& connection) const {
    // A key kept for this run only is not saved either.
    return settings_.isConnectionSaved(connection.id) && !RunOnlyKeys::find(connection.keychainAccount());
}

// The new record is not in the list yet. Cancelling the editor leaves nothing behind; saving finds
// no matching id and appends it.
void AIConnectionsView::addConnection() {
    editConnection(AIConnection::make());
}

void AIConnectionsView::editConnection(const AIConnection& connection) {
    // One editor at a time: a request made while a sheet is open is ignored.
    if (editor_) return;
    editor_ = new ConnectionEditor(connection, keychain_, this);
    // Without this the closed sheet would live on as a child of the view, editor_ would stay set,
    // and the check above would block every later edit.
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor_, &ConnectionEditor::saved, this, &AIConnectionsView::saveConnection);
    // Returns at once; the outcome arrives through the saved signal, or not at all when the user
    // cancels.
    editor_->open();
}

void AIConnectionsView::saveConnection(const AIConnection& connection) {
    AIConnectionList list = settings_.aiConnections();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const AIConnection& c) { return c.id == connection.id; });
    if (it != list.end())
        *it = connection;
    else
        list.append(connection);
    // The old result was for the address and key as they were before the edit.
    testResults_.remove(connection.id);
    delete notice_;
    // A key the editor just stored belongs in the keychain only with a saved
    // record: when the record cannot be saved, the keychain gets back what it
    // held (what the saved record goes with) and the key is kept for this run.
    std::optional<ConnectionEditor::StoredKey> stored;
    // sender() is the editor only when this runs from its saved signal; a direct call leaves
    // stored empty and the key handling below is skipped. The key has to be read now, since the
    // sheet deletes itself after closing.
    if (auto* from = qobject_cast<ConnectionEditor*>(sender())) stored = from->storedKey();
    // The key just stored replaces one kept for this run. This comes before the settings write,
    // whose failure may keep the new key there again.
    if (stored) RunOnlyKeys::drop(connection.keychainAccount());
    // The callback captures copies and a pointer to the settings, not the view, so it does not
    // need this screen to exist when the write finishes.
    settings_.setAIConnections(
        list,
        [settings = &settings_, keychain = keychain_, connection,
         stored](const SettingsWriteOutcome& outcome) {
            if (!outcome.failure || !stored) return;
            const QString account = connection.keychainAccount();
            RunOnlyKeys::keep(connection, stored->key, *settings, keychain);
            const auto ignore = [](KeychainHelper::Outcome) {};
            // Example: the editor replaced key A with key B and the write fails. B is kept for
            // this run and A goes back into the keychain. Had there been no earlier key, the entry
            // would be removed.
            if (stored->previous)
                keychain.save(*stored->previous, account, settings, ignore);
            else
                keychain.remove(account, settings, ignore);
        },
        connection.id);
    rebuild();
}

// The keychain is asked first, but its answer is not waited for: the record leaves the list
// whatever the outcome, and a failure shows up as a notice.
void AIConnectionsView::deleteConnection(const AIConnection& connection) {
    delete notice_;
    RunOnlyKeys::drop(connection.keychainAccount());
    // Taken now because the callback may run after the record has gone from the list.
    const QString name = connection.name.isEmpty() ? tr("Untitled") : connection.name;
    keychain_.remove(connection.keychainAccount(), this, [this, name](KeychainHelper::Outcome outcome) {
        // An outcome holds an error or nothing; nothing means that the key was removed.
        if (!outcome) return;
        showNotice(
            tr("The API key of \u201c%1\u201d could not be removed from the system keychain: %2 Remove it "
               "there by hand; its name is the connection's keychain account.")
                .arg(name, outcome->errorDescription()));
    });
    AIConnectionList list = settings_.aiConnections();
    list.removeIf([&](const AIConnection& c) { return c.id == connection.id; });
    testResults_.remove(connection.id);
    settings_.setAIConnections(list);
    rebuild();
}

void AIConnectionsView::showNotice(const QString& message) {
    // Keeps at most one notice on the screen: a newer failure replaces the older one.
    delete notice_;
    notice_ = new AlertBox(tr("API key not removed"), message, AlertBox::AlertSeverity::warning, std::nullopt,
                           widget());
    notice_->setObjectName(QStringLiteral("keychainNotice"));
    noticeSlot_->addWidget(notice_);
}

void AIConnectionsView::setResult(const QUuid& id, const ConnectionTestResult& result) {
    // Stored before the cards are updated, so that a rebuild during or after the test can restore
    // the result.
    testResults_.insert(id, result);
    for (AIConnectionCard* card : cards())
        if (card->connection().id == id) card->setResult(result);
}

// Results pass through setResult() in stages: an unusable address fails at once, otherwise the
// testing state is shown until the probe answers.
void AIConnectionsView::testConnection(const AIConnection& connection) {
    // The saved connection is tested, not an edit in progress.
    if (!parseEndpointURL(connection.baseURLString)) {
        setResult(connection.id, {ConnectionTestResult::Kind::failure, 0, tr("Invalid URL")});
        return;
    }
    setResult(connection.id, {ConnectionTestResult::Kind::testing, 0, {}});
    // Shared by both paths below: called directly without a key, or with whatever the key lookup
    // delivers.
    const auto run = [this, connection](const std::optional<QString>& key) {
        std::shared_ptr<const LLMProvider> provider = providerForConnection(connection, key);
        probeProvider(provider, this, [this, id = connection.id](const ProbeOutcome& outcome) {
            // Here listFailed counts as a failure, because the card is to report a number of
            // models. The editor's own test accepts the same outcome and goes on to save.
            switch (outcome.kind) {
            case ProbeOutcome::Kind::failed:
            case ProbeOutcome::Kind::listFailed:
                return setResult(id,
                                 {ConnectionTestResult::Kind::failure, 0, outcome.error.errorDescription()});
            case ProbeOutcome::Kind::notAnswering:
                return setResult(
                    id, {ConnectionTestResult::Kind::failure, 0,
                         tr("No response \u2014 check the URL, port, and that the server is running.")});
            case ProbeOutcome::Kind::listed:
                return setResult(id, {ConnectionTestResult::Kind::success, outcome.modelCount, {}});
            }
        });
    };
    // A connection without a key needs no keychain access, so its probe starts immediately.
    if (!connection.hasAPIKey) return run(std::nullopt);
    RunOnlyKeys::load(keychain_, connection.keychainAccount(), this, run);
}

} // namespace quorvane
