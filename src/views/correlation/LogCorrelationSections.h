#pragma once

// The pieces of the log-correlation screen: the wizard's step label, the
// framed incident row, a log's anomaly block (its table in
// LogCorrelationAnomalyTable.h), the event sequence, a root-cause finding's
// card, the key-details box and the general troubleshooting box. Each is
// built from values and keeps no state. GUI thread only.

#include "analysis/anomaly/LogCorrelation.h"
#include "components/style/TextStyles.h"
#include "views/correlation/LogCorrelationAnomalyTable.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>
#include <utility>

class QFrame;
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

// A log's block of the incident analysis: name and count, one card per
// anomaly type (raw-value order), the table of its anomalies in its rows'
// order. `rows`: the block's rows as the table takes them (null: made here);
// `opening`: which rows start unfolded and who hears of a click on one.
QWidget* makeLogTypeBlock(const IncidentLogBlock& block, std::shared_ptr<const AnomalyTableRows> rows,
                          QWidget* parent, AnomalyRowOpening opening = {});
// "Event Sequence" and `events` (the first anomaly of each type), joined like process steps.
QWidget* makeEventSequence(const std::vector<Anomaly>& events, QWidget* parent);
QWidget* makePatternCard(const MatchedPattern& pattern, QWidget* parent);
// Null for no key details.
QWidget* makeKeyDetailsBox(const std::vector<KeyDetail>& details, QWidget* parent);
// "General Troubleshooting" and its `steps`.
QWidget* makeGeneralTroubleshootingBox(const QStringList& steps, QWidget* parent);

} // namespace quorvane
