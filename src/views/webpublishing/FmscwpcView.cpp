/*
 * Defines the columns, the printed pages and the widget of one log screen. Showing the widget
 * activates the controller, whose entriesChanged refills the table at once and whose
 * summaryChanged later fills the cards. The printed columns are derived from the table's, so a
 * column added there reaches both. Printing does not use the controller's results: it fetches the
 * entries from AppState again and computes its own summary from them.
 */
#include "views/webpublishing/FmscwpcView.h"

#include "components/OutsideText.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/print/PrintSequence.h"
#include "components/print/PrintText.h"
#include "components/style/Palette.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/EntryTablePages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/ViewHeader.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QTextLayout>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Gives the free functions here a tr() in the view class's translation context, so they share its
// translations.
struct FmscwpcText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::FmscwpcView)
};

// The text in the monospaced caption font on at most `lines` lines, the last
// one cut with an ellipsis, centred in the cell's height.
void paintMonospacedCell(QPainter& painter, const QRect& rect, const QString& text, int lines,
                         const std::optional<QColor>& color) {
    painter.save();
    const QFont font = tablestyle::monospacedCaptionFont(painter.font());
    painter.setFont(font);
    if (color) painter.setPen(*color);
    // The start kept is sized by the total width of the lines: a 300 pixel cell with two lines
    // asks for 600 pixels of text. simplified() turns line breaks and tabs into single spaces, so
    // only the width decides where a line ends.
    const QFontMetrics metrics(font);
    // Only the start that the lines can show is laid out.
    const QString flat =
        elidableStart(text, static_cast<double>(rect.width()) * std::max(1, lines)).simplified();
    QStringList shown;
    QTextLayout layout(flat, font);
    layout.beginLayout();
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.createLine();
        // Text that runs out early ends the loop, so fewer than `lines` lines, or none for empty
        // text, may be shown.
        if (!line.isValid()) break;
        line.setLineWidth(rect.width());
        // The last line takes all the text from its start, not just the part laid out on it; that
        // overflow is what makes elidedText add the ellipsis.
        if (i + 1 == lines)
            shown << metrics.elidedText(flat.mid(line.textStart()), Qt::ElideRight, rect.width());
        else
            shown << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // Centring counts the lines really shown: with a spacing of 15 in a cell 40 high, one line
    // starts 12 below the top and two start 5 below.
    const int height = metrics.lineSpacing() * int(shown.size());
    int y = rect.top() + (rect.height() - height) / 2;
    for (const QString& line : shown) {
        painter.drawText(QRect(rect.left(), y, rect.width(), metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
    painter.restore();
}

} // namespace

std::vector<DataTableColumn<FmscwpcEntry>> fmscwpcTableColumns() {
    using Column = DataTableColumn<FmscwpcEntry>;
    using E = FmscwpcEntry;
    std::vector<Column> c;
    c.push_back(Column{FmscwpcText::tr("Timestamp"), [](const E& e) { return formatDateTime(e.timestamp); },
                       false, [](const E& e) { return static_cast<double>(e.timestamp) / 1000.0; }, 170.0});
    c.push_back(
        Column{FmscwpcText::tr("Thread"), [](const E& e) { return e.thread.toQString(); }, false, {}, 160.0});
    Column frames{FmscwpcText::tr("Stack Frames"),
                  [](const E& e) { return QString::number(e.stackDepth); },
                  true,
                  {},
                  105.0};
    // A depth of 0 passes no colour, so it is drawn with the pen the painter came with.
    frames.renderView = [](QPainter& painter, const QRect& rect, const E& e) {
        const std::optional<QColor> orange =
            e.stackDepth > 0 ? std::optional(textColor(SystemColor::orange, QPalette())) : std::nullopt;
        paintMonospacedCell(
            painter, rect, e.stackDepth > 0 ? QString::number(e.stackDepth) : QStringLiteral("0"), 1, orange);
    };
    c.push_back(std::move(frames));
    Column message{FmscwpcText::tr("Message"),
                   [](const E& e) { return e.message.toQString(); },
                   false,
                   {},
                   std::nullopt};
    // The limit is 1000 for cells up to 250 pixels wide and four per pixel beyond that, so 2400 at
    // 600 pixels.
    message.renderView = [](QPainter& painter, const QRect& rect, const E& e) {
        // Two lines show: only the start of a long message is read.
        paintMonospacedCell(painter, rect, utf8Start(e.message.view(), std::max(1000, 4 * rect.width())), 2,
                            std::nullopt);
    };
    showStartOf(message, [](const E& e) { return e.message.view(); });
    c.push_back(std::move(message));
    // Index 1 is Thread only because of the order of the calls above; a column inserted before it
    // must shift this index.
    showStartOf(c[1], [](const E& e) { return e.thread.view(); });
    return c;
}

std::vector<DataTableColumn<FmscwpcEntry>> fmscwpcPrintColumns() {
    // The three widths go with Timestamp, Thread and Stack Frames in that order; Message, the
    // fourth column, has none listed.
    auto c = entryPrintColumns(fmscwpcTableColumns(), {150, 150, 90});
    c[2].alignment = ColumnAlignment::trailing;
    return c;
}

// The summary is computed from the entries passed in, so the subtitle's counts match the pages
// even while the controller is still computing. Nothing here touches the widget, which lets
// printJob() call it from a deferred build.
std::vector<PrintPage> fmscwpcPrintPages(const EntryView<FmscwpcEntry>& entries, const QDateTime& printDate) {
    const FmscwpcSummary summary = computeFmscwpcSummary(entries);
    const QString title = FmscwpcText::tr("Web Publishing");
    const QString subtitle = formatDecimal(summary.events) + QStringLiteral(" events \u2022 ") +
                             formatDecimal(summary.uniqueThreads) + QStringLiteral(" unique threads");
    std::vector<PrintPage> pages =
        printEntryTablePages(title, subtitle, fmscwpcPrintColumns(), entries, printDate, false);
    // A table without pages still gets one page, so the title, counts and print date are printed.
    if (pages.empty()) {
        PrintPage empty(PrintPageHeader{title, subtitle, printDate}, 8);
        empty.addText(FmscwpcText::tr("No events."), printFont(9), Qt::black);
        pages.push_back(std::move(empty));
    }
    return pages;
}

FmscwpcView::FmscwpcView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new FmscwpcController(appState, this)) {
    const QString title = tr("Web Publishing");
    setWindowTitle(title);
    const ScreenPage page = addScreenPage(this);
    subtitleLabel_ = addViewHeader(page.column, title, page.content);

    auto* grid = new StatCardGrid(page.content);
    // refreshSummary() addresses the cards by position, so the order added here must stay events,
    // threads, stack traces.
    cards_ << grid->addCard(tr("Total Events"), QStringLiteral("globe"), paletteColor(SystemColor::blue));
    cards_ << grid->addCard(tr("Unique Threads"), QStringLiteral("arrow.triangle.branch"),
                            paletteColor(SystemColor::green));
    cards_ << grid->addCard(tr("Stack Traces"), QStringLiteral("list.bullet.rectangle"),
                            paletteColor(SystemColor::orange));
    page.column->addWidget(grid);

    table_ = tableSlot_.install(fmscwpcTableColumns(),
                                DataTableOptions{50, QStringLiteral("fmscwpc"), 0, true, true, title},
                                page.content, appState_.aiAssistant(), appState_, LogType::fmscwpc);

    connect(&appState_.data(), &DataStore::logFilenamesChanged, this,
            [this] { setOutsideText(subtitleLabel_, subtitle()); });
    setOutsideText(subtitleLabel_, subtitle());
    connect(controller_, &FmscwpcController::summaryChanged, this, &FmscwpcView::refreshSummary);
    connect(controller_, &FmscwpcController::entriesChanged, this,
            [this] { tableSlot_.setRows(controller_->entries()); });
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &FmscwpcController::summaryChanged, printAfterRun_, &PrintAfterRun::runChanged);
    // The request is announced through the shared AppState, so a hidden screen has to ignore it.
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        if (isVisible()) printAfterRun_->request();
    });
    refreshSummary();
}

