/*
 * Turns the computed client figures into table columns and printed pages. The screen's column sets
 * are the base, and forPrint derives the paper's sets from them, so a column added to one needs a
 * width in the other. clientNameColumnWidth serves the screen's table instead: it estimates every
 * name's width cheaply and lays out only those that could decide the column. clientStatsPrintPages
 * joins the remaining parts: a summary page, a page of charts, the client table, and the raw table
 * only when its section is open.
 */
#include "views/stats/ClientStatsPrint.h"

#include "analysis/grouping/EntrySegments.h"
#include "components/OutsideText.h"
#include "components/charts/BarChart.h"
#include "components/charts/ChartColors.h"
#include "components/charts/StackedBarChart.h"
#include "components/charts/time/TimeSeriesChart.h"
#include "components/table/DataTableModel.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/Timestamps.h"
#include "model/work/ParallelWork.h"
#include "views/stats/StatsPrintParts.h"
#include "views/stats/StatsScreenParts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace quorvane {

namespace {

// Gives the free functions here a tr() in the context of ClientStatsView. The labels marked with
// QT_TRANSLATE_NOOP below name the same context; with another one their translations would not be
// found.
struct ClientStatsPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ClientStatsView)
};

constexpr std::size_t kPrintedBars = 10;
// Lying bars leave this share of the page to the client names, so that they print whole.
constexpr double kPrintedNameShare = 0.62;
constexpr std::size_t kPrintedStacks = 8;
constexpr std::size_t kNoticeNames = 10;

using RowColumn = DataTableColumn<ClientSummaryRow>;
using RawColumn = DataTableColumn<ClientStatsEntry>;

// The label arrives untranslated, marked by QT_TRANSLATE_NOOP at the call, and is looked up here:
// the translation tools cannot collect a text from a variable.
RowColumn rowColumn(const char* label, std::function<QString(const ClientSummaryRow&)> text, double width,
                    std::function<double(const ClientSummaryRow&)> sortValue = {}) {
    return RowColumn{ClientStatsPrintText::tr(label), std::move(text), true, std::move(sortValue), width};
}

RawColumn rawColumn(const char* label, std::function<QString(const ClientStatsEntry&)> text, double width,
                    std::function<double(const ClientStatsEntry&)> sortValue = {}) {
    return RawColumn{ClientStatsPrintText::tr(label), std::move(text), true, std::move(sortValue), width};
}

// A 64-bit field as the sort key of its column.
template <typename R, typename F> std::function<double(const R&)> key(F R::*field) {
    // The pointer to the member is captured by value, so the function stays usable after this
    // call. A double holds whole numbers exactly up to 2^53, about 9 quadrillion; beyond that,
    // neighbouring figures may sort as equal.
    return [field](const R& r) { return static_cast<double>(r.*field); };
}
template <typename R, typename F> std::function<QString(const R&)> duration(F R::*field) {
    return [field](const R& r) { return formatDuration(r.*field); };
}
template <typename R, typename F> std::function<QString(const R&)> bytes(F R::*field) {
    return [field](const R& r) { return formatBytes(r.*field); };
}
template <typename R, typename F> std::function<QString(const R&)> decimal(F R::*field) {
    return [field](const R& r) { return formatDecimal(r.*field); };
}

// Printed columns: narrower, figures to the right, no sort keys.
// The first `textColumns` columns stay leading.
template <typename R>
std::vector<DataTableColumn<R>> forPrint(std::vector<DataTableColumn<R>> columns,
                                         const std::vector<double>& widths, std::size_t textColumns) {
    // Widths are matched by position without a check, so `widths` needs at least one entry for
    // each column, in the same order. With textColumns at 2, columns 0 and 1 lead and the rest
    // trail.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].width = widths[i];
        columns[i].sortValue = {};
        columns[i].numericSort = false;
        columns[i].alignment = i < textColumns ? ColumnAlignment::leading : ColumnAlignment::trailing;
        columns[i].renderView = {}; // the page's own text cells
    }
    return columns;
}

} // namespace

// The client count is that of the stored figures, so it does not shrink when a range is committed;
// the range is only named after it.
QString clientStatsPrintSubtitle(const ClientStatsPrintState& state) {
    QStringList parts;
    const std::int64_t clients = state.results->summary.uniqueClients;
    parts << (clients == 1 ? ClientStatsPrintText::tr("1 client")
                           : ClientStatsPrintText::tr("%1 clients", nullptr, pluralFormCount(clients))
                                 .arg(formatDecimal(clients)));
    if (state.committedRange) parts << dateRangeText(*state.committedRange);
    return parts.join(printBullet());
}

