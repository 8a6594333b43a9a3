/*
 * Builds the script errors screen on the shared script-log view and turns what it shows into print
 * pages. The constructor hands the base class the record type and the screen's texts, then
 * installs the table with special drawing for the Parameter column. Painting, tooltips and clicks
 * there share one cache, which settles whether a parameter counts as JSON and holds the text the
 * popover shows; a new data version empties it. Printing reads the controller's figures and rows
 * instead of the widgets.
 */
#include "views/scriptlogs/ScriptErrorView.h"

#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableModel.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "views/scriptlogs/ScriptLogPrint.h"

#include <QFontDatabase>
#include <QFrame>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {

// Zero-based place of the Parameter column in scriptErrorTableColumns(), the last one there.
// Reordering those columns means changing this number too, or the JSON drawing and the click would
// land on another column.
constexpr int kParameterColumn = 8;

} // namespace

// A parameter that is not JSON is stored as well, as an empty optional, so it too is worked out
// once and not again at each repaint. The reference points into the map: it survives later
// insertions, since an unordered_map keeps its elements in place when it rehashes, but not
// clear().
const std::optional<QString>& ParameterJsonCache::of(const ScriptErrorEntry& entry) {
    auto it = cache_.find(entry.id);
    if (it == cache_.end()) it = cache_.emplace(entry.id, entry.parameterJSON()).first;
    return it->second;
}

// The configuration is filled by position. The three chart entries follow the order of
// ScriptChart, and the detail is the script step on this screen. The closing true selects
// landscape, which printBuild() reads back.
ScriptErrorView::ScriptErrorView(AppState& appState, QWidget* parent)
    : ScriptLogView(
          appState, scriptLogSource<ScriptErrorEntry>(),
          ScriptScreenConfig{
              tr("Script Errors"),
              QStringLiteral("script-errors"),
              {{{tr("Total Errors"), QStringLiteral("ladybug"), SystemColor::red, ScriptFigure::total},
                {tr("Scripts Affected"), QStringLiteral("doc.text"), SystemColor::blue,
                 ScriptFigure::scripts},
                {tr("Steps Affected"), QStringLiteral("list.number"), SystemColor::purple,
                 ScriptFigure::details},
                {tr("Error Codes"), QStringLiteral("exclamationmark.circle"), SystemColor::orange,
                 ScriptFigure::errorCodes}}},
              tr("Error Timeline"),
              tr("Errors"),
              QStringLiteral("Script Errors Timeline"),
              {{{tr("Top Error Codes"), SystemColor::orange, QStringLiteral("Script Errors Top Error Codes")},
                {tr("Top Scripts with Errors"), SystemColor::red,
                 QStringLiteral("Script Errors Top Scripts")},
                {tr("Top Steps with Errors"), SystemColor::purple,
                 QStringLiteral("Script Errors Top Steps")}}},
              true},
          parent) {
    auto columns = scriptErrorTableColumns();
    // The parameter as written; a JSON one with the braces symbol, in the
    // accent colour, opening its pretty form when clicked.
    columns[kParameterColumn].renderView = [cache = cache_](QPainter& painter, const QRect& rect,
                                                            const ScriptErrorEntry& e) {
        // A long parameter is cut before the layout work, which would otherwise run over the whole
        // text at each repaint. The limit grows with the cell: a width of 300 gives 1000, a width
        // of 700 gives 1400.
        const QString text = utf8Start(e.parameter.view(), std::max(1000, 2 * rect.width()));
        painter.save();
        painter.setFont(tablestyle::captionFont(painter.font()));
        QRect area = rect;
        if (cache->of(e)) {
            const QColor accent = accentColor(QPalette());
            const int side = 12;
            const QRect icon(area.left(), area.center().y() - side / 2, side, side);
            symbolIcon(QStringLiteral("curlybraces"), accent).paint(&painter, icon);
            // QRect::right() is the last pixel inside, so an icon starting at 100 ends at 111 and
            // the text begins at 116, four free pixels after it.
            area.setLeft(icon.right() + 5);
            painter.setPen(accent);
        }
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(elidableStart(text, area.width()).simplified(),
                                                          Qt::ElideRight, area.width()));
        painter.restore();
    };
    columns[kParameterColumn].toolTip = [cache = cache_](const ScriptErrorEntry& e) {
        return cache->of(e) ? ScriptErrorView::tr("Click to view formatted JSON") : e.parameter.toQString();
    };
    table_ = installTable(std::move(columns));
    connect(table_->grid(), &QAbstractItemView::clicked, this, &ScriptErrorView::cellClicked);
    // Entries of other files may reuse the identities.
    connect(&appState.data(), &DataStore::dataVersionChanged, this, [this] { cache_->clear(); });
}

