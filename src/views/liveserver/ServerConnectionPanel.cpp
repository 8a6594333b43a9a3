#include "views/liveserver/ServerConnectionPanel.h"

#include "components/OutsideText.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/style/ButtonStyles.h"
#include "components/style/Palette.h"
#include "server/AdminCredentialStore.h"
#include "server/ServerConnectionState.h"
#include "views/liveserver/ServerInfoBanner.h"
#include "views/liveserver/ServerViewParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {

struct ConnectionStatusText {
    Q_DECLARE_TR_FUNCTIONS(ConnectionStatus)
};

} // namespace

QString connectionStatusText(const ConnectionStatus& status) {
    switch (status.kind) {
    case ConnectionStatus::Kind::disconnected:
        return ConnectionStatusText::tr("Disconnected");
    case ConnectionStatus::Kind::connecting:
        return ConnectionStatusText::tr("Connecting...");
    case ConnectionStatus::Kind::connected:
        return ConnectionStatusText::tr("Connected");
    case ConnectionStatus::Kind::error:
        return ConnectionStatusText::tr("Error");
    }
    return {};
}

QLabel* credentialsNotSavedLabel(QWidget* parent) {
    QLabel* label =
        styledLabel(ServerConnectionPanel::tr("The password was not saved to the keychain."),
                    TextStyle::caption, textColor(SystemColor::orange, parent->palette()), parent);
    label->setObjectName(QStringLiteral("credentialsNotSavedLabel"));
    label->setWordWrap(true);
    label->hide();
    return label;
}

namespace {

QColor statusDotColor(const ConnectionStatus& status, const QPalette& palette) {
    switch (status.kind) {
    case ConnectionStatus::Kind::connecting:
        return paletteColor(SystemColor::yellow);
    case ConnectionStatus::Kind::connected:
        return paletteColor(SystemColor::green);
    case ConnectionStatus::Kind::error:
        return paletteColor(SystemColor::red);
    case ConnectionStatus::Kind::disconnected:
        break;
    }
    return secondaryColor(palette);
}

} // namespace

ServerConnectionPanel::ServerConnectionPanel(ServerConnectionState& state, QWidget* parent)
    : QWidget(parent)
    , state_(state) {
    setObjectName(QStringLiteral("serverConnectionPanel"));
    const QColor secondary = secondaryColor(palette());
    const QColor red = textColor(SystemColor::red, palette()); // the error text reads on the window

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    banner_ = new ServerInfoBanner(state_, this);
    stack->addWidget(banner_);

    // The form reflows instead of widening its page: the fields go one below
    // the other, and the Connect button below them, where the row is narrow
    // (a small window with the AI Analysis pane open).
    form_ = new QWidget(this);
    auto* formRow = new ReflowRowLayout(form_);
    formRow->setContentsMargins(0, 0, 0, 0);
    formRow->setSpacing(20);
    auto* column = new QVBoxLayout();
    column->setSpacing(8);
    auto* fields = new ReflowRowLayout();
    fields->setSpacing(12);
    const auto addField = [&](const QString& label, const QString& example, int minimumWidth,
                              const QString& name) {
        auto* box = new QVBoxLayout();
        box->setSpacing(2);
        box->addWidget(styledLabel(label, TextStyle::caption, secondary, form_));
        auto* field = new QLineEdit(form_);
        field->setObjectName(name);
        field->setPlaceholderText(example);
        setReadablePlaceholder(*field);
        field->setMinimumWidth(minimumWidth);
        field->setAccessibleName(label);
        box->addWidget(field);
        fields->addLayout(box, minimumWidth);
        return field;
    };
    host_ = addField(tr("Server Host"), tr("fms.example.com"), 200, QStringLiteral("serverHostField"));
    username_ = addField(tr("Username"), tr("admin"), 120, QStringLiteral("serverUsernameField"));
    password_ = addField(tr("Password"), tr("password"), 120, QStringLiteral("serverPasswordField"));
    password_->setEchoMode(QLineEdit::Password);
    column->addLayout(fields);

    auto* options = new QHBoxLayout();
    save_ = new QCheckBox(tr("Save to Keychain"), form_);
    save_->setObjectName(QStringLiteral("saveToKeychainBox"));
    save_->setFont(textStyleFont(TextStyle::caption, font()));
    save_->setChecked(true);
    options->addWidget(save_);
    options->addStretch(1);
    dot_ = new StatusDot(8, secondary, form_);
    options->addWidget(dot_, 0, Qt::AlignVCenter);
    options->addSpacing(4 - options->spacing());
    status_ = styledLabel(QString(), TextStyle::caption, secondary, form_);
    status_->setObjectName(QStringLiteral("connectionStatusLabel"));
    options->addWidget(status_);
    column->addLayout(options);
    formRow->addLayout(column, 1);

    auto* buttonColumn = new QVBoxLayout();
    buttonColumn->setContentsMargins(0, 16, 0, 0);
    auto* buttonHolder = new QWidget(form_);
    auto* holder = new QStackedLayout(buttonHolder);
    holder->setStackingMode(QStackedLayout::StackAll);
    connect_ = new QPushButton(tr("Connect"), buttonHolder);
    connect_->setObjectName(QStringLiteral("connectButton"));
    makeProminent(connect_);
    // A narrower frame than the big buttons': the three fields keep their widths in the 600 pt column.
    connect_->setStyleSheet(connect_->styleSheet().replace(QStringLiteral("padding: 6px 18px"),
                                                           QStringLiteral("padding: 6px 8px")));
    // Never narrower than its label at any font or in any language, and as
    // wide while it shows the indicator instead of its text.
    connect_->setMinimumWidth(std::max(60 + 2 * 8, connect_->sizeHint().width()));
    // The indicator sits centred in a clear layer laid over the whole button
    // (the stacked layout gives each of its widgets the whole cell).
    busyLayer_ = new QWidget(buttonHolder);
    auto* centred = new QHBoxLayout(busyLayer_);
    centred->setContentsMargins(0, 0, 0, 0);
    busy_ = new QProgressBar(busyLayer_);
    busy_->setObjectName(QStringLiteral("connectProgress"));
    busy_->setRange(0, 0);
    busy_->setTextVisible(false);
    busy_->setFixedSize(40, 6);
    centred->addWidget(busy_, 0, Qt::AlignCenter);
    holder->addWidget(connect_);
    holder->addWidget(busyLayer_);
    buttonColumn->addWidget(buttonHolder, 0, Qt::AlignLeft);
    buttonColumn->addStretch(1);
    formRow->addLayout(buttonColumn);
    stack->addWidget(form_);

    errorRow_ = new QWidget(this);
    errorRow_->setObjectName(QStringLiteral("connectionErrorRow"));
    auto* errorLayout = new QHBoxLayout(errorRow_);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    errorLayout->setSpacing(6);
    error_ = styledLabel(QString(), TextStyle::caption, red, errorRow_);
    error_->setWordWrap(true);
    error_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorLayout->addWidget(symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), red,
                                       QFontMetrics(error_->font()).height(), errorRow_),
                           0, Qt::AlignTop);
    errorLayout->addWidget(error_, 1);
    stack->addWidget(errorRow_);

    // Under the form or the banner: the connection goes on without the save.
    notSaved_ = credentialsNotSavedLabel(this);
    stack->addWidget(notSaved_);

    connect(connect_, &QPushButton::clicked, this, [this] {
        // As typed: the state normalises the host.
        state_.startConnect(host_->text(), username_->text(), password_->text(), save_->isChecked());
    });
    for (QLineEdit* field : {host_, username_, password_})
        connect(field, &QLineEdit::textChanged, this, &ServerConnectionPanel::updateConnectButton);
    connect(host_, &QLineEdit::returnPressed, this, [this] { loadSavedCredentials(host_->text()); });
    host_->installEventFilter(this);
    connect(&state_, &ServerConnectionState::statusChanged, this, &ServerConnectionPanel::followStatus);
    connect(&state_, &ServerConnectionState::credentialsNotSavedChanged, this,
            &ServerConnectionPanel::followStatus);
    // The session is over: the password typed for it goes too.
    connect(&state_, &ServerConnectionState::sessionEnded, password_, &QLineEdit::clear);
    // A form made after an attempt failed shows its error beside the server
    // and user name it was about, not beside empty fields.
    if (state_.status().kind == ConnectionStatus::Kind::error) fillInLastConnection();
    followStatus();
}

