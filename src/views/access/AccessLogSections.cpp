#include "views/access/AccessLogSections.h"

#include "components/OutsideText.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/charts/ChartColors.h"
#include "components/charts/ChartPaint.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "model/Timestamps.h"
#include "server/ServerConnectionState.h"
#include "views/access/AccessActivityTable.h"
#include "views/access/AccessLogController.h"
#include "views/access/AccessLogServerFacts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

const QString kEmDash = QStringLiteral("\u2014");
// The client type a picker button stands for, as the log names it.
constexpr const char* kTypeProperty = "clientType";

QFont sectionFont(const QWidget* w, TextStyle style) {
    return widgetTextFont(w, style);
}

QLabel* headline(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setFont(sectionFont(parent, TextStyle::headline));
    return label;
}

QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setFont(sectionFont(parent, TextStyle::caption));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, secondaryColor(parent->palette()));
    label->setPalette(p);
    return label;
}

QString orDash(const std::optional<QString>& text) {
    return text ? *text : kEmDash;
}

const ServerConnectionState* connectedServer(const AccessLogController& c) {
    return c.isServerConnected() ? c.server() : nullptr;
}

} // namespace

// --- Database Activity ------------------------------------------------------

DatabaseActivitySection::DatabaseActivitySection(AccessLogController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(headline(tr("Database Activity Summary"), this));
    empty_ = captionLabel(tr("No database activity data available"), this);
    layout->addWidget(empty_);
    table_ = new AccessActivityTable(300, this);
    table_->setObjectName(QStringLiteral("databaseActivityTable"));
    table_->setDetailColumns({{tr("User"), 0, Qt::AlignLeft},
                              {tr("Account"), 180, Qt::AlignRight},
                              {tr("Privilege Set"), 160, Qt::AlignRight},
                              {tr("Duration"), 80, Qt::AlignRight}});
    layout->addWidget(table_);
    layout->addStretch(1);
    connect(table_, &AccessActivityTable::rowClicked, this,
            [this](const QString& name) { controller_.selectDatabase(name); });
    connect(table_, &AccessActivityTable::chevronClicked, this,
            [this](const QString& name) { controller_.toggleDatabaseExpansion(name); });
    connect(&controller_, &AccessLogController::resultsChanged, this, &DatabaseActivitySection::rebuild);
    connect(&controller_, &AccessLogController::expansionChanged, this, &DatabaseActivitySection::rebuild);
    connect(&controller_, &AccessLogController::serverChanged, this, &DatabaseActivitySection::rebuild);
    rebuild();
}

void DatabaseActivitySection::rebuild() {
    const auto& data = controller_.databaseActivityData();
    // Before the first pass there is no data yet, which is not "no data".
    empty_->setVisible(data.empty() && controller_.hasResults());
    table_->setVisible(!data.empty());
    const ServerConnectionState* server = connectedServer(controller_);
    const bool connected = server != nullptr;

    std::vector<ActivityColumn> columns;
    if (connected) columns.push_back({QString(), 12, Qt::AlignHCenter});
    columns.push_back({tr("Database"), 0, Qt::AlignLeft});
    if (connected) {
        columns.push_back({tr("Status"), 70, Qt::AlignHCenter});
        columns.push_back({tr("Clients"), 55, Qt::AlignRight});
        columns.push_back({tr("Size"), 70, Qt::AlignRight});
    }
    columns.push_back({tr("Opens"), 70, Qt::AlignRight});
    columns.push_back({tr("Unique Users"), 90, Qt::AlignRight});
    columns.push_back({tr("Last Accessed"), 140, Qt::AlignRight});
    table_->setColumns(std::move(columns), connected);

    const QColor secondary = secondaryColor(palette());
    std::vector<ActivityRow> rows;
    rows.reserve(data.size());
    for (const DatabaseActivityRow& d : data) {
        ActivityRow row;
        row.key = d.databaseName;
        ActivityCell name{d.databaseName};
        if (connected) {
            const DatabaseInfo* match = serverDatabaseMatch(server->databases(), d.databaseName);
            row.hasChevron = databaseHasClients(match);
            row.expanded = controller_.expandedDatabases().contains(d.databaseName);
            row.cells.push_back({});
            if (match && match->isEncrypted.value_or(false)) {
                name.icon = symbolIcon(QStringLiteral("lock.fill"), secondary);
                name.iconAfterText = true;
                name.toolTip = tr("Encrypted at Rest");
            }
            row.cells.push_back(name);
            const std::optional<SystemColor> status = databaseStatusColor(match);
            row.cells.push_back(
                ActivityCell{databaseStatusText(match), std::nullopt,
                             dotIcon(status ? paletteColor(*status) : chartGray(isDarkAppearance()))});
            row.cells.push_back({match ? QString::number(match->clients.value_or(0)) : kEmDash});
            row.cells.push_back({match && match->size ? QLocale::c().formattedDataSize(
                                                            *match->size, 1, QLocale::DataSizeSIFormat)
                                                      : kEmDash});
            if (row.expanded) {
                row.detailHeader =
                    QStringList{tr("User"), tr("Account"), tr("Privilege Set"), tr("Duration")};
                for (const DBClientMatch& m : clientMatches(server->clients(), d.databaseName)) {
                    const QString user = m.client.userName       ? *m.client.userName
                                         : m.client.computerName ? *m.client.computerName
                                                                 : kEmDash;
                    row.detailLines.push_back({user, orDash(m.guestFile.accountName),
                                               orDash(m.guestFile.privsetName),
                                               orDash(m.client.connectDuration)});
                }
                row.emptyText = tr("No clients currently connected");
            }
        } else {
            row.cells.push_back(name);
        }
        row.cells.push_back({QString::number(d.opens)});
        row.cells.push_back({QString::number(d.uniqueUsers.size())});
        row.cells.push_back({formatDay(d.lastAccessed)});
        rows.push_back(std::move(row));
    }
    table_->setRows(std::move(rows));
}

