#pragma once

// The state of the Client Stats screen apart from its widgets: the figures of
// the last background computation over the window's date-filtered
// ClientStats entries, the remote-calls chart's drag-to-filter range, whether
// the raw statistics section is open and the raw rows it lists.
//
// The figures always cover the whole date window; a committed time range only
// narrows the raw rows (and opens their section), so it never restarts the
// computation. GUI thread only.

#include "analysis/ClientStatsAnalysis.h"
#include "model/EntryView.h"
#include "views/shared/AnalysisScreenController.h"

#include <QFont>
#include <memory>

namespace quorvane {

class ClientStatsController : public AnalysisScreenController {
    Q_OBJECT
public:
    explicit ClientStatsController(AppState& appState, QObject* parent = nullptr);

    // Never null; the empty results until the first computation is stored.
    const std::shared_ptr<const ClientStatsResults>& results() const { return results_; }
    // The summary table's Client column for the stored results' names in
    // `clientNameFont` (see clientNameColumnWidth), measured with them on
    // the worker: a hundred thousand client names take a while.
    double clientNameWidth() const { return clientNameWidth_; }
    void setClientNameFont(const QFont& font) { clientNameFont_ = font; }

    // The date-window entries, whatever the range says.
    EntryView<ClientStatsEntry> windowEntries() const;
    // The date-window entries inside the committed range.
    const EntryView<ClientStatsEntry>& displayedRawEntries() const { return displayedRawEntries_; }
    bool showRawData() const { return showRawData_; }
    void setShowRawData(bool show);

    void recompute() override;
    void refreshRows() override;

signals:
    void displayedRawEntriesChanged();
    void showRawDataChanged(bool show);
    // A range was committed: the screen brings the raw section to the top.
    void rawSectionRequested();

private:
    void onCommittedRangeChanged(OptionalDateRange range);

    std::shared_ptr<const ClientStatsResults> results_;
    QFont clientNameFont_;
    double clientNameWidth_ = 220;
    bool showRawData_ = false;
    EntryView<ClientStatsEntry> displayedRawEntries_;
};

} // namespace quorvane