// Without a committed range the figures and the raw rows cover the same entries, so there is
// nothing to explain and the result is empty.
std::optional<QString> clientStatsScopeNote(const ClientStatsPrintState& state) {
    if (!state.committedRange) return std::nullopt;
    return ClientStatsPrintText::tr(
               "The figures on this page cover every call in the date range (%1); only the "
               "raw statistics follow the selected time range.")
        .arg(formatDecimal(state.results->summary.totalCalls));
}

namespace {

// A bound on how wide a name is drawn, from the widths of its characters on
// their own: a log may name millions of clients, and laying out every name
// takes seconds, while a table of character widths takes a glance. Only
// names of Latin letters, digits, spaces and punctuation get one (their
// glyphs stand side by side); the slack covers kerning and rounding, which
// narrow a line far more often than they widen it, and never by much. The
// table is filled at once, so any thread may ask.
class NameWidthBound {
public:
    explicit NameWidthBound(const QFontMetricsF& metrics) {
        // One QChar is enough for each character, since the table ends far below the surrogates. A
        // width of -1 marks control characters, which make a name unbounded.
        for (char32_t c = 0; c < kCovered; ++c)
            widths_[c] = covered(c) ? metrics.horizontalAdvance(QChar(c)) : -1;
    }

    // None when the name holds a character this bound does not cover.
    std::optional<double> operator()(std::string_view utf8) const {
        double sum = 0;
        std::size_t i = 0;
        while (i < utf8.size()) {
            // Read as unsigned: where char is signed, a byte such as 0xC3 would be negative and
            // pass for ASCII in the next test.
            const auto lead = static_cast<unsigned char>(utf8[i]);
            char32_t c;
            if (lead < 0x80) {
                c = lead;
                i += 1;
            } else if ((lead & 0xE0) == 0xC0 && i + 1 < utf8.size() &&
                       (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
                // Five bits come from the first byte and six from the second: 0xC3 0xA9 gives (3
                // << 6) | 0x29 = 0xE9, the letter é.
                c = (char32_t{lead & 0x1Fu} << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
                i += 2;
            } else {
                return std::nullopt; // outside the covered letters (or not UTF-8)
            }
            // The range test has to come first, as it guards the index: two bytes can encode up to
            // 0x7FF, while the table ends at 0x24F.
            if (c >= kCovered || widths_[c] < 0) return std::nullopt;
            sum += widths_[c];
        }
        // Two percent and two units of slack: a sum of 200 gives a bound of 206.
        return sum * 1.02 + 2;
    }

private:
    static constexpr char32_t kCovered = 0x250; // Latin-1 and the Latin Extended blocks
    static bool covered(char32_t c) { return c >= 0x20 && !(c >= 0x7F && c < 0xA0); }
    std::array<double, kCovered> widths_;
};

// The same sum for names of any other letters, with each character's width
// measured the first time it comes: a log of Japanese computer names is as
// large as one of Latin ones. Not a strict bound where a script's letters
// join into wider shapes; one thread only.
class OtherNameWidth {
public:
    // Keeps a reference, so the metrics must outlive this object.
    explicit OtherNameWidth(const QFontMetricsF& metrics)
        : metrics_(metrics) {}

    double operator()(const QString& name) {
        double sum = 0;
        for (qsizetype i = 0; i < name.size(); ++i) {
            char32_t c = name[i].unicode();
            // A surrogate pair is one character and is measured as one, its second half skipped; a
            // half without its partner is looked up by itself.
            if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(name[i], name[i + 1]);
                ++i;
            }
            // try_emplace reports whether the character is new. Only then is it measured, and the
            // 0.0 put in as a placeholder is overwritten before it is added to the sum.
            const auto [at, added] = widths_.try_emplace(c, 0.0);
            if (added) at->second = metrics_.horizontalAdvance(QString::fromUcs4(&c, 1));
            sum += at->second;
        }
        return sum * 1.02 + 2;
    }

private:
    const QFontMetricsF& metrics_;
    std::unordered_map<char32_t, double> widths_;
};

} // namespace

// Works in three steps. Each name gets an estimated width, and names estimated at 220 or less are
// dropped. The others are laid out from the widest estimate down, until the eight widest found
// cannot be beaten by any estimate still to come. Then the column grows from 220 in steps of 10
// until each of those names fits on one line or reads whole when wrapped, or until 440 is reached.
// With no rows, or short names only, the result is 220.
double clientNameColumnWidth(const std::vector<ClientSummaryRow>& rows, const QFont& font) {
    constexpr double kDeclared = 220;
    constexpr double kWidest = 440;
    constexpr std::size_t kMeasured = 8; // the longest names decide
    const QFontMetricsF metrics(font);
    // Only a name drawn wider than the declared width can widen the column,
    // and only the widest few do. Names are laid out in order of their
    // bound, widest first, until no name left could be among those few.
    const NameWidthBound boundOf(metrics);
    // Refers to its name by row index, so that sorting moves two small numbers and no text.
    struct Candidate {
        double bound;
        std::size_t row;
    };
    std::vector<Candidate> candidates;
    std::vector<std::size_t> unbounded;
    {
        const std::size_t pieces = segmentCount(rows.size());
        // Each piece fills lists of its own and only reads the shared bound table, so the pieces
        // need no lock; the lists are joined once all of them are done.
        std::vector<std::vector<Candidate>> pieceCandidates(pieces);
        std::vector<std::vector<std::size_t>> pieceUnbounded(pieces);
        runInParallel(pieces, [&](std::size_t k) {
            const std::size_t end = segmentStart(rows.size(), pieces, k + 1);
            for (std::size_t row = segmentStart(rows.size(), pieces, k); row < end; ++row) {
                const std::optional<double> bound = boundOf(rows[row].client.view());
                if (!bound)
                    pieceUnbounded[k].push_back(row);
                else if (*bound > kDeclared)
                    pieceCandidates[k].push_back({*bound, row});
            }
        });
        for (std::size_t k = 0; k < pieces; ++k) {
            candidates.insert(candidates.end(), pieceCandidates[k].begin(), pieceCandidates[k].end());
            unbounded.insert(unbounded.end(), pieceUnbounded[k].begin(), pieceUnbounded[k].end());
        }
    }
    std::vector<std::pair<double, QString>> longest; // the widest measured so far
    const auto keepWidest = [&] {
        // Puts the eighth widest at index 7 with the wider ones before it, so that after the
        // resize back() is the narrowest name kept, which the stop test below relies on. Needs at
        // least eight elements, which each caller checks; with exactly eight it still has to run,
        // to bring the narrowest to the back.
        std::nth_element(longest.begin(), longest.begin() + kMeasured - 1, longest.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        longest.resize(kMeasured);
    };
    // A name is measured by the start that two lines of the widest column can
    // show: a longer one fills them anyway.
    const auto measure = [&](std::size_t row) {
        QString name = rows[row].client.toQString();
        // The limit is 880, two lines of 440. A name no wider than 220 is not kept, as it fits the
        // column at its declared width.
        const double advance = metrics.horizontalAdvance(elidableStart(name, 2 * kWidest));
        if (advance <= kDeclared) return;
        longest.emplace_back(advance, std::move(name));
        if (longest.size() > 4 * kMeasured) keepWidest();
    };
    // These names wait until the parallel pieces are done, because OtherNameWidth adds to its
    // table as it goes. Their sums then join the other candidates and are treated as bounds in the
    // same way.
    OtherNameWidth otherWidth(metrics);
    for (std::size_t row : unbounded)
        if (const double width = otherWidth(rows[row].client.toQString()); width > kDeclared)
            candidates.push_back({width, row});
    const auto wider = [](const Candidate& a, const Candidate& b) { return a.bound > b.bound; };
    // Sorting every candidate would be wasted work when the first few settle the matter.
    // nth_element moves the widest of the remaining ones to the front and only that batch is
    // sorted. Batches grow from 64 to 256 to 1024: of 300 candidates, the first round takes 64 and
    // the second the other 236.
    for (std::size_t done = 0, batch = 64; done < candidates.size(); batch *= 4) {
        const std::size_t end = std::min(candidates.size(), done + batch);
        std::nth_element(candidates.begin() + static_cast<std::ptrdiff_t>(done),
                         candidates.begin() + static_cast<std::ptrdiff_t>(end - 1), candidates.end(), wider);
        std::sort(candidates.begin() + static_cast<std::ptrdiff_t>(done),
                  candidates.begin() + static_cast<std::ptrdiff_t>(end), wider);
        // Within a batch, stop at the first name that can no longer be among the widest.
        for (; done < end; ++done) {
            if (longest.size() >= kMeasured) {
                keepWidest();
                // If the eighth widest name measured 310 and the next bound is 305, neither this
                // name nor a later one, whose bound is no larger, can enter the eight. An equal
                // bound is still measured.
                if (candidates[done].bound < longest.back().first) break;
            }
            measure(candidates[done].row);
        }
        // The break above leaves `done` short of `end`, and the search is over. A batch gone
        // through to its end has them equal, and the next, larger one follows.
        if (done < end) break;
    }
    // The last name measured may have become the ninth, after the last trim.
    if (longest.size() > kMeasured) keepWidest();
    const auto whole = [&](const QString& name, double width) {
        if (elidableStart(name, 2 * kWidest).size() != name.size()) return false; // never in two lines
        // Compared without spaces, so that one lost where a line breaks does not count as missing
        // text. Any other difference means that the cell does not show the whole name.
        QString shown = wrappedCellLines(name, font, static_cast<int>(width)).join(QString());
        QString text = name;
        shown.remove(u' ');
        text.remove(u' ').remove(u'\n');
        return shown == text;
    };
    double width = kDeclared;
    // The width carries over from one name to the next and never shrinks, so all names together
    // cause at most 22 steps from 220 to 440. A name 300 wide that first wraps whole at 250 stops
    // the growth there; one that fits on a single line asks for none.
    for (const auto& [advance, name] : longest)
        while (width < kWidest && advance > width && !whole(name, width))
            width = std::min(kWidest, width + 10);
    return width;
}

// The order of these nine columns is also that of the widths in clientSummaryPrintColumns; a
// column added, moved or removed here must be followed there.
std::vector<DataTableColumn<ClientSummaryRow>> clientSummaryTableColumns(double clientWidth) {
    using R = ClientSummaryRow;
    std::vector<RowColumn> c;
    RowColumn client{ClientStatsPrintText::tr("Client"),
                     [](const R& r) { return r.client.toQString(); },
                     false,
                     {},
                     clientWidth};
    // Drawn, so the column keeps its width on a narrow page (the table
    // scrolls sideways instead) and a long name reads whole in two lines.
    client.renderView = [](QPainter& painter, const QRect& cell, const R& r) {
        paintWrappedTextCell(painter, cell, utf8Start(r.client.view(), DataTableModel::kShownTextLimit));
    };
    // A name may run to a million characters: a cell decodes only its start.
    client.shownText = [](const R& r, qsizetype limit) { return utf8Start(r.client.view(), limit); };
    c.push_back(std::move(client));
    c.push_back(
        rowColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Intervals"), decimal(&R::count), 70));
    c.push_back(rowColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Calls"), decimal(&R::calls), 80));
    // From here on the columns bring the field itself as their sort key, so that their order does
    // not hang on the formatted text.
    c.push_back(rowColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Elapsed"), duration(&R::elapsed),
                          100, key(&R::elapsed)));
    c.push_back(rowColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Max Elapsed"),
                          duration(&R::maxElapsed), 100, key(&R::maxElapsed)));
    c.push_back(rowColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Wait"), duration(&R::wait), 100,
                          key(&R::wait)));
    c.push_back(
        rowColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "I/O"), duration(&R::io), 90, key(&R::io)));
    c.push_back(rowColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Bytes In"), bytes(&R::bytesIn), 90,
                          key(&R::bytesIn)));
    c.push_back(rowColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Bytes Out"), bytes(&R::bytesOut),
                          90, key(&R::bytesOut)));
    return c;
}

