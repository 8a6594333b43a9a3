/*
 * Lays out one scrolling page: a heading, the form for connecting, the facts read from the server
 * and a list of what a connection adds. Two paths keep it current. Changes of status, certificate
 * question or keychain result go to followStatus, which decides which sections show; a changed
 * record goes to showRecord, which fills the box for that record and decides whether it shows
 * within its section. The constructor runs both once, after the sections are built, because both
 * use the widgets made there. Only the form and the service items are made and deleted later; the
 * other widgets last as long as the view.
 */
#include "views/liveserver/ServerView.h"

#include "components/OutsideText.h"
#include "components/cards/AdaptiveGridLayout.h"
#include "components/cards/CardPanel.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "model/Timestamps.h"
#include "server/ServerConnectionState.h"
#include "views/liveserver/ServerConnectionPanel.h"
#include "views/liveserver/ServerInfoBanner.h"
#include "views/liveserver/ServerViewParts.h"
#include "views/liveserver/ServerViewSections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// The texts are plain pointers so that the table can be constexpr. QT_TRANSLATE_NOOP merely marks
// them for extraction; enhancementsSection translates them with tr(). The context written in the
// table must therefore stay the full name of the class, or the lookup finds no translation.
struct Enhancement {
    const char* icon;
    SystemColor color;
    const char* log;
    const char* detail;
};

// What a connection adds to each log's screen.
constexpr Enhancement kEnhancements[] = {
    {"chart.bar", SystemColor::blue, QT_TRANSLATE_NOOP("quorvane::ServerView", "Server Stats"),
     QT_TRANSLATE_NOOP("quorvane::ServerView", "Cache size & max connections as reference lines on charts")},
    {"person.2", SystemColor::green, QT_TRANSLATE_NOOP("quorvane::ServerView", "Access Log"),
     QT_TRANSLATE_NOOP(
         "quorvane::ServerView",
         "Live database status, client counts, file sizes, connected user details with privilege "
         "sets, session timeouts, ODBC/JDBC status")},
    {"flame", SystemColor::orange, QT_TRANSLATE_NOOP("quorvane::ServerView", "Top Call Stats"),
     QT_TRANSLATE_NOOP("quorvane::ServerView",
                       "Database file sizes and encryption status alongside call volumes")},
    {"calendar.badge.clock", SystemColor::purple, QT_TRANSLATE_NOOP("quorvane::ServerView", "Event Log"),
     QT_TRANSLATE_NOOP("quorvane::ServerView", "Schedule definitions, backup config, installed plugins")},
    {"globe", SystemColor::teal, QT_TRANSLATE_NOOP("quorvane::ServerView", "Data API"),
     QT_TRANSLATE_NOOP("quorvane::ServerView", "PSOS limit, FMSE queuing threshold, API usage stats")},
};

// Makes a badge without deciding whether it shows; that is up to followStatus. As a free function
// it has no tr() of its own and borrows the one of ServerView, which keeps the text in the same
// translation context.
QLabel* activeBadge(QWidget* parent) {
    auto* badge = new QLabel(ServerView::tr("Active"), parent);
    badge->setFont(textStyleFont(TextStyle::caption2, parent->font()));
    // A green deep enough for white text to read on it.
    const QColor green = readableOn(paletteColor(SystemColor::green, false), Qt::white);
    // Half the height of the badge, so its ends are round. With a font height of 14 and a padding
    // of 2 above and below, the badge is 18 high and the radius 7 + 2 = 9. An odd height rounds
    // down, so the radius never exceeds half.
    const int radius = QFontMetrics(badge->font()).height() / 2 + 2;
    badge->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: %1; border-radius: %2px;"
                                        " padding: 2px 6px; }")
                             .arg(green.name())
                             .arg(radius));
    badge->setAccessibleName(badge->text());
    return badge;
}

} // namespace

