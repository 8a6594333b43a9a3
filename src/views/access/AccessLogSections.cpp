/*
 * Fills the Access screen's two activity tables and its strip of live server settings. When the
 * controller signals a change, a section works out its columns anew and hands its table a fresh
 * row source, which makes rows on request. A row source owns what it reads: a shared hold on the
 * results of one pass, a copy of the live server's records or none, and the names of the expanded
 * rows. Whether that live copy is present decides both the column list and the cells of a row, so
 * the two must be changed together. Clicks go the other way, to the controller, whose signals then
 * bring the sections up to date.
 */
#include "views/access/AccessLogSections.h"

#include "components/OutsideText.h"
#include "components/cards/FlowLayout.h"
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
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <memory>

namespace quorvane {

namespace {

// It has static storage because the cells of UserRows hand out views of it, and a view of a
// temporary string would dangle.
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
    // A long translated title wraps between its words rather than widen the page.
    label->setWordWrap(true);
    return label;
}

// The colour is read from the parent's palette when the label is made. The label's palette is
// copied, changed in one role and set back, so its other colours stay as they were.
QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setFont(sectionFont(parent, TextStyle::caption));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, secondaryColor(parent->palette()));
    label->setPalette(p);
    return label;
}

// Only an absent value becomes the dash; a present but empty text stays empty.
QString orDash(const std::optional<QString>& text) {
    return text ? *text : kEmDash;
}

// Gives null both when there is no server and when the controller holds one that is not connected,
// so a single null test in the sections covers both cases.
const ServerConnectionState* connectedServer(const AccessLogController& c) {
    return c.isServerConnected() ? c.server() : nullptr;
}

// What the rows read of the live server, as it stood when they were made:
// the rows are built as they come into view, after the records may have
// changed (which rebuilds the section anew).
struct LiveServer {
    // Without a value the list is unknown, which differs from an empty one. A missing client list
    // makes client() find nobody.
    std::optional<QList<DatabaseInfo>> databases;
    std::optional<QList<ClientInfo>> clients;
    // The live client of a user, as `matchingClient` finds it: by user
    // name, else computer name, else an open file's account, each ignoring
    // case, the first in the server's order.
    QHash<QString, qsizetype> byUser, byComputer, byAccount;

    // Copies the lists, then indexes the clients once so that a lookup per cell need not walk them
    // all. The hashes keep positions rather than addresses, so they stay right when this object is
    // copied or moved into a row source along with its list.
    explicit LiveServer(const ServerConnectionState& server)
        : databases(server.databases())
        , clients(server.clients()) {
        if (!clients) return;
        for (qsizetype i = 0; i < clients->size(); ++i) {
            const ClientInfo& c = (*clients)[i];
            // Keeps the first position for a name and ignores later ones. With "Jane" at position
            // 0 and "JANE" at 3, both fold to "jane" and the entry stays 0.
            const auto first = [i](QHash<QString, qsizetype>& names, const std::optional<QString>& name) {
                if (name && !names.contains(name->toLower())) names.insert(name->toLower(), i);
            };
            first(byUser, c.userName);
            first(byComputer, c.computerName);
            if (c.guestFiles)
                for (const GuestFile& f : *c.guestFiles)
                    first(byAccount, f.accountName);
        }
    }
    // Goes through the three hashes in order of rank, so the kind of name counts before the
    // server's order. If "jane" is the computer name of client 0 and the user name of client 2,
    // client 2 is returned. The pointer leads into this object's own list and lasts no longer than
    // that list.
    const ClientInfo* client(const QString& name) const {
        if (!clients) return nullptr;
        const QString wanted = name.toLower();
        for (const QHash<QString, qsizetype>* names : {&byUser, &byComputer, &byAccount})
            if (const auto at = names->constFind(wanted); at != names->constEnd()) return &(*clients)[*at];
        return nullptr;
    }
};

