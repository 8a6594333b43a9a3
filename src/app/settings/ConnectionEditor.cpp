/*
 * Edits a copy of one connection in a window-modal sheet and announces the result through the
 * saved signal. Save runs testAndSave(), runTest(), saveAndClose() and finishSave() in that order;
 * Save Without Testing, offered after an error, enters at saveAndClose(). Keychain and probe calls
 * continue in callbacks, and testing_ and writingKey_ record what is pending. Whatever changes a
 * field or flag ends in refresh(), which works out the visible notes and enabled buttons. The key
 * is settled in the keychain before the record goes out.
 */
#include "app/settings/ConnectionEditor.h"

#include "ai/providers/EndpointURL.h"
#include "ai/providers/OpenAICompatibleClient.h"
#include "ai/providers/ProviderProbe.h"
#include "app/keychain/RunOnlyKeys.h"
#include "app/settings/SymbolLabel.h"
#include "app/settings/ToggleSwitch.h"
#include "components/OutsideText.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableToolbar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Font and colour come from the parent, so it must not be null.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setWordWrap(true);
    label->setFont(textStyleFont(TextStyle::caption, parent->font()));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(secondaryColor(parent->palette()).name()));
    return label;
}

QFont monospaced(const QFont& base) {
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    // A font sized in pixels reports a point size of -1, and 10 is used instead; an 11-point base
    // gives 11.
    mono.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : 10);
    return mono;
}

} // namespace

// Built on first use and kept, so the references handed out stay valid. Positions matter: the
// combo box shows entry i at i + 1, and the first entry also supplies the placeholder of the
// address field.
const QList<ConnectionEditor::Preset>& ConnectionEditor::presets() {
    static const QList<Preset> list{
        {QStringLiteral("OpenAI"), QStringLiteral("https://api.openai.com/v1")},
        {QStringLiteral("OpenRouter"), QStringLiteral("https://openrouter.ai/api/v1")},
        {QStringLiteral("Groq"), QStringLiteral("https://api.groq.com/openai/v1")},
        {QStringLiteral("Google Gemini"),
         QStringLiteral("https://generativelanguage.googleapis.com/v1beta/openai")},
        {QStringLiteral("Anthropic (Claude)"), QStringLiteral("https://api.anthropic.com/v1")},
        {QStringLiteral("LM Studio (local)"), QStringLiteral("http://localhost:1234/v1")},
        {QStringLiteral("Ollama (local)"), QStringLiteral("http://localhost:11434/v1")},
        {QStringLiteral("OMLX (local)"), QStringLiteral("http://localhost:8000/v1")},
    };
    return list;
}

