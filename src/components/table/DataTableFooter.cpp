/*
 * Lays out the strip below a data table and keeps no paging state of its own. Clicks, menu choices
 * and typed page numbers go straight to the controller; its signals, and those of the shared
 * rows-per-page setting, lead back to `refresh`, which rereads everything the widgets show. Pages
 * count from zero in the controller and from one on screen.
 */
#include "components/table/DataTableFooter.h"

#include "components/cards/FlowLayout.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/table/DataTableController.h"
#include "components/table/TableRowsPerPage.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace quorvane {

namespace {
// The button shows only a symbol, so the help text is also the name a screen reader gets.
QToolButton* pageButton(const QString& symbol, const QString& help, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(tablestyle::symbol(symbol));
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

QLabel* captionLabel(QWidget* parent, bool secondary) {
    auto* label = new QLabel(parent);
    label->setFont(tablestyle::captionFont(label->font()));
    if (secondary) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, tablestyle::secondaryText(pal));
        label->setPalette(pal);
    }
    return label;
}
} // namespace

// The controller is held by reference and must outlive the footer's use of it.
DataTableFooter::DataTableFooter(DataTableController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    // The range and the page size lead, the page controls trail; in a narrow
    // window the page controls go below, and wrap onto another line at the
    // trailing edge rather than run past the page.
    auto* row = new ReflowRowLayout(this);
    row->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 6,
                            style()->pixelMetric(QStyle::PM_LayoutRightMargin), 6);
    auto* lead = new QHBoxLayout();
    row->addLayout(lead, 1);
    // A style may answer a negative spacing, meaning it has no single value for all widgets; 6
    // pixels stand in then.
    auto* trail = new FlowLayout(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) < 0
                                     ? 6
                                     : style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing),
                                 4);
    trail->setTrailing(true);
    row->addLayout(trail);

    range_ = captionLabel(this, true);
    lead->addWidget(range_);

    if (controller.options().printTitle) {
        rowsMenu_ = new QComboBox(this);
        rowsMenu_->setAccessibleName(tr("Rows"));
        rowsMenu_->setFont(tablestyle::captionFont(rowsMenu_->font()));
        // The number travels as item data, so choosing and finding an entry never depends on the
        // translated label.
        for (int rows : TableRowsPerPage::kChoices)
            rowsMenu_->addItem(tr("%1 / page").arg(rows), rows);
        rowsMenu_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        lead->addWidget(rowsMenu_);
        // `activated` reports only the user's choices, so the index set in `refresh` does not
        // write the setting again.
        connect(rowsMenu_, &QComboBox::activated, this,
                [this](int index) { controller_.setStoredRowsPerPage(rowsMenu_->itemData(index).toInt()); });
        connect(&TableRowsPerPage::shared(), &TableRowsPerPage::valueChanged, this,
                &DataTableFooter::refresh);
    }
    lead->addStretch(1);

    first_ = pageButton(QStringLiteral("chevron.left.to.line"), tr("First page"), this);
    previous_ = pageButton(QStringLiteral("chevron.left"), tr("Previous page"), this);
    next_ = pageButton(QStringLiteral("chevron.right"), tr("Next page"), this);
    last_ = pageButton(QStringLiteral("chevron.right.to.line"), tr("Last page"), this);

    auto* jump = new QHBoxLayout();
    jump->setSpacing(4);
    auto* pageLabel = captionLabel(this, false);
    pageLabel->setText(tr("Page"));
    pageField_ = new QLineEdit(this);
    pageField_->setFixedWidth(44);
    pageField_->setAlignment(Qt::AlignCenter);
    pageField_->setToolTip(tr("Type a page number and press Return to jump"));
    pageField_->setFont(tablestyle::captionFont(pageField_->font()));
    pageField_->installEventFilter(this);
    pageCount_ = captionLabel(this, false);
    jump->addWidget(pageLabel);
    jump->addWidget(pageField_);
    jump->addWidget(pageCount_);

    trail->addWidget(first_);
    trail->addWidget(previous_);
    trail->addLayout(jump);
    trail->addWidget(next_);
    trail->addWidget(last_);

    connect(first_, &QToolButton::clicked, this, [this] { controller_.goToPage(0); });
    // Steps count from the page on screen, not the stored one: with page 7 stored but 3 pages
    // left, `shownPage()` is 2 and this goes to 1.
    connect(previous_, &QToolButton::clicked, this,
            [this] { controller_.goToPage(controller_.shownPage() - 1); });
    connect(next_, &QToolButton::clicked, this,
            [this] { controller_.goToPage(controller_.shownPage() + 1); });
    connect(last_, &QToolButton::clicked, this,
            [this] { controller_.goToPage(controller_.pageCount() - 1); });
    // `textEdited` stays silent on `setText`, so what `refresh` writes into the field is not taken
    // for typing.
    connect(pageField_, &QLineEdit::textEdited, &controller_, &DataTableController::setPageInput);
    connect(pageField_, &QLineEdit::returnPressed, this, [this] {
        // Text put in the field by code sent no `textEdited`; handing it over here makes the jump
        // use what is visible.
        controller_.setPageInput(pageField_->text());
        controller_.submitPageJump();
    });
    connect(&controller_, &DataTableController::pageChanged, this, &DataTableFooter::refresh);
    connect(&controller_, &DataTableController::shownRowsChanged, this, &DataTableFooter::refresh);
    refresh();
}

void DataTableFooter::refresh() {
    const std::size_t shown = controller_.shownCount();
    // `firstIndex()` counts from zero and `endIndex()` is one past the last row, so only the start
    // needs the 1: the third page of 120 rows at 50 gives 101-120. With no rows it starts at 0.
    const std::size_t from = shown == 0 ? 0 : controller_.firstIndex() + 1;
    range_->setText(tr("Showing %1-%2 of %3")
                        .arg(static_cast<qulonglong>(from))
                        .arg(static_cast<qulonglong>(controller_.endIndex()))
                        .arg(formatDecimal(static_cast<std::int64_t>(shown))));
    const int page = controller_.shownPage();
    const int pages = controller_.pageCount();
    first_->setEnabled(page > 0);
    previous_->setEnabled(page > 0);
    // A single page has page 0 and pages - 1 = 0, which turns all four buttons off.
    next_->setEnabled(page < pages - 1);
    last_->setEnabled(page < pages - 1);
    pageCount_->setText(tr("of %1").arg(pages));
    // Writing equal text would still move the cursor to the end, disturbing someone typing while
    // rows change.
    if (pageField_->text() != controller_.pageInput()) pageField_->setText(controller_.pageInput());
    if (rowsMenu_) {
        // A value not among the choices gives -1, which leaves the menu without a current entry.
        const int index = rowsMenu_->findData(TableRowsPerPage::shared().value());
        rowsMenu_->setCurrentIndex(index);
    }
}

bool DataTableFooter::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: the base class's answer lets the field handle its loss of focus
    // as usual.
    if (watched == pageField_ && event->type() == QEvent::FocusOut) controller_.resetPageInput();
    return QWidget::eventFilter(watched, event);
}

} // namespace quorvane
