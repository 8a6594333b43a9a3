#pragma once

// The content of the log-correlation screen's threshold popover: steppers and
// sliders for the detection thresholds of each log, check boxes that tell the
// rules to ignore error codes, "Reset" and "Re-analyze". Every edit is stored
// at once; only "Re-analyze" starts a run. GUI thread only.

#include "analysis/anomaly/DetectionThresholds.h"
#include "model/LogType.h"

#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quorvane {

class LogCorrelationController;

class ThresholdPanel : public QWidget {
    Q_OBJECT
public:
    explicit ThresholdPanel(LogCorrelationController& controller, QWidget* parent = nullptr);

    QPushButton* resetButton() const { return reset_; }
    QPushButton* reanalyzeButton() const { return reanalyze_; }
    // The omitted-codes groups' titles, in display order (tests).
    QStringList omitGroupTitles() const;
    QLabel* saveErrorLabel() const { return saveError_; }

private:
    struct OmitGroup {
        LogType type = LogType::event;
        QString name;
        QWidget* box = nullptr;
        QPushButton* header = nullptr;
        QWidget* rows = nullptr;
        std::set<std::int64_t> shown; // codes with a row since the panel was built
    };
    void addSection(QVBoxLayout* column, const QString& title, const char* symbol, SystemColor color,
                    const std::function<void(QVBoxLayout*)>& rows);
    // The range of each control is the field's own (thresholdRange).
    void addStepper(QVBoxLayout* rows, const QString& label, std::int64_t DetectionThresholds::*field);
    void addSlider(QVBoxLayout* rows, const QString& label, double step, double DetectionThresholds::*field,
                   std::function<QString(double)> text);
    void addOmitGroup(QVBoxLayout* rows, LogType type, const QString& name);
    void rebuildOmitGroup(OmitGroup& group);
    void sync();

    LogCorrelationController& controller_;
    std::vector<std::function<void()>> syncs_;
    std::vector<OmitGroup> groups_;
    // Each control's field, label and value text, to name stored values that
    // were brought into range.
    struct ControlledField {
        ThresholdField field;
        QString label;
        std::function<QString(double)> text;
    };
    std::vector<ControlledField> fields_;
    QLabel* clamped_ = nullptr;
    bool resetting_ = false; // "Reset" also replaces text typed but not applied
    QPushButton* reset_ = nullptr;
    QPushButton* reanalyze_ = nullptr;
    QLabel* saveError_ = nullptr;
};

} // namespace quorvane
