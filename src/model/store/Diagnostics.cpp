#include "model/store/Diagnostics.h"

#include "model/LogEntryList.h"
#include "model/text/Utf8Chars.h"

#include <QRegularExpression>
#include <algorithm>

namespace quorvane {

DiagnosticEntry makeDiagnostic(const char* parser, const QString& reason, std::string_view line) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const std::string_view start = utf8::startWithin(line, kDiagnosticSampleBytes);
    QString sample = QString::fromUtf8(start.data(), static_cast<qsizetype>(start.size()));
    if (start.size() < line.size()) sample += QChar(0x2026);
    return DiagnosticEntry{
        reserveEntryIds(1), QString::fromLatin1(parser), reason, std::move(sample), 1, now, now};
}

QString diagnosticLinePattern(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool inNumber = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        char32_t cp = c.unicode();
        qsizetype width = 1;
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, text.at(i + 1));
            width = 2;
        }
        if (QChar::isNumber(cp)) {
            if (!inNumber) out.append(QLatin1Char('N'));
            inNumber = true;
        } else {
            out.append(text.mid(i, width));
            inNumber = false;
        }
        i += width - 1;
    }
    return out;
}

QString anonymizeDiagnosticLine(const QString& line) {
    static const QString kQuoted = QStringLiteral("\"XXX\"");
    static const QRegularExpression kPatterns[] = {
        QRegularExpression(QStringLiteral("\"[^\"]*\"")),
        QRegularExpression(QStringLiteral("\u201E[^\u201C]*\u201C")),
        QRegularExpression(QStringLiteral("\u201C[^\u201D]*\u201D")),
        QRegularExpression(QStringLiteral("\u00AB[^\u00BB]*\u00BB")),
        QRegularExpression(QStringLiteral("\u00BB[^\u00AB]*\u00AB")),
    };
    // Addresses written in any script's digits are addresses too.
    static const QRegularExpression kIPv4(QStringLiteral("\\b\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\b"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression kIPv6(QStringLiteral("[0-9a-fA-F]{1,4}(?::{1,2}[0-9a-fA-F]{0,4}){3,}"));
    // Compressed IPv6 forms the pattern above misses (fe80::1, ::1). Only runs
    // that hold a digit are addresses; "Table::Field" and a bare "::" are not.
    static const QRegularExpression kIPv6Compressed(
        QStringLiteral("(?<![0-9A-Za-z:])(?:[0-9A-Fa-f]{1,4}(?::[0-9A-Fa-f]{1,4})*)?::(?:[0-9A-Fa-f]{1,4}(?::"
                       "[0-9A-Fa-f]{1,4})*)?"
                       "(?![0-9A-Za-z:])"));

    QString out = line;
    for (const auto& re : kPatterns)
        out.replace(re, kQuoted);
    out.replace(kIPv4, QStringLiteral("X.X.X.X"));
    out.replace(kIPv6, QStringLiteral("X:X:X:X:X:X:X:X"));

    QString masked;
    qsizetype last = 0;
    auto it = kIPv6Compressed.globalMatch(out);
    while (it.hasNext()) {
        const auto m = it.next();
        const QStringView text = m.capturedView();
        if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) continue;
        masked += QStringView(out).mid(last, m.capturedStart() - last);
        masked += QStringLiteral("X:X:X:X:X:X:X:X");
        last = m.capturedEnd();
    }
    if (last == 0) return out;
    masked += QStringView(out).mid(last);
    return masked;
}

DiagnosticCapture::DiagnosticCapture(QObject* parent)
    : QObject(parent) {}

void DiagnosticCapture::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    emit isEnabledChanged(enabled_);
}

bool DiagnosticCapture::recordOne(const QString& parser, const QString& line, const QString& reason) {
    static const QRegularExpression kDigits(QStringLiteral("\\d+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString prefix = parser + QLatin1Char('|') + reason + QLatin1Char('|');
    const QString key1 = prefix + diagnosticLinePattern(line);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (auto it = indexLookup_.constFind(key1); it != indexLookup_.cend()) {
        auto& entry = entries_[*it];
        ++entry.count;
        entry.lastSeen = now;
        return true;
    }
    const QString sample = anonymizeDiagnosticLine(line);
    QString key2 = sample;
    key2.replace(kDigits, QStringLiteral("N"));
    key2.prepend(prefix);
    if (auto it = indexLookup_.constFind(key2); it != indexLookup_.cend()) {
        const std::size_t index = *it;
        auto& entry = entries_[index];
        ++entry.count;
        entry.lastSeen = now;
        indexLookup_.insert(key1, index);
        return true;
    }
    if (entries_.size() >= kMaxKinds) return false;
    const std::size_t index = entries_.size();
    entries_.push_back(DiagnosticEntry{reserveEntryIds(1), parser, reason, sample, 1, now, now});
    indexLookup_.insert(key1, index);
    indexLookup_.insert(key2, index);
    return true;
}

void DiagnosticCapture::record(const QString& parser, const QString& line, const QString& reason) {
    if (!enabled_) return;
    if (recordOne(parser, line, reason)) emit entriesChanged();
}

void DiagnosticCapture::recordAll(const std::vector<DiagnosticEntry>& diagnostics) {
    if (!enabled_) return;
    bool changed = false;
    for (const auto& d : diagnostics)
        changed = recordOne(d.parser, d.sampleRawLine, d.reason) || changed;
    if (changed) emit entriesChanged();
}

void DiagnosticCapture::clear() {
    entries_.clear();
    indexLookup_.clear();
    emit entriesChanged();
}

} // namespace quorvane