// A count as its digits, without grouping, in `buffer`.
QStringView countText(std::int64_t value, std::array<char16_t, 24>& buffer) {
    std::size_t at = buffer.size();
    const bool negative = value < 0;
    // Negating as unsigned also works for the lowest 64-bit value, whose positive counterpart does
    // not fit the signed type.
    std::uint64_t rest = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The test comes after the first digit so that zero gives "0" and not an empty text.
    do {
        buffer[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negative) buffer[--at] = u'-';
    return QStringView(buffer.data() + at, static_cast<qsizetype>(buffer.size() - at));
}

// The rows of Database Activity, one per database of the pass.
class DatabaseRows : public ActivityRowSource {
public:
    // Pass live only when the table has its connected columns, because row() then adds four more
    // cells: chevron, status, clients and size. The shared pointer keeps the figures alive for as
    // long as the rows are in use.
    DatabaseRows(std::shared_ptr<const AccessShownResults> results, std::optional<LiveServer> live,
                 QSet<QString> expanded, QColor secondary)
        : results_(std::move(results))
        , live_(std::move(live))
        , expanded_(std::move(expanded))
        , secondary_(std::move(secondary)) {}

    std::size_t size() const override { return data().size(); }

    // Must agree with the expanded flag that row() sets: both look the name up in the same set,
    // and without a live server no row is expanded.
    std::vector<std::size_t> expandedRows() const override {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; live_ && i < data().size(); ++i)
            if (expanded_.contains(data()[i].databaseName)) out.push_back(i);
        return out;
    }

    // Adds the cells in the order of the columns that DatabaseActivitySection::rebuild sets: eight
    // with a live server, four without.
    ActivityRow row(std::size_t index) const override {
        const DatabaseActivityRow& d = data()[index];
        ActivityRow row;
        row.key = d.databaseName;
        ActivityCell name{d.databaseName};
        if (live_) {
            // A database in the log may be gone from the server, so match can be null. Its status,
            // clients and size cells are still added to keep the later cells under their headings.
            const DatabaseInfo* match = serverDatabaseMatch(live_->databases, d.databaseName);
            row.hasChevron = databaseHasClients(match);
            row.expanded = expanded_.contains(d.databaseName);
            row.cells.push_back({});
            if (match && match->isEncrypted.value_or(false)) {
                name.icon = symbolIcon(QStringLiteral("lock.fill"), secondary_);
                name.iconAfterText = true;
                name.toolTip = DatabaseActivitySection::tr("Encrypted at Rest");
            }
            row.cells.push_back(name);
            row.cells.push_back(ActivityCell{databaseStatusText(match), std::nullopt, statusDot(match)});
            // A dash means the server does not list the database; a listed one with no client
            // count shows 0.
            row.cells.push_back({match ? QString::number(match->clients.value_or(0)) : kEmDash});
            row.cells.push_back({sizeText(match)});
            if (row.expanded) {
                row.detailHeader = QStringList{
                    DatabaseActivitySection::tr("User"), DatabaseActivitySection::tr("Account"),
                    DatabaseActivitySection::tr("Privilege Set"), DatabaseActivitySection::tr("Duration")};
                for (const DBClientMatch& m : clientMatches(live_->clients, d.databaseName)) {
                    // The first name present is taken, even if it is empty; the dash stands only
                    // when both are absent.
                    const QString user = m.client.userName       ? *m.client.userName
                                         : m.client.computerName ? *m.client.computerName
                                                                 : kEmDash;
                    row.detailLines.push_back({user, orDash(m.guestFile.accountName),
                                               orDash(m.guestFile.privsetName),
                                               orDash(m.client.connectDuration)});
                }
                // Set for an expanded row whether or not lines were added. A row stays expanded by
                // name, so it can be open after its last client has left.
                row.emptyText = DatabaseActivitySection::tr("No clients currently connected");
            }
        } else {
            row.cells.push_back(name);
        }
        row.cells.push_back({QString::number(d.opens)});
        row.cells.push_back({QString::number(d.uniqueUsers.size())});
        // The day texts run parallel to databaseActivityData, so the same index serves both.
        row.cells.push_back({results_->lastAccessedDays[index]});
        return row;
    }

private:
    const std::vector<DatabaseActivityRow>& data() const { return results_->figures.databaseActivityData; }
    // A database that has no status colour gets a gray dot, so the status cell has an icon in
    // either case.
    QIcon statusDot(const DatabaseInfo* match) const {
        const std::optional<SystemColor> status = databaseStatusColor(match);
        return dotIcon(status ? paletteColor(*status) : chartGray(isDarkAppearance()));
    }
    // Uses powers of 1000 and the C locale, so 1500000 bytes read "1.5 MB" whatever the user's
    // language. The dash is for an unknown size; a known size of 0 is still written as a size.
    static QString sizeText(const DatabaseInfo* match) {
        return match && match->size
                   ? QLocale::c().formattedDataSize(*match->size, 1, QLocale::DataSizeSIFormat)
                   : kEmDash;
    }

    std::shared_ptr<const AccessShownResults> results_;
    std::optional<LiveServer> live_;
    QSet<QString> expanded_;
    QColor secondary_;
};