QString FmscwpcView::subtitle() const {
    return appState_.data().filenames(LogType::fmscwpc);
}

void FmscwpcView::refreshSummary() {
    const FmscwpcSummary& s = controller_->summary();
    // Until the first run finishes the summary holds only its initial values; this flag lets the
    // card text tell them from real counts.
    const bool known = controller_->hasResults();
    cards_[0]->setValue(cardCountText(s.events, known));
    cards_[1]->setValue(cardCountText(s.uniqueThreads, known));
    cards_[2]->setValue(cardCountText(s.stackTraces, known));
}

std::vector<PrintPage> FmscwpcView::printPages() const {
    return fmscwpcPrintPages(EntryView<FmscwpcEntry>(appState_.filteredEntries(LogType::fmscwpc)),
                             QDateTime::currentDateTime());
}

PrintJobSpec FmscwpcView::printJob() const {
    // The entries and the time are fetched now and captured by value, so the build reads neither
    // this widget nor AppState, and its pages carry the time of the request.
    return viewPrintJob(
        pageBuild([entries = EntryView<FmscwpcEntry>(appState_.filteredEntries(LogType::fmscwpc)),
                   now = QDateTime::currentDateTime()] { return fmscwpcPrintPages(entries, now); }),
        &appState_.aiAssistant(), false, tr("Web Publishing"));
}

void FmscwpcView::printDocument() {
    PrintJob::print(this, printJob());
}

void FmscwpcView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. They are skipped in both handlers, so minimising neither cancels a computation nor
    // deactivates the controller, and restoring starts no new run.
    if (!event->spontaneous()) controller_->appeared();
}

void FmscwpcView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) controller_->disappeared();
}

} // namespace quorvane
