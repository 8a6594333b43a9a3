#include "model/LogEntries.h"

#include "model/TextUtil.h"

#include <QJsonDocument>

namespace quorvane {

std::optional<QString> ScriptErrorEntry::parameterJSON() const {
    const std::string_view trimmed = trimWhitespaceAndNewlines(parameter.view());
    if (!trimmed.starts_with('{') && !trimmed.starts_with('[')) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(trimmed.data(), static_cast<qsizetype>(trimmed.size())), &error);
    if (error.error != QJsonParseError::NoError || doc.isNull()) return std::nullopt;
    // QJsonObject keeps its keys sorted, so the output is in key order.
    return QString::fromUtf8(doc.toJson(QJsonDocument::Indented)).trimmed();
}

} // namespace quorvane
