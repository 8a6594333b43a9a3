#pragma once

// The rows of a window's sidebar: section headers, the screens the window can
// show, the status of the assistant and the live server, and the two actions.
// `sidebarRows` decides the rows from a snapshot of the state they show;
// `SidebarModel` presents them to a list view. GUI thread.

#include "app/sidebar/StatusSummaries.h"
#include "model/ActiveView.h"

#include <QAbstractListModel>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

class AIAssistantState;
class DataStore;
class SettingsState;

// Everything the sidebar shows, read at one moment.
struct SidebarInputs {
    std::vector<std::pair<LogType, std::int64_t>> loadedLogs; // in LogType order, non-empty only
    bool canRunTroubleshooter = false;
    bool hasTimelineData = false;
    std::size_t schemaCount = 0;
    bool diagnosticsEnabled = false;
    std::size_t diagnosticCount = 0;
    AssistantSummary assistant;
    LiveServerSummary server;
};

SidebarInputs readSidebarInputs(const DataStore& store, const SettingsState& settings,
                                const AIAssistantState& assistant);

struct SidebarRow {
    enum class Kind { header, plain, loadedLog, schema, status, diagnostics, action };
    enum class Action { none, addMoreFiles, clearAll };
    enum class Dot { none, green, yellow, red, secondary };
    enum class Badge { none, count, warning };

    Kind kind = Kind::plain;
    QString id;       // stable identity of the row
    QString text;     // row text, section title of a header, first line of a two-line row
    QString subtitle; // second line of schema and status rows
    QString symbol;   // symbol name of the row's icon, if any
    QString badgeText;
    Badge badge = Badge::none;
    bool beta = false;
    Dot dot = Dot::none;
    std::optional<ActiveView> target;
    Action action = Action::none;
    bool destructive = false;

    bool isSelectable() const { return target.has_value(); }
};

std::vector<SidebarRow> sidebarRows(const SidebarInputs& inputs);

// The assistant row's title: the model without ":latest", else the providers.
QString aiAssistantRowTitle(const AssistantSummary& assistant);
// The server row's title: the server's name once connected.
QString serverRowTitle(const LiveServerSummary& server);

class SidebarModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        IdRole,
        SubtitleRole,
        SymbolRole,
        BadgeRole,
        BetaRole,
        DotRole,
        DestructiveRole,
    };

    explicit SidebarModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const SidebarRow& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }
    const std::vector<SidebarRow>& rows() const { return rows_; }
    // The row that selects `view`, or an invalid index.
    QModelIndex indexOf(const ActiveView& view) const;

    // Replaces the rows: a reset when rows come or go, otherwise a change of
    // their contents only (the list keeps its selection).
    void setRows(std::vector<SidebarRow> rows);

private:
    std::vector<SidebarRow> rows_;
};

} // namespace quorvane
