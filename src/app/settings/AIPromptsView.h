#pragma once

// The "AI Prompts" tab of the settings window: one row per screen whose
// question the user may replace (four analysis screens, then the log screen of
// every log type), each with an editor over the stored override, "Edit
// Default" and "Reset". Every keystroke is stored at once; emptying an editor
// removes its override. The overrides live in SettingsState::customPrompts,
// which only this screen writes. GUI thread.

#include "model/ActiveView.h"

#include <QList>
#include <QScrollArea>

namespace quorvane {

class SettingsState;
class PromptRow;

class AIPromptsView : public QScrollArea {
    Q_OBJECT
public:
    explicit AIPromptsView(SettingsState& settings, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {640, 600}; }

    // The screens of the first section, in order.
    static QList<ActiveView> analysisViews();
    // The row's label: "Overview" is not translated, the others are.
    static QString promptLabel(const ActiveView& view);

    // The stored override of the view's key, or the empty text.
    QString overrideText(const ActiveView& view) const;
    // Stores a non-empty text verbatim; the empty text removes the key.
    void setOverrideText(const ActiveView& view, const QString& text);
    // Stores the built-in question as the override.
    void editDefault(const ActiveView& view);
    void resetPrompt(const ActiveView& view);

private:
    void refresh();

    SettingsState& settings_;
    QList<PromptRow*> rows_;
};

} // namespace quorvane
