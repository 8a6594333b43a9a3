/*
 * Turns pages into Letter sheets and paints them into a PDF in memory, a PDF file or onto a
 * printer. Each way first runs layoutSheets(), which places the blocks and cuts those that do not
 * fit, then paintSheets(), which draws every sheet at its recorded scale. Layout and painting
 * count in points, so the device is set to 72 units an inch and no margins before its painter
 * begins. The progress function can stop the painting between sheets, and the output is then given
 * up.
 */
#include "components/print/PrintRenderer.h"

#include "components/print/PrintedCells.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <deque>

namespace quorvane {

namespace {

constexpr int kPointsPerInch = 72;

struct RendererText {
    Q_DECLARE_TR_FUNCTIONS(PrintRenderer)
};

// No device margins: paintSheets() moves the origin by kMargin itself, and a margin here would
// come on top of that.
QPageLayout letterLayout(bool landscape) {
    return QPageLayout(QPageSize(QPageSize::Letter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point);
}

// Lays out one page's sheets. Every sheet holds at least one block (or only
// the header), so the loop always moves on.
void layoutPage(const PrintPage& page, const SheetGeometry& geometry, std::vector<PrintSheet>& sheets) {
    // The widest block sets the layout width for the whole page. With 500 points of content, a
    // 550-point table gives width 550 and scale 0.91; a 700-point one is held to 500 / 0.8 = 625
    // at scale 0.8.
    double width = geometry.content.width();
    for (const auto& block : page.blocks())
        width = std::max(width, block->naturalWidth());
    // Never smaller than legible: a block wider than that is cut at the sheet's edge.
    width = std::min(width, geometry.content.width() / kLeastPageScale);
    const double scale = std::min(geometry.content.width() / width, 1.0);
    // In layout points, before scaling: 700 points of content hold 875 at scale 0.8.
    const double available = geometry.content.height() / scale;

    std::deque<PrintBlockPtr> pending(page.blocks().begin(), page.blocks().end());
    bool first = true;
    // Runs once even without blocks, so an empty page still gives a sheet.
    do {
        PrintSheet sheet;
        sheet.width = width;
        sheet.scale = scale;
        double y = 0;
        if (page.header()) {
            // A copy, so that the continued title stays out of the page itself.
            PrintPageHeader header = *page.header();
            if (!first) header.title = continuedTitle(header.title);
            sheet.header = std::make_shared<PrintPageHeaderView>(std::move(header));
            y = sheet.header->layout(width);
        }
        while (!pending.empty()) {
            const PrintBlockPtr block = pending.front();
            const double top = (sheet.header || !sheet.blocks.empty()) ? y + page.spacing() : y;
            // Has to precede split() and keepsWithNext(), which answer from the latest layout.
            const double height = block->layout(width);
            if (top + height <= available) {
                sheet.blocks.push_back({block, top});
                y = top + height;
                pending.pop_front();
                continue;
            }
            // The head fills the rest of this sheet and the tail takes the block's place in the
            // queue, to open the next one. The tail is cut again there if it is still too tall.
            if (PrintBlock::Split split = block->split(available - top); split.head && split.tail) {
                y = top + split.head->layout(width);
                sheet.blocks.push_back({split.head, top});
                pending.front() = split.tail;
                break;
            }
            if (!sheet.blocks.empty()) {
                // A heading at the foot goes to the next sheet with what it introduces.
                if (sheet.blocks.size() > 1 && sheet.blocks.back().block->keepsWithNext()) {
                    // Only done while another block stays behind. Moving a sheet's sole block
                    // would leave the sheet empty, and the same heading would come back on the
                    // next one without end.
                    pending.push_front(sheet.blocks.back().block);
                    sheet.blocks.pop_back();
                    const PrintSheet::Placed& last = sheet.blocks.back();
                    // The sheet now ends at the block before the heading; its height is not
                    // stored, so it is laid out again at the same width to get it.
                    y = last.top + last.block->layout(width);
                }
                break;
            }
            // Too tall for a sheet of its own and not cuttable (a figure): it
            // goes on this sheet, which is then shrunk to fit below.
            sheet.blocks.push_back({block, top});
            y = top + height;
            pending.pop_front();
            break;
        }
        sheet.height = y;
        // With 700 points of content at scale 1, a sheet 800 high shrinks to 0.875. One 1000 high
        // would need 0.7, stops at kLeastPageScale and loses its end to the clip in paintSheets().
        if (sheet.height * sheet.scale > geometry.content.height())
            sheet.scale = std::max(geometry.content.height() / sheet.height, kLeastPageScale);
        sheets.push_back(std::move(sheet));
        first = false;
    } while (!pending.empty());
}

} // namespace

// Letter is 8.5 by 11 inches, at 72 points an inch 612 by 792; the margin comes off both sides.
SheetGeometry SheetGeometry::letter(bool landscape) {
    const QSizeF sheet = landscape ? QSizeF(792, 612) : QSizeF(612, 792);
    return {sheet, sheet - QSizeF(2 * kMargin, 2 * kMargin)};
}

// The sheets share the pages' blocks, and laying them out changes those blocks although the pages
// are const.
std::vector<PrintSheet> layoutSheets(const std::vector<PrintPage>& pages, bool landscape) {
    const SheetGeometry geometry = SheetGeometry::letter(landscape);
    std::vector<PrintSheet> sheets;
    for (const PrintPage& page : pages)
        layoutPage(page, geometry, sheets);
    return sheets;
}

// The painter must already have begun on `device`, which opens the first page; newPage() is
// therefore called from the second sheet on. Four sheets report 0, 0.25, 0.5 and 0.75 before each
// is drawn, then 1. False means a stop or a page the device refused, without telling which; a stop
// at the final report counts too.
bool paintSheets(QPainter& painter, QPagedPaintDevice& device, const std::vector<PrintSheet>& sheets,
                 bool landscape, const PrintProgress& progress) {
    const SheetGeometry geometry = SheetGeometry::letter(landscape);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (progress && !progress(static_cast<double>(i) / static_cast<double>(sheets.size()))) return false;
        if (i > 0 && !device.newPage()) return false;
        const PrintSheet& sheet = sheets[i];
        printedcells::beginSheet(static_cast<int>(i));
        // Paper colours, not the screen's: white sheet, black ink.
        painter.fillRect(QRectF(QPointF(0, 0), geometry.sheet), Qt::white);
        // Undone after each sheet, since the next one fills its paper from the untranslated,
        // unscaled and unclipped corner.
        painter.save();
        painter.setPen(Qt::black);
        painter.translate(SheetGeometry::kMargin, SheetGeometry::kMargin);
        // What a sheet at its least scale cannot hold ends at the margins.
        painter.setClipRect(
            QRectF(QPointF(-SheetGeometry::kMargin / 2, -SheetGeometry::kMargin / 2),
                   geometry.content + QSizeF(SheetGeometry::kMargin, SheetGeometry::kMargin)));
        // Scaled after the clip is set, so the clip stays in paper points whatever the sheet's
        // scale.
        painter.scale(sheet.scale, sheet.scale);
        if (sheet.header) sheet.header->paint(painter, 0);
        for (const auto& placed : sheet.blocks) {
            // Pages may share blocks, laid out since at another page's width.
            placed.block->layout(sheet.width);
            placed.block->paint(painter, QPointF(0, placed.top));
        }
        painter.restore();
    }
    return !progress || progress(1.0);
}

std::optional<QByteArray> renderPagesToPDF(const std::vector<PrintPage>& pages, bool landscape,
                                           const QString& title) {
    if (pages.empty()) return std::nullopt;
    const std::vector<PrintSheet> sheets = layoutSheets(pages, landscape);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPointsPerInch);
        if (!writer.setPageLayout(letterLayout(landscape))) return std::nullopt;
        writer.setCreator(QStringLiteral("Quorvane"));
        if (!title.isEmpty()) writer.setTitle(title);
        QPainter painter;
        if (!painter.begin(&writer)) return std::nullopt;
        const bool painted = paintSheets(painter, writer, sheets, landscape);
        // end() completes the document, so it comes before the buffer is read, and it is called
        // whether or not the painting succeeded.
        if (!painter.end() || !painted) return std::nullopt;
    }
    if (buffer.data().isEmpty()) return std::nullopt;
    return buffer.data();
}

