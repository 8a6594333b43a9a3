#pragma once

// The entry table of an analysis screen: made for the log's record type at
// the foot of the screen's page, its rows set from the entries the screen
// shows, and its "Analyze Row with AI" action present while the window's
// assistant is available. GUI thread only.

#include "ai/AIAssistantState.h"
#include "ai/AnalyzeWithAI.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableView.h"
#include "model/EntryView.h"

#include <QLayout>
#include <functional>

namespace quorvane {

class EntryTableSlot {
public:
    template <typename E>
    DataTableView<E>* install(std::vector<DataTableColumn<E>> columns, DataTableOptions options,
                              QWidget* page, AIAssistantState& assistant, AIContextSource& window,
                              LogType type) {
        auto* table = new DataTableView<E>(std::move(columns), std::move(options), page);
        table_ = table;
        setRows_ = [table](const FilteredEntries& rows) { table->setItems(EntryView<E>(rows)); };
        // The page scrolls; the table is as tall as its rows.
        table->grid()->setFitToRows(true);
        page->layout()->addWidget(table);
        const auto refresh = [table, &assistant, &window, type] {
            table->setOnAnalyzeWithAI(analyzeWithAIAction<E>(assistant, window, type));
        };
        QObject::connect(&assistant, &AIAssistantState::statusChanged, table, refresh);
        refresh();
        return table;
    }

    DataTableViewBase* table() const { return table_; }
    // Nothing before install().
    void setRows(const FilteredEntries& rows) const {
        if (setRows_) setRows_(rows);
    }

private:
    DataTableViewBase* table_ = nullptr;
    std::function<void(const FilteredEntries&)> setRows_;
};

} // namespace quorvane
