#include "model/settings/DamagedLines.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>

namespace quorvane {

namespace {

// Valid UTF-8 without control characters (a tab aside): what a key name, a
// group name or a comment of a settings file holds, written by QSettings
// (which escapes everything else) or by hand.
bool isCleanText(QByteArrayView bytes) {
    const bool control = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
    if (control) return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    static_cast<void>(decoded);
    return !utf8.hasError();
}

// Whether a line of the file ends in an odd number of backslashes: QSettings
// then reads the next line as part of its value.
bool continuesOnNextLine(QByteArrayView line) {
    qsizetype backslashes = 0;
    while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

// The bytes of an INI value as QSettings escapes them (\" \\ \xHH ...),
// unescaped as far as the JSON they hold needs.
QByteArray iniUnescaped(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' || i + 1 == text.size()) {
            out.append(c);
            continue;
        }
        const char next = text[++i];
        if (next == 'x') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && i + 1 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
                value = value * 16 + QByteArray(1, text[++i]).toInt(nullptr, 16);
                ++digits;
            }
            out.append(static_cast<char>(value));
        } else if (next == 'n') {
            out.append('\n');
        } else if (next == 't') {
            out.append('\t');
        } else if (next == 'r') {
            out.append('\r');
        } else {
            out.append(next);
        }
    }
    return out;
}

// Where the JSON object that opens at `at` closes; -1 when it does not.
qsizetype objectEnd(const QByteArray& text, qsizetype at) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

// The lines of a settings file that are damaged: a non-empty line that is
// neither a `key=value` line nor a group line (nor a comment), or a key name,
// group name or comment holding bytes no key of ours can hold (control
// characters, invalid UTF-8). QSettings reads such a file without a word,
// taking the damaged bytes for a key of their own and losing the key they
// replaced: bytes written over "FMAdminAPI.trustedHosts=" cost every pin.
// A key that is simply absent is no damage, nor is a key this build does
// not know.
std::vector<QByteArrayView> damagedLines(QByteArrayView bytes) {
    std::vector<QByteArrayView> damaged;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3); // a byte-order mark
    bool continued = false;
    qsizetype at = 0;
    while (at <= bytes.size()) {
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView line = bytes.sliced(at, end - at).trimmed();
        at = end + 1;
        if (continued) {
            continued = continuesOnNextLine(line);
            continue;
        }
        if (line.isEmpty()) continue;
        if (line.front() == ';' || line.front() == '#') {
            if (!isCleanText(line)) damaged.push_back(line);
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']' || !isCleanText(line)) damaged.push_back(line);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) {
            damaged.push_back(line);
            continue;
        }
        const QByteArrayView key = line.first(equals).trimmed();
        if (key.isEmpty() || !isCleanText(key)) damaged.push_back(line);
        continued = continuesOnNextLine(line);
    }
    return damaged;
}

// Of the trusted servers and AI connections a damaged line held (whose key
// the damage took), how many are still whole on it: each entry is an object
// recognised by its members, wherever the damage left it.
void countListsOnDamagedLine(QByteArrayView line, int& trustedServers, int& aiConnections) {
    const QByteArray text = iniUnescaped(line);
    int pins = 0;
    int connections = 0;
    for (qsizetype at = text.indexOf('{'); at >= 0;) {
        const qsizetype end = objectEnd(text, at);
        if (end < 0) break;
        QJsonParseError error{};
        const QJsonDocument one = QJsonDocument::fromJson(text.mid(at, end + 1 - at), &error);
        const bool whole = error.error == QJsonParseError::NoError && one.isObject();
        if (whole) {
            const QJsonObject o = one.object();
            if (o.contains(QLatin1StringView("sha256")) && o.contains(QLatin1StringView("host"))) ++pins;
            if (o.contains(QLatin1StringView("baseURLString"))) ++connections;
        }
        at = text.indexOf('{', whole ? end + 1 : at + 1);
    }
    trustedServers += pins;
    aiConnections += connections;
}

} // namespace quorvane