bool ServerConnectionPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && event->type() == QEvent::FocusOut) loadSavedCredentials(host_->text());
    return QWidget::eventFilter(watched, event);
}

void ServerConnectionPanel::loadSavedCredentials(const QString& host) {
    AdminCredentialStore* store = state_.credentialStore();
    // A blank field names no server: there is nothing to look up.
    if (!store || host.trimmed().isEmpty()) return;
    store->load(normalizeServerURL(host), this,
                [this](std::optional<AdminCredentialStore::Credentials> found) {
                    if (!found) return;
                    username_->setText(found->username);
                    password_->setText(found->password);
                });
}

void ServerConnectionPanel::fillInLastConnection() {
    if (state_.storedHost()) host_->setText(*state_.storedHost());
    if (state_.storedUsername()) username_->setText(*state_.storedUsername());
    save_->setChecked(state_.storedSaveToKeychain());
    if (state_.storedPassword())
        password_->setText(*state_.storedPassword());
    else if (state_.storedHost())
        loadSavedCredentials(*state_.storedHost());
}

void ServerConnectionPanel::followStatus() {
    const ConnectionStatus& status = state_.status();
    const bool connected = status.kind == ConnectionStatus::Kind::connected;
    const bool connecting = status.kind == ConnectionStatus::Kind::connecting;
    banner_->setVisible(connected);
    form_->setVisible(!connected);
    errorRow_->setVisible(status.kind == ConnectionStatus::Kind::error);
    notSaved_->setVisible(state_.credentialsNotSaved());
    setOutsideText(error_, status.errorMessage); // ready for display, as the state wrote it
    dot_->setColor(statusDotColor(status, palette()));
    status_->setText(connectionStatusText(status));
    connect_->setText(connecting ? QString() : tr("Connect"));
    busyLayer_->setVisible(connecting);
    // Both share one cell: the indicator goes in front of the button, which
    // the stacked layout would otherwise keep on top.
    if (connecting) busyLayer_->raise();
    updateConnectButton();
}

void ServerConnectionPanel::updateConnectButton() {
    // Blanks count as filled: the fields go to the state as typed.
    connect_->setEnabled(!host_->text().isEmpty() && !username_->text().isEmpty() &&
                         !password_->text().isEmpty() &&
                         state_.status().kind != ConnectionStatus::Kind::connecting);
}

QString ServerConnectionPanel::statusText() const {
    return status_->text();
}

QColor ServerConnectionPanel::statusColor() const {
    return dot_->color();
}

QString ServerConnectionPanel::notSavedText() const {
    return notSaved_->isVisibleTo(this) ? notSaved_->text() : QString();
}

QString ServerConnectionPanel::errorText() const {
    return errorRow_->isVisibleTo(this) ? error_->text() : QString();
}

} // namespace quorvane
