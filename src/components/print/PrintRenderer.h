#pragma once

// Turns printed pages into sheets of US Letter paper and paints them into a
// PDF (in memory or to a file) or onto a printer.
//
// Each page is laid out from its top edge in the sheet less 36 pt margins
// (540 × 720 pt portrait, 720 × 540 pt landscape). A page wider than that is
// shrunk to the width, never enlarged, and never below kLeastPageScale (what
// is wider still, or a figure taller than a sheet at that scale, is cut at
// the sheet's edge). A page taller than the sheet is not cut
// off: it continues on further sheets, each under the page's header with
// " (cont.)" after its title, its tables cut between rows and its text between
// lines. Sheets are black on white whatever the screen's colours.
//
// Any thread, but the one that built the pages: their text layouts hold the
// font engines of the thread that shaped them (see PrintJob.h).

#include "components/print/PrintPage.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace quorvane {

struct SheetGeometry {
    static constexpr double kMargin = 36;
    QSizeF sheet;   // 612 × 792 pt, or 792 × 612 pt in landscape
    QSizeF content; // the sheet less the margins

    static SheetGeometry letter(bool landscape);
};

// One sheet as it will be painted.
struct PrintSheet {
    struct Placed {
        PrintBlockPtr block;
        double top = 0;
    };
    std::shared_ptr<PrintPageHeaderView> header; // none for pages without a header
    std::vector<Placed> blocks;
    double width = 0;  // laid-out width of the page
    double height = 0; // laid-out height of what is on this sheet
    double scale = 1;  // applied when painting
};

// Asked before each sheet is painted and once at the end with the share done
// (0…1); false stops the work.
using PrintProgress = std::function<bool(double fraction)>;

// Lays the pages out on sheets; a page gives one sheet or, when too tall, more.
std::vector<PrintSheet> layoutSheets(const std::vector<PrintPage>& pages, bool landscape);

// Paints the sheets onto a device already set to US Letter at 72 dpi with
// zero margins. False when the device refuses a page or `progress` stopped
// the work.
bool paintSheets(QPainter& painter, QPagedPaintDevice& device, const std::vector<PrintSheet>& sheets,
                 bool landscape, const PrintProgress& progress = {});

// One PDF document of the pages, built in memory; none when there are no
// pages or the document cannot be drawn. `title` goes into the document info.
std::optional<QByteArray> renderPagesToPDF(const std::vector<PrintPage>& pages, bool landscape,
                                           const QString& title = {});

struct PdfWriteResult {
    bool ok = false;
    QString error;          // why the file was not written; empty when ok or cancelled
    bool cancelled = false; // `progress` stopped the work
};

// Writes the pages as a PDF file, sheet by sheet: to a temporary file beside
// `filePath`, renamed over it only when everything was written. A failure, or
// `progress` answering false, leaves any earlier file at `filePath` as it was.
PdfWriteResult writePagesToPDF(const std::vector<PrintPage>& pages, bool landscape, const QString& filePath,
                               const QString& title = {}, const PrintProgress& progress = {});

// Sets `printer` to US Letter, full page, 72 dpi, in the orientation.
void configurePrinter(QPrinter& printer, bool landscape);

// Paints the pages onto a printer set up by configurePrinter (the print
// dialog may have chosen the printer in between). False when nothing could
// be printed or `progress` stopped the job (which is then withdrawn).
bool printPagesOn(QPrinter& printer, const std::vector<PrintPage>& pages, bool landscape,
                  const PrintProgress& progress = {});

} // namespace quorvane
