/*
 * Builds the breakdown panel and the error-code list, both of which put request-log results into
 * selectable rows. A spec function chooses the headers, widths and line limits for a breakdown,
 * and the panel turns that spec into columns and fetches row content from the shared results by
 * index. Clicks leave as signals carrying a row key or a code, and the owner hands the resulting
 * selection back in. Row keys therefore have to match the keys used by the filters.
 */
#include "views/requestlogs/RequestLogPanels.h"

#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "views/shared/ViewHeader.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace quorvane {

namespace {

// Gives the free functions and widgets here a tr() in the context of RequestLogView. Translations
// are looked up by that context name, so changing it would lose them.
struct RequestPanelText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::RequestLogView)
};

// The longest dotted IPv4 form, 15 characters, used as the least text that an address column must
// have room for.
const QString kWidestAddress = QStringLiteral("255.255.255.255");

} // namespace

std::vector<RowListColumn> errorCodesTable() {
    return {
        RowListColumn{RequestPanelText::tr("Code"), 60, Qt::AlignLeft, true},
        RowListColumn{RequestPanelText::tr("Description"), std::nullopt, Qt::AlignLeft},
        RowListColumn{RequestPanelText::tr("Count"), 70, Qt::AlignRight, true},
    };
}

RowListCell breakdownRowLabel(bool monospaced, const RequestBreakdownRow& row) {
    return RowListCell{row.primaryLabel, std::nullopt, monospaced};
}

// Compares the selection with the row's id, not its label, because the id is also the key that a
// click reports.
std::optional<QColor> selectedRowBackground(const std::optional<QString>& selection,
                                            const RequestBreakdownRow& row, const QPalette& palette) {
    return selectedRowBackground(selection, row.id, palette);
}

// One form of the key serves the row, the selection and the click. It must stay free of digit
// grouping: "1631" reads back through toLongLong(), while "1,631" would fail.
QString errorCodeKey(std::int64_t code) {
    return QString::number(code);
}

// An unset selection stays unset instead of becoming a key, so it can't match a code such as 0.
std::optional<QColor> selectedErrorCodeBackground(std::optional<std::int64_t> selection, std::int64_t code,
                                                  const QPalette& palette) {
    return selectedRowBackground(selection ? std::optional(errorCodeKey(*selection)) : std::nullopt,
                                 errorCodeKey(code), palette);
}

QString requestPanelTitle(RequestBreakdown breakdown) {
    switch (breakdown) {
    case RequestBreakdown::account:
        return RequestPanelText::tr("Account Breakdown");
    case RequestBreakdown::database:
        return RequestPanelText::tr("Database Breakdown");
    // The address case leaves the switch for the return below it, which also gives the function a
    // value on every path.
    case RequestBreakdown::ip:
        break;
    }
    return RequestPanelText::tr("IP Address Breakdown");
}

// Headers and widths are parallel lists, so a new column needs an entry in both. The first three
// columns are the label, the requests and the errors, and showPanel() relies on that order.
RequestPanelSpec requestPanelSpec(RequestBreakdown breakdown) {
    RequestPanelSpec setup;
    setup.breakdown = breakdown;
    setup.title = requestPanelTitle(breakdown);
    // These limits start at the fourth column: index 3 reads the first value, 2 lines, and index 5
    // the last, 1 line.
    setup.maxLines = {2, 2, 1};
    switch (breakdown) {
    case RequestBreakdown::ip:
        setup.headers = {RequestPanelText::tr("IP Address"), RequestPanelText::tr("Requests"),
                         RequestPanelText::tr("Errors"),     RequestPanelText::tr("Accounts"),
                         RequestPanelText::tr("Databases"),  RequestPanelText::tr("Methods")};
        setup.widths = {150, 90, 70, 180, 180, 140};
        setup.monospacedLabel = true;
        break;
    case RequestBreakdown::account:
        setup.headers = {RequestPanelText::tr("Account"),   RequestPanelText::tr("Requests"),
                         RequestPanelText::tr("Errors"),    RequestPanelText::tr("IP Addresses"),
                         RequestPanelText::tr("Databases"), RequestPanelText::tr("Methods")};
        setup.widths = {150, 90, 70, 200, 180, 140};
        break;
    case RequestBreakdown::database:
        setup.headers = {RequestPanelText::tr("Database"), RequestPanelText::tr("Requests"),
                         RequestPanelText::tr("Errors"),   RequestPanelText::tr("IP Addresses"),
                         RequestPanelText::tr("Accounts"), RequestPanelText::tr("Methods")};
        setup.widths = {180, 90, 70, 200, 180, 140};
        break;
    }
    return setup;
}

