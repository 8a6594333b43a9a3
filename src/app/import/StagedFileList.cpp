/*
 * Holds the staged files in a vector and paints them as two columns of cards, each with a button
 * that asks for its removal. The model's data() turns a file into finished texts, a symbol and a
 * colour, so the delegate only fetches roles and lays them out. A click on the button leaves the
 * delegate as a signal carrying the file's id; the model changes when its remove() is called with
 * that id. Each change of the rows makes the view recompute its fixed height. Painting and hit
 * testing share the same geometry helpers, which rely on the view's grid and on its never
 * scrolling.
 */
#include "app/import/StagedFileList.h"

#include "app/shell/ShellLook.h"
#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/style/Palette.h"
#include "model/store/LogFile.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

namespace quorvane {

namespace {
constexpr int kMarginX = 10;
constexpr int kSymbolFrame = 18;
constexpr int kSpacing = 8;
constexpr int kRemoveSize = 14;
constexpr int kColumnGap = 8;
// The painted row within its grid cell: half the column gap on the inner side
// of each column, the row gap below.
QRect rowRect(const QRect& cell) {
    // The left column's cell starts at 0 and the other one a whole grid width further right. With
    // cells 200 wide, the left card loses 4 pixels on its right and the right card 4 on its left,
    // which makes the gap of 8.
    const bool leftColumn = cell.left() < kColumnGap;
    return cell.adjusted(leftColumn ? 0 : kColumnGap / 2, 0, leftColumn ? -kColumnGap / 2 : 0,
                         -StagedFileDelegate::kRowGap);
}

} // namespace

// --- model ---

void StagedFileModel::append(const std::vector<StagedFile>& files) {
    // An empty batch would announce a last row before the first one.
    if (files.empty()) return;
    const int first = static_cast<int>(files_.size());
    // The last row is inclusive: three files added to two give rows 2 to 4.
    beginInsertRows({}, first, first + static_cast<int>(files.size()) - 1);
    files_.insert(files_.end(), files.begin(), files.end());
    endInsertRows();
}

void StagedFileModel::remove(const QUuid& id) {
    // Runs from the back, so that erasing a row leaves the indexes still to be visited unchanged.
    // It goes on after a match, so every entry with this id goes, each announced as its own
    // removal.
    for (std::size_t i = files_.size(); i-- > 0;) {
        if (files_[i].id != id) continue;
        beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
        files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(i));
        endRemoveRows();
    }
}

void StagedFileModel::clear() {
    // An already empty list sends no reset, so the views have nothing to redo.
    if (files_.empty()) return;
    beginResetModel();
    files_.clear();
    endResetModel();
}

int StagedFileModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(files_.size());
}

QVariant StagedFileModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const StagedFile& file = files_[static_cast<std::size_t>(index.row())];
    const auto& type = file.detectedType;
    switch (role) {
    case Qt::DisplayRole:
        return file.filename;
    case Qt::ToolTipRole: {
        // The path, why the file will read as Windows-1252, and where NULs took text.
        QString tip = file.path;
        if (file.windows1252) tip += u'\n' + encodingMessage(TextEncoding::windows1252).value_or(QString());
        if (const std::optional<QString> gaps = nulGapMessage(file.nulGaps)) tip += u'\n' + *gaps;
        return tip;
    }
    case IdRole:
        return file.id;
    case TypeTextRole:
        // The type is optional; without one, the text, symbol and colour each have a fallback.
        return type ? displayName(*type) : tr("Unknown");
    case SizeTextRole: {
        // The encoding's name is no word to translate.
        QString size = fileSizeText(file.fileSize);
        if (file.windows1252) size += QStringLiteral(" \u00B7 Windows-1252");
        // Either a counted gap or lost bytes at the tail is enough for the note.
        if (file.nulGaps.count > 0 || file.nulGaps.tailBytes > 0)
            size += QStringLiteral(" \u00B7 ") + tr("text lost to NUL bytes");
        return size;
    }
    case IdentifiedRole:
        return type.has_value();
    case SymbolRole:
        return type ? iconName(*type) : QStringLiteral("questionmark.circle");
    case SymbolColorRole:
        return type ? systemColor(color(*type)) : systemColor(SystemColor::orange);
    default:
        return {};
    }
}

