/*
 * Builds the column lists of the call table and of the top targets table, for the screen and for
 * paper, along with the text and painting of their cells. A column carries accessors that turn a
 * row into text and, where needed, a sort key, a shortened text or a painter; the paper lists
 * start from the screen lists and strip what they do not use. The accessors hold the lookups and
 * the database list through shared pointers, so a column list keeps alive what it reads. File size
 * and encryption both go through matchingLiveDatabase, so the two cells of a row speak of the same
 * database.
 */
#include "views/stats/TopCallStatsTables.h"

#include "analysis/TopCallStatsAnalysis.h"
#include "components/style/Palette.h"
#include "components/style/SymbolGlyphs.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"
#include "views/stats/StatsScreenParts.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace quorvane {

namespace {

// Lends the free functions below a tr() in the translation context of TopCallStatsView, so these
// texts are translated together with the view's own.
struct TopCallTableText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::TopCallStatsView)
};

const QString kDash = QStringLiteral("\u2014");

using CallColumn = DataTableColumn<TopCallStatsEntry>;
using TargetColumn = DataTableColumn<TargetSummary>;
using E = TopCallStatsEntry;

// The member pointer `field` supplies the sort key, so the column sorts by the raw number and not
// by its formatted text. `label` must be marked with QT_TRANSLATE_NOOP where it is passed: tr()
// sees only a variable here, and the translation tools collect literals.
CallColumn figureColumn(const char* label, std::function<QString(const E&)> text, CompactInt E::*field,
                        double width) {
    return CallColumn{TopCallTableText::tr(label), std::move(text), true,
                      [field](const E& e) { return static_cast<double>(e.*field); }, width};
}

std::optional<QString> optionalText(const OptText& text) {
    return text ? std::optional<QString>(text.value().toQString()) : std::nullopt;
}

// The suffix goes before the lower-casing, which is why its exact case counts: "Sales.fmp12" and
// "SALES" both become "sales", but "Sales.FMP12" becomes "sales.fmp12".
QString databaseKey(const QString& name) {
    QString key = name;
    key.remove(QStringLiteral(".fmp12"), Qt::CaseSensitive);
    return key.toLower();
}

// `value` with `decimals` places, or none when it rounds to 1000 or more.
std::optional<QString> belowThousand(double value, int decimals) {
    // Tests the value as it would be printed, so that rounding cannot yield "1000.0" of a unit.
    // With one decimal the scale is 10: 999.96 gives 9999.6, rounds to 10000, and 10000 / 10 =
    // 1000 returns none, which sends the caller on to the next unit.
    const double scale = std::pow(10.0, decimals);
    if (std::round(value * scale) / scale >= 1000) return std::nullopt;
    return QString::number(value, 'f', decimals);
}

// Paints an orange lock and "Yes" only for a database known to be encrypted. No match, a missing
// flag and a known "No" all paint the dash, while encryptionText keeps "No" apart as text.
void encryptionCell(QPainter& painter, const QRect& cell, const TargetSummary& row,
                    const QList<DatabaseInfo>& databases) {
    const DatabaseInfo* live = matchingLiveDatabase(row, databases);
    const bool encrypted = live && live->isEncrypted.value_or(false);
    // When the painter draws on something other than a widget, such as a pixmap, the cast gives
    // null and the default palette and font are used.
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    const QPalette palette = widget ? widget->palette() : QPalette();
    const QFont font = tablestyle::monospacedCaptionFont(widget ? widget->font() : QFont());
    // Both ways out below must restore the painter, or this cell's font and pen would carry over
    // to whatever is painted next.
    painter.save();
    painter.setFont(font);
    if (!encrypted) {
        painter.setPen(secondaryColor(palette));
        painter.drawText(cell, Qt::AlignCenter, kDash);
        painter.restore();
        return;
    }
    const QColor orange = textColor(SystemColor::orange, palette);
    const QFontMetricsF fm(font);
    const QString yes = TopCallTableText::tr("Yes");
    // Points to pixels at 96 per inch: 8 × 96 / 72 is about 10.67.
    constexpr double kLock = 8 * 96.0 / 72.0; // 8 pt
    const double width = kLock + 2 + fm.horizontalAdvance(yes);
    // Lock, gap of 2 and text are centred as one group. With a text 18 wide the group takes 30.67,
    // so it starts about 15.33 left of the cell's centre.
    const double left = cell.center().x() - width / 2;
    paintSymbol(painter, QRectF(left, cell.center().y() - kLock / 2, kLock, kLock),
                QStringLiteral("lock.fill"), orange);
    painter.setPen(orange);
    painter.drawText(QRectF(left + kLock + 2, cell.top(), fm.horizontalAdvance(yes) + 1, cell.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, yes);
    painter.restore();
}

} // namespace

