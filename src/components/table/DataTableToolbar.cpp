#include "components/table/DataTableToolbar.h"

#include "components/cards/FlowLayout.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/style/Palette.h"
#include "components/table/DataTableController.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdint>

namespace quorvane {

BusySpinner::BusySpinner(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(sizeHint());
}

void BusySpinner::setSpinning(bool spinning) {
    if (spinning_ == spinning) return;
    spinning_ = spinning;
    updateTimer();
    update();
}

void BusySpinner::paintEvent(QPaintEvent*) {
    if (!spinning_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(tablestyle::secondaryText(palette()), 2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -angle_ * 16, 270 * 16);
}

void BusySpinner::timerEvent(QTimerEvent*) {
    angle_ = (angle_ + 30) % 360;
    update();
}

void BusySpinner::showEvent(QShowEvent*) {
    updateTimer();
}

void BusySpinner::hideEvent(QHideEvent*) {
    updateTimer();
}

void BusySpinner::updateTimer() {
    const bool turning = spinning_ && isVisible();
    if (turning && !timer_) {
        timer_ = startTimer(80);
    } else if (!turning && timer_) {
        killTimer(timer_);
        timer_ = 0;
    }
}

namespace {
// The search field is never narrower than its placeholder: where the row has
// no room for it beside the screen's controls it goes onto a line of its own.
class SearchField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QSize minimumSizeHint() const override {
        QSize size = QLineEdit::minimumSizeHint();
        size.rwidth() += fontMetrics().horizontalAdvance(placeholderText());
        return size;
    }
};

template <typename Button = QPushButton>
Button* smallButton(const QString& text, const QIcon& icon, QWidget* parent) {
    auto* button = new Button(icon, text, parent);
    QFont font = tablestyle::captionFont(button->font());
    button->setFont(font);
    button->setIconSize(QSize(14, 14));
    return button;
}
} // namespace

void ReservedWidthButton::reserveFor(const QStringList& texts) {
    if (texts == reserved_) return;
    reserved_ = texts;
    updateGeometry();
}

// The size the style gives the button with `text` (as QPushButton measures
// its own text: its icon, the text, the style's margins and least width).
QSize ReservedWidthButton::sizeFor(const QString& text) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = text;
    int width = 0;
    int height = 0;
    if (!option.icon.isNull()) {
        width += option.iconSize.width() + 4;
        height = option.iconSize.height();
    }
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text);
    width += textSize.width();
    height = std::max(height, textSize.height());
    option.rect.setSize(QSize(width, height));
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(width, height), this);
}

QSize ReservedWidthButton::widened(QSize size) const {
    for (const QString& text : reserved_)
        size.setWidth(std::max(size.width(), sizeFor(text).width()));
    return size;
}