ConnectionEditor::ConnectionEditor(const AIConnection& original, ConnectionKeychain keychain, QWidget* parent)
    : QDialog(parent)
    , original_(original)
    , keychain_(std::move(keychain))
    , hadKey_(original.hasAPIKey) {
    setObjectName(QStringLiteral("connectionEditor"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(460);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);

    // New or existing is judged by the record's contents, no name and no key, and decides nothing
    // but the title.
    const bool adding = !hadKey_ && original.name.isEmpty();
    title_ = new QLabel(adding ? tr("Add Connection") : tr("Edit Connection"), this);
    QFont titleFont = textStyleFont(TextStyle::title3, font());
    titleFont.setWeight(QFont::DemiBold);
    title_->setFont(titleFont);
    setWindowTitle(title_->text());
    column->addWidget(title_);
    column->addSpacing(12);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setVerticalSpacing(8);
    form->setHorizontalSpacing(12);
    name_ = new QLineEdit(original.name, this);
    name_->setPlaceholderText(tr("e.g. OpenAI, Office GPU box"));
    setReadablePlaceholder(*name_);
    form->addRow(tr("Name"), name_);

    preset_ = new QComboBox(this);
    preset_->setToolTip(tr("Fill in a common endpoint, then add your key if needed."));
    // Entry 0 stands for no preset, which shifts the presets by one in choosePreset() and
    // syncPreset().
    preset_->addItem(tr("Choose\u2026"));
    for (const Preset& p : presets())
        preset_->addItem(p.name, p.baseURL);
    form->addRow(tr("Preset"), preset_);

    baseURL_ = new QLineEdit(original.baseURLString, this);
    baseURL_->setFont(monospaced(font()));
    baseURL_->setPlaceholderText(presets().first().baseURL);
    setReadablePlaceholder(*baseURL_);
    form->addRow(tr("Base URL"), baseURL_);
    auto* urlColumn = new QVBoxLayout;
    urlColumn->setSpacing(4);
    urlColumn->addWidget(
        caption(tr("The OpenAI-style base URL, including the version segment (usually ends in /v1)."), this));
    urlProblem_ = caption(QString(), this);
    urlProblem_->setStyleSheet(
        QStringLiteral("color: %1;").arg(textColor(SystemColor::red, palette()).name()));
    urlColumn->addWidget(urlProblem_);
    form->addRow(QString(), urlColumn);

    auto* keyHeader = new QLabel(tr("API Key"), this);
    keyHeader->setFont(textStyleFont(TextStyle::headline, font()));
    form->addRow(keyHeader);
    key_ = new QLineEdit(this);
    key_->setEchoMode(QLineEdit::Password);
    // A saved key is not loaded into the field; the placeholder merely says that there is one. An
    // empty field therefore means no new key, not an empty key.
    key_->setPlaceholderText(hadKey_ ? tr("Saved \u2014 type to replace") : tr("Paste your API key"));
    setReadablePlaceholder(*key_);
    key_->setAccessibleName(tr("API Key"));
    form->addRow(key_);
    // removeKey_ stays null when there is no saved key, so its uses elsewhere check for that
    // first.
    if (hadKey_) {
        removeKey_ = new ToggleSwitch(tr("Remove the saved key"), this);
        removeKey_->setFont(textStyleFont(TextStyle::callout, font()));
        form->addRow(removeKey_);
    } else {
        form->addRow(
            caption(tr("Leave blank for local servers. Stored securely in the system keychain \u2014 never "
                       "written to disk in the clear."),
                    this));
    }
    keyNote_ =
        caption(tr("The address now names another server: the saved key is not sent there. Type the key "
                   "again to use it with this server; otherwise saving removes it."),
                this);
    form->addRow(keyNote_);
    remoteWarning_ = new SymbolLabel(QStringLiteral("cloud"), textColor(SystemColor::orange, palette()),
                                     tr("This endpoint is not on this computer. Log data you analyze with it "
                                        "will be sent to that server."),
                                     textStyleFont(TextStyle::caption, font()), this);
    form->addRow(remoteWarning_);
    column->addLayout(form);
    column->addSpacing(12);

    errorRow_ = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                textColor(SystemColor::red, palette()), QString(),
                                textStyleFont(TextStyle::caption, font()), this);
    // The cast holds because errorRow_ was created as a SymbolLabel just above.
    errorText_ = static_cast<SymbolLabel*>(errorRow_)->textLabel();
    column->addWidget(errorRow_);
    column->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    cancel_ = new QPushButton(tr("Cancel"), this);
    // Auto-default is off here and on Save Without Testing, so Enter goes to Save, the default
    // button.
    cancel_->setAutoDefault(false);
    saveUntested_ = new QPushButton(tr("Save Without Testing"), this);
    saveUntested_->setAutoDefault(false);
    spinner_ = new BusySpinner(this);
    save_ = new QPushButton(tr("Save"), this);
    save_->setDefault(true);
    buttons->addWidget(cancel_);
    buttons->addWidget(saveUntested_);
    buttons->addWidget(spinner_);
    buttons->addWidget(save_);
    column->addLayout(buttons);

    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveUntested_, &QPushButton::clicked, this, &ConnectionEditor::saveAndClose);
    connect(save_, &QPushButton::clicked, this, &ConnectionEditor::testAndSave);
    // activated is emitted for choices by the user only, so the index set by syncPreset() does not
    // come back as a choice and overwrite the address.
    connect(preset_, &QComboBox::activated, this, &ConnectionEditor::choosePreset);
    connect(baseURL_, &QLineEdit::textChanged, this, &ConnectionEditor::refresh);
    connect(key_, &QLineEdit::textChanged, this, &ConnectionEditor::refresh);
    if (removeKey_) connect(removeKey_, &ToggleSwitch::toggled, this, &ConnectionEditor::refresh);
    // Comes last because it touches nearly all the widgets created above.
    refresh();
}

ConnectionEditor::~ConnectionEditor() = default;

// Accepting and rejecting both end here, so a running test is dropped however the sheet is closed.
void ConnectionEditor::done(int result) {
    // A test still running is abandoned with the sheet.
    delete work_;
    work_ = nullptr;
    testing_ = false;
    QDialog::done(result);
}

bool ConnectionEditor::hasValidURL() const {
    return parseEndpointURL(baseURL_->text()).has_value();
}

// Puts the typed address into a copy of the record, so the rule for what is remote stays in
// AIConnection.
bool ConnectionEditor::endpointIsRemote() const {
    AIConnection typed = original_;
    typed.baseURLString = baseURL_->text().trimmed();
    return typed.isRemote();
}

