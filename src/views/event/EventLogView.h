#pragma once

// The Event log screen: four summary cards, finding sections (crashes,
// schedule aborts, client disconnects, top error event IDs, server
// schedules), severity chips and a category picker, a timeline on which a
// dragged range narrows the table, and the table of the displayed entries.
// The figures come from EventLogController's background computation; an
// "Analyzing..." overlay covers the screen while one is outstanding. The
// screen prints its own pages when the window asks while it is shown.

#include "components/filters/FilterChip.h"
#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableView.h"
#include "model/LogEntries.h"

#include <QList>
#include <QWidget>
#include <map>

class QComboBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quorvane {

class PrintAfterRun;

class AnalyzingOverlay;
class AppState;
class ErrorEventList;
class EventLogController;
class EventScheduleTable;
class SectionCard;
class StatCard;
class EventTimelineSection;

// One severity filter chip: a capsule tinted in the severity's colour while selected.
class SeverityChip : public FilterChip {
    Q_OBJECT
public:
    SeverityChip(Severity severity, QWidget* parent = nullptr);
    Severity severity() const { return severity_; }
    QColor severityColor() const { return chipColor(); }

private:
    Severity severity_;
};

class EventLogView : public QWidget {
    Q_OBJECT
public:
    explicit EventLogView(AppState& appState, QWidget* parent = nullptr);
    ~EventLogView() override;

    EventLogController& controller() const { return *controller_; }

    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant's, built on the print job's thread.
    PrintJobSpec printJob() const;
    void printDocument();

    // --- what the screen shows (tests and accessibility) ---
    QString subtitle() const;
    QList<StatCard*> cards() const { return cards_; }
    SectionCard* crashSection() const { return crashSection_; }
    SectionCard* abortSection() const { return abortSection_; }
    SectionCard* disconnectSection() const { return disconnectSection_; }
    SectionCard* errorSection() const { return errorSection_; }
    SectionCard* scheduleSection() const { return scheduleSection_; }
    EventScheduleTable* scheduleTable() const { return scheduleTable_; }
    QLabel* scheduleReadFailure() const { return scheduleFailure_; }
    const std::map<Severity, SeverityChip*>& severityChips() const { return chips_; }
    QComboBox* categoryPicker() const { return categoryPicker_; }
    EventTimelineSection* timelineSection() const { return timeline_; }
    DataTableView<EventLogEntry>* table() const { return table_; }
    AnalyzingOverlay* analyzingOverlay() const { return overlay_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildFilterBar(QWidget* parent);
    void applyResults();
    void applySeverities();
    void applyTimeline();
    void applyScheduleSection();
    void refillCategoryPicker();
    void syncCategoryPicker();
    void applyAIAction();
    void updateOverlay();

    AppState& appState_;
    EventLogController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    QLabel* subtitleLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<StatCard*> cards_;
    SectionCard* crashSection_ = nullptr;
    SectionCard* abortSection_ = nullptr;
    SectionCard* disconnectSection_ = nullptr;
    SectionCard* errorSection_ = nullptr;
    SectionCard* scheduleSection_ = nullptr;
    EventScheduleTable* scheduleTable_ = nullptr;
    QLabel* scheduleFailure_ = nullptr;
    std::map<Severity, SeverityChip*> chips_;
    QComboBox* categoryPicker_ = nullptr;
    EventTimelineSection* timeline_ = nullptr;
    DataTableView<EventLogEntry>* table_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