PdfWriteResult writePagesToPDF(const std::vector<PrintPage>& pages, bool landscape, const QString& filePath,
                               const QString& title, const PrintProgress& progress) {
    if (pages.empty()) return {false, RendererText::tr("There is nothing to print.")};
    const std::vector<PrintSheet> sheets = layoutSheets(pages, landscape);
    // QSaveFile writes a temporary file and renames it over the target on
    // commit; until then an earlier file stays as it was.
    QSaveFile file(filePath);
    // Where no temporary file can be made, open() then fails instead of writing straight into the
    // target, which a stop could leave half written.
    file.setDirectWriteFallback(false);
    const QString name = QFileInfo(filePath).fileName();
    if (!file.open(QIODevice::WriteOnly))
        return {false, RendererText::tr("%1 could not be created: %2").arg(name, file.errorString())};
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPointsPerInch);
        writer.setCreator(QStringLiteral("Quorvane"));
        if (!title.isEmpty()) writer.setTitle(title);
        QPainter painter;
        if (writer.setPageLayout(letterLayout(landscape)) && painter.begin(&writer)) {
            painted = paintSheets(painter, writer, sheets, landscape, progress);
            // end() stands first so that a failed painting does not skip it; its own failure
            // counts as well.
            painted = painter.end() && painted;
        }
    }
    // Asked again because `painted` does not tell a stop from a failure. A progress function that
    // has once returned false must keep doing so, or the stop is reported as a drawing error. A
    // stop carries no error text, only the third field.
    if (progress && !progress(1.0)) {
        file.cancelWriting();
        return {false, {}, true};
    }
    if (!painted || file.error() != QFileDevice::NoError) {
        // Read before cancelWriting(), which sets an error of its own.
        const QString error = file.error() != QFileDevice::NoError
                                  ? file.errorString()
                                  : RendererText::tr("The pages could not be drawn.");
        file.cancelWriting();
        return {false, RendererText::tr("%1 could not be written: %2").arg(name, error)};
    }
    if (!file.commit())
        return {false, RendererText::tr("%1 could not be saved: %2").arg(name, file.errorString())};
    return {true, {}};
}

// Full page puts the origin at the paper's corner rather than at the printable area, as
// paintSheets() expects. To be called before a painter begins on the printer.
void configurePrinter(QPrinter& printer, bool landscape) {
    printer.setFullPage(true);
    printer.setResolution(kPointsPerInch);
    printer.setPageLayout(letterLayout(landscape));
}

bool printPagesOn(QPrinter& printer, const std::vector<PrintPage>& pages, bool landscape,
                  const PrintProgress& progress) {
    if (pages.empty()) return false;
    // The dialog may have changed the paper or the resolution; the pages are
    // laid out for Letter in points.
    configurePrinter(printer, landscape);
    const std::vector<PrintSheet> sheets = layoutSheets(pages, landscape);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const bool painted = paintSheets(painter, printer, sheets, landscape, progress);
    // A stopped job is withdrawn, not half printed.
    if (!painted) printer.abort();
    // False for a stop as well as for a printer that fails; the caller has to tell them apart.
    return painter.end() && painted;
}

} // namespace quorvane
