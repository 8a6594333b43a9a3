/*
 * Ties one callback to the change signals of the application state, its data store and the AI
 * assistant. Each signal has its own connection, so a change that emits several runs the callback
 * several times, and registering the same context twice doubles the calls.
 */
#include "state/PromptEstimateInputs.h"

#include "state/AppState.h"

namespace quorvane {

void onPromptInputsChanged(AppState& state, QObject* context, const std::function<void()>& changed) {
    // A braced list needs one pointer type, so signals grouped in a loop must share their class
    // and signature.
    for (auto signal :
         {&AppState::activeViewChanged, &AppState::troubleshooterContextChanged,
          &AppState::logCorrelationSelectedIncidentChanged, &AppState::ganttSelectedDateChanged})
        QObject::connect(&state, signal, context, changed);
    QObject::connect(&state, &AppState::logCorrelationStepChanged, context, changed);
    for (auto signal : {&DateWindow::dateStartChanged, &DateWindow::dateEndChanged})
        QObject::connect(&state, signal, context, changed);
    DataStore& data = state.data();
    QObject::connect(&data, &DataStore::dataVersionChanged, context, changed);
    // Top Call Stats targets take more room once a Design Report names them.
    QObject::connect(&data, &DataStore::ddrDatabasesChanged, context, changed);
}

void onPromptEstimateInputsChanged(AppState& state, QObject* context, const std::function<void()>& changed) {
    // Builds on the prompt's inputs, so a signal added there reaches these callers too.
    onPromptInputsChanged(state, context, changed);
    AIAssistantState& ai = state.aiAssistant();
    for (auto signal :
         {&AIAssistantState::selectedModelNameChanged, &AIAssistantState::selectedModelContextLengthChanged})
        QObject::connect(&ai, signal, context, changed);
}

} // namespace quorvane
