/*
 * Turns the state of the data store, settings and assistant into the rows of the sidebar and
 * serves them to a list view. The path runs one way: readSidebarInputs takes a snapshot,
 * sidebarRows builds the complete row list from that snapshot alone, and setRows puts the list
 * into the model. The model does not watch its sources, so a change shows only after these steps
 * are run again. Row ids decide whether an update keeps the view's selection or resets it, so they
 * must stay stable and distinct.
 */
#include "app/sidebar/SidebarModel.h"

#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/SettingsState.h"

namespace quorvane {

namespace {

// The prefix keeps a header's id apart from the row beneath it: the section "server" becomes
// "header.server", while its row is plain "server".
SidebarRow header(const QString& id, const QString& title) {
    SidebarRow r;
    r.kind = SidebarRow::Kind::header;
    r.id = QStringLiteral("header.") + id;
    r.text = title;
    return r;
}

SidebarRow plain(const QString& id, const QString& text, const char* symbol, ActiveView target) {
    SidebarRow r;
    r.kind = SidebarRow::Kind::plain;
    r.id = id;
    r.text = text;
    r.symbol = QString::fromLatin1(symbol);
    r.target = target;
    return r;
}

// No target is set, so indexOf cannot land on an action row. Clearing everything is the one action
// marked destructive, which the delegate paints in red.
SidebarRow action(const QString& id, const QString& text, const char* symbol, SidebarRow::Action what) {
    SidebarRow r;
    r.kind = SidebarRow::Kind::action;
    r.id = id;
    r.text = text;
    r.symbol = QString::fromLatin1(symbol);
    r.action = what;
    r.destructive = what == SidebarRow::Action::clearAll;
    return r;
}

SidebarRow::Dot assistantDot(const AIConnectionStatus& status) {
    switch (status.kind) {
    case AIConnectionStatus::Kind::available:
        return SidebarRow::Dot::green;
    case AIConnectionStatus::Kind::connecting:
        return SidebarRow::Dot::yellow;
    case AIConnectionStatus::Kind::unavailable:
        return SidebarRow::Dot::secondary;
    case AIConnectionStatus::Kind::error:
        return SidebarRow::Dot::red;
    }
    // Reached only for a value outside the listed kinds; it gets the same neutral dot as an
    // unavailable assistant.
    return SidebarRow::Dot::secondary;
}

SidebarRow::Dot serverDot(LiveServerSummary::State state) {
    switch (state) {
    case LiveServerSummary::State::connected:
        return SidebarRow::Dot::green;
    case LiveServerSummary::State::connecting:
        return SidebarRow::Dot::yellow;
    case LiveServerSummary::State::disconnected:
        return SidebarRow::Dot::secondary;
    case LiveServerSummary::State::error:
        return SidebarRow::Dot::red;
    }
    return SidebarRow::Dot::secondary;
}

// Zero has its own sentence, and one is split from the plural: 1 gives "1 database loaded", 2
// gives "2 databases loaded".
QString schemaLine(std::size_t count) {
    if (count == 0) return SidebarModel::tr("No schemas loaded");
    const QString n = formatDecimal(static_cast<std::int64_t>(count));
    return count == 1 ? SidebarModel::tr("%1 database loaded").arg(n)
                      : SidebarModel::tr("%1 databases loaded").arg(n);
}

} // namespace

SidebarInputs readSidebarInputs(const DataStore& store, const SettingsState& settings,
                                const AIAssistantState& assistant) {
    SidebarInputs in;
    for (LogType type : store.loadedLogTypes()) {
        const LogEntryListPtr list = store.entries(type);
        // A type whose list is null still gets an entry, with count 0, so its row appears and it
        // counts towards the two logs that correlation needs.
        in.loadedLogs.emplace_back(type, list ? static_cast<std::int64_t>(list->size()) : 0);
    }
    in.canRunTroubleshooter = store.canRunTroubleshooter();
    in.hasTimelineData = store.hasTimelineData();
    in.schemaCount = store.ddrDatabases().size();
    in.diagnosticsEnabled = settings.diagnosticUnknownsEnabled();
    in.diagnosticCount = store.diagnostics().entries().size();
    in.assistant = assistantSummary(assistant);
    in.server = liveServerSummary(store);
    return in;
}

// An unavailable assistant shows the generic title even if a model is selected. Otherwise the
// selected model wins over the provider names, which are joined as in "A + B".
QString aiAssistantRowTitle(const AssistantSummary& assistant) {
    if (!assistant.isAvailable()) return SidebarModel::tr("AI Assistant");
    if (assistant.selectedModelName) {
        // Works on a copy because remove edits the string in place; "name:latest" is shown as
        // "name".
        QString name = *assistant.selectedModelName;
        return name.remove(QStringLiteral(":latest"));
    }
    return assistant.connectedProviderNames.join(QStringLiteral(" + "));
}

// The server's own name appears only while connected and once its facts are there. Between those
// two moments the title is "Connected".
QString serverRowTitle(const LiveServerSummary& server) {
    if (server.state != LiveServerSummary::State::connected) return SidebarModel::tr("FileMaker Server");
    if (server.facts) return server.facts->serverName;
    return SidebarModel::tr("Connected");
}

// The order of the pushes is the order on screen. Each header goes in directly before its
// section's rows, and the ids must not depend on counts or texts, since setRows compares them to
// recognise an unchanged list.
std::vector<SidebarRow> sidebarRows(const SidebarInputs& in) {
    using Kind = ActiveView::Kind;
    std::vector<SidebarRow> rows;
    rows.push_back(plain(QStringLiteral("overview"), SidebarModel::tr("Overview"), "square.grid.2x2",
                         ActiveView::of(Kind::overview)));

    rows.push_back(header(QStringLiteral("logs"), SidebarModel::tr("Loaded Logs")));
    for (const auto& [type, count] : in.loadedLogs) {
        SidebarRow r;
        r.kind = SidebarRow::Kind::loadedLog;
        r.id = id(type);
        r.text = displayName(type);
        r.symbol = iconName(type);
        r.beta = type == LogType::scriptError;
        r.badge = SidebarRow::Badge::count;
        r.badgeText = formatCount(count);
        r.target = ActiveView::log(type);
        rows.push_back(r);
    }

    // Correlation needs two loaded log types. With one type, no timeline data and no
    // troubleshooter, the condition below fails and the Tools header is left out too, so no empty
    // section appears.
    const bool correlation = in.loadedLogs.size() >= 2;
    if (in.canRunTroubleshooter || correlation || in.hasTimelineData) {
        rows.push_back(header(QStringLiteral("tools"), SidebarModel::tr("Tools")));
        if (in.canRunTroubleshooter)
            rows.push_back(plain(QStringLiteral("troubleshooter"), SidebarModel::tr("Troubleshooter"),
                                 "stethoscope", ActiveView::of(Kind::troubleshooter)));
        if (correlation)
            rows.push_back(plain(QStringLiteral("logCorrelation"), SidebarModel::tr("Log Correlation"),
                                 "point.3.connected.trianglepath.dotted",
                                 ActiveView::of(Kind::logCorrelation)));
        if (in.hasTimelineData)
            rows.push_back(plain(QStringLiteral("ganttChart"), SidebarModel::tr("Server Activity Timeline"),
                                 "chart.bar.xaxis", ActiveView::of(Kind::ganttChart)));
    }

    rows.push_back(header(QStringLiteral("schema"), SidebarModel::tr("Schema")));
    {
        SidebarRow r;
        r.kind = SidebarRow::Kind::schema;
        r.id = QStringLiteral("ddrImport");
        r.text = SidebarModel::tr("DDR Import");
        r.beta = true;
        r.subtitle = schemaLine(in.schemaCount);
        r.symbol = QStringLiteral("cylinder.split.1x2");
        r.target = ActiveView::of(Kind::ddrImport);
        rows.push_back(r);
    }

    rows.push_back(header(QStringLiteral("ai"), SidebarModel::tr("AI Assistant")));
    {
        SidebarRow r;
        r.kind = SidebarRow::Kind::status;
        r.id = QStringLiteral("aiAssistant");
        r.text = aiAssistantRowTitle(in.assistant);
        r.subtitle = in.assistant.status.displayText();
        r.dot = assistantDot(in.assistant.status);
        r.target = ActiveView::of(Kind::aiAssistant);
        rows.push_back(r);
    }

    rows.push_back(header(QStringLiteral("server"), SidebarModel::tr("Server")));
    {
        SidebarRow r;
        r.kind = SidebarRow::Kind::status;
        r.id = QStringLiteral("server");
        r.text = serverRowTitle(in.server);
        r.subtitle = in.server.displayText();
        r.dot = serverDot(in.server.state);
        r.target = ActiveView::of(Kind::server);
        rows.push_back(r);
    }

    if (in.diagnosticsEnabled) {
        rows.push_back(header(QStringLiteral("diagnostics"), SidebarModel::tr("Diagnostics")));
        SidebarRow r = plain(QStringLiteral("diagnostics"), SidebarModel::tr("Parser Unknowns"),
                             "stethoscope", ActiveView::of(Kind::diagnostics));
        // The row is built as a plain one and then given its own kind, which makes the delegate
        // fill the capsule in orange instead of grey.
        r.kind = SidebarRow::Kind::diagnostics;
        // With a count of zero the badge text stays unset and the row remains, since the setting
        // alone decides whether the section is shown.
        if (in.diagnosticCount > 0) {
            r.badge = SidebarRow::Badge::warning;
            r.badgeText = formatDecimal(static_cast<std::int64_t>(in.diagnosticCount));
        }
        rows.push_back(r);
    }

    rows.push_back(header(QStringLiteral("actions"), SidebarModel::tr("Actions")));
    rows.push_back(action(QStringLiteral("addMoreFiles"), SidebarModel::tr("Add More Files"), "plus.circle",
                          SidebarRow::Action::addMoreFiles));
    rows.push_back(action(QStringLiteral("clearAll"), SidebarModel::tr("Clear All"), "xmark.circle",
                          SidebarRow::Action::clearAll));
    return rows;
}

// --- model ---

SidebarModel::SidebarModel(QObject* parent)
    : QAbstractListModel(parent) {}

int SidebarModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so a valid parent must answer 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SidebarModel::data(const QModelIndex& index, int role) const {
    // Guards the row access below against an invalid index or one past the end, for instance one
    // kept from a longer list.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const SidebarRow& r = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return r.text;
    case Qt::ToolTipRole:
        // A row of two lines may cut either to the sidebar's width: whole here.
        if (r.subtitle.isEmpty()) return {};
        return QString(r.text + u'\n' + r.subtitle);
    // Joins what the delegate paints as separate pieces into one phrase for screen readers, such
    // as "DDR Import, No schemas loaded". Empty pieces are skipped so that no stray comma is read.
    case Qt::AccessibleTextRole: {
        QStringList parts{r.text};
        if (!r.subtitle.isEmpty()) parts << r.subtitle;
        if (!r.badgeText.isEmpty()) parts << r.badgeText;
        return parts.join(QStringLiteral(", "));
    }
    case KindRole:
        // Enums travel as int inside the QVariant; the delegate casts them back to the same enum,
        // here and for the dot.
        return static_cast<int>(r.kind);
    case IdRole:
        return r.id;
    case SubtitleRole:
        return r.subtitle;
    case SymbolRole:
        return r.symbol;
    case BadgeRole:
        // The delegate draws a capsule exactly when this text is not empty.
        return r.badgeText;
    case BetaRole:
        return r.beta;
    case DotRole:
        return static_cast<int>(r.dot);
    case DestructiveRole:
        return r.destructive;
    default:
        return {};
    }
}

