/*
 * Builds a JSON object directly in a string owned by the caller: construction writes the opening
 * brace, each member call appends a key and a value, and destruction writes the closing brace. The
 * text is complete only once the writer is gone, and the string must outlive it. Helpers take the
 * writer by reference, since destroying a copy would add a second brace.
 */
#pragma once

// Writes one JSON object of `"name":value` members, in the order given, for
// logdump's JSON Lines.

#include "logdump/EntryJson.h"

#include <QDateTime>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::tools {

// Writes `"name":value` pairs into one object.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out)
        : out_(out) {
        out_ += '{';
    }
    ~ObjectWriter() { out_ += '}'; }

    void field(const char* name, std::string_view text) {
        key(name);
        appendJsonString(out_, text);
    }
    void field(const char* name, Text text) { field(name, text.view()); }
    void field(const char* name, OptText text) {
        if (text)
            field(name, text.value().view());
        else
            null(name);
    }
    // toStdString gives UTF-8, and the temporary lasts until the inner call returns.
    void field(const char* name, const QString& text) { field(name, std::string_view(text.toStdString())); }
    void field(const char* name, std::int64_t v) {
        key(name);
        out_ += std::to_string(v);
    }
    void field(const char* name, std::optional<std::int64_t> v) {
        if (v)
            field(name, *v);
        else
            null(name);
    }
    void field(const char* name, CompactInt v) { field(name, v.value()); }
    void field(const char* name, CompactReal v) { field(name, v.value()); }
    void field(const char* name, double v) {
        key(name);
        // JSON has no NaN or infinity, so these become null.
        if (!std::isfinite(v)) {
            out_ += "null";
            return;
        }
        char buf[32];
        // to_chars ignores the locale and writes the shortest text that reads back as the same
        // double: 0.1 gives 0.1 and 5.0 gives 5.
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    void field(const char* name, std::optional<double> v) {
        if (v)
            field(name, *v);
        else
            null(name);
    }
    void field(const char* name, const std::vector<std::int64_t>& list) {
        key(name);
        out_ += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out_ += ',';
            out_ += std::to_string(list[i]);
        }
        out_ += ']';
    }
    void field(const char* name, bool v) {
        key(name);
        out_ += v ? "true" : "false";
    }
    // Writes the name unescaped, so it suits fixed names only. A const char* given to field()
    // would pick the bool overload and print true.
    void enumField(const char* name, const char* caseName) {
        key(name);
        out_ += '"';
        out_ += caseName;
        out_ += '"';
    }
    void null(const char* name) {
        key(name);
        out_ += "null";
    }
    // A value already written as JSON (a list of objects).
    void raw(const char* name, std::string_view json) {
        // The text is copied unchecked and has to be one complete JSON value.
        key(name);
        out_ += json;
    }

private:
    void key(const char* name) {
        // The comma goes before each key but the first, so none trails at the end.
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }

    std::string& out_;
    bool first_ = true;
};

inline std::string isoMillis(EpochMs ms) {
    // For example, 0 gives 1970-01-01T00:00:00.000Z.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
}

} // namespace quorvane::tools