// The higher threshold is tested first, since a call that reaches it also reaches the lower one
// and would otherwise come out orange. Both bounds are inclusive; below them there is no tint.
std::optional<SystemColor> elapsedTimeTone(std::int64_t us) {
    if (us >= kVerySlowCallThreshold) return SystemColor::red;
    if (us >= kSlowCallThreshold) return SystemColor::orange;
    return std::nullopt;
}

void elapsedTimeCell(QPainter& painter, const QRect& cell, const TopCallStatsEntry& entry) {
    paintFigureCell(painter, cell, formatDuration(entry.elapsedTime), elapsedTimeTone(entry.elapsedTime));
}

std::vector<DataTableColumn<TopCallStatsEntry>> callTableColumns(std::shared_ptr<const DDRLookups> lookups) {
    std::vector<CallColumn> c;
    // Chronological, whatever the locale's date text says.
    c.push_back(CallColumn{TopCallTableText::tr("Timestamp"),
                           [](const E& e) { return formatDateTime(e.timestamp); }, false,
                           [](const E& e) { return static_cast<double>(e.timestamp) / 1000.0; }, 170.0});
    c.push_back(CallColumn{TopCallTableText::tr("Operation"),
                           [](const E& e) { return e.operation.toQString(); },
                           false,
                           {},
                           120.0});
    // The lambda holds its own share of the lookups, so they outlive this call for as long as the
    // column exists.
    c.push_back(CallColumn{TopCallTableText::tr("Target"),
                           [lookups](const E& e) { return namedCallTarget(e, *lookups); },
                           false,
                           {},
                           350.0});
    c.back().kind = ColumnKind::text; // on paper the target takes the room left
    // A cell names the start of a long target (a table's name is near its start);
    // the room beyond `limit` keeps the cut visible when naming shortens the text.
    c.back().shownText = [lookups](const E& e, qsizetype limit) {
        // Only the start of the target is resolved here: a limit of 100 asks for 356. The text
        // accessor above still resolves the whole target.
        return resolveDDRTarget(utf8Start(e.target.view(), limit + 256), optionalText(e.database), *lookups);
    };
    CallColumn elapsed = figureColumn(
        QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Elapsed"),
        [](const E& e) { return formatDuration(e.elapsedTime); }, &E::elapsedTime, 90);
    // The text accessor stays in place beside the painter, and both format the same elapsed time,
    // so the two cannot disagree.
    elapsed.renderView = elapsedTimeCell;
    c.push_back(std::move(elapsed));
    c.push_back(figureColumn(
        QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Wait"),
        [](const E& e) { return formatDuration(e.waitTime); }, &E::waitTime, 90));
    c.push_back(figureColumn(
        QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "I/O"),
        [](const E& e) { return formatDuration(e.ioTime); }, &E::ioTime, 70));
    c.push_back(figureColumn(
        QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Net In"),
        [](const E& e) { return formatBytes(e.networkBytesIn); }, &E::networkBytesIn, 80));
    c.push_back(figureColumn(
        QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Net Out"),
        [](const E& e) { return formatBytes(e.networkBytesOut); }, &E::networkBytesOut, 80));
    c.push_back(CallColumn{TopCallTableText::tr("Client"),
                           [](const E& e) { return e.clientName.toQString(); },
                           false,
                           {},
                           180.0});
    // A client's name may run to a million characters: cells read its start.
    showStartOf(c.back(), [](const E& e) { return e.clientName.view(); });
    return c;
}

std::vector<DataTableColumn<TopCallStatsEntry>> callPrintColumns(std::shared_ptr<const DDRLookups> lookups) {
    std::vector<CallColumn> c = callTableColumns(std::move(lookups));
    // Drops the sort key together with the flag that says to use it. Order, widths and the
    // shortened texts of Target and Client stay as on screen.
    for (CallColumn& column : c) {
        column.sortValue = {};
        column.renderView = {};
        column.numericSort = false;
    }
    return c;
}

QString namedCallTarget(const TopCallStatsEntry& entry, const DDRLookups& lookups) {
    return resolveDDRTarget(entry.target.toQString(), optionalText(entry.database), lookups);
}

QString topTargetLabel(const TargetSummary& row, const DDRLookups& lookups) {
    // Tested first, so an empty target gets its label without a lookup.
    if (row.target.isEmpty()) return TopCallTableText::tr("(no target)");
    return resolveDDRTarget(row.target, row.database, lookups);
}

QString callCountText(const TargetSummary& row) {
    return formatDecimal(row.calls);
}