// Describes five columns instead of six, so there are only two line limits, for the columns at
// index 3 and 4.
RequestPanelSpec wpePanelSpec(RequestBreakdown breakdown) {
    RequestPanelSpec setup;
    // There is no database breakdown here, so a request for one becomes the address panel. The
    // title and headers below use the corrected value, not the argument.
    setup.breakdown = breakdown == RequestBreakdown::account ? breakdown : RequestBreakdown::ip;
    setup.title = requestPanelTitle(setup.breakdown);
    setup.widths = {150, 90, 70, 200, 140};
    setup.maxLines = {2, 1};
    if (setup.breakdown == RequestBreakdown::ip) {
        setup.headers = {RequestPanelText::tr("IP Address"), RequestPanelText::tr("Requests"),
                         RequestPanelText::tr("Errors"), RequestPanelText::tr("Accounts"),
                         RequestPanelText::tr("Modules")};
        setup.monospacedLabel = true;
    } else {
        setup.headers = {RequestPanelText::tr("Account"), RequestPanelText::tr("Requests"),
                         RequestPanelText::tr("Errors"), RequestPanelText::tr("IP Addresses"),
                         RequestPanelText::tr("Modules")};
    }
    return setup;
}

// --- breakdown panel ---------------------------------------------------------------

RequestBreakdownPanel::RequestBreakdownPanel(QWidget* parent)
    : CardPanel(parent) {
    auto* titleRow = new QHBoxLayout;
    title_ = makeSectionTitle(QString(), this);
    close_ = new QToolButton(this);
    close_->setAutoRaise(true);
    close_->setIcon(symbolIcon(QStringLiteral("xmark.circle.fill"), secondaryColor(palette())));
    close_->setToolTip(RequestPanelText::tr("Close"));
    close_->setAccessibleName(RequestPanelText::tr("Close"));
    close_->setCursor(Qt::PointingHandCursor);
    titleRow->addWidget(title_);
    titleRow->addStretch(1);
    titleRow->addWidget(close_);
    stack()->addLayout(titleRow);
    stack()->addWidget(
        makeSecondaryCaption(RequestPanelText::tr("Click a row to filter the main table"), this));
    // The list starts without columns; showPanel() supplies them, since they depend on the
    // breakdown.
    list_ = new SelectableRowList({}, kMaximumListHeight, this);
    stack()->addWidget(list_);
    connect(list_, &SelectableRowList::rowClicked, this, &RequestBreakdownPanel::rowClicked);
    connect(close_, &QToolButton::clicked, this, &RequestBreakdownPanel::closeClicked);
}

