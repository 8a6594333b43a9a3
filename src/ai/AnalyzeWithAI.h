#pragma once

// The data tables' "Analyze Row with AI" action for one log type: present
// only while the window's assistant is available (an empty function
// otherwise, so the table offers no AI entries). Every analysis screen takes
// it from here.
//
// The action hands the rows to the assistant, which opens the analysis panel
// and asks the log view's question about exactly those rows, in the order the
// table passes them. It returns at once: the question is put once control is
// back in the event loop (after the table's menu has closed). GUI thread.

#include "ai/AIAssistantState.h"
#include "ai/context/AIContextSource.h"
#include "model/LogType.h"
#include "model/store/DataStore.h"

#include <functional>
#include <vector>

namespace quorvane {

template <typename Entry>
std::function<void(const std::vector<Entry>&)> analyzeWithAIAction(AIAssistantState& assistant,
                                                                   AIContextSource& window, LogType type) {
    if (assistant.status().kind != AIConnectionStatus::Kind::available) return {};
    return [&assistant, &window, type](const std::vector<Entry>& rows) {
        std::vector<EntryId> ids;
        ids.reserve(rows.size());
        for (const Entry& row : rows)
            ids.push_back(row.id);
        // The rows are found again in the store's list by id, so the
        // question reads the shared entries and copies none. The assistant
        // belongs to the window: a window closed first drops the call.
        QMetaObject::invokeMethod(
            &assistant,
            [&assistant, &window, type, ids = std::move(ids)] {
                assistant.analyzeSelectedEntries(selectEntryIds(window.data().entries(type), ids), type,
                                                 window);
            },
            Qt::QueuedConnection);
    };
}

} // namespace quorvane
