/*
 * Supplies what the context texts share: a describer for call targets, a limit on the length of
 * outside text, and timestamps to the minute.
 */
#include "ai/context/AIContextFormat.h"

#include "ddr/DDRResolver.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"

#include <QDateTime>

namespace quorvane {

QString unchangedTarget(const QString& target, const std::optional<QString>&) {
    return target;
}

DescribeTarget describeTargetFor(const DataStore& store) {
    std::shared_ptr<const DDRLookups> lookups = store.ddrLookups();
    // Absent lookups and lookups without table names are treated alike.
    if (!lookups || lookups->tableNames.empty()) return unchangedTarget;
    // The captured shared pointer keeps the lookups alive for as long as any copy of the describer
    // exists.
    return [lookups](const QString& target, const std::optional<QString>& database) {
        return resolveDDRTarget(target, database, *lookups);
    };
}

QString boundedText(const QString& text) {
    const QString start = leadingGraphemes(text, kOutsideTextCharacters);
    // Sizes count UTF-16 units, not characters, but equal sizes still mean that nothing was cut.
    if (start.size() == text.size()) return text;
    return start + QChar(0x2026);
}

QString boundedText(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // No more characters than bytes: a short text is whole.
    if (utf8.size() <= static_cast<std::size_t>(kOutsideTextCharacters)) return text;
    // More than 200 bytes can still be few characters: 150 two-byte letters take 300 bytes and
    // stay whole.
    return boundedText(text);
}

QString contextTimestamp(EpochMs ms) {
    // A fixed numeric pattern: the same text in every locale.
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace quorvane