// --- delegate ---

QRect StagedFileDelegate::removeButtonRect(const QRect& cell) {
    const QRect row = rowRect(cell);
    // QRect::right() is the last pixel inside, hence the + 1. In a cell at 0 that is 200 wide, the
    // card ends at pixel 195 and the button starts at 195 - 10 - 14 + 1 = 172, which leaves 10
    // pixels after it.
    return QRect(row.right() - kMarginX - kRemoveSize + 1, row.center().y() - kRemoveSize / 2, kRemoveSize,
                 kRemoveSize);
}

QSize StagedFileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // The gap is part of the cell's height, as in the view's grid; rowRect() takes it off again
    // before painting.
    return QSize(option.rect.width(), kRowHeight + kRowGap);
}

void StagedFileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    const QRect row = rowRect(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(row), 6, 6);
    painter->fillPath(background, windowBackgroundColor(widget));

    const qreal ratio = painter->device()->devicePixelRatioF();
    const QRect symbolFrame(row.left() + kMarginX, row.top(), kSymbolFrame, row.height());
    const QPixmap symbol =
        tintedSymbol(index.data(StagedFileModel::SymbolRole).toString(),
                     index.data(StagedFileModel::SymbolColorRole).value<QColor>(), 14, ratio);
    // A centre is rounded down, so 6 rather than 7 centres the 14-pixel symbol: in a frame over
    // pixels 10 to 27 the centre is 18 and the symbol covers 12 to 25, with 2 pixels free on both
    // sides.
    painter->drawPixmap(symbolFrame.center().x() - 6, symbolFrame.center().y() - 6, symbol);

    const QRect remove = removeButtonRect(option.rect);
    painter->drawPixmap(remove.topLeft(), tintedSymbol(QStringLiteral("xmark.circle.fill"),
                                                       secondaryTextColor(widget), kRemoveSize, ratio));

    const int textLeft = symbolFrame.right() + 1 + kSpacing;
    // What lies between the symbol and the button, less a spacing at each end: in a cell at 0 that
    // is 200 wide, 172 - 8 - 36 = 128. It stops at 0 in very narrow cells.
    const int textWidth = std::max(0, remove.left() - kSpacing - textLeft);
    const QFont nameFont = textStyleFont(TextStyle::caption, option.font, QFont::Medium);
    const QFont detailFont = textStyleFont(TextStyle::caption2, option.font);
    const QFontMetrics nameMetrics(nameFont), detailMetrics(detailFont);
    // Both lines and the pixel between them are centred in the card as one block.
    const int textHeight = nameMetrics.height() + 1 + detailMetrics.height();
    int y = row.top() + (row.height() - textHeight) / 2;

    painter->setFont(nameFont);
    painter->setPen(option.palette.color(QPalette::Text));
    // The file's name is outside text: drawn as an isolated run with its
    // direction controls shown, so "a\u202Egol.txt" cannot read "atxt.log".
    const QString name =
        nameMetrics.elidedText(isolatedText(index.data().toString()), Qt::ElideMiddle, textWidth);
    painter->drawText(QRect(textLeft, y, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      name);
    paintedtext::report(*painter, QRect(textLeft, y, textWidth, nameMetrics.height()),
                        index.data().toString(), name, paintedtext::Kind::text,
                        Qt::AlignLeft | Qt::AlignVCenter, true);
    y += nameMetrics.height() + 1;

    painter->setFont(detailFont);
    // The type, then the size and what the reading found: where the card is
    // too narrow, the line ends in "…" (the tool tip tells what was found).
    const bool identified = index.data(StagedFileModel::IdentifiedRole).toBool();
    const QString typeText = index.data(StagedFileModel::TypeTextRole).toString();
    painter->setPen(identified ? secondaryTextColor(widget)
                               : textColor(SystemColor::orange, widget ? widget->palette() : option.palette));
    // At least the "…", so that a line with no room left still says it goes on.
    const auto elided = [&](const QString& text, int width) {
        const QString shown = detailMetrics.elidedText(text, Qt::ElideRight, width);
        return shown.isEmpty() && !text.isEmpty() ? QStringLiteral("\u2026") : shown;
    };
    const QRect typeRect(textLeft, y, textWidth, detailMetrics.height());
    const QString typeShown = elided(typeText, textWidth);
    painter->drawText(typeRect, Qt::AlignLeft | Qt::AlignVCenter, typeShown);
    paintedtext::report(*painter, typeRect, typeText, typeShown);
    // The size follows the type as shown, not its full text, so a shortened type moves it left.
    // With text from 36, 128 wide, and a type 60 wide, it starts at 102 and has 62 pixels. A type
    // that fills the line leaves it 0.
    const int sizeLeft = textLeft + detailMetrics.horizontalAdvance(typeShown) + 6;
    const QRect sizeRect(sizeLeft, y, std::max(0, textLeft + textWidth - sizeLeft), detailMetrics.height());
    const QString sizeText = index.data(StagedFileModel::SizeTextRole).toString();
    const QString sizeShown = elided(sizeText, sizeRect.width());
    painter->setPen(tertiaryTextColor(widget));
    painter->drawText(sizeRect, Qt::AlignLeft | Qt::AlignVCenter, sizeShown);
    paintedtext::report(*painter, sizeRect, sizeText, sizeShown, paintedtext::Kind::text,
                        Qt::AlignLeft | Qt::AlignVCenter, true);
    painter->restore();
}