// Tells whether the saved key would go to a different server than the one it was saved for. The
// test, the note and the save all rely on this answer.
bool ConnectionEditor::endpointMoved() const {
    if (!hadKey_) return false;
    const std::optional<QUrl> saved = parseEndpointURL(original_.baseURLString);
    const std::optional<QUrl> typed = parseEndpointURL(baseURL_->text());
    // A half-typed address does not count as moved, so the note about the key does not appear
    // while the address cannot be parsed.
    if (!typed) return false;
    // If the saved address cannot be parsed there is nothing to compare with, and the key is
    // treated as belonging elsewhere.
    return !saved || !sameEndpointOrigin(*saved, *typed);
}

// Recomputes the whole state of the sheet from the fields and flags, so callers set their flags
// first and then call this.
void ConnectionEditor::refresh() {
    const bool valid = hasValidURL();
    const QString trimmed = baseURL_->text().trimmed();
    // An empty field is given a problem that is not explained below, so a new sheet does not open
    // with a red message.
    const EndpointURLProblem problem =
        trimmed.isEmpty() ? EndpointURLProblem::noHost : endpointURLProblem(QUrl(trimmed, QUrl::StrictMode));
    // Only these two problems get a text. Any other invalid address just leaves the save buttons
    // disabled.
    const bool explain =
        problem == EndpointURLProblem::unsupportedScheme || problem == EndpointURLProblem::credentialsInURL;
    urlProblem_->setText(explain ? endpointURLProblemText(problem) : QString());
    urlProblem_->setVisible(explain);
    remoteWarning_->setVisible(endpointIsRemote());
    const bool clearing = removeKey_ && removeKey_->isChecked();
    // Matches the case in which saveAndClose() removes the key without being asked to, so the user
    // is told beforehand.
    keyNote_->setVisible(endpointMoved() && !clearing && key_->text().trimmed().isEmpty());
    errorRow_->setVisible(testError_.has_value());
    saveUntested_->setVisible(testError_.has_value());
    // A key being written finishes the save; it is not abandoned halfway.
    cancel_->setEnabled(!writingKey_);
    // Does not check testing_: starting a test clears the error, which hides this button.
    saveUntested_->setEnabled(valid && !writingKey_);
    save_->setEnabled(valid && !testing_ && !writingKey_);
    save_->setText(testing_ ? tr("Testing\u2026") : tr("Save"));
    spinner_->setVisible(testing_);
    syncPreset();
    // The sheet grows and shrinks with the notes shown.
    setFixedHeight(heightForWidth(460) > 0 ? heightForWidth(460) : sizeHint().height());
}

void ConnectionEditor::syncPreset() {
    const QString trimmed = baseURL_->text().trimmed();
    int index = 0;
    for (int i = 0; i < presets().size(); ++i) {
        if (presets()[i].baseURL == trimmed) {
            index = i + 1;
            break;
        }
    }
    preset_->setCurrentIndex(index);
}

void ConnectionEditor::choosePreset(int index) {
    // Choosing entry 0 changes no field; the box goes back to whatever matches the address.
    if (index <= 0 || index > presets().size()) return syncPreset();
    // Example: entry 3 is presets()[2], Groq.
    const Preset& p = presets()[index - 1];
    // Fills the name only when it is blank, so a name the user typed is kept.
    if (name_->text().trimmed().isEmpty()) name_->setText(p.name);
    baseURL_->setText(p.baseURL);
}

// The message controls both the error row and Save Without Testing; nullopt hides them. It ends in
// refresh(), so testing_ and writingKey_ must be up to date before the call.
void ConnectionEditor::setTestError(std::optional<QString> message) {
    testError_ = std::move(message);
    setOutsideText(errorText_, testError_.value_or(QString()));
    refresh();
}

void ConnectionEditor::testAndSave() {
    const std::optional<QUrl> url = parseEndpointURL(baseURL_->text());
    if (!url) return setTestError(tr("That doesn't look like a valid URL."));
    // Set before the error is cleared, because that call refreshes the sheet and shows the button
    // as Testing.
    testing_ = true;
    setTestError(std::nullopt);
    // work_ is the context of the key lookup and the probe. A new object for each test separates
    // it from the one before.
    delete work_;
    work_ = new QObject(this);

    // The key the test sends: none when it is being removed; the one typed;
    // the saved one only for the server it was saved for.
    const bool clearing = removeKey_ && removeKey_->isChecked();
    const QString typed = key_->text().trimmed();
    // These cases need no saved key. Example: with a saved key, a new host and an empty key field,
    // the test runs without any key; with a typed key and the switch off, it sends the typed one.
    if (clearing || !typed.isEmpty() || !hadKey_ || endpointMoved())
        return runTest(*url, clearing || typed.isEmpty() ? std::nullopt : std::optional(typed));
    // The address is captured by value, since the local variable is gone when the key arrives.
    RunOnlyKeys::load(keychain_, original_.keychainAccount(), work_,
                      [this, url = *url](std::optional<QString> stored) { runTest(url, stored); });
}

