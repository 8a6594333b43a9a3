#pragma once

// The screen shared by the script logs (script errors, script events): four
// summary cards, the timeline on which a dragged range narrows the table, a
// row of three bar panels (error codes, scripts, and steps or schedules)
// whose bars select what the table shows, and the table of the entries that
// pass every selection. The figures come from ScriptLogController's
// background pass; an overlay covers the screen while one runs. Each log's
// screen adds its table columns and prints its own pages. GUI thread only.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/style/Palette.h"
#include "state/AppState.h"
#include "views/scriptlogs/ScriptLogController.h"
#include "views/shared/EntryTableSlot.h"

#include <QList>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quorvane {

class PrintAfterRun;

class AnalyzingOverlay;
class ScriptBarPanel;
class ScriptTimelineSection;
class StatCard;

// What a card shows: every entry of the date window, or one of the summary's counts.
enum class ScriptFigure { total, scripts, details, errorCodes };

struct ScriptScreenConfig {
    struct Card {
        QString title;
        QString symbol;
        SystemColor color;
        ScriptFigure figure;
    };
    struct Panel {
        QString title;
        SystemColor color;
        QString exportName;
    };
    QString title;   // "Script Errors"
    QString csvName; // "script-errors"
    std::array<Card, 4> cards;
    QString timelineTitle;
    QString timelineYLabel;
    QString timelineExportName;
    std::array<Panel, 3> panels; // error codes, scripts, steps or schedules
    bool landscape = false;      // how the screen prints
};

class ScriptLogView : public QWidget {
    Q_OBJECT
public:
    ScriptLogView(AppState& appState, ScriptLogSource source, ScriptScreenConfig config,
                  QWidget* parent = nullptr);
    ~ScriptLogView() override;

    ScriptLogController& controller() const { return *controller_; }
    const ScriptScreenConfig& config() const { return config_; }

    // The screen's own pages, built by printBuild on this thread (tests).
    std::vector<PrintPage> printPages() const { return buildPagesHere(printBuild()); }
    // The screen's own pages as a build over a snapshot of its state (any thread).
    virtual PageBuild printBuild() const = 0;
    // Own pages then the assistant's (viewPrintJob).
    PrintJobSpec printJob() const;
    void printDocument();

    // --- what the screen shows (tests and accessibility) ---
    QString subtitle() const;
    QList<StatCard*> cards() const { return cards_; }
    ScriptTimelineSection* timelineSection() const { return timeline_; }
    ScriptBarPanel* barPanel(ScriptChart chart) const { return panels_[static_cast<std::size_t>(chart)]; }
    DataTableViewBase* table() const { return tableSlot_.table(); }
    QWidget* analyzingOverlay() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Adds the entry table of the log's record type; called once by each screen.
    template <typename E> DataTableView<E>* installTable(std::vector<DataTableColumn<E>> columns) {
        DataTableView<E>* table = tableSlot_.install(
            std::move(columns), DataTableOptions{50, config_.csvName, 0, true, true, config_.title},
            tableHost_, appState_.aiAssistant(), appState_, controller_->logType());
        refreshAll();
        return table;
    }

    AppState& appState_;

private:
    void refreshAll();
    void refreshResults();
    void refreshFilters();
    void refreshRows();

    ScriptLogController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    ScriptScreenConfig config_;
    QLabel* subtitleLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* tableHost_ = nullptr;
    QList<StatCard*> cards_;
    ScriptTimelineSection* timeline_ = nullptr;
    std::array<ScriptBarPanel*, 3> panels_{};
    EntryTableSlot tableSlot_;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
