#pragma once

// The pieces of the log-correlation screen: the wizard's step label, the
// framed incident row, the expandable anomaly row, a log's anomaly block, the
// event sequence, a root-cause finding's card, the key-details box and the
// general troubleshooting box. Each is built from values and keeps no state
// but its own (a row's expansion). GUI thread only.

#include "analysis/anomaly/LogCorrelation.h"
#include "components/style/TextStyles.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <utility>

class QFrame;
class QLabel;
class QVBoxLayout;

namespace quorvane {

// A thin horizontal rule in the palette's mid colour.
QFrame* makeDivider(QWidget* parent);

// A rounded panel: a fill and an optional 1 pt outline inside its edge; its
// layout is a vertical stack with the given padding and spacing.
class TintedPanel : public QWidget {
    Q_OBJECT
public:
    TintedPanel(QColor fill, QColor border, double radius, int padding, int spacing,
                QWidget* parent = nullptr);
    QVBoxLayout* stack() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    double radius_;
};

// "Step n" over a title beside a numbered circle; filled when reached, a tick
// once passed. Disabled while the wizard has not reached it.
class StepLabelButton : public QAbstractButton {
    Q_OBJECT
public:
    StepLabelButton(int number, const QString& title, QWidget* parent = nullptr);
    int number() const { return number_; }
    void setCurrentStep(int step);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    int currentStep_ = 1;
};

// One incident of the list as a framed button: severity symbol, time range and
// "Select"; badges for severity, duration, anomalies and each log; the summary.
class IncidentRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit IncidentRow(const Incident& incident, QWidget* parent = nullptr);
    QStringList badgeTexts() const { return badgeTexts_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AnomalySeverity severity_;
    QStringList badgeTexts_;
};

// One anomaly as a line of columns (time, type, severity, summary, count) that
// a click unfolds to show its detail.
class AnomalyDisclosureRow : public QWidget {
    Q_OBJECT
public:
    explicit AnomalyDisclosureRow(const Anomaly& anomaly, QWidget* parent = nullptr);
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!expanded_); }
    // The detail's label, made on first use.
    QLabel* detailLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* line_;
    QString detailText_;
    QLabel* detail_ = nullptr;
    bool expanded_ = false;
};

// The widths of the anomaly table's fixed columns, shared by its header.
struct AnomalyTableColumns {
    static constexpr int disclosure = 24, time = 140, type = 120, severity = 96, count = 76;
};

// Builds the rows of the anomaly tables a batch at a time: the first batch
// when start() is called, then one batch per turn of the event loop, in the
// order the rows were added, so that an incident of hundreds of anomalies
// never holds up the window while its analysis is built. Rows of a table
// deleted meanwhile are dropped; rows not built yet go with the feeder.
class AnomalyRowFeeder : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kRowsPerBatch = 20;

    explicit AnomalyRowFeeder(QObject* parent = nullptr);
    // Queues one row (and the divider after it) for the end of `table`.
    void add(QWidget* table, const Anomaly& anomaly);
    void start();
    std::size_t pendingCount() const { return pending_.size(); }

private:
    void buildBatch();

    std::deque<std::pair<QPointer<QWidget>, Anomaly>> pending_;
    bool scheduled_ = false;
};

// A log's block of the incident analysis: name and count, one card per
// anomaly type (raw-value order), the table of its anomalies in `rows` order,
// whose rows `feeder` builds.
QWidget* makeLogTypeBlock(LogType logType, const std::vector<Anomaly>& anomalies,
                          const std::vector<Anomaly>& rows, AnomalyRowFeeder& feeder, QWidget* parent);
// "Event Sequence" and the first anomaly of each type, joined like process steps.
QWidget* makeEventSequence(const Incident& incident, QWidget* parent);
QWidget* makePatternCard(const MatchedPattern& pattern, QWidget* parent);
// Null for no key details.
QWidget* makeKeyDetailsBox(const std::vector<KeyDetail>& details, QWidget* parent);
QWidget* makeGeneralTroubleshootingBox(const Incident& incident, QWidget* parent);

} // namespace quorvane