ServerView::ServerView(ServerConnectionState& state, QWidget* parent)
    : QScrollArea(parent)
    , state_(state) {
    setObjectName(QStringLiteral("serverView"));
    setWindowTitle(tr("Server Connection"));
    // Lets the content take the width of the viewport; without it the page would keep its own size
    // and the reflowing rows would have nothing to adapt to.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The page reflows to its width; should a part still need more, the page
    // scrolls sideways rather than cutting it off.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A bar that takes up room would otherwise come and go as sections appear, changing the width
    // of the page and making its rows reflow each time.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* content = new QWidget(this);
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(20, 20, 20, 20);
    page->setSpacing(20);
    page->addWidget(headerSection(content));
    // The order of building does not matter for the page: the addWidget calls below set the order
    // from top to bottom.
    connected_ = buildConnectedContent(content);
    notConnected_ = buildNotConnectedContent(content);
    // The form comes first: after a refresh the server did not answer, it
    // stands above the facts last read.
    page->addWidget(notConnected_);
    page->addWidget(connected_);
    page->addWidget(enhancementsSection(content));
    // Takes the height left over in a tall window, so that the sections keep together at the top.
    page->addStretch(1);
    setWidget(content);

    // Three signals share one slot because followStatus works out every section from the whole
    // state and can be run at any time.
    connect(&state_, &ServerConnectionState::statusChanged, this, &ServerView::followStatus);
    // Whether the page waits for an answer depends on the prompt as well as on the status, so a
    // status signal alone would not cover it.
    connect(&state_, &ServerConnection::trustPromptChanged, this, &ServerView::followStatus);
    connect(&state_, &ServerConnectionState::credentialsNotSavedChanged, this, &ServerView::followStatus);
    connect(&state_, &ServerConnectionState::recordChanged, this, &ServerView::showRecord);
    for (int r = 0; r < kServerRecordCount; ++r)
        showRecord(static_cast<ServerRecord>(r));
    followStatus();
}

QWidget* ServerView::headerSection(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(styledLabel(tr("Server Connection"), TextStyle::title, QColor(), header, QFont::Bold));
    column->addWidget(styledLabel(tr("Connect to FileMaker Server for enriched log analysis"),
                                  TextStyle::body, secondaryColor(palette()), header));
    return header;
}

