#pragma once

// Small pieces every parser uses: tab splitting without allocation per line,
// strict number reading and the shared wording of diagnostic reasons.

#include "model/Numeric.h"
#include "model/Timestamps.h"
#include "model/store/Diagnostics.h"
#include "model/store/LogFile.h"
#include "model/text/TextUtil.h"
#include "model/work/LargeMemory.h"

#include <QString>
#include <string_view>
#include <vector>

namespace quorvane {

// Splits a line at every tab (empty fields count). Reuse one instance across
// the lines of a file so its storage is allocated once.
class TabFields {
public:
    void split(std::string_view line) {
        line_ = line;
        fields_.clear();
        forEachTabField(line, [this](std::string_view f) { fields_.push_back(f); });
    }
    std::size_t size() const { return fields_.size(); }
    std::string_view operator[](std::size_t i) const { return fields_[i]; }
    // Fields i to the last joined again with tabs: the line from field i on.
    std::string_view restFrom(std::size_t i) const {
        if (i >= fields_.size()) return {};
        return line_.substr(static_cast<std::size_t>(fields_[i].data() - line_.data()));
    }

private:
    std::string_view line_;
    std::vector<std::string_view> fields_;
};

// A strict decimal integer, or the fallback (0) when the text is anything else.
inline std::int64_t intOrZero(std::string_view text) {
    return parseInt64Strict(text).value_or(0);
}

// "Too few tab fields (8, need ≥9)"
inline QString tooFewFieldsReason(std::size_t count, std::size_t minimum) {
    return QStringLiteral("Too few tab fields (%1, need \u2265%2)").arg(count).arg(minimum);
}

// "Timestamp not parseable: <text>"
inline QString timestampNotParseableReason(std::string_view text) {
    return QStringLiteral("Timestamp not parseable: ") +
           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The layout shared by the statistics and request logs: one record per line,
// tab-separated, an optional column-name line as the very first line only, a
// minimum number of columns and the timestamp in column 0.
struct TabRecordFormat {
    const char* parserName;
    std::size_t minFields;
    std::string_view (*trimTimestamp)(std::string_view) = trimWhitespace;
    bool germanHeader = false; // a first line naming "Zeitstempel" is the header too
};

// Reads every line of such a log. For each readable line it appends an entry
// with its timestamp set and calls fill(entry, fields); a line with too few
// columns or an unreadable timestamp is reported and skipped. Blank lines and
// the header are skipped silently.
template <typename E, typename Fill>
ParserOutput<E> readTabRecords(const LogLines& lines, const TabRecordFormat& format, Fill&& fill) {
    ParserOutput<E> out;
    reserveLarge(out.entries, lines.size());
    TabFields fields;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (i == 0 && (line.find("Timestamp") != std::string_view::npos ||
                       (format.germanHeader && line.find("Zeitstempel") != std::string_view::npos)))
            continue;
        const std::string_view trimmed = trimWhitespaceAndNewlines(line);
        if (trimmed.empty()) continue;

        fields.split(trimmed);
        if (fields.size() < format.minFields) {
            out.diagnostics.push_back(
                makeDiagnostic(format.parserName, tooFewFieldsReason(fields.size(), format.minFields), line));
            continue;
        }
        const std::string_view timestampText = format.trimTimestamp(fields[0]);
        const auto timestamp = parseLogTimestamp(timestampText);
        if (!timestamp) {
            out.diagnostics.push_back(
                makeDiagnostic(format.parserName, timestampNotParseableReason(timestampText), line));
            continue;
        }
        E& entry = out.entries.emplace_back();
        entry.timestamp = *timestamp;
        entry.timestampRaw = Text(timestampText);
        fill(entry, fields);
    }
    return out;
}

} // namespace quorvane
