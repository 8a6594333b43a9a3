#include "model/store/Diagnostics.h"

#include "model/LogEntryList.h"
#include "model/text/Utf8Chars.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <deque>
#include <mutex>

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

// Shared by the GUI thread and the worker. The lock is held only for the
// look-ups and the counting, never while a line is turned into its keys, so
// the GUI thread never waits for more than one line.
struct DiagnosticCapture::Kinds {
    struct Queued {
        std::uint64_t generation = 0;
        std::vector<DiagnosticEntry> lines;
    };

    std::mutex mutex; // guards all below
    std::vector<DiagnosticEntry> entries;
    QHash<QString, std::size_t> indexLookup;
    std::uint64_t version = 0;    // changes with every change of entries
    std::uint64_t generation = 0; // changes with every clear
    std::deque<Queued> queue;     // waiting for the worker
    bool draining = false;        // a worker is going through the queue

    // Records one line unless a clear came after `generation`; true when an
    // entry changed.
    bool record(const QString& parser, const QString& line, const QString& reason, std::uint64_t generation);
    // Goes through the queue; what the entries are afterwards.
    Shown drain();
};

bool DiagnosticCapture::Kinds::record(const QString& parser, const QString& line, const QString& reason,
                                      std::uint64_t lineGeneration) {
    static const QRegularExpression kDigits(QStringLiteral("\\d+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString prefix = parser + QLatin1Char('|') + reason + QLatin1Char('|');
    const QString key1 = prefix + diagnosticLinePattern(line);
    const auto countAt = [&](std::size_t index) {
        auto& entry = entries[index];
        ++entry.count;
        entry.lastSeen = QDateTime::currentDateTimeUtc();
        ++version;
    };
    {
        const std::lock_guard lock(mutex);
        if (generation != lineGeneration) return false;
        if (auto it = indexLookup.constFind(key1); it != indexLookup.cend()) {
            countAt(*it);
            return true;
        }
    }
    const QString sample = anonymizeDiagnosticLine(line);
    QString key2 = sample;
    key2.replace(kDigits, QStringLiteral("N"));
    key2.prepend(prefix);
    const std::lock_guard lock(mutex);
    if (generation != lineGeneration) return false;
    // Only a line recorded by the other thread meanwhile can have added key 1.
    if (auto it = indexLookup.constFind(key1); it != indexLookup.cend()) {
        countAt(*it);
        return true;
    }
    if (auto it = indexLookup.constFind(key2); it != indexLookup.cend()) {
        const std::size_t index = *it;
        countAt(index);
        indexLookup.insert(key1, index);
        return true;
    }
    if (entries.size() >= kMaxKinds) return false;
    const std::size_t index = entries.size();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    entries.push_back(DiagnosticEntry{reserveEntryIds(1), parser, reason, sample, 1, now, now});
    indexLookup.insert(key1, index);
    indexLookup.insert(key2, index);
    ++version;
    return true;
}

DiagnosticCapture::Shown DiagnosticCapture::Kinds::drain() {
    std::unique_lock lock(mutex);
    while (!queue.empty()) {
        Queued next = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        for (const DiagnosticEntry& d : next.lines)
            if (!record(d.parser, d.sampleRawLine, d.reason, next.generation)) {
                const std::lock_guard cleared(mutex);
                if (generation != next.generation) break;
            }
        next.lines.clear(); // freed here, not under the lock
        lock.lock();
    }
    draining = false;
    return Shown{entries, version};
}

DiagnosticCapture::DiagnosticCapture(QObject* parent)
    : QObject(parent)
    , kinds_(std::make_shared<Kinds>()) {}

DiagnosticCapture::~DiagnosticCapture() {
    {
        const std::lock_guard lock(kinds_->mutex);
        ++kinds_->generation; // the worker stops at its next line
        kinds_->queue.clear();
    }
    work_.waitForDone();
}

void DiagnosticCapture::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    emit isEnabledChanged(enabled_);
}

void DiagnosticCapture::record(const QString& parser, const QString& line, const QString& reason) {
    if (!enabled_) return;
    recordAll({DiagnosticEntry{0, parser, reason, line, 1, {}, {}}});
}

void DiagnosticCapture::recordAll(const std::vector<DiagnosticEntry>& diagnostics) {
    if (!enabled_ || diagnostics.empty()) return;
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(kinds_->mutex);
        generation = kinds_->generation;
    }
    bool changed = false;
    for (const auto& d : diagnostics)
        changed = kinds_->record(d.parser, d.sampleRawLine, d.reason, generation) || changed;
    if (!changed) return;
    Shown shown;
    {
        const std::lock_guard lock(kinds_->mutex);
        shown = Shown{kinds_->entries, kinds_->version};
    }
    show(std::move(shown));
}

void DiagnosticCapture::recordInBackground(std::vector<DiagnosticEntry> diagnostics) {
    if (!enabled_ || diagnostics.empty()) return;
    {
        const std::lock_guard lock(kinds_->mutex);
        kinds_->queue.push_back(Kinds::Queued{kinds_->generation, std::move(diagnostics)});
        if (kinds_->draining) return; // the worker at it takes these too
        kinds_->draining = true;
    }
    work_.add([kinds = kinds_](const WorkToken&) { return kinds->drain(); },
              [this](Shown&& shown) {
                  show(std::move(shown));
                  if (!work_.isRunning()) emit recordingFinished();
              });
}

void DiagnosticCapture::show(Shown shown) {
    // A worker's view from before a later record or clear is out of date.
    if (shown.version <= shownVersion_) return;
    entries_ = std::move(shown.entries);
    shownVersion_ = shown.version;
    emit entriesChanged();
}

void DiagnosticCapture::clear() {
    std::vector<DiagnosticEntry> dropped;
    QHash<QString, std::size_t> droppedKeys;
    {
        const std::lock_guard lock(kinds_->mutex);
        dropped.swap(kinds_->entries);
        droppedKeys.swap(kinds_->indexLookup);
        ++kinds_->generation;
        shownVersion_ = ++kinds_->version;
    }
    entries_.clear();
    emit entriesChanged();
}

} // namespace quorvane
