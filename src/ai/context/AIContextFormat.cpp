#include "ai/context/AIContextFormat.h"

#include <QDateTime>

namespace quorvane {

QString unchangedTarget(const QString& target, const std::optional<QString>&) {
    return target;
}

QString contextTimestamp(EpochMs ms) {
    // A fixed numeric pattern: the same text in every locale.
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace quorvane