std::vector<DataTableColumn<ClientSummaryRow>> clientSummaryPrintColumns() {
    // Nine widths for nine columns, 835 in all, with only the client name leading. The width of
    // the screen's Client column plays no part, since forPrint replaces it.
    return forPrint(clientSummaryTableColumns(), {200, 65, 70, 90, 90, 80, 80, 80, 80}, 1);
}

std::vector<DataTableColumn<ClientStatsEntry>> rawStatisticsTableColumns() {
    using E = ClientStatsEntry;
    std::vector<RawColumn> c;
    // Chronological, whatever the locale's date text says.
    c.push_back(RawColumn{ClientStatsPrintText::tr("Timestamp"),
                          [](const E& e) { return formatDateTime(e.timestamp); }, false,
                          [](const E& e) { return static_cast<double>(e.timestamp) / 1000.0; }, 170.0});
    c.push_back(RawColumn{ClientStatsPrintText::tr("Client"),
                          [](const E& e) { return e.clientName.toQString(); },
                          false,
                          {},
                          200.0});
    showStartOf(c.back(), [](const E& e) { return e.clientName.view(); });
    c.push_back(
        rawColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Calls"), decimal(&E::remoteCalls), 80));
    c.push_back(rawColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Elapsed"),
                          duration(&E::elapsedTime), 100, key(&E::elapsedTime)));
    c.push_back(rawColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Wait"), duration(&E::waitTime), 100,
                          key(&E::waitTime)));
    c.push_back(rawColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "I/O"), duration(&E::ioTime), 80,
                          key(&E::ioTime)));
    c.push_back(rawColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Net In"), bytes(&E::networkBytesIn),
                          90, key(&E::networkBytesIn)));
    c.push_back(rawColumn(QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Net Out"),
                          bytes(&E::networkBytesOut), 90, key(&E::networkBytesOut)));
    return c;
}