// The result points into `databases`: it is valid only while that list lives unchanged. Each call
// scans the list from the front and builds a key for each name until one matches.
const DatabaseInfo* matchingLiveDatabase(const TargetSummary& row, const QList<DatabaseInfo>& databases) {
    if (!row.database) return nullptr;
    const QString key = databaseKey(*row.database);
    for (const DatabaseInfo& database : databases)
        if (databaseKey(database.filename) == key) return &database;
    return nullptr;
}

QString decimalFileSizeText(std::int64_t bytes) {
    if (bytes < 0) return kDash;
    if (bytes == 0) return TopCallTableText::tr("Zero KB");
    if (bytes == 1) return TopCallTableText::tr("1 byte");
    if (bytes < 1000) return TopCallTableText::tr("%1 bytes").arg(bytes);
    const auto value = static_cast<double>(bytes);
    if (auto kb = belowThousand(value / 1e3, 0)) return TopCallTableText::tr("%1 KB").arg(*kb);
    if (auto mb = belowThousand(value / 1e6, 1)) return TopCallTableText::tr("%1 MB").arg(*mb);
    if (auto gb = belowThousand(value / 1e9, 2)) return TopCallTableText::tr("%1 GB").arg(*gb);
    // The last unit has no upper bound, so larger sizes simply get more digits, as in "2500.00
    // TB".
    return TopCallTableText::tr("%1 TB").arg(QString::number(value / 1e12, 'f', 2));
}

QString fileSizeText(const TargetSummary& row, const QList<DatabaseInfo>& databases) {
    const DatabaseInfo* live = matchingLiveDatabase(row, databases);
    // A size of 0 is a known size and reads "Zero KB"; only a missing match or a missing size
    // falls to the dash here.
    return live && live->size ? decimalFileSizeText(*live->size) : kDash;
}

QString encryptionText(const TargetSummary& row, const QList<DatabaseInfo>& databases) {
    const DatabaseInfo* live = matchingLiveDatabase(row, databases);
    if (!live || !live->isEncrypted) return kDash;
    return *live->isEncrypted ? TopCallTableText::tr("Yes") : TopCallTableText::tr("No");
}

std::vector<DataTableColumn<TargetSummary>>
topTargetsColumns(std::shared_ptr<const DDRLookups> lookups,
                  const std::optional<QList<DatabaseInfo>>& databases) {
    using R = TargetSummary;
    std::vector<TargetColumn> c;
    c.push_back(TargetColumn{TopCallTableText::tr("Target"),
                             [lookups](const R& r) { return topTargetLabel(r, *lookups); },
                             false,
                             {},
                             400.0});
    c.back().kind = ColumnKind::text;
    c.push_back(TargetColumn{TopCallTableText::tr("Calls"), callCountText, true,
                             [](const R& r) { return static_cast<double>(r.calls); }, 80.0,
                             ColumnAlignment::trailing});
    c.push_back(TargetColumn{TopCallTableText::tr("Total Elapsed"),
                             [](const R& r) { return formatDuration(r.totalElapsed); }, true,
                             [](const R& r) { return static_cast<double>(r.totalElapsed); }, 110.0,
                             ColumnAlignment::trailing});
    if (databases) {
        // One copy of the list serves the accessors of both columns and the painter below.
        // Capturing the parameter by reference would leave them dangling once the caller's list is
        // gone.
        const auto list = std::make_shared<const QList<DatabaseInfo>>(*databases);
        c.push_back(TargetColumn{TopCallTableText::tr("File Size"),
                                 [list](const R& r) { return fileSizeText(r, *list); },
                                 false,
                                 {},
                                 90.0,
                                 ColumnAlignment::trailing});
        TargetColumn encrypted{TopCallTableText::tr("Encrypted"),
                               [list](const R& r) { return encryptionText(r, *list); },
                               false,
                               {},
                               70.0,
                               ColumnAlignment::center};
        encrypted.renderView = [list](QPainter& painter, const QRect& cell, const R& r) {
            encryptionCell(painter, cell, r, *list);
        };
        c.push_back(std::move(encrypted));
    }
    return c;
}

std::vector<DataTableColumn<TargetSummary>>
topTargetsPrintColumns(std::shared_ptr<const DDRLookups> lookups) {
    // Passing no list keeps the two server columns out, and with them the only custom painter, so
    // the loop below has no renderView to clear.
    std::vector<TargetColumn> c = topTargetsColumns(std::move(lookups), std::nullopt);
    // Relies on Target being the first column that topTargetsColumns adds.
    c[0].width = 380.0;
    for (TargetColumn& column : c) {
        column.sortValue = {};
        column.numericSort = false;
    }
    return c;
}

} // namespace quorvane