// Replaces the columns, the rows and the selection together, so the same panel widget can switch
// between breakdowns. The results must not be null, as the rows are read from them straight away.
void RequestBreakdownPanel::showPanel(const RequestPanelSpec& setup,
                                      std::shared_ptr<const RequestLogResults> results,
                                      const std::optional<QString>& selection) {
    setup_ = setup;
    results_ = std::move(results);
    title_->setText(setup_.title);
    std::vector<RowListColumn> columns;
    for (std::size_t c = 0; c < static_cast<std::size_t>(setup_.headers.size()); ++c) {
        RowListColumn column{setup_.headers[qsizetype(c)], setup_.widths.at(c)};
        if (c == 0) {
            column.monospaced = setup_.monospacedLabel;
            column.maxLines = 1000; // the label is never cut
            column.boldWhenSelected = true;
        } else if (c < 3) {
            // The two counts are monospaced as well, which is why the address rule below has to
            // leave out indexes 1 and 2.
            column.monospaced = true;
        } else {
            // Shifts the column index to the line limits: index 4 reads entry 1. Of the fourth
            // headers in English, "IP Addresses" gets the monospaced font and "Accounts" does not.
            column.maxLines = setup_.maxLines.at(c - 3);
            column.secondLine = true; // the listed fields go under a narrow panel's counts
            // Lists of addresses are monospaced, whatever the panel.
            column.monospaced = c == 3 && setup_.headers[3].contains(QStringLiteral("IP"));
        }
        // An address keeps its line, however narrow the panel.
        if (column.monospaced && c != 1 && c != 2) column.leastText = kWidestAddress;
        columns.push_back(std::move(column));
    }
    list_->setColumns(std::move(columns));
    // The row function keeps this shared pointer, so the rows it reads stay alive for as long as
    // the list holds the function, even after results_ is replaced.
    const auto rows = results_;
    const RequestBreakdown breakdown = setup_.breakdown;
    const bool monospaced = setup_.monospacedLabel;
    const QColor red = textColor(SystemColor::red, palette());
    const QColor secondary = secondaryColor(palette());
    const std::vector<RequestBreakdownRow>& list = rows->breakdownRows(breakdown);
    list_->setRows(list.size(), [rows, breakdown, monospaced, red, secondary](std::size_t i) {
        const RequestBreakdownRow& row = rows->breakdownRows(breakdown)[i];
        RowListRow out{row.id, {breakdownRowLabel(monospaced, row)}};
        out.cells.push_back({formatDecimal(row.requests)});
        // Errors stand out in red only when there are some; a count of 0 takes the secondary
        // colour.
        out.cells.push_back({formatDecimal(row.errors), row.errors > 0 ? red : secondary});
        // The label, requests and errors fill the first three cells, so these texts start at index
        // 3 and must follow the order of the remaining headers.
        for (const QString& text : row.columns)
            out.cells.push_back({text});
        return out;
    });
    // The key is applied even when no row of these results carries it, since a filter may outlast
    // its entries.
    list_->setSelectedKey(selection);
}

// Changes the marked row alone, which spares a rebuild of columns and rows when only the filter
// has changed.
void RequestBreakdownPanel::setSelection(const std::optional<QString>& selection) {
    list_->setSelectedKey(selection);
}

// --- error codes -------------------------------------------------------------------

RequestErrorCodeList::RequestErrorCodeList(QWidget* parent)
    : SelectableRowList(errorCodesTable(), kMaximumListHeight, parent) {
    // Turns the row key back into a number for codeClicked. A key that doesn't parse is dropped,
    // so it can't pass for code 0.
    connect(this, &SelectableRowList::rowClicked, this, [this](const QString& key) {
        bool ok = false;
        const std::int64_t code = key.toLongLong(&ok);
        if (ok) emit codeClicked(code);
    });
}

void RequestErrorCodeList::setCodes(std::shared_ptr<const RequestLogResults> results,
                                    std::optional<std::int64_t> selection) {
    results_ = std::move(results);
    // The row function holds its own pointer to the results, so a later call that replaces
    // results_ doesn't pull the rows from under it.
    const auto rows = results_;
    setRows(rows->errorCodeRows.size(), [rows](std::size_t i) {
        const RequestErrorCodeRow& row = rows->errorCodeRows[i];
        // Codes are never grouped; counts are.
        return RowListRow{errorCodeKey(row.id),
                          {{QString::number(row.id)}, {row.description}, {formatDecimal(row.count)}}};
    });
    // Uses the same key form as the rows above, so a selected 401 marks the row keyed "401", and
    // no selection clears the mark.
    setSelectedKey(selection ? std::optional(errorCodeKey(*selection)) : std::nullopt);
}

} // namespace quorvane
