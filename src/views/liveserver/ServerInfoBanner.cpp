/*
 * Builds a strip of empty labels and buttons once, then fills it from the connection state. Each
 * fill goes through showFacts, which reads the whole state again instead of applying a single
 * change, so the order in which the state's signals arrive does not matter. The buttons call the
 * state and leave the labels alone; what they bring about comes back through those signals. The
 * text getters read the labels back, so they tell what the strip holds, not what the state holds.
 * The state is kept by reference and must outlive the widget.
 */
#include "views/liveserver/ServerInfoBanner.h"

#include "components/OutsideText.h"
#include "components/cards/Badge.h"
#include "components/cards/FlowLayout.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "model/Formatting.h"
#include "server/ServerConnectionState.h"
#include "views/liveserver/ServerViewParts.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvane {

ServerInfoBanner::ServerInfoBanner(ServerConnectionState& state, QWidget* parent)
    : QWidget(parent)
    , state_(state) {
    setObjectName(QStringLiteral("serverInfoBanner"));
    const QColor secondary = secondaryColor(palette());
    const QColor green = paletteColor(SystemColor::green);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(12, 8, 12, 8);
    stack->setSpacing(6);

    // The server's identity, and its actions at the right; where the row
    // cannot hold both without eliding the identity, the actions go below it.
    auto* header = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths);
    header->setSpacing(10);
    auto* identity = new QWidget(this);
    auto* identityRow = new QHBoxLayout(identity);
    identityRow->setContentsMargins(0, 0, 0, 0);
    identityRow->setSpacing(10);
    // The dot needs no member: nothing recolours it, since the strip stands for a connection that
    // is up.
    identityRow->addWidget(new StatusDot(8, green, identity), 0, Qt::AlignVCenter);
    name_ = new SymbolTextLabel(QStringLiteral("server.rack"), QString(), TextStyle::callout, QColor(),
                                identity, QFont::Medium);
    identityRow->addWidget(name_);
    // Stands in for the name while the server's metadata is absent; showFacts shows one of the
    // two, never both.
    host_ = styledLabel(QString(), TextStyle::callout, QColor(), identity);
    host_->setObjectName(QStringLiteral("bannerHost"));
    identityRow->addWidget(host_);
    version_ = new BadgeLabel(Badge{QString(), secondary, QString()}, identity);
    identityRow->addWidget(version_);
    address_ = styledLabel(QString(), TextStyle::caption, secondary, identity);
    address_->setObjectName(QStringLiteral("bannerAddress"));
    identityRow->addWidget(address_);
    // Takes the spare width, so that the labels stay together at the left.
    identityRow->addStretch(1);
    header->addWidget(identity, 1);
    auto* actions = new QWidget(this);
    auto* actionsRow = new QHBoxLayout(actions);
    actionsRow->setContentsMargins(0, 0, 0, 0);
    actionsRow->setSpacing(10);
    // Pushes the buttons to the right edge, also when the actions have moved to a row of their
    // own.
    actionsRow->addStretch(1);
    header->addWidget(actions);

    openButton_ = new QPushButton(symbolIcon(QStringLiteral("safari")), tr("Open in Browser"), actions);
    openButton_->setObjectName(QStringLiteral("openInBrowserButton"));
    openButton_->setFont(textStyleFont(TextStyle::caption, font()));
    openButton_->setToolTip(tr("Open Admin Console in your default browser"));
    actionsRow->addWidget(openButton_);
    // An invalid colour asks for the symbol in its default colour. The help text doubles as the
    // accessible name, because a button with only an icon has no text for a screen reader.
    const auto iconButton = [actions](const QString& symbol, const QColor& color, const QString& help,
                                      const QString& name) {
        auto* button = new QToolButton(actions);
        button->setObjectName(name);
        button->setIcon(color.isValid() ? symbolIcon(symbol, color) : symbolIcon(symbol));
        button->setAutoRaise(true);
        button->setToolTip(help);
        button->setAccessibleName(help);
        return button;
    };
    refreshButton_ = iconButton(QStringLiteral("arrow.clockwise"), QColor(), tr("Refresh server data"),
                                QStringLiteral("refreshServerButton"));
    disconnectButton_ = iconButton(QStringLiteral("xmark.circle"), secondary, tr("Disconnect from server"),
                                   QStringLiteral("disconnectServerButton"));
    actionsRow->addWidget(refreshButton_);
    actionsRow->addWidget(disconnectButton_);
    stack->addLayout(header);

    // The counts, and the time of the last read at the right; where the row
    // is too narrow, the counts wrap and the time goes below them.
    auto* counts = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths);
    counts->setSpacing(12);
    auto* figures = new QWidget(this);
    auto* figureFlow = new FlowLayout(12, 4, figures);
    figureFlow->setContentsMargins(0, 0, 0, 0);
    files_ =
        new SymbolTextLabel(QStringLiteral("doc.on.doc"), QString(), TextStyle::caption, secondary, figures);
    clients_ =
        new SymbolTextLabel(QStringLiteral("person.2"), QString(), TextStyle::caption, secondary, figures);
    users_ = new SymbolTextLabel(QStringLiteral("key"), QString(), TextStyle::caption, secondary, figures);
    figureFlow->addWidget(files_);
    figureFlow->addWidget(clients_);
    figureFlow->addWidget(users_);
    counts->addWidget(figures, 1);
    // The smallest text, dimmest colour: as dark as it must be to read on the green tint.
    QColor updatedColor = tertiaryColor(palette());
    // The strip is painted translucent, so the text's real background is the green mixed with the
    // colour beneath. The colour is fitted to the window colour first, and that result to the base
    // colour. The 0.06 has to stay equal to the fill in paintEvent, or the contrast is worked out
    // for a background that is not there.
    for (const QPalette::ColorRole under : {QPalette::Window, QPalette::Base})
        updatedColor = readableOn(
            updatedColor, composedOver(withOpacity(green, 0.06), palette().color(under)), kSmallTextContrast);
    updated_ = styledLabel(QString(), TextStyle::caption2, updatedColor, this);
    updated_->setObjectName(QStringLiteral("bannerUpdated"));
    counts->addWidget(updated_);
    stack->addLayout(counts);
    failedReads_ = readFailureLabel(this);
    failedReads_->setObjectName(QStringLiteral("bannerFailedReads"));
    stack->addWidget(failedReads_);

    // The address is formed anew at each click, so it follows the host of the moment; without one,
    // nothing opens.
    connect(openButton_, &QPushButton::clicked, this, [this] {
        if (const auto url = adminConsoleURL()) QDesktopServices::openUrl(*url);
    });
    connect(refreshButton_, &QToolButton::clicked, &state_, &ServerConnectionState::startRefresh);
    connect(disconnectButton_, &QToolButton::clicked, &state_, &ServerConnectionState::startDisconnect);
    connect(&state_, &ServerConnectionState::connectedHostChanged, this, &ServerInfoBanner::showFacts);
    connect(&state_, &ServerConnectionState::lastFetchTimeChanged, this, &ServerInfoBanner::showFacts);
    // Four of these five kinds fill a label: metadata, databases, clients and licence. The
    // certificate has none here and counts only for the failures. A new label fed by another kind
    // needs that kind added to the condition, or it stays out of date until some other signal
    // comes.
    connect(&state_, &ServerConnectionState::recordChanged, this, [this](ServerRecord record) {
        // The last record of a snapshot brings its failed reads in full.
        if (record == ServerRecord::serverMetadata || record == ServerRecord::databases ||
            record == ServerRecord::clients || record == ServerRecord::licenseInfo ||
            record == ServerRecord::certificateInfo)
            showFacts();
    });
    // The state may hold facts already when the strip is made, and no signal announces those.
    showFacts();
}

