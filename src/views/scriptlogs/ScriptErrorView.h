#pragma once

// The script errors log screen: cards of the errors, the scripts and steps
// affected and the distinct error codes; the error timeline; the top error
// codes, scripts and steps as clickable bars; and a nine-column table whose
// "Parameter" cells open a JSON parameter, pretty-printed, in a popover.
// Error code 0 is a code like any other here. Prints in landscape.
// GUI thread only.

#include "views/scriptlogs/ScriptLogView.h"

#include <memory>
#include <optional>
#include <unordered_map>

class QFrame;
class QModelIndex;
class QPlainTextEdit;

namespace quorvane {

// The pretty JSON of each row's parameter, worked out once per row and kept
// for the rows' repaints and popovers. GUI thread only.
class ParameterJsonCache {
public:
    const std::optional<QString>& of(const ScriptErrorEntry& entry);
    std::size_t size() const { return cache_.size(); }
    void clear() { cache_.clear(); }

private:
    std::unordered_map<EntryId, std::optional<QString>> cache_;
};

class ScriptErrorView : public ScriptLogView {
    Q_OBJECT
public:
    explicit ScriptErrorView(AppState& appState, QWidget* parent = nullptr);

    PageBuild printBuild() const override;
    DataTableView<ScriptErrorEntry>* entryTable() const { return table_; }
    const ParameterJsonCache& parameterCache() const { return *cache_; }
    // Opens the popover of a row on the table's page (its position there);
    // false when the row's parameter is no JSON object or array.
    bool showParameterPopover(int pageRow);
    // The open popover's text box, or null.
    QPlainTextEdit* parameterPopover() const;

private:
    void cellClicked(const QModelIndex& index);

    std::shared_ptr<ParameterJsonCache> cache_ = std::make_shared<ParameterJsonCache>();
    DataTableView<ScriptErrorEntry>* table_ = nullptr;
    QFrame* popover_ = nullptr;
};

} // namespace quorvane
