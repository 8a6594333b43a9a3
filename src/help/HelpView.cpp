#include "help/HelpView.h"

#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "help/HelpPageWidgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace quorvane {

namespace {

constexpr int kTopicRole = Qt::UserRole + 1; // the topic's index; absent on headers
constexpr int kSidebarMinimumWidth = 180;
constexpr int kSidebarWidth = 220;
constexpr int kSidebarMaximumWidth = 260;
constexpr int kOuterMargin = 8; // between the list's edge and the selection
constexpr int kInnerMargin = 8; // between the selection's edge and the row's content
constexpr int kIconSize = 16;
constexpr int kIconGap = 8;

bool isHeader(const QModelIndex& index) {
    return !index.data(kTopicRole).isValid();
}

QFont headerFont(const QFont& body) {
    QFont font = textStyleFont(TextStyle::subheadline, body);
    font.setWeight(QFont::Bold);
    return font;
}

// Section headers in dimmed bold; topic rows with their symbol in the accent
// colour and a rounded selection.
class HelpSidebarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (isHeader(index)) return {kSidebarWidth, QFontMetrics(headerFont(option.font)).height() + 14};
        return {kSidebarWidth, std::max(QFontMetrics(option.font).height(), kIconSize) + 10};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QPainter& p = *painter;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QPalette palette = option.palette;
        palette.setCurrentColorGroup(option.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                 : QPalette::Inactive);
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = option.rect.adjusted(kOuterMargin, 1, -kOuterMargin, -1);
        if (isHeader(index)) {
            // Headers are disabled items, drawn in the normal colours.
            const QFont font = headerFont(option.font);
            const QFontMetrics fm(font);
            p.setFont(font);
            p.setPen(secondaryColor(palette));
            p.drawText(QRect(cell.left() + kInnerMargin, cell.bottom() - fm.height() - 3,
                             cell.width() - kInnerMargin, fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, text);
            p.restore();
            return;
        }
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected || option.state.testFlag(QStyle::State_MouseOver)) {
            p.setPen(Qt::NoPen);
            p.setBrush(selected ? accentColor(palette)
                                : withOpacity(palette.color(QPalette::WindowText), 0.07));
            p.drawRoundedRect(QRectF(cell), 6, 6);
        }
        if (option.state.testFlag(QStyle::State_HasFocus) && !selected) {
            p.setPen(QPen(withOpacity(accentColor(palette), 0.6), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        }
        const QColor ink =
            selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::WindowText);
        const QRect content = cell.adjusted(kInnerMargin, 0, -kInnerMargin, 0);
        const int cy = content.center().y();
        const auto topic = static_cast<HelpTopic>(index.data(kTopicRole).toInt());
        symbolIcon(symbolName(topic), selected ? ink : accentColor(palette))
            .paint(&p, QRect(content.left(), cy - kIconSize / 2, kIconSize, kIconSize));
        const int x = content.left() + kIconSize + kIconGap;
        const QFontMetrics fm(option.font);
        p.setFont(option.font);
        p.setPen(ink);
        p.drawText(QRect(x, cy - fm.height() / 2, content.right() - x, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(text, Qt::ElideRight, content.right() - x));
        p.restore();
    }
};

QListWidget* makeSidebar(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("helpSidebar"));
    list->setItemDelegate(new HelpSidebarDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape(QFrame::NoFrame);
    list->setMouseTracking(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setMinimumWidth(kSidebarMinimumWidth);
    list->setMaximumWidth(kSidebarMaximumWidth);
    QPalette palette = list->palette();
    const QColor window = palette.color(QPalette::Window);
    const QColor side = isDarkPalette(palette) ? window.lighter(112) : window.darker(104);
    palette.setColor(QPalette::Base, side);
    palette.setColor(QPalette::Window, side);
    list->setPalette(palette);
    for (HelpSection section : kHelpSections) {
        auto* header = new QListWidgetItem(title(section), list);
        header->setFlags(Qt::NoItemFlags);
        for (HelpTopic topic : allHelpTopics()) {
            if (quorvane::section(topic) != section) continue;
            auto* row = new QListWidgetItem(title(topic), list);
            row->setData(kTopicRole, static_cast<int>(topic));
            row->setToolTip(title(topic));
        }
    }
    return list;
}

// Wide enough for the longest title beside its symbol and the scroll bar,
// within the column's bounds.
int sidebarWidth(const QListWidget* list) {
    const QFontMetrics fm(list->font());
    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
        widest = std::max(widest, fm.horizontalAdvance(list->item(row)->text()));
    const int needed = widest + kIconSize + kIconGap + 2 * (kOuterMargin + kInnerMargin) +
                       list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2;
    return std::clamp(needed, kSidebarWidth, kSidebarMaximumWidth);
}

} // namespace

HelpView::HelpView(HelpEnvironment environment, QWidget* parent)
    : QWidget(parent)
    , environment_(std::move(environment)) {
    setObjectName(QStringLiteral("helpView"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    sidebar_ = makeSidebar(splitter);
    detail_ = new QScrollArea(splitter);
    detail_->setObjectName(QStringLiteral("helpDetail"));
    detail_->setWidgetResizable(true);
    detail_->setFrameShape(QFrame::NoFrame);
    detail_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detail_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    detail_->setBackgroundRole(QPalette::Base);
    splitter->addWidget(sidebar_);
    splitter->addWidget(detail_);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    const int side = sidebarWidth(sidebar_);
    splitter->setSizes({side, 700 - side});
    layout->addWidget(splitter);

    // Shown as a window of its own, Esc closes it as the window's Close does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("helpEscape"));
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (isWindow()) close();
    });
    connect(sidebar_, &QListWidget::itemSelectionChanged, this, &HelpView::onSelectionChanged);
    selectTopic(selectedTopic_);
    if (!page()) showPage();
}

QWidget* HelpView::page() const {
    return detail_->widget();
}

void HelpView::selectTopic(std::optional<HelpTopic> topic) {
    for (int row = 0; row < sidebar_->count(); ++row) {
        QListWidgetItem* item = sidebar_->item(row);
        if (topic && item->data(kTopicRole) == QVariant(static_cast<int>(*topic))) {
            sidebar_->setCurrentItem(item);
            return;
        }
    }
    sidebar_->clearSelection();
}

void HelpView::onSelectionChanged() {
    std::optional<HelpTopic> topic;
    const QList<QListWidgetItem*> selected = sidebar_->selectedItems();
    if (!selected.isEmpty()) topic = static_cast<HelpTopic>(selected.first()->data(kTopicRole).toInt());
    if (topic == selectedTopic_ && page()) return;
    selectedTopic_ = topic;
    showPage();
    emit selectedTopicChanged();
}

void HelpView::showPage() {
    QWidget* page = selectedTopic_ ? makeHelpPageWidget(*selectedTopic_, environment_, detail_)
                                   : makeHelpPlaceholderWidget(detail_);
    page->setBackgroundRole(QPalette::Base);
    page->setAutoFillBackground(true);
    // The previous page goes with the call; the new one starts at its top.
    detail_->setWidget(page);
    detail_->verticalScrollBar()->setValue(0);
}

void HelpView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Pages take their colours when built; a new theme or language builds them again.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange) && page())
        showPage();
}

} // namespace quorvane
