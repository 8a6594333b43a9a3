#pragma once

// The Load Schedules log: four summary cards (lines, loaded, missing files,
// distinct schedule types) and a list of every line in log order, each shown
// with its status. Everything is read straight from the window's
// date-filtered entries; the view keeps no results of its own. It prints its
// own pages when the window asks for a print while it is shown.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

class QLabel;
class QListView;
class QScrollArea;

namespace quorvane {

class AppState;
class StatCard;
class LoadSchedulesListModel;

// How a status looks, on screen and in print.
struct LoadScheduleStatusStyle {
    QString label;  // "Loaded", "Missing File", "Summary", "Info"
    QString symbol; // symbol name for symbolIcon
};
LoadScheduleStatusStyle loadScheduleStatusStyle(LoadScheduleStatus status);
// Green, red, blue or grey, in the application's current appearance.
QColor loadScheduleStatusColor(LoadScheduleStatus status);

struct LoadSchedulesSummary {
    std::int64_t total = 0;
    std::int64_t loaded = 0;
    std::int64_t missingFiles = 0;
    std::int64_t scheduleTypes = 0; // distinct types, compared exactly
};

template <typename Entries> LoadSchedulesSummary summarizeLoadSchedules(const Entries& entries) {
    LoadSchedulesSummary s;
    std::set<std::string_view> types;
    for (const LoadSchedulesEntry& e : entries) {
        ++s.total;
        if (e.status == LoadScheduleStatus::loaded) ++s.loaded;
        if (e.status == LoadScheduleStatus::missingFile) ++s.missingFiles;
        if (e.scheduleType) types.insert(e.scheduleType.value().view());
    }
    s.scheduleTypes = static_cast<std::int64_t>(types.size());
    return s;
}

// The texts of one line's row; absent parts are empty and not shown.
struct LoadScheduleRowTexts {
    LoadScheduleStatus status = LoadScheduleStatus::info;
    QString label;
    QString scheduleName;
    QString scheduleType;
    QString missingFile;
    QString rawLine; // only for summary and info lines
    bool hasName = false;
    bool hasType = false;
    bool hasMissingFile = false;
    bool showsRawLine = false;
};
// With `shown`, each text is read as a start of more than `shown`
// characters at most: what a row painted on screen needs of a long text.
LoadScheduleRowTexts loadScheduleRowTexts(const LoadSchedulesEntry& entry,
                                          std::optional<qsizetype> shown = {});

// The printed Detail cell: "Missing: <file>", else the raw line of a summary
// or info line, else empty.
QString loadScheduleDetail(const LoadSchedulesEntry& entry);
// "1,204 lines • 1180 loaded • 3 missing": only the total is grouped.
QString loadSchedulesPrintSubtitle(const LoadSchedulesSummary& summary);
std::vector<DataTableColumn<LoadSchedulesEntry>> loadSchedulesPrintColumns();

inline constexpr std::int64_t kLoadSchedulesRowsPerPrintPage = 36;

// The view's printed pages: a table of 36 lines per page under the header,
// or one page saying "No schedule lines." when there are none.
std::vector<PrintPage> loadSchedulesPrintPages(const EntryView<LoadSchedulesEntry>& entries,
                                               const QDateTime& printDate);

class LoadSchedulesView : public QWidget {
    Q_OBJECT
public:
    explicit LoadSchedulesView(AppState& appState, QWidget* parent = nullptr);
    ~LoadSchedulesView() override;

    // Reads the entries anew.
    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant's, to the print dialog.
    // Own pages then the assistant\'s, built on the print job\'s thread.
    PrintJobSpec printJob() const;
    void printDocument();

    QString subtitle() const;
    QList<StatCard*> cards() const;
    // The list's texts, one per row, in list order (for tests and accessibility).
    int rowCount() const;
    LoadScheduleRowTexts rowTexts(int row) const;
    // The one scroll area of the page: the cards and the list of lines.
    QScrollArea* scrollArea() const { return scroll_; }
    QListView* list() const { return list_; }

private:
    void refresh();

    AppState& appState_;
    QLabel* subtitleLabel_ = nullptr;
    StatCard* totalCard_ = nullptr;
    StatCard* loadedCard_ = nullptr;
    StatCard* missingCard_ = nullptr;
    StatCard* typesCard_ = nullptr;
    QList<StatCard*> cards_;
    LoadSchedulesListModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

} // namespace quorvane