// The rows of User Activity: the pass's users of the chosen type.
class UserRows : public ActivityRowSource {
public:
    // shown lists positions in the pass's userActivityData, so it must come from the same pass as
    // results. As with DatabaseRows, live must go with the connected columns.
    UserRows(std::shared_ptr<const AccessShownResults> results, std::vector<std::uint32_t> shown,
             std::optional<LiveServer> live, QSet<QString> expanded, QColor red)
        : results_(std::move(results))
        , shown_(std::move(shown))
        , live_(std::move(live))
        , expanded_(std::move(expanded))
        , red_(std::move(red)) {}

    std::size_t size() const override { return shown_.size(); }

    // With nothing expanded, the loop stops before its first row and the users are not searched.
    std::vector<std::size_t> expandedRows() const override {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; live_ && !expanded_.isEmpty() && i < shown_.size(); ++i)
            if (expanded_.contains(user(i).clientName)) out.push_back(i);
        return out;
    }

    // Builds each cell through cell(), which visitColumn also uses, so a full row and a walk down
    // one column give the same texts.
    ActivityRow row(std::size_t index) const override {
        const UserActivityRow& u = user(index);
        ActivityRow row;
        row.key = u.clientName;
        std::array<char16_t, 24> buffer{};
        for (std::size_t column = 0; column < columnCount(); ++column) {
            const Cell cell = this->cell(index, column, buffer);
            // The text is copied here because the next count overwrites the buffer that the view
            // may point into.
            row.cells.push_back(ActivityCell{cell.text.toString(),
                                             cell.red ? std::optional(red_) : std::nullopt,
                                             cell.dot ? dotIcon(paletteColor(SystemColor::green)) : QIcon()});
        }
        if (live_) {
            const ClientInfo* client = live_->client(u.clientName);
            row.hasChevron = client != nullptr;
            // Expansion goes by name and not by presence. A user who has disconnected can stay
            // open with no chevron and no detail lines, only the text set below.
            row.expanded = expanded_.contains(u.clientName);
            if (row.expanded) {
                row.detailHeader =
                    QStringList{UserActivitySection::tr("Database"), UserActivitySection::tr("Account"),
                                UserActivitySection::tr("Privilege Set")};
                if (client && client->guestFiles)
                    for (const GuestFile& f : *client->guestFiles)
                        row.detailLines.push_back(
                            {orDash(f.filename), orDash(f.accountName), orDash(f.privsetName)});
                row.emptyText = UserActivitySection::tr("Not currently connected");
            }
        }
        return row;
    }

    // Visits one column of all rows without building whole rows. The text passed on may lie in the
    // shared buffer and the icon is local, so a visitor must copy what it wants to keep after its
    // call returns.
    void visitColumn(std::size_t column, const CellVisitor& visit) const override {
        std::array<char16_t, 24> buffer{};
        const QIcon dot = dotIcon(paletteColor(SystemColor::green));
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const Cell cell = this->cell(i, column, buffer);
            visit(cell.text, cell.dot ? &dot : nullptr);
        }
    }