// The stored host has to bring its own scheme. A bare "myserver" would give
// "myserver/admin-console/", which parses as a relative path with neither scheme nor host, and so
// yields nothing. Strict mode refuses malformed text instead of repairing it.
std::optional<QUrl> ServerInfoBanner::adminConsoleURL() const {
    if (!state_.connectedHost()) return std::nullopt;
    const QUrl url(*state_.connectedHost() + QStringLiteral("/admin-console/"), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return std::nullopt;
    return url;
}

// Sets the visibility of each label along with its text, so it can run any number of times and in
// any state. A fact that went away hides its label, whatever text that label still holds.
void ServerInfoBanner::showFacts() {
    const auto& metadata = state_.serverMetadata();
    name_->setVisible(metadata.has_value());
    version_->setVisible(metadata.has_value());
    host_->setVisible(!metadata);
    if (metadata) {
        // Names and versions come from the server and are shown as they are.
        name_->setText(isolatedText(metadata->serverName));
        version_->setBadge(Badge{tr("FMS %1").arg(isolatedText(metadata->serverVersion)),
                                 secondaryColor(palette()), QString()});
        setOutsideText(address_, metadata->serverIP);
        address_->setVisible(!metadata->serverIP.isEmpty());
    } else {
        // Without metadata the host identifies the server, and without a host the plain word
        // "Connected" does.
        setOutsideText(host_, state_.connectedHost().value_or(tr("Connected")));
        address_->clear();
        address_->hide();
    }
    // Hiding the button keeps the user from a click that could open nothing.
    openButton_->setVisible(adminConsoleURL().has_value());

    const auto& databases = state_.databases();
    files_->setVisible(databases.has_value());
    if (databases) {
        // Only an absent list hides the count; an empty one was read and shows as 0 files. The
        // plural argument of tr() is an int, so the 64-bit count passes through pluralFormCount to
        // choose the form, while the digits shown come from the full count.
        const auto n = static_cast<std::int64_t>(databases->size());
        files_->setText(n == 1 ? tr("1 file")
                               : tr("%1 files", nullptr, pluralFormCount(n)).arg(formatDecimal(n)));
    }
    const auto& clients = state_.clients();
    clients_->setVisible(clients.has_value());
    if (clients) {
        const auto n = static_cast<std::int64_t>(clients->size());
        clients_->setText(n == 1 ? tr("1 client")
                                 : tr("%1 clients", nullptr, pluralFormCount(n)).arg(formatDecimal(n)));
    }
    const auto& licence = state_.licenseInfo();
    // Empty in two cases, no licence record or a licence without a user count; both hide the
    // label.
    const std::optional<std::int64_t> users = licence ? licence->userCount() : std::nullopt;
    users_->setVisible(users.has_value());
    // One arg() for both: a licence type that holds "%2" stays as the server wrote it.
    if (users)
        users_->setText(*users == 1 ? tr("%1: 1 user").arg(licence->licenseType())
                                    : tr("%1: %2 users", nullptr, pluralFormCount(*users))
                                          .arg(licence->licenseType(), formatDecimal(*users)));

    // The reads that failed, each reason once: their sections say which.
    QStringList reasons;
    // The cast needs the values of ServerRecord to run from 0 to kServerRecordCount - 1 without
    // gaps.
    for (int r = 0; r < kServerRecordCount; ++r)
        if (const auto& why = state_.readFailure(static_cast<ServerRecord>(r))) reasons << *why;
    // Keeps the first of equal reasons in its place: A, B, A becomes the two lines A and B.
    reasons.removeDuplicates();
    showReadFailure(failedReads_,
                    reasons.isEmpty() ? std::nullopt : std::optional<QString>(reasons.join(u'\n')));

    const auto& fetched = state_.lastFetchTime();
    updated_->setVisible(fetched.has_value());
    if (fetched) {
        // The locale's short time, hours and minutes only; no date even on a later day.
        QString format = QLocale().timeFormat(QLocale::ShortFormat);
        // Cuts the seconds together with the separator before them: "h:mm:ss AP" becomes "h:mm
        // AP", and a format without seconds stays as it is. Being static, the expression is built
        // once.
        static const QRegularExpression seconds(QStringLiteral("[:.]s{1,2}"));
        format.remove(seconds);
        updated_->setText(tr("Updated %1").arg(QLocale().toString(fetched->toLocalTime().time(), format)));
    }
}

// The host label was filled through setOutsideText, so its text goes through
// withoutBreakOpportunities before it is handed out; the name was set directly and needs no such
// step.
QString ServerInfoBanner::identityText() const {
    return state_.serverMetadata() ? name_->text() : withoutBreakOpportunities(host_->text());
}

QString ServerInfoBanner::versionText() const {
    return state_.serverMetadata() ? version_->badge().text : QString();
}

QString ServerInfoBanner::addressText() const {
    // isVisibleTo asks whether the label would show if the strip itself did, so the getters also
    // work while the strip or its window is hidden.
    return address_->isVisibleTo(this) ? address_->text() : QString();
}

QStringList ServerInfoBanner::countTexts() const {
    QStringList out;
    for (const SymbolTextLabel* label : {files_, clients_, users_})
        if (label->isVisibleTo(this)) out << label->text();
    return out;
}

QString ServerInfoBanner::failedReadsText() const {
    return failedReads_->isVisibleTo(this) ? failedReads_->text() : QString();
}

QString ServerInfoBanner::updatedText() const {
    return updated_->isVisibleTo(this) ? updated_->text() : QString();
}

void ServerInfoBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor green = paletteColor(SystemColor::green);
    QPainterPath path;
    // A pen one pixel wide is centred on its path. Moved in by half a pixel, the outline covers
    // the range 0 to 1 at the edge, which keeps it sharp and within the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, withOpacity(green, 0.06));
    painter.setPen(QPen(withOpacity(green, 0.20), 1));
    painter.drawPath(path);
}

} // namespace quorvane
