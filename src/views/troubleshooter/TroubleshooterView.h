#pragma once

// The performance troubleshooter's screen: the When / Who / What step
// indicator (passed steps go back, later ones are disabled) above the step on
// screen. Every figure comes from TroubleshooterController; an "Analyzing..."
// overlay covers the step while a computation is outstanding. Printing gives
// the pages of the step on screen, portrait.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"

#include <QAbstractButton>
#include <QWidget>
#include <array>
#include <vector>

class QScrollArea;

namespace quorvane {

class PrintAfterRun;

class AnalyzingOverlay;
class AppState;
class CallStepPage;
class ClientStepPage;
class SpikeStepPage;
class TroubleshooterController;

// One step of the indicator: its circle (checkmark once passed) and texts.
class StepButton : public QAbstractButton {
    Q_OBJECT
public:
    StepButton(int step, const QString& title, QWidget* parent = nullptr);
    void setCurrentStep(int current);
    int step() const { return step_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int step_;
    int current_ = 1;
};

class TroubleshooterView : public QWidget {
    Q_OBJECT
public:
    explicit TroubleshooterView(AppState& appState, QWidget* parent = nullptr);
    ~TroubleshooterView() override;

    TroubleshooterController& controller() const { return *controller_; }
    StepButton* stepButton(int step) const { return steps_[static_cast<std::size_t>(step - 1)]; }
    SpikeStepPage* spikeStep() const { return step1_; }
    ClientStepPage* clientStep() const { return step2_; }
    CallStepPage* callStep() const { return step3_; }
    AnalyzingOverlay* analyzingOverlay() const { return overlay_; }

    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant's, built on the print job's thread.
    PrintJobSpec printJob() const;
    void printDocument();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyStep();

    AppState& appState_;
    TroubleshooterController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    std::array<StepButton*, 3> steps_{};
    QScrollArea* scroll_ = nullptr;
    SpikeStepPage* step1_ = nullptr;
    ClientStepPage* step2_ = nullptr;
    CallStepPage* step3_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