private:
    // A cell's text (pointing into the row, the pass's texts or `buffer`),
    // whether its figure is red and whether it shows the live dot.
    struct Cell {
        QStringView text;
        bool red = false;
        bool dot = false;
    };

    // These counts must match the columns set in UserActivitySection::rebuild: nine from the log,
    // and with a live server the chevron, dot, duration and open files as well.
    std::size_t columnCount() const { return live_ ? 13 : 9; }
    // Turns a table row into a user of the pass. If shown_ is {4, 9}, row 1 is user 9.
    const UserActivityRow& user(std::size_t index) const {
        return results_->figures.userActivityData[shown_[index]];
    }

    Cell cell(std::size_t index, std::size_t column, std::array<char16_t, 24>& buffer) const {
        const UserActivityRow& u = user(index);
        // The first and last seen texts cover the whole pass, so they need this position and not
        // the row number in the filtered table.
        const std::size_t at = shown_[index];
        if (live_) {
            // The chevron, the name, the dot, the duration and the open files come first.
            switch (column) {
            case 0:
                return {};
            case 1:
                return {u.clientName};
            case 2:
            case 3:
            case 4: {
                const ClientInfo* client = live_->client(u.clientName);
                if (column == 2) return {QStringView(), false, client != nullptr};
                // A user who is not connected gets a dash for duration and open files. A connected
                // one without a file list gets "0" instead.
                if (!client) return {kEmDash};
                if (column == 3)
                    return {client->connectDuration ? QStringView(*client->connectDuration)
                                                    : QStringView(kEmDash)};
                return {countText(client->guestFiles ? client->guestFiles->size() : 0, buffer)};
            }
            default:
                // Shifts the live table's later columns onto the numbering used without a server:
                // 5 becomes 1 (connections) and 12 becomes 8 (last seen).
                column -= 4;
                break;
            }
        } else if (column == 0) {
            return {u.clientName};
        }
        switch (column) {
        case 1:
            return {countText(u.connections, buffer)};
        case 2:
            return {countText(u.dbOpens, buffer)};
        case 3:
            return {countText(u.uniqueDBs.size(), buffer)};
        case 4:
            return {countText(u.denied, buffer), u.denied >= 1};
        case 5:
            return {u.lastVersion ? QStringView(*u.lastVersion) : QStringView(kEmDash)};
        case 6:
            return {u.lastIP ? QStringView(*u.lastIP) : QStringView(kEmDash)};
        case 7:
            return {results_->firstSeenDays[at]};
        case 8:
            return {results_->lastSeenDays[at]};
        default:
            return {};
        }
    }

    std::shared_ptr<const AccessShownResults> results_;
    std::vector<std::uint32_t> shown_;
    std::optional<LiveServer> live_;
    QSet<QString> expanded_;
    QColor red_;
};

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
    // Takes up spare height, so the title and table stay at the top.
    layout->addStretch(1);
    connect(table_, &AccessActivityTable::rowClicked, this,
            [this](const QString& name) { controller_.selectDatabase(name); });
    connect(table_, &AccessActivityTable::chevronClicked, this,
            [this](const QString& name) { controller_.toggleDatabaseExpansion(name); });
    connect(&controller_, &AccessLogController::resultsChanged, this, &DatabaseActivitySection::rebuild);
    connect(&controller_, &AccessLogController::expansionChanged, this, &DatabaseActivitySection::rebuild);
    connect(&controller_, &AccessLogController::serverChanged, this, &DatabaseActivitySection::rebuild);
    // Comes last because rebuild uses the label and the table made above.
    rebuild();
}

void DatabaseActivitySection::rebuild() {
    const auto& data = controller_.databaseActivityData();
    // Before the first pass there is no data yet, which is not "no data".
    empty_->setVisible(data.empty() && controller_.hasResults());
    table_->setVisible(!data.empty());
    const ServerConnectionState* server = connectedServer(controller_);
    const bool connected = server != nullptr;

    // The order and number must match the cells that DatabaseRows::row adds, since nothing ties a
    // cell to its column but its position.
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
    columns.push_back({tr("Last Accessed"), 140, Qt::AlignRight, true, true});
    table_->setColumns(std::move(columns), connected);

    // The live records are copied at each rebuild, so the rows stay consistent with one another
    // until serverChanged brings a new copy.
    table_->setRowSource(std::make_shared<DatabaseRows>(
        controller_.shownResults(), connected ? std::optional(LiveServer(*server)) : std::nullopt,
        controller_.expandedDatabases(), secondaryColor(palette())));
}