DataTableToolbar::DataTableToolbar(DataTableController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    const DataTableOptions& options = controller.options();
    // The search and the screen's own controls lead, the count and the
    // actions trail; where they do not fit side by side the actions go below,
    // and wrap onto more lines rather than widen the page (a long translated
    // "Copy 12 rows").
    auto* row = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths, this);
    row->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 8,
                            style()->pixelMetric(QStyle::PM_LayoutRightMargin), 8);
    // The search field leads the screen's controls; where both do not fit
    // side by side, it goes onto a line of its own below them.
    auto* lead = new ReflowRowLayout();
    lead->setLastOnTopWhenStacked(true);
    row->addLayout(lead, 1);
    const int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    auto* trail = new FlowLayout(gap < 0 ? 6 : gap, 4);
    trail->setTrailing(true);
    row->addLayout(trail);

    if (options.showSearch) {
        auto* box = new QFrame(this);
        box->setObjectName(QStringLiteral("searchBox"));
        box->setMaximumWidth(300);
        box->setStyleSheet(QStringLiteral("#searchBox { background: palette(base); border-radius: 6px; }"));
        auto* inner = new QHBoxLayout(box);
        inner->setContentsMargins(6, 6, 6, 6);
        inner->setSpacing(4);
        auto* glass = new QLabel(box);
        glass->setPixmap(tablestyle::symbol(QStringLiteral("magnifyingglass")).pixmap(14, 14));
        inner->addWidget(glass);
        searchField_ = new SearchField(box);
        searchField_->setFrame(false);
        searchField_->setPlaceholderText(tr("Search..."));
        setReadablePlaceholder(*searchField_);
        searchField_->setClearButtonEnabled(true);
        inner->addWidget(searchField_, 1);
        spinner_ = new BusySpinner(box);
        spinner_->setSpinning(controller_.isFiltering());
        inner->addWidget(spinner_);
        lead->addWidget(box, 1);
        connect(searchField_, &QLineEdit::textChanged, &controller_, &DataTableController::setSearchText);
        connect(&controller_, &DataTableController::filteringChanged, spinner_, &BusySpinner::setSpinning);
    }

    auto* controls = new QHBoxLayout();
    content_ = new QHBoxLayout();
    content_->setContentsMargins(0, 0, 0, 0);
    controls->addLayout(content_);
    controls->addStretch(1);
    lead->addLayout(controls, 1);

    rowCount_ = new QLabel(this);
    rowCount_->setFont(tablestyle::captionFont(font()));
    QPalette pal = rowCount_->palette();
    pal.setColor(QPalette::WindowText, tablestyle::secondaryText(pal));
    rowCount_->setPalette(pal);
    trail->addWidget(rowCount_);

    copy_ =
        smallButton<ReservedWidthButton>(tr("Copy"), tablestyle::symbol(QStringLiteral("doc.on.doc")), this);
    copy_->setToolTip(tr("Copy selected rows as TSV (paste into Excel, Numbers, Sheets)"));
    trail->addWidget(copy_);
    connect(copy_, &QPushButton::clicked, this, &DataTableToolbar::copyClicked);

    if (options.exportFilename) {
        export_ =
            smallButton(tr("Export CSV"), tablestyle::symbol(QStringLiteral("square.and.arrow.up")), this);
        trail->addWidget(export_);
        connect(export_, &QPushButton::clicked, this, &DataTableToolbar::exportClicked);
    }
    if (options.printTitle) {
        print_ = smallButton(tr("Print"), tablestyle::symbol(QStringLiteral("printer")), this);
        print_->setObjectName(QStringLiteral("tablePrintButton"));
        // The window's print shortcut as this platform writes it (Ctrl+P, ⌘P).
        print_->setToolTip(
            tr("Print the table rows currently shown (use the row count selector below to show "
               "more; %1 prints the whole view)")
                .arg(QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText)));
        trail->addWidget(print_);
        connect(print_, &QPushButton::clicked, this, &DataTableToolbar::printClicked);
    }

    connect(&controller_, &DataTableController::shownRowsChanged, this, &DataTableToolbar::refresh);
    connect(&controller_, &DataTableController::selectionChanged, this, &DataTableToolbar::refresh);
    refresh();
}

void DataTableToolbar::addToolbarContent(QWidget* widget) {
    content_->addWidget(widget);
}

void DataTableToolbar::refresh() {
    const auto shown = static_cast<std::int64_t>(controller_.shownCount());
    rowCount_->setText(shown == 1 ? tr("1 row")
                                  : tr("%1 rows", nullptr, pluralFormCount(shown)).arg(formatDecimal(shown)));
    // What a click copies: the selected rows among the shown ones. Selected
    // rows the search or the date window hides stay selected, but are not
    // counted, so a click never copies the header line alone.
    const std::size_t selected = controller_.selectedShownCount();
    if (selected == 0)
        copy_->setText(tr("Copy"));
    else if (selected == 1)
        copy_->setText(tr("Copy 1 row"));
    else
        copy_->setText(tr("Copy %1 rows", nullptr, pluralFormCount(static_cast<std::int64_t>(selected)))
                           .arg(static_cast<qulonglong>(selected)));
    copy_->setEnabled(selected > 0);
    reserveCopyWidth(static_cast<std::uint64_t>(shown));
}

// The Copy button keeps the width of its longest text for any selection of
// the shown rows from the start, so that selecting a row moves nothing.
void DataTableToolbar::reserveCopyWidth(std::uint64_t shown) {
    QStringList texts{tr("Copy"), tr("Copy 1 row")};
    // A count of k digits stands for every count of k digits (the digits
    // are of one width), up to as many digits as the shown rows' count.
    const std::uint64_t top = std::max<std::uint64_t>(shown, 2);
    std::uint64_t least = 1;
    std::uint64_t most = 9;
    for (qsizetype digits = 1; least <= top; ++digits, least *= 10, most = most * 10 + 9) {
        const std::uint64_t count = std::clamp<std::uint64_t>(top, std::max<std::uint64_t>(least, 2), most);
        texts << tr("Copy %1 rows", nullptr, pluralFormCount(static_cast<std::int64_t>(count)))
                     .arg(QString(digits, u'8'));
    }
    copy_->reserveFor(texts);
}

} // namespace quorvane