// --- User Activity ----------------------------------------------------------

UserActivitySection::UserActivitySection(AccessLogController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The type picker goes below the title when the card is narrow.
    auto* headerRow = new ReflowRowLayout;
    headerRow->addWidget(headline(tr("User Activity Summary"), this));
    headerRow->addStretch(1);
    auto* picker = new QHBoxLayout;
    picker->addWidget(new QLabel(tr("Type"), this));
    pickerLayout_ = new QHBoxLayout;
    pickerLayout_->setSpacing(0);
    picker->addLayout(pickerLayout_);
    picker->addStretch(1);
    headerRow->addLayout(picker);
    layout->addLayout(headerRow);
    typeButtons_ = new QButtonGroup(this);
    connect(typeButtons_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        controller_.setActivityTypeFilter(button->property(kTypeProperty).toString());
    });

    empty_ = captionLabel(tr("No user activity data available"), this);
    layout->addWidget(empty_);
    table_ = new AccessActivityTable(500, this);
    table_->setObjectName(QStringLiteral("userActivityTable"));
    table_->setDetailColumns({{tr("Database"), 0, Qt::AlignLeft},
                              {tr("Account"), 160, Qt::AlignRight},
                              {tr("Privilege Set"), 160, Qt::AlignRight}});
    layout->addWidget(table_);
    connect(table_, &AccessActivityTable::rowClicked, this,
            [this](const QString& name) { controller_.selectClient(name); });
    connect(table_, &AccessActivityTable::chevronClicked, this,
            [this](const QString& name) { controller_.toggleUserExpansion(name); });
    for (auto signal : {&AccessLogController::resultsChanged, &AccessLogController::expansionChanged,
                        &AccessLogController::serverChanged, &AccessLogController::activityTypeFilterChanged})
        connect(&controller_, signal, this, &UserActivitySection::rebuild);
    rebuild();
}

QStringList UserActivitySection::typeOptions() const {
    QStringList options;
    for (QAbstractButton* b : typeButtons_->buttons())
        options << b->property(kTypeProperty).toString();
    return options;
}

QString UserActivitySection::checkedType() const {
    QAbstractButton* b = typeButtons_->checkedButton();
    return b ? b->property(kTypeProperty).toString() : QString();
}

void UserActivitySection::rebuildPicker() {
    const QStringList options = controller_.availableActivityTypes();
    if (options != typeOptions()) {
        for (QAbstractButton* b : typeButtons_->buttons()) {
            typeButtons_->removeButton(b);
            delete b;
        }
        for (int i = 0; i < options.size(); ++i) {
            auto* button = new QToolButton(this);
            // Client types are shown as the log names them; only "All" is translated.
            button->setText(options[i] == kAllActivityTypes ? tr("All") : outsideActionText(options[i]));
            button->setProperty(kTypeProperty, options[i]);
            button->setCheckable(true);
            button->setAutoRaise(false);
            button->setFont(sectionFont(this, TextStyle::caption));
            typeButtons_->addButton(button, i);
            pickerLayout_->addWidget(button);
        }
    }
    // No option shown selected when the chosen type is not offered; the choice stays.
    const QSignalBlocker blocker(typeButtons_);
    typeButtons_->setExclusive(false);
    for (QAbstractButton* b : typeButtons_->buttons())
        b->setChecked(b->property(kTypeProperty).toString() == controller_.activityTypeFilter());
    typeButtons_->setExclusive(true);
}