std::vector<DataTableColumn<ClientStatsEntry>> rawStatisticsPrintColumns() {
    // Eight widths for eight columns, 810 in all; Timestamp and Client are the two text columns.
    return forPrint(rawStatisticsTableColumns(), {150, 180, 70, 90, 80, 80, 80, 80}, 2);
}

// Gives two lines of two figures. Each figure is translated by itself, and the bullet between them
// stays out of the translated texts.
QStringList clientStatsSummaryPrintLines(const ClientStatsSummary& s) {
    return {ClientStatsPrintText::tr("Unique clients: %1").arg(formatDecimal(s.uniqueClients)) +
                printBullet() + ClientStatsPrintText::tr("Total calls: %1").arg(formatDecimal(s.totalCalls)),
            ClientStatsPrintText::tr("Total elapsed: %1").arg(formatDuration(s.totalElapsed)) +
                printBullet() + ClientStatsPrintText::tr("Max: %1").arg(formatDuration(s.maxElapsed))};
}

QString clientStatsAnomalyPrintNotice(const std::vector<QString>& anomalousClients) {
    if (anomalousClients.empty()) return {};
    std::vector<QString> names = anomalousClients;
    // QString's own comparison goes by character code, so the list does not depend on the locale
    // or on the order the names arrive in. The cut to ten comes after sorting, while the count in
    // the text is that of the full input: 14 clients are announced as 14, with the first ten
    // named.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a < b; });
    if (names.size() > kNoticeNames) names.resize(kNoticeNames);
    QStringList shown(names.begin(), names.end());
    const QString list = shown.join(QStringLiteral(", "));
    if (anomalousClients.size() == 1)
        return ClientStatsPrintText::tr("1 client with elapsed time > 2 standard deviations above mean: %1")
            .arg(list);
    // Both values go into one arg call, which replaces the two markers together; in chained calls,
    // a "%2" inside a value put in first would be taken for a marker.
    return ClientStatsPrintText::tr("%1 clients with elapsed time > 2 standard deviations above mean: %2",
                                    nullptr,
                                    pluralFormCount(static_cast<std::int64_t>(anomalousClients.size())))
        .arg(formatDecimal(static_cast<std::int64_t>(anomalousClients.size())), list);
}

