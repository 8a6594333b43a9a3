#pragma once

// Everything the prompt-size estimate of the active screen and its budget
// read: the active view, the date window, the loaded data and Design Reports,
// the tools' findings (troubleshooter, correlation step and incident,
// timeline day) and the chosen model with its context length. Whoever shows
// the estimate (the explain button, the analysis panel) redraws on each.

#include <QObject>
#include <functional>

namespace quorvane {

class AppState;

// Calls `changed` (in `context`'s thread, while `context` lives) after any
// change of an input of the estimate or the budget.
void onPromptEstimateInputsChanged(AppState& state, QObject* context, const std::function<void()>& changed);
// The same for the inputs of the prompt itself: all but the chosen model and
// its context length.
void onPromptInputsChanged(AppState& state, QObject* context, const std::function<void()>& changed);

} // namespace quorvane