void UserActivitySection::rebuild() {
    rebuildPicker();
    const std::vector<UserActivityRow> data = controller_.filteredUserActivity();
    empty_->setVisible(data.empty() && controller_.hasResults());
    table_->setVisible(!data.empty());
    const ServerConnectionState* server = connectedServer(controller_);
    const bool connected = server != nullptr;

    std::vector<ActivityColumn> columns;
    if (connected) columns.push_back({QString(), 12, Qt::AlignHCenter});
    columns.push_back({tr("Client Name"), 0, Qt::AlignLeft});
    if (connected) {
        columns.push_back({QString(), 20, Qt::AlignHCenter});
        columns.push_back({tr("Duration"), 80, Qt::AlignRight, false, true});
        columns.push_back({tr("Open DBs"), 65, Qt::AlignRight, false, true});
    }
    columns.push_back({tr("Connections"), 80, Qt::AlignRight});
    columns.push_back({tr("DB Opens"), 70, Qt::AlignRight});
    columns.push_back({tr("Unique DBs"), 70, Qt::AlignRight});
    columns.push_back({tr("Denied"), 50, Qt::AlignRight});
    columns.push_back({tr("Last Version"), 200, Qt::AlignRight, true, true});
    columns.push_back({tr("Last IP"), 120, Qt::AlignRight, true, true});
    columns.push_back({tr("First Seen"), 120, Qt::AlignRight, true, true});
    columns.push_back({tr("Last Seen"), 120, Qt::AlignRight, true, true});
    table_->setColumns(std::move(columns), connected);

    const QColor red = textColor(SystemColor::red, palette());
    std::vector<ActivityRow> rows;
    rows.reserve(data.size());
    for (const UserActivityRow& u : data) {
        ActivityRow row;
        row.key = u.clientName;
        if (connected) {
            const ClientInfo* live = matchingClient(server->clients(), u.clientName);
            row.hasChevron = live != nullptr;
            row.expanded = controller_.expandedUsers().contains(u.clientName);
            row.cells.push_back({});
            row.cells.push_back({u.clientName});
            row.cells.push_back(ActivityCell{QString(), std::nullopt,
                                             live ? dotIcon(paletteColor(SystemColor::green)) : QIcon()});
            row.cells.push_back({live ? orDash(live->connectDuration) : kEmDash});
            row.cells.push_back(
                {live ? QString::number(live->guestFiles ? live->guestFiles->size() : 0) : kEmDash});
            if (row.expanded) {
                row.detailHeader = QStringList{tr("Database"), tr("Account"), tr("Privilege Set")};
                if (live && live->guestFiles)
                    for (const GuestFile& f : *live->guestFiles)
                        row.detailLines.push_back(
                            {orDash(f.filename), orDash(f.accountName), orDash(f.privsetName)});
                row.emptyText = tr("Not currently connected");
            }
        } else {
            row.cells.push_back({u.clientName});
        }
        row.cells.push_back({QString::number(u.connections)});
        row.cells.push_back({QString::number(u.dbOpens)});
        row.cells.push_back({QString::number(u.uniqueDBs.size())});
        row.cells.push_back(
            {QString::number(u.denied), u.denied >= 1 ? std::optional<QColor>(red) : std::nullopt});
        row.cells.push_back({orDash(u.lastVersion)});
        row.cells.push_back({orDash(u.lastIP)});
        row.cells.push_back({formatDay(u.firstSeen)});
        row.cells.push_back({formatDay(u.lastSeen)});
        rows.push_back(std::move(row));
    }
    table_->setRows(std::move(rows));
}

// --- live server strip ------------------------------------------------------

AccessLiveServerPanel::AccessLiveServerPanel(AccessLogController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(12, 6, 12, 6);
    layout_->setSpacing(16);
    auto* symbol = new QLabel(this);
    symbol->setPixmap(symbolIcon(QStringLiteral("info.circle"), secondaryColor(palette())).pixmap(14, 14));
    layout_->addWidget(symbol);
    layout_->addStretch(1);
    connect(&controller_, &AccessLogController::serverChanged, this, &AccessLiveServerPanel::rebuild);
    rebuild();
}

QStringList AccessLiveServerPanel::itemTexts() const {
    QStringList texts;
    for (const QLabel* l : items_)
        texts << l->text();
    return texts;
}

void AccessLiveServerPanel::rebuild() {
    qDeleteAll(items_);
    items_.clear();
    const ServerConnectionState* server = controller_.server();
    if (!server) return;
    int position = 1;
    for (const QString& text : accessLiveServerItems(*server)) {
        QLabel* label = captionLabel(text, this);
        layout_->insertWidget(position++, label);
        items_ << label;
    }
}

void AccessLiveServerPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(path, withOpacity(paletteColor(SystemColor::blue), 0.06));
}

} // namespace quorvane