bool StagedFileDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    // Acts on the release alone; where the button was pressed is not checked.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    // The target reaches 3 pixels past the symbol on each side, 20 by 20 in all.
    if (!removeButtonRect(option.rect).adjusted(-3, -3, 3, 3).contains(mouse->position().toPoint()))
        return false;
    // The id is a copy, so it stays valid if a directly connected receiver erases the row.
    emit removeRequested(index.data(StagedFileModel::IdRole).toUuid());
    return true;
}

// --- view ---

StagedFileListView::StagedFileListView(QWidget* parent)
    : QListView(parent) {
    showItemToolTipsAsText(this); // file paths
    setObjectName(QStringLiteral("stagedFileList"));
    setViewMode(QListView::ListMode);
    // With wrapping, this fills across and then down: files 0 and 1 form the first row, 2 and 3
    // the second.
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // The height comes from fitHeight() alone; the width follows the layout.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StagedFileListView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    // These two signals share a signature and can share a loop; modelReset has another. Together
    // they cover what append(), remove() and clear() announce.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, &StagedFileListView::fitHeight);
    connect(model, &QAbstractItemModel::modelReset, this, &StagedFileListView::fitHeight);
    // Covers the rows that the model already holds.
    fitHeight();
}

// The grid is set before the base class handles the resize. A width of 401 gives cells of 200, and
// 400 gives cells of 199.
void StagedFileListView::resizeEvent(QResizeEvent* event) {
    // Two columns of equal share. The list wraps an item that reaches the last
    // pixel column, so two cells must leave that one free.
    setGridSize(QSize(std::max(10, (event->size().width() - 1) / 2),
                      StagedFileDelegate::kRowHeight + StagedFileDelegate::kRowGap));
    QListView::resizeEvent(event);
}

void StagedFileListView::updateGeometries() {
    // The base class sets the scroll ranges, so it has to run before they are cleared.
    QListView::updateGeometries();
    // The rows' grid reaches a gap below the last row, and a list scrolls
    // by whole rows: a range left here would let a wheel notch hide a row
    // and open a blank band where nothing shows that the list moved.
    verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setRange(0, 0);
}

void StagedFileListView::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event goes on to the parent widget.
    event->ignore();
}

void StagedFileListView::fitHeight() {
    // Rounds up, as an odd last file takes a row of its own. Three files make 2 rows and 2 * 48 -
    // 8 = 88 pixels, without the gap below the last card; no files would give -8, which becomes 0.
    const int rows = model() ? (model()->rowCount() + 1) / 2 : 0;
    setFixedHeight(std::max(0, rows * (StagedFileDelegate::kRowHeight + StagedFileDelegate::kRowGap) -
                                   StagedFileDelegate::kRowGap));
}

} // namespace quorvane
