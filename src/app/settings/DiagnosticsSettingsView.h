#pragma once

// The "Diagnostics" tab of the settings window: the switch that turns the
// capture of uninterpreted log lines on and off, and what it captures. The
// switch reads and writes SettingsState::diagnosticUnknownsEnabled directly and
// follows it when it changes elsewhere; the pane keeps no state of its own.

#include <QScrollArea>

namespace quorvane {

class SettingsState;
class ToggleSwitch;

class DiagnosticsSettingsView : public QScrollArea {
    Q_OBJECT
public:
    explicit DiagnosticsSettingsView(SettingsState& settings, QWidget* parent = nullptr);

    ToggleSwitch* captureSwitch() const { return switch_; }
    QSize sizeHint() const override { return {520, 360}; }

private:
    SettingsState& settings_;
    ToggleSwitch* switch_ = nullptr;
};

} // namespace quorvane