// The boxes made here have a visibility of their own, set by showRecord, apart from that of the
// section, set by followStatus. A box prepared while the section is hidden appears correctly once
// the section is shown.
QWidget* ServerView::buildConnectedContent(QWidget* parent) {
    auto* content = new QWidget(parent);
    content->setObjectName(QStringLiteral("serverConnectedContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    banner_ = new ServerInfoBanner(state_, content);
    column->addWidget(banner_);
    // Said where the user connected: the form that had "Save to Keychain"
    // ticked is gone once the connection is up.
    credentialsNotSaved_ = credentialsNotSavedLabel(content);
    column->addWidget(credentialsNotSaved_);
    // Empty until followStatus writes the line for facts that are no longer current.
    staleFacts_ = styledLabel(QString(), TextStyle::callout, secondaryColor(palette()), content);
    staleFacts_->setObjectName(QStringLiteral("staleFactsLabel"));
    staleFacts_->setWordWrap(true);
    column->addWidget(staleFacts_);
    databases_ = new DatabasesBox(content);
    column->addWidget(databases_);
    schedules_ = new SchedulesBox(content);
    column->addWidget(schedules_);

    auto* services = new CardPanel(content);
    services->setObjectName(QStringLiteral("servicesBox"));
    services->stack()->addWidget(new SymbolTextLabel(QStringLiteral("square.grid.2x2"), tr("Services"),
                                                     TextStyle::headline, QColor(), services));
    // Starts empty; showServices fills it and rebuilds it on each change.
    servicesGrid_ = new AdaptiveGridLayout(160, 8, 8);
    services->stack()->addLayout(servicesGrid_);
    services_ = services;
    column->addWidget(services_);

    // Side by side while both boxes show their lines whole, else one below the other.
    certificateRow_ = new QWidget(content);
    auto* row = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths, certificateRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    certificate_ = new CertificateBox(certificateRow_);
    backup_ = new BackupBox(certificateRow_);
    row->addWidget(certificate_, 1, Qt::AlignTop);
    row->addWidget(backup_, 1, Qt::AlignTop);
    column->addWidget(certificateRow_);

    plugins_ = new PluginsBox(content);
    column->addWidget(plugins_);
    return content;
}

// The status card holds three alternatives, busy, idle and waiting, of which followStatus shows
// exactly one. The connect card holds only its title here, since the form comes and goes with the
// connection.
QWidget* ServerView::buildNotConnectedContent(QWidget* parent) {
    auto* content = new QWidget(parent);
    content->setObjectName(QStringLiteral("serverNotConnectedContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);

    auto* status = new CardPanel(content);
    status->setObjectName(QStringLiteral("serverStatusBox"));
    status->stack()->setContentsMargins(20, 20, 20, 20);
    status->stack()->setSpacing(16);
    const QColor secondary = secondaryColor(palette());
    status->stack()->addWidget(symbolLabel(QStringLiteral("server.rack"), secondary, 40, status), 0,
                               Qt::AlignHCenter);
    statusBusy_ = new QWidget(status);
    auto* busyRow = new QHBoxLayout(statusBusy_);
    busyRow->setContentsMargins(0, 0, 0, 0);
    busyRow->setSpacing(8);
    auto* busy = new QProgressBar(statusBusy_);
    // Equal limits of 0 turn the bar into a busy indicator without a percentage, as the length of
    // a connection attempt is not known.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(40, 6);
    busyRow->addWidget(busy, 0, Qt::AlignVCenter);
    busyRow->addWidget(styledLabel(tr("Connecting..."), TextStyle::body, secondary, statusBusy_));
    status->stack()->addWidget(statusBusy_, 0, Qt::AlignHCenter);
    statusIdle_ = new QWidget(status);
    auto* idle = new QVBoxLayout(statusIdle_);
    idle->setContentsMargins(0, 0, 0, 0);
    idle->setSpacing(8);
    idle->addWidget(styledLabel(tr("Not Connected"), TextStyle::headline, QColor(), statusIdle_), 0,
                    Qt::AlignHCenter);
    QLabel* explanation =
        styledLabel(tr("Connect to your FileMaker Server to enrich log analysis with live server "
                       "metadata — database sizes, client sessions, configuration details, and "
                       "more."),
                    TextStyle::callout, secondary, statusIdle_);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignHCenter);
    idle->addWidget(explanation);
    status->stack()->addWidget(statusIdle_);
    // A refresh met a certificate the user is asked about: the facts read
    // last stay below until the answer.
    statusWaiting_ = new QWidget(status);
    auto* waiting = new QVBoxLayout(statusWaiting_);
    waiting->setContentsMargins(0, 0, 0, 0);
    waiting->setSpacing(8);
    waiting->addWidget(
        styledLabel(tr("Waiting for Your Answer"), TextStyle::headline, QColor(), statusWaiting_), 0,
        Qt::AlignHCenter);
    QLabel* question = styledLabel(tr("Answer the question about the server's certificate to read its facts "
                                      "again. Until then, the facts read last stay below."),
                                   TextStyle::callout, secondary, statusWaiting_);
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignHCenter);
    waiting->addWidget(question);
    status->stack()->addWidget(statusWaiting_);
    column->addWidget(status);

    auto* connectBox = new CardPanel(content);
    connectBox->setObjectName(QStringLiteral("serverConnectBox"));
    connectBox->stack()->setSpacing(12);
    connectBox->stack()->addWidget(new SymbolTextLabel(QStringLiteral("link"), tr("Connect"),
                                                       TextStyle::headline, QColor(), connectBox));
    // The layout is kept, not a form: followStatus adds a new form to it whenever one is needed.
    connectBox_ = connectBox->stack();
    column->addWidget(connectBox);
    return content;
}

QWidget* ServerView::enhancementsSection(QWidget* parent) {
    auto* box = new CardPanel(parent);
    box->setObjectName(QStringLiteral("enhancementsBox"));
    box->stack()->setSpacing(12);
    box->stack()->addWidget(new SymbolTextLabel(QStringLiteral("sparkles"),
                                                tr("How Server Connection Enhances Your Data"),
                                                TextStyle::headline, QColor(), box));
    const QColor secondary = secondaryColor(palette());
    QLabel* intro =
        styledLabel(tr("When connected, Quorvane pulls live metadata from your server and overlays it on "
                       "your log analysis — giving you context that logs alone can't provide."),
                    TextStyle::callout, secondary, box);
    intro->setWordWrap(true);
    box->stack()->addWidget(intro);
    auto* divider = new QFrame(box);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setStyleSheet(
        QStringLiteral("color: %1;").arg(withOpacity(secondary, 0.3).name(QColor::HexArgb)));
    box->stack()->addWidget(divider);

    // Measured from the font, so the symbols grow with the size of the text beside them.
    const int iconSize = QFontMetrics(textStyleFont(TextStyle::title3, font())).height();
    for (const Enhancement& e : kEnhancements) {
        auto* row = new QHBoxLayout();
        row->setSpacing(12);
        auto* icon = symbolLabel(QLatin1String(e.icon), paletteColor(e.color), iconSize, box);
        row->addWidget(icon, 0, Qt::AlignTop);
        // Fills the icon column up to 28: a size of 20 adds 8, and a size of 28 or more adds
        // nothing. The lower bound of 0 keeps a large font from giving a negative spacing.
        row->addSpacing(std::max(0, 28 - iconSize));
        auto* text = new QVBoxLayout();
        text->setSpacing(4);
        auto* title = new QHBoxLayout();
        title->setSpacing(8);
        title->addWidget(styledLabel(tr(e.log), TextStyle::callout, QColor(), box, QFont::Medium));
        QLabel* badge = activeBadge(box);
        // Collected so that followStatus can switch the badges of all rows together.
        activeBadges_ << badge;
        title->addWidget(badge);
        title->addStretch(1);
        text->addLayout(title);
        QLabel* detail = styledLabel(tr(e.detail), TextStyle::caption, secondary, box);
        detail->setWordWrap(true);
        text->addWidget(detail);
        row->addLayout(text, 1);
        box->stack()->addLayout(row);
    }
    return box;
}

// True only for a refresh that ran into the question. A first connection that meets one has no
// fetch time yet, and a question raised while connecting to another host fails the comparison of
// the hosts; in both cases there are no facts of that server to keep on the page.
bool ServerView::waitingForCertificateAnswer() const {
    // The question is about the server the facts on the page came from.
    return state_.status().kind == ConnectionStatus::Kind::disconnected && state_.showSSLTrustPrompt() &&
           state_.lastFetchTime() && state_.connectedHost() && state_.connectedHost() == state_.storedHost();
}

// Connected shows the facts without the form. An error after an earlier read, or a question about
// the certificate, shows the form with the old facts beneath it. Connecting, an error before any
// read and a plain disconnect show the form alone. Since nothing is remembered between calls but
// the form itself, calling it twice in the same state changes nothing.
void ServerView::followStatus() {
    const ConnectionStatus::Kind kind = state_.status().kind;
    const bool connected = kind == ConnectionStatus::Kind::connected;
    const bool waiting = waitingForCertificateAnswer();
    // A refresh that failed, or that waits for the answer about a
    // certificate, leaves the facts read last: they stay on the page, under
    // the form, with their time and what happened.
    const bool stale =
        (kind == ConnectionStatus::Kind::error && state_.lastFetchTime().has_value()) || waiting;
    connected_->setVisible(connected || stale);
    // Old facts keep their boxes but lose the banner, whose refresh and disconnect buttons belong
    // to a live connection. The line about the time of the read stands in its place.
    banner_->setVisible(connected);
    credentialsNotSaved_->setVisible(connected && state_.credentialsNotSaved());
    staleFacts_->setVisible(stale);
    // The test is needed: staleFactsLine uses the fetch time without checking it, and both ways to
    // be stale include that there is one.
    if (stale) staleFacts_->setText(staleFactsLine());
    notConnected_->setVisible(!connected);
    statusBusy_->setVisible(kind == ConnectionStatus::Kind::connecting);
    statusWaiting_->setVisible(waiting);
    statusIdle_->setVisible(kind != ConnectionStatus::Kind::connecting && !waiting);
    for (QWidget* badge : activeBadges_)
        badge->setVisible(connected);
    if (connected) {
        // The next not-connected section gets a form of its own, empty.
        delete panel_;
        // Has to be cleared, because the next pass without a connection makes a form only when
        // this pointer is null. Deleting the widget also takes it out of its layout.
        panel_ = nullptr;
    } else if (!panel_) {
        // Made only when there is none. The form thus survives the steps from disconnected to
        // connecting to error, and what the user typed stays for another try.
        panel_ = new ServerConnectionPanel(state_, connectBox_->parentWidget());
        connectBox_->addWidget(panel_);
        panel_->show(); // now, not from the layout's queued show
        // The connection read facts and then failed (the user did not end
        // it): the form holds what it was made with (the password too while
        // the state still has it, as during a certificate question), for the
        // next try.
        if (state_.lastFetchTime() && state_.lastFailure()) panel_->fillInLastConnection();
    }
}

// Needs a fetch time to be present; followStatus calls it only then. The failure kinds are grouped
// by what the user can make of them: another certificate, unreadable replies, an error told by the
// server, or no answer.
QString ServerView::staleFactsLine() const {
    const QString time = formatDateTime(state_.lastFetchTime()->toMSecsSinceEpoch());
    using Kind = FMAdminAPIError::Kind;
    // With no failure recorded, the kind falls back to a network error, which leaves the switch
    // and reaches the last line.
    switch (state_.lastFailure().value_or(Kind::networkError)) {
    case Kind::sslTrustRequired:
    case Kind::certificateChanged:
        return tr("The server presented a different certificate. These facts were read from it at %1.")
            .arg(time);
    case Kind::decodingError:
    case Kind::invalidResponse:
        return tr("The server's replies could not be read. These facts were read from it at %1.").arg(time);
    case Kind::serverError:
    case Kind::authenticationFailed:
    case Kind::tokenExpired:
        return tr("The server reported an error. These facts were read from it at %1.").arg(time);
    case Kind::networkError:
        break;
    }
    return tr("The server did not answer. These facts were read from it at %1.").arg(time);
}

// Brings the box that a record belongs to in line with the state. Records that share a box are
// handled together, so a change of one works out the whole box again from all of them.
void ServerView::showRecord(ServerRecord record) {
    // A list whose read failed shows why in its place, never as empty.
    const auto failure = [this](ServerRecord r) { return state_.readFailure(r); };
    switch (record) {
    case ServerRecord::databases: {
        const auto& list = state_.databases();
        // An empty list with no failure hides the box; a failure shows it even when no list ever
        // came. Schedules and plugins follow the same rule.
        databases_->setVisible((list && !list->isEmpty()) || failure(record));
        if (list) databases_->setDatabases(*list);
        // Passed on also when there is no failure, so that the box learns that an earlier one is
        // over.
        databases_->setReadFailure(failure(record));
        break;
    }
    case ServerRecord::schedules: {
        const auto& list = state_.schedules();
        schedules_->setVisible((list && !list->isEmpty()) || failure(record));
        if (list) schedules_->setSchedules(*list);
        schedules_->setReadFailure(failure(record));
        break;
    }
    case ServerRecord::plugins: {
        const auto& list = state_.plugins();
        plugins_->setVisible((list && !list->isEmpty()) || failure(record));
        if (list) plugins_->setPlugins(*list);
        plugins_->setReadFailure(failure(record));
        break;
    }
    case ServerRecord::dataAPIConfig:
    case ServerRecord::odataConfig:
    case ServerRecord::webDirectConfig:
    case ServerRecord::xdbcConfig:
        // The four services share one card, so a change of any of them rebuilds all of its items.
        showServices();
        break;
    case ServerRecord::certificateInfo:
    case ServerRecord::backupPath:
    case ServerRecord::parallelBackup: {
        // The certificate and the backup box share a row that must hide when both do. Whichever of
        // the three records changed, both boxes are therefore worked out again.
        const auto& certificate = state_.certificateInfo();
        const std::optional<QString> certificateFailure = failure(ServerRecord::certificateInfo);
        const bool certificateShown = certificate || certificateFailure;
        certificate_->setVisible(certificateShown);
        if (certificate) certificate_->setCertificate(*certificate);
        certificate_->setReadFailure(certificateFailure);
        // Both reads of the backup box: each failure on its own line.
        QStringList backupFailures;
        for (const ServerRecord r : {ServerRecord::backupPath, ServerRecord::parallelBackup})
            if (const std::optional<QString> why = failure(r)) backupFailures << *why;
        // When both reads failed for the same reason, that reason appears once.
        backupFailures.removeDuplicates();
        const bool backup = state_.backupPath() || state_.parallelBackup() || !backupFailures.isEmpty();
        backup_->setVisible(backup);
        // Called without a test: either value may be absent, and the box gets both as they are.
        backup_->setBackup(state_.backupPath(), state_.parallelBackup());
        backup_->setReadFailure(
            backupFailures.isEmpty() ? std::nullopt : std::optional<QString>(backupFailures.join(u'\n')));
        // Hides the row as a whole, as an empty one would still take a place, with its spacing, in
        // the column.
        certificateRow_->setVisible(certificateShown || backup);
        break;
    }
    // Server metadata, clients and licence have no box on this page; the banner follows those
    // records by itself.
    default:
        break;
    }
}

// Clears the card and builds it again from the state rather than changing single items, so that an
// item whose record went away disappears without further care.
void ServerView::showServices() {
    // takeAt hands the item over to the caller, and deleting a layout item does not delete the
    // widget it holds. Both have to be deleted here, the widget first, while the item can still
    // name it.
    while (QLayoutItem* item = servicesGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    serviceTexts_.clear();
    bool any = false;
    // Each service shows when its record came; its switch may still be absent.
    const auto serviceSwitch = [](const auto& record) -> std::optional<std::optional<bool>> {
        if (!record) return std::nullopt;
        // The outer optional tells whether the record came, the inner one whether it held a
        // switch. std::in_place makes the outer one hold a value even when the inner one is empty,
        // so that the two cases stay apart.
        return std::optional<std::optional<bool>>(std::in_place, record->enabled);
    };
    const std::optional<std::optional<bool>> records[] = {
        serviceSwitch(state_.dataAPIConfig()),
        serviceSwitch(state_.odataConfig()),
        serviceSwitch(state_.webDirectConfig()),
        serviceSwitch(state_.xdbcConfig()),
    };
    // The names, the records above and the kinds below are matched by index; a new service needs
    // an entry at the same position in all three, and the bound of the loop raised.
    const char* names[] = {"Data API", "OData", "WebDirect", "ODBC/JDBC"};
    const ServerRecord reads[] = {ServerRecord::dataAPIConfig, ServerRecord::odataConfig,
                                  ServerRecord::webDirectConfig, ServerRecord::xdbcConfig};
    const QColor secondary = secondaryColor(palette());
    // One item: the symbol, the service's name, and its text for tests.
    const auto addItem = [&](const char* name, const QString& symbol, const QColor& color,
                             const QString& state, const QString& toolTip) {
        auto* item = new QWidget(services_);
        auto* row = new QHBoxLayout(item);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        QLabel* label = styledLabel(QLatin1String(name), TextStyle::caption, QColor(), item);
        // Sized to the text of the label, so that symbol and name have the same height.
        row->addWidget(symbolLabel(symbol, color, QFontMetrics(label->font()).height(), item));
        row->addWidget(label);
        row->addStretch(1);
        if (!toolTip.isEmpty()) setOutsideToolTip(item, toolTip);
        servicesGrid_->addWidget(item);
        // Written along with the item, so the list always matches the grid, in entries such as
        // "Data API: on".
        serviceTexts_ << QLatin1String(name) + QStringLiteral(": ") + state;
    };
    for (int i = 0; i < 4; ++i) {
        // A failure counts only while there is no record. If an earlier read left one in the
        // state, the service goes on showing its switch and takes the branch below.
        if (const std::optional<QString>& why = state_.readFailure(reads[i]); why && !records[i]) {
            // Not read: a warning sign, and why in its tool tip.
            addItem(names[i], QStringLiteral("exclamationmark.triangle"), paletteColor(SystemColor::orange),
                    readFailureText(*why), readFailureText(*why));
        } else if (records[i]) {
            // A record without a switch counts as off: an inner value of true gives "on", while
            // false and an absent value both give "off".
            const bool on = records[i]->value_or(false);
            addItem(names[i], on ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle"),
                    on ? paletteColor(SystemColor::green) : secondary,
                    on ? QStringLiteral("on") : QStringLiteral("off"), QString());
        } else {
            continue; // the record is absent: no item
        }
        any = true;
    }
    // With neither a record nor a failure for any service, the card would hold only its title, so
    // it is hidden.
    services_->setVisible(any);
}

QStringList ServerView::serviceTexts() const {
    return serviceTexts_;
}

// Asks relative to the view, so the answer does not depend on the window being shown. As
// followStatus switches the badges together, it is either 0 or the number of rows in the table.
int ServerView::activeBadgeCount() const {
    int count = 0;
    for (const QWidget* badge : activeBadges_)
        if (badge->isVisibleTo(this)) ++count;
    return count;
}

QString ServerView::staleFactsText() const {
    // The label keeps its last text after it is hidden, so the text alone does not tell whether
    // the line is on the page.
    return staleFacts_->isVisibleTo(this) ? staleFacts_->text() : QString();
}

QString ServerView::credentialsNotSavedText() const {
    return credentialsNotSaved_->isVisibleTo(this) ? credentialsNotSaved_->text() : QString();
}

// Names the alternative the status card shows. The idle text is the fallback, so it is also the
// answer after an error and while the whole section is hidden.
QString ServerView::statusBoxText() const {
    if (statusBusy_->isVisibleTo(this)) return tr("Connecting...");
    if (statusWaiting_->isVisibleTo(this)) return tr("Waiting for Your Answer");
    return tr("Not Connected");
}

} // namespace quorvane
