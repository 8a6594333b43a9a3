#pragma once

// What the "Parser Unknowns" screen derives from the captured diagnostics: the
// order it lists them in, the parser filter, the plain-text report and the
// e-mail that carries it to support. Pure functions, no widgets.

#include "model/store/Diagnostics.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

namespace quorvane {

// Where feedback and diagnostics reports go: the build setting
// QUORVANE_SUPPORT_ADDRESS (CMakeLists.txt).
inline constexpr QLatin1StringView kSupportAddress{QUORVANE_SUPPORT_ADDRESS};

// Mail programs and the systems that hand links to them cut or reject longer
// mailto links (2,048 characters is the common floor), so stay under it.
inline constexpr qsizetype kMaxMailtoLength = 2000;

// Most often seen first; equal counts keep the order of first occurrence.
std::vector<DiagnosticEntry> sortedDiagnostics(const std::vector<DiagnosticEntry>& entries);
// The entries of one parser (exact, case-sensitive name), or all of them.
std::vector<DiagnosticEntry> visibleDiagnostics(const std::vector<DiagnosticEntry>& sorted,
                                                const std::optional<QString>& parser);
// Distinct parser names in character-code order (upper case before lower case).
QStringList diagnosticParserNames(const std::vector<DiagnosticEntry>& entries);
// How many entries belong to `parser`.
qsizetype diagnosticsCountFor(const std::vector<DiagnosticEntry>& entries, const QString& parser);
// Sum of the entries' counts, saturating instead of overflowing.
std::int64_t diagnosticsTotalCount(const std::vector<DiagnosticEntry>& entries);

// Two lines per entry — "[parser] ×count reason" and the sample line — with an
// empty line between entries and no line feed at the end.
QString diagnosticsReportText(const std::vector<DiagnosticEntry>& entries);

// The e-mail that goes with a report copied to the clipboard: it asks the user
// to paste the report, so the report itself never travels in the link.
QString diagnosticsMailSubject();
QString diagnosticsMailBody();

struct MailtoLink {
    enum class Problem { none, invalid, tooLong };
    QUrl url; // empty unless problem is none
    Problem problem = Problem::none;
};
// A mailto link with subject and body percent-encoded as query values, so any
// character of them ("&", "=", "+", "%", "#", line feeds, non-ASCII) arrives
// unchanged. Refused when the encoded link is longer than `maxLength`.
MailtoLink makeMailtoLink(const QString& address, const QString& subject, const QString& body,
                          qsizetype maxLength = kMaxMailtoLength);

} // namespace quorvane
