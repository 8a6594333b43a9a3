/*
 * Turns diagnostic entries into a sorted copy, a filtered subset, parser names, counts, report
 * text and a mailto link. The functions keep no state and leave their input unchanged. Filtering
 * and report building keep the order they are given, so a caller sorts first, then filters, then
 * builds the report.
 */
#include "app/diagnostics/DiagnosticsReport.h"

#include <QCoreApplication>
#include <QUrlQuery>
#include <algorithm>
#include <limits>

namespace quorvane {

namespace {

// Gives the free functions below a tr() in the "DiagnosticsView" context, so their texts are
// looked up with those of the screen.
struct DiagnosticsText {
    Q_DECLARE_TR_FUNCTIONS(DiagnosticsView)
};

} // namespace

std::vector<DiagnosticEntry> sortedDiagnostics(const std::vector<DiagnosticEntry>& entries) {
    std::vector<DiagnosticEntry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DiagnosticEntry& a, const DiagnosticEntry& b) { return a.count > b.count; });
    return sorted;
}

std::vector<DiagnosticEntry> visibleDiagnostics(const std::vector<DiagnosticEntry>& sorted,
                                                const std::optional<QString>& parser) {
    // No value means no filter.
    if (!parser) return sorted;
    std::vector<DiagnosticEntry> out;
    std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(out),
                 [&](const DiagnosticEntry& e) { return e.parser == *parser; });
    return out;
}

QStringList diagnosticParserNames(const std::vector<DiagnosticEntry>& entries) {
    QStringList names;
    for (const auto& e : entries)
        if (!names.contains(e.parser)) names.append(e.parser);
    // QString's operator< compares UTF-16 code units: plain character-code order.
    std::sort(names.begin(), names.end());
    return names;
}

qsizetype diagnosticsCountFor(const std::vector<DiagnosticEntry>& entries, const QString& parser) {
    return std::count_if(entries.begin(), entries.end(),
                         [&](const DiagnosticEntry& e) { return e.parser == parser; });
}

std::int64_t diagnosticsTotalCount(const std::vector<DiagnosticEntry>& entries) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t total = 0;
    for (const auto& e : entries) {
        // A negative count adds nothing. That keeps total at zero or above, which the subtraction
        // on the next line needs in order not to overflow.
        const std::int64_t add = std::max<std::int64_t>(e.count, 0);
        // Compares against the room left, since testing total + add would itself overflow. With
        // total at kMax - 5, adding 10 exceeds the 5 left and gives kMax, while adding 3 gives
        // kMax - 2.
        total = add > kMax - total ? kMax : total + add;
    }
    return total;
}

QString diagnosticsReportText(const std::vector<DiagnosticEntry>& entries) {
    QStringList blocks;
    blocks.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& e : entries) {
        blocks.append(QLatin1Char('[') + e.parser + QStringLiteral("] \u00D7") + QString::number(e.count) +
                      QLatin1Char(' ') + e.reason + QLatin1Char('\n') + e.sampleRawLine);
    }
    return blocks.join(QStringLiteral("\n\n"));
}

QString diagnosticsMailSubject() {
    return DiagnosticsText::tr("Quorvane: Parser diagnostics report");
}

QString diagnosticsMailBody() {
    return DiagnosticsText::tr("Diagnostic report copied to your clipboard. Paste it below this line.") +
           QStringLiteral("\n\n---\n\n");
}

MailtoLink makeMailtoLink(const QString& address, const QString& subject, const QString& body,
                          qsizetype maxLength) {
    // QUrlQuery takes values in encoded form, so a raw "%41" or "&" would be
    // read as an escape or a separator; encoding every reserved character
    // first makes each value travel as written.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    url.setQuery(query);
    if (!url.isValid() || address.isEmpty()) return {{}, MailtoLink::Problem::invalid};
    // Measures the whole encoded link, scheme and address included: an "é" in the body counts as
    // the six characters of "%C3%A9". With a limit of 2000, a link of 2000 passes and one of 2001
    // is refused.
    if (url.toEncoded().size() > maxLength) return {{}, MailtoLink::Problem::tooLong};
    return {url, MailtoLink::Problem::none};
}

} // namespace quorvane