// --- User Activity ----------------------------------------------------------

UserActivitySection::UserActivitySection(AccessLogController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The type picker goes below the title when the card is narrow.
    auto* headerRow = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths);
    headerRow->addWidget(headline(tr("User Activity Summary"), this));
    headerRow->addStretch(1);
    // Its segments go on as many lines as the width needs rather than
    // widening the page.
    auto* picker = new QWidget(this);
    auto* pickerLayout = new FlowLayout(0, 4, picker);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->setCentredLines(true);
    auto* typeLabel = new QLabel(tr("Type"), picker);
    typeLabel->setContentsMargins(0, 0, 6, 0);
    pickerLayout->addWidget(typeLabel);
    pickerLayout_ = pickerLayout;
    headerRow->addWidget(picker);
    layout->addLayout(headerRow);
    typeButtons_ = new QButtonGroup(this);
    // buttonClicked follows a user's click and not setChecked, so marking the chosen type in
    // rebuildPicker does not come back to the controller as a new choice.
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
    // The picker's layout, the button group, the label and the table must all exist by now, as
    // rebuild uses each of them.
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

// Makes new buttons only when the offered types or their order differ. A click can lead back here
// through the controller while the button is still emitting its signal, and with the same options
// that button is kept.
void UserActivitySection::rebuildPicker() {
    const QStringList options = controller_.availableActivityTypes();
    if (options != typeOptions()) {
        // buttons() returns a list of its own, so taking buttons out of the group does not disturb
        // the loop. Deleting a button also removes it from the layout, where the type label stays
        // first.
        for (QAbstractButton* b : typeButtons_->buttons()) {
            typeButtons_->removeButton(b);
            delete b;
        }
        for (int i = 0; i < options.size(); ++i) {
            auto* button = new QToolButton(pickerLayout_->parentWidget());
            // Client types are shown as the log names them; only "All" is translated.
            button->setText(options[i] == kAllActivityTypes ? tr("All") : outsideActionText(options[i]));
            // Holds the type as the controller gave it, since the text on the button may be
            // translated. Clicks and comparisons use this value.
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
    // An exclusive group refuses to uncheck its checked button. Without lifting that, the old type
    // would stay marked when the chosen one is not offered.
    typeButtons_->setExclusive(false);
    for (QAbstractButton* b : typeButtons_->buttons())
        b->setChecked(b->property(kTypeProperty).toString() == controller_.activityTypeFilter());
    typeButtons_->setExclusive(true);
}

// The picker is refreshed first and does not depend on there being rows, so another type can be
// chosen when the current one leaves no users.
void UserActivitySection::rebuild() {
    rebuildPicker();
    const bool none = controller_.filteredUserRows().empty();
    empty_->setVisible(none && controller_.hasResults());
    table_->setVisible(!none);
    const ServerConnectionState* server = connectedServer(controller_);
    const bool connected = server != nullptr;

    // Nine columns, or thirteen while connected, in the order in which UserRows::cell numbers
    // them.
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

    // The row positions are handed over with the results they refer to, so a later pass or filter
    // change cannot mix the two.
    table_->setRowSource(
        std::make_shared<UserRows>(controller_.shownResults(), controller_.filteredUserRows(),
                                   connected ? std::optional(LiveServer(*server)) : std::nullopt,
                                   controller_.expandedUsers(), textColor(SystemColor::red, palette())));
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

// Deletes the old labels, which also takes them out of the layout, and adds one per text. Without
// a server only the symbol and the stretch are left.
void AccessLiveServerPanel::rebuild() {
    qDeleteAll(items_);
    items_.clear();
    const ServerConnectionState* server = controller_.server();
    if (!server) return;
    // Position 0 belongs to the symbol. Two texts go in at 1 and 2 and push the stretch to 3, so
    // the labels keep their order and stay to the left.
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
    // The half-pixel inset keeps the shape within the widget on each side: at a width of 200 it
    // runs from 0.5 to 199.5.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(path, withOpacity(paletteColor(SystemColor::blue), 0.06));
}

} // namespace quorvane