Qt::ItemFlags SidebarModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) return Qt::NoItemFlags;
    const SidebarRow& r = row(index.row());
    // Headers are neither selectable nor reachable with the arrow keys; actions
    // can be clicked but never hold the selection.
    if (r.kind == SidebarRow::Kind::header) return Qt::NoItemFlags;
    if (r.isSelectable()) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled;
}

// Finds the first row leading to the view. Headers and actions have no target and are passed over;
// a view without a row, such as a tool currently hidden, gives an invalid index.
QModelIndex SidebarModel::indexOf(const ActiveView& view) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].target && *rows_[i].target == view) return index(static_cast<int>(i));
    return {};
}

// Takes over a new row list in one of two ways. If the ids match in number and order, only
// contents changed, as when a log's count goes from 10 to 12, and dataChanged lets the view keep
// its selection and scroll position. A second log type adds rows, so the model is reset and the
// view drops its selection, which the caller then has to restore, for example through indexOf.
void SidebarModel::setRows(std::vector<SidebarRow> rows) {
    // The sizes must be compared first: std::equal with three iterators reads as many elements
    // from rows_ as rows has, and would run past a shorter list.
    const bool sameShape = rows.size() == rows_.size() &&
                           std::equal(rows.begin(), rows.end(), rows_.begin(),
                                      [](const SidebarRow& a, const SidebarRow& b) { return a.id == b.id; });
    if (!sameShape) {
        beginResetModel();
        // The swap has to lie between begin and end, so that views never read new rows while
        // holding old indexes.
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    rows_ = std::move(rows);
    // The rows are already replaced, because views read them back while the signal is handled. No
    // roles are named, which means that all of them may have changed. An empty list has no first
    // or last index to report.
    if (!rows_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

} // namespace quorvane
