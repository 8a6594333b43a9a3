#pragma once

// The lists of the request-log screens (Data API, OData, Web Publishing
// Engine): the breakdown panel, whose rows break the requests down by one
// key and filter the table when clicked, and the error-code list. Each
// screen configures the panels it has; the row label, the highlight of the
// selected row and the error-code list's header are the same for all.
// GUI thread only.

#include "analysis/RequestLogAnalysis.h"
#include "components/SelectableRowList.h"
#include "components/cards/CardPanel.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPalette;
class QToolButton;

namespace quorvane {

// The header of the error-code lists: "Code" (60 pt), "Description" (the
// rest), "Count" (70 pt, trailing).
std::vector<RowListColumn> errorCodesTable();
// A breakdown row's first cell: its label in the caption style, monospaced
// when asked (the selected row's label is drawn bold by the list).
RowListCell breakdownRowLabel(bool monospaced, const RequestBreakdownRow& row);
// The highlight behind the selected breakdown row, and behind the selected code.
std::optional<QColor> selectedRowBackground(const std::optional<QString>& selection,
                                            const RequestBreakdownRow& row, const QPalette& palette);
std::optional<QColor> selectedErrorCodeBackground(std::optional<std::int64_t> selection, std::int64_t code,
                                                  const QPalette& palette);
// The list key of an error code.
QString errorCodeKey(std::int64_t code);

// One panel's fixed layout.
struct RequestPanelSpec {
    RequestBreakdown breakdown = RequestBreakdown::ip;
    QString title;
    QStringList headers;       // the key, "Requests", "Errors", then one per listed field
    std::vector<int> widths;   // one per header, in points
    std::vector<int> maxLines; // lines of the listed fields' cells
    bool monospacedLabel = false;
};

// The Data API's and OData's three panels.
RequestPanelSpec requestPanelSpec(RequestBreakdown breakdown);
QString requestPanelTitle(RequestBreakdown breakdown);
// The WPE log's two panels (address and account), five columns each.
RequestPanelSpec wpePanelSpec(RequestBreakdown breakdown);

class RequestBreakdownPanel : public CardPanel {
    Q_OBJECT
public:
    static constexpr int kMaximumListHeight = 300;

    explicit RequestBreakdownPanel(QWidget* parent = nullptr);

    void showPanel(const RequestPanelSpec& setup, std::shared_ptr<const RequestLogResults> results,
                   const std::optional<QString>& selection);
    void setSelection(const std::optional<QString>& selection);

    const RequestPanelSpec& setup() const { return setup_; }
    QLabel* titleLabel() const { return title_; }
    QToolButton* closeButton() const { return close_; }
    SelectableRowList* rows() const { return list_; }

signals:
    void rowClicked(const QString& key);
    void closeClicked();

private:
    RequestPanelSpec setup_;
    std::shared_ptr<const RequestLogResults> results_;
    QLabel* title_ = nullptr;
    QToolButton* close_ = nullptr;
    SelectableRowList* list_ = nullptr;
};

// The error-code list: one row per code, most frequent first, at most 200 pt tall.
class RequestErrorCodeList : public SelectableRowList {
    Q_OBJECT
public:
    static constexpr int kMaximumListHeight = 200;

    explicit RequestErrorCodeList(QWidget* parent = nullptr);
    void setCodes(std::shared_ptr<const RequestLogResults> results, std::optional<std::int64_t> selection);

signals:
    void codeClicked(std::int64_t code);

private:
    std::shared_ptr<const RequestLogResults> results_;
};

} // namespace quorvane