void ScriptErrorView::cellClicked(const QModelIndex& index) {
    if (index.column() == kParameterColumn) showParameterPopover(index.row());
}

// Returns before touching the open popover when the row is off the page or its parameter is not
// JSON, so a failed call leaves that popover as it was.
bool ScriptErrorView::showParameterPopover(int pageRow) {
    const std::vector<ScriptErrorEntry> rows = table_->pageRowValues();
    if (pageRow < 0 || std::size_t(pageRow) >= rows.size()) return false;
    const std::optional<QString>& pretty = cache_->of(rows[std::size_t(pageRow)]);
    if (!pretty) return false;
    // Deleting the old popover runs its destroyed handler, which nulls the field, so this has to
    // come before the new one is assigned. Deleting null does nothing.
    delete popover_;
    popover_ = new QFrame(this, Qt::Popup);
    popover_->setAttribute(Qt::WA_DeleteOnClose);
    popover_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popover_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QPlainTextEdit(*pretty, popover_);
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(textStyleFont(TextStyle::callout, font()).pointSizeF());
    text->setFont(mono);
    text->document()->setDocumentMargin(12);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(text);
    // Above the cell, its lower edge on the cell's upper edge; below it when
    // there is no room above; always inside the window (and the screen), so
    // that a cell near the window's right edge does not put it beyond.
    QAbstractItemView* grid = table_->grid();
    const QWidget* top = window();
    QRect room(top->mapToGlobal(QPoint(0, 0)), top->size());
    // The screen narrows the room just when the two overlap; for a window lying wholly off that
    // screen the intersection would be an empty rectangle.
    if (const QScreen* screen = grid->screen(); screen && room.intersects(screen->availableGeometry()))
        room &= screen->availableGeometry();
    popover_->resize(std::min(440, room.width()), std::min(300, room.height()));
    // visualRect() answers in viewport coordinates, so the viewport, not the grid with its headers
    // and frame, does the mapping to the screen.
    const QRect cell = grid->visualRect(grid->model()->index(pageRow, kParameterColumn));
    const QRect onScreen(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    QPoint at(onScreen.left(), onScreen.top() - popover_->height());
    if (at.y() < room.top()) at.setY(onScreen.bottom() + 1);
    // The upper bound is raised to the lower one where needed, as std::clamp requires. In a room
    // from 0 to 1000, a popover 440 wide for a cell at 800 moves left to 560.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - popover_->width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - popover_->height())));
    popover_->move(at);
    // A popup can close and free itself; this keeps parameterPopover() from following a dangling
    // pointer.
    connect(popover_, &QObject::destroyed, this, [this] { popover_ = nullptr; });
    popover_->show();
    return true;
}

QPlainTextEdit* ScriptErrorView::parameterPopover() const {
    return popover_ ? popover_->findChild<QPlainTextEdit*>() : nullptr;
}

// The subtitle counts the rows left by the selections, while the summary and the charts cover the
// whole date window.
PageBuild ScriptErrorView::printBuild() const {
    const ScriptLogController& c = controller();
    const ScriptLogResults& r = *c.results();
    const ScriptTableFilters filters = c.filters();
    ScriptPrintInput input;
    input.title = config().title;
    input.subtitle = scriptPrintSubtitle(ScriptLogKind::errors, filters, c.displayedEntries().size());
    input.summaryLines = tr("Total errors: %1 \u2022 Scripts affected: %2")
                             .arg(formatDecimal(static_cast<std::int64_t>(c.windowEntries().size())))
                             .arg(r.summary.scripts) +
                         QLatin1Char('\n') +
                         tr("Steps affected: %1 \u2022 Distinct error codes: %2")
                             .arg(r.summary.details)
                             .arg(r.summary.errorCodes);
    input.timelineHeading = tr("Error Timeline");
    input.timelineYLabel = tr("Errors");
    input.timeline = r.timelineSeries;
    input.first = {tr("Top Error Codes"), paletteColor(SystemColor::orange, false), r.errorCodeChartData};
    input.second = {tr("Top Scripts with Errors"), paletteColor(SystemColor::red, false), r.scriptChartData};
    input.thirdPageTitle = config().title + QStringLiteral(" \u2014 ") + tr("Top Steps");
    input.third = {tr("Top Steps with Errors"), paletteColor(SystemColor::purple, false), r.detailChartData};
    // The lambda holds its inputs by value and does not capture the view. The time is taken here,
    // so the sheets carry the moment of the request whenever they are laid out.
    return pageBuild([input, entries = EntryView<ScriptErrorEntry>(c.displayedEntries()),
                      landscape = config().landscape, now = QDateTime::currentDateTime()] {
        return scriptLogPrintPages(input, entries, scriptErrorPrintColumns(), kLandscapePrintTableWidth,
                                   landscape, now);
    });
}

} // namespace quorvane
