#include "model/LogEntries.h"

#include "model/text/JsonPretty.h"
#include "model/text/TextUtil.h"

namespace quorvane {

std::optional<QString> ScriptErrorEntry::parameterJSON() const {
    const std::string_view trimmed = trimWhitespaceAndNewlines(parameter.view());
    if (!trimmed.starts_with('{') && !trimmed.starts_with('[')) return std::nullopt;
    const std::optional<std::string> pretty = prettyPrintJSON(trimmed);
    if (!pretty) return std::nullopt;
    return QString::fromUtf8(pretty->data(), static_cast<qsizetype>(pretty->size()));
}

} // namespace quorvane
