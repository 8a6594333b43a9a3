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
#include <QRect>
#include <QWidget>
#include <array>
#include <deque>
#include <memory>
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

// How the columns of an anomaly table share its width, the same for its
// header and every row: the declared widths while they fit; narrower, the
// time, type, severity and count columns give up their declared widths down
// to their headings on one line and their cells (a whole timestamp, badge and
// count, the longest word of a type name), then their headings wrap between
// words, then a timestamp breaks between its date and its time of day; the
// summary takes the rest, cut with "…" and whole in its tool tip.
// Only a table narrower than all that scrolls sideways.
class AnomalyColumnFit {
public:
    enum Column : std::size_t { disclosure, time, type, severity, summary, count, kColumns };
    using Widths = std::array<int, kColumns>;
    static constexpr int kPadX = 8; // on each side of a line
    static constexpr int kGap = 8;  // between a column's text and the next column's
    static constexpr int kSummaryLeast = 40;

    // Measures the headings and the cells of `rows`.
    explicit AnomalyColumnFit(const std::vector<Anomaly>& rows);

    static QStringList titles();
    // The column widths of a line `width` pixels wide (its padding included).
    Widths widthsAt(int width) const;
    // Where each column's text goes in a line `width` wide, between `top`
    // and `top + height` (the gaps left out).
    std::array<QRect, kColumns> textRects(int width, int top, int height) const;
    // A line's width with every column at its least, its heading wrapped.
    int leastWidth() const;
    // A line's width with the declared column widths.
    int preferredWidth() const;

private:
    // 0: declared widths, 1: headings on one line, 2: headings wrapped,
    // 3: timestamps on two lines.
    std::array<std::array<double, kColumns>, 4> levels_{};
    mutable int cachedWidth_ = -1;
    mutable Widths cached_{};
};

// One anomaly as a line of columns (time, type, severity, summary, count) that
// a click unfolds to show its detail.
class AnomalyDisclosureRow : public QWidget {
    Q_OBJECT
public:
    // A row of its own, its columns fitted to it alone.
    explicit AnomalyDisclosureRow(const Anomaly& anomaly, QWidget* parent = nullptr);
    // A row of a table whose columns `columns` fits.
    AnomalyDisclosureRow(const Anomaly& anomaly, std::shared_ptr<const AnomalyColumnFit> columns,
                         QWidget* parent);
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
    // Queues one row (and the divider after it) for the end of `table`,
    // whose columns `columns` fits.
    void add(QWidget* table, std::shared_ptr<const AnomalyColumnFit> columns, const Anomaly& anomaly);
    void start();
    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Pending {
        QPointer<QWidget> table;
        std::shared_ptr<const AnomalyColumnFit> columns;
        Anomaly anomaly;
    };
    void buildBatch();

    std::deque<Pending> pending_;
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