std::vector<QString> consumersAxisLabels(const std::vector<double>& microseconds) {
    return formatDurationAxis(microseconds);
}

// This chart's values are milliseconds, while formatDurationAxis is given microseconds as for the
// consumers chart: 2.5 becomes 2500.
std::vector<QString> breakdownAxisLabels(const std::vector<double>& milliseconds) {
    std::vector<double> microseconds;
    microseconds.reserve(milliseconds.size());
    for (double ms : milliseconds)
        microseconds.push_back(ms * 1000);
    return formatDurationAxis(microseconds);
}

std::vector<PrintPage> clientStatsPrintPages(const ClientStatsPrintState& state, const QDateTime& printDate) {
    // The results are dereferenced here and in the helpers without a test, so the state must carry
    // a non-null pointer.
    const ClientStatsResults& r = *state.results;
    const QString subtitle = clientStatsPrintSubtitle(state);
    const std::optional<QString> scopeNote = clientStatsScopeNote(state);
    std::vector<PrintPage> pages;

    PrintPage summary(PrintPageHeader{ClientStatsPrintText::tr("Client Stats"), subtitle, printDate}, 12);
    // The note goes on the pages whose figures ignore the committed range: this one, the charts
    // and the client table.
    if (scopeNote) addPrintLines(summary, {*scopeNote});
    addPrintLines(summary, clientStatsSummaryPrintLines(r.summary));
    std::vector<QString> anomalous;
    anomalous.reserve(r.anomalousClients.size());
    for (const Text name : r.anomalousClients)
        anomalous.push_back(name.toQString());
    // An empty text stands for no anomalous clients, and then the notice is left out, title
    // included.
    const QString notice = clientStatsAnomalyPrintNotice(anomalous);
    if (!notice.isEmpty()) {
        const QString title =
            QStringLiteral("\u26a0 ") + ClientStatsPrintText::tr("Anomalous Clients Detected");
        summary.add(PrintNotice(title, notice, chartColor(SystemColor::orange, false)));
    }
    addPrintSectionTitle(summary, ClientStatsPrintText::tr("Top Resource Consumers"));
    auto consumers = std::make_shared<BarChart>();
    consumers->data = clientElapsedBars(r.clientSummary, kPrintedBars, std::nullopt);
    consumers->orientation = BarOrientation::horizontal;
    consumers->barColor = chartColor(SystemColor::purple, false);
    consumers->limit = static_cast<int>(kPrintedBars);
    consumers->categoryLabelShare = kPrintedNameShare; // the print shows client names whole
    consumers->xValueFormatter = [](double v) { return formatDuration(saturatingToInt64(v)); };
    consumers->xAxisLabeler = consumersAxisLabels;
    // The height is asked for last, when the bars and their layout are set, and for the export
    // context the page is drawn in.
    addPrintChart(summary, consumers, consumers->preferredHeight(ChartContext::forExport()));
    pages.push_back(std::move(summary));

    PrintPage charts(
        PrintPageHeader{ClientStatsPrintText::tr("Client Stats \u2014 Charts"), subtitle, printDate}, 12);
    if (scopeNote) addPrintLines(charts, {*scopeNote});
    addPrintSectionTitle(charts, ClientStatsPrintText::tr("Top Clients Time Breakdown"));
    auto breakdown = std::make_shared<StackedBarChart>();
    breakdown->data = clientTimeBreakdown(r.clientSummary, kPrintedStacks, std::nullopt);
    breakdown->orientation = BarOrientation::horizontal;
    breakdown->categoryLabelShare = kPrintedNameShare;
    breakdown->colorMap = ColorMap{{waitCategoryName(), chartColor(SystemColor::orange, false)},
                                   {ioCategoryName(), chartColor(SystemColor::cyan, false)},
                                   {processingCategoryName(), chartColor(SystemColor::purple, false)}};
    // The axis is in milliseconds, hence the factor of 1000 before the value is made a whole
    // number for formatDuration.
    breakdown->xValueFormatter = [](double ms) { return formatDuration(saturatingToInt64(ms * 1000)); };
    breakdown->xAxisLabeler = breakdownAxisLabels;
    addPrintChart(charts, breakdown, breakdown->preferredHeight(ChartContext::forExport()));
    // Without points the section is dropped together with its title, so that no heading stands
    // over an empty chart.
    if (!r.remoteCallsTimeSeries.empty()) {
        addPrintSectionTitle(charts, ClientStatsPrintText::tr("Remote Calls Over Time"));
        auto calls = std::make_shared<TimeSeriesChart>();
        calls->data = r.remoteCallsTimeSeries;
        calls->yLabel = ClientStatsPrintText::tr("Calls");
        calls->countAxis = true;
        calls->exportFilename = QStringLiteral("Time Series");
        addPrintChart(charts, calls, 220);
    }
    pages.push_back(std::move(charts));

    // The table may take several pages, so the place where it begins is remembered and the note is
    // put on each page from there on. The raw pages are appended only after that loop, which keeps
    // the note off them: their rows do follow the range.
    const std::size_t summaryStart = pages.size();
    appendCappedTablePages(pages, ClientStatsPrintText::tr("Client Stats \u2014 Client Summary"), subtitle,
                           ClientStatsPrintText::tr("first %1 of %2 clients"), clientSummaryPrintColumns(),
                           r.clientSummary, printDate);
    if (scopeNote)
        for (std::size_t i = summaryStart; i < pages.size(); ++i)
            pages[i] = withLeadingLines(pages[i], {*scopeNote});
    if (state.showRawData)
        appendCappedTablePages(pages, ClientStatsPrintText::tr("Client Stats \u2014 Raw Statistics"),
                               subtitle, ClientStatsPrintText::tr("first %1 of %2 entries"),
                               rawStatisticsPrintColumns(), state.displayedRawEntries, printDate);
    return pages;
}

} // namespace quorvane