void ConnectionEditor::runTest(const QUrl& url, const std::optional<QString>& key) {
    // The client is built from the fields, not from the record, so the test covers what is about
    // to be saved.
    auto client = std::make_shared<OpenAICompatibleClient>(original_.idText(), name_->text(), url, key);
    probeProvider(client, work_, [this](const ProbeOutcome& outcome) {
        // Cleared first, so that the refresh in either branch shows the test as finished.
        testing_ = false;
        switch (outcome.kind) {
        case ProbeOutcome::Kind::failed:
            return setTestError(outcome.error.errorDescription());
        case ProbeOutcome::Kind::notAnswering:
            return setTestError(
                tr("Couldn't connect \u2014 check the URL, port, and that the server is running."));
        // A server that answers but cannot list its models is still accepted and saved; only
        // failed and notAnswering keep the sheet open.
        case ProbeOutcome::Kind::listed:
        case ProbeOutcome::Kind::listFailed:
            refresh();
            return saveAndClose();
        }
    });
}

void ConnectionEditor::keychainFailed(const KeychainHelper::KeychainError& error, const QString& what) {
    // Cleared before the message is set, so the refresh enables the buttons again. The sheet stays
    // open, nothing has been announced, and the user can retry or cancel.
    writingKey_ = false;
    setTestError(what + QLatin1Char(' ') + error.errorDescription());
}

// Has three outcomes for the key: remove it, store a new one, or leave it as it is. The first two
// finish in a callback, the last one at once.
void ConnectionEditor::saveAndClose() {
    // A second request during a keychain write is ignored, so one save cannot be announced twice.
    if (writingKey_) return;
    // Starting from the original keeps its id, by which the list finds the entry to replace.
    AIConnection record = original_;
    record.name = name_->text().trimmed();
    record.baseURLString = baseURL_->text().trimmed();
    const QString typed = key_->text().trimmed();
    const bool clearing = removeKey_ && removeKey_->isChecked();
    const QString account = record.keychainAccount();

    // The keychain first: the record says a key exists only once it does.
    if (clearing || (typed.isEmpty() && endpointMoved())) {
        // Removal takes precedence: a key typed while the switch is on is not stored.
        writingKey_ = true;
        // Disables Cancel and both save buttons until the keychain answers.
        refresh();
        keychain_.remove(account, this, [this, record](KeychainHelper::Outcome outcome) mutable {
            if (outcome)
                return keychainFailed(*outcome,
                                      tr("The saved key could not be removed from the system keychain."));
            record.hasAPIKey = false;
            finishSave(record);
        });
        return;
    }
    if (!typed.isEmpty()) {
        writingKey_ = true;
        refresh();
        // The key it replaces is read first, to be put back should the
        // record not be saved.
        auto store = [this, record, typed, account](std::optional<QString> previous) mutable {
            keychain_.save(typed, account, this,
                           [this, record, typed, previous](KeychainHelper::Outcome outcome) mutable {
                               if (outcome)
                                   return keychainFailed(
                                       *outcome, tr("The key could not be stored in the system keychain."));
                               // Set before finishSave(), because the receiver of saved reads it
                               // to restore the previous key if the record cannot be written.
                               storedKey_ = StoredKey{typed, previous};
                               record.hasAPIKey = true;
                               finishSave(record);
                           });
        };
        // Without a saved key there is nothing to read, and an empty previous key later means that
        // undoing removes the entry.
        if (hadKey_)
            keychain_.load(account, this, store);
        else
            store(std::nullopt);
        return;
    }
    // The keychain is left alone here, so the record keeps saying what was true when the sheet
    // opened.
    record.hasAPIKey = hadKey_;
    finishSave(record);
}

void ConnectionEditor::finishSave(AIConnection record) {
    writingKey_ = false;
    // Announced before accept(), which closes the sheet and, with delete-on-close set, disposes of
    // it; the receiver still needs the sheet to ask for the stored key.
    emit saved(record);
    accept();
}

} // namespace quorvane
