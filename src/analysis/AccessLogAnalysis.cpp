#include "analysis/AccessLogAnalysis.h"

#include "analysis/DatabaseName.h"
#include "analysis/grouping/EntrySegments.h"
#include "analysis/grouping/TextIds.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

namespace quorvane {

namespace {

// Spaces, tabs and the other Unicode space separators; never line breaks.
bool isBlank(QChar c) {
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

bool isAsciiSpace(QChar c) {
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

QStringView trimBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// One or more ASCII digits from `i`; returns the index after them, or -1.
// (Other scripts' digits never make an address.)
qsizetype skipDigits(QStringView text, qsizetype i) {
    const qsizetype start = i;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        ++i;
    return i > start ? i : -1;
}

// Where "[d.d.d.d]" starts at `i`, the index after "]"; otherwise -1.
qsizetype bracketedIPv4End(QStringView text, qsizetype i) {
    if (text[i] != QLatin1Char('[')) return -1;
    ++i;
    for (int group = 0; group < 4; ++group) {
        i = skipDigits(text, i);
        if (i < 0 || i >= text.size()) return -1;
        const QChar expected = group < 3 ? QLatin1Char('.') : QLatin1Char(']');
        if (text[i] != expected) return -1;
        ++i;
    }
    return i;
}

// Start of the first match of optional white space then a bracketed IPv4
// address; the white space belongs to the match.
std::optional<qsizetype> ipSuffixStart(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('[') || bracketedIPv4End(text, i) < 0) continue;
        qsizetype start = i;
        while (start > 0 && isAsciiSpace(text[start - 1]))
            --start;
        return start;
    }
    return std::nullopt;
}

// Without a trailing parenthesised part that follows a space; nested
// parentheses count, unbalanced ones leave the text as it is.
QStringView withoutTrailingParenthesis(QStringView text) {
    if (!text.endsWith(QLatin1Char(')'))) return text;
    int depth = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] == QLatin1Char(')'))
            ++depth;
        else if (text[i] == QLatin1Char('('))
            --depth;
        else
            continue;
        if (depth != 0) continue;
        if (i > 0 && text[i - 1] == QLatin1Char(' ')) return text.first(i - 1);
        return text;
    }
    return text;
}

bool localizedLess(const QCollator& collator, const QString& a, const QString& b) {
    return collator.compare(a, b) < 0;
}

QCollator caseInsensitiveCollator() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

QString clientDisplayName(QStringView rawName) {
    QStringView text = rawName;
    if (const auto start = ipSuffixStart(text)) text = text.first(*start);
    text = trimBlanks(text);
    text = withoutTrailingParenthesis(text);
    return trimBlanks(text).toString();
}

QString clientDisplayName(const OptText& rawName) {
    return rawName ? clientDisplayName(rawName.toQString()) : QString();
}

void sortAccessActions(std::vector<AccessAction>& actions) {
    std::stable_sort(actions.begin(), actions.end(),
                     [](AccessAction a, AccessAction b) { return rawValue(a) < rawValue(b); });
}

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// ---- display names on the file's bytes ---------------------------------------------------------
//
// A display name is always one stretch of its raw name, so for a raw name in
// plain UTF-8 it is found on the bytes themselves, as a view, without making
// a string: every character the rule looks at ('[', digits, '.', ']', '(',
// ')', ASCII spaces) is ASCII, which never occurs inside a multi-byte
// character, and the Unicode space separators that trimming removes are
// recognised by their fixed encodings. Plain means well-formed with no
// byte-order mark anywhere: only such bytes decode to exactly one text and
// back, so equal views mean equal names. Any other raw name takes the text
// route and is spelled in a marked form that no plain UTF-8 can take.

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF) without U+FEFF.
bool isPlainUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        // Eight ASCII bytes at a time.
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::ptrdiff_t length;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else
            return false;
        if (end - p < length || p[1] < low || p[1] > high) return false;
        for (std::ptrdiff_t i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        if (c == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return false; // U+FEFF
        p += length;
    }
    return true;
}

// The length of the space separator or tab that `text` starts with (0: none).
std::size_t leadingBlank(std::string_view t) {
    if (t.empty()) return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    if (b(0) == ' ' || b(0) == '\t') return 1;
    if (t.size() >= 2 && b(0) == 0xC2 && b(1) == 0xA0) return 2; // U+00A0
    if (t.size() < 3) return 0;
    if (b(0) == 0xE1 && b(1) == 0x9A && b(2) == 0x80) return 3;                   // U+1680
    if (b(0) == 0xE2 && b(1) == 0x80 && (b(2) <= 0x8A || b(2) == 0xAF)) return 3; // U+2000–U+200A, U+202F
    if (b(0) == 0xE2 && b(1) == 0x81 && b(2) == 0x9F) return 3;                   // U+205F
    if (b(0) == 0xE3 && b(1) == 0x80 && b(2) == 0x80) return 3;                   // U+3000
    return 0;
}

// The same at the end; in well-formed UTF-8 a character is found from its last bytes.
std::size_t trailingBlank(std::string_view t) {
    for (const std::size_t length : {std::size_t{1}, std::size_t{2}, std::size_t{3}})
        if (t.size() >= length && leadingBlank(t.substr(t.size() - length)) == length) return length;
    return 0;
}

std::string_view trimBlankBytes(std::string_view text) {
    while (const std::size_t n = leadingBlank(text))
        text.remove_prefix(n);
    while (const std::size_t n = trailingBlank(text))
        text.remove_suffix(n);
    return text;
}

bool isDigitByte(char c) {
    return c >= '0' && c <= '9';
}

// Where "[d.d.d.d]" starts at `i`, whether it is there.
bool bracketedIPv4At(std::string_view text, std::size_t i) {
    ++i; // the '['
    for (int group = 0; group < 4; ++group) {
        const std::size_t start = i;
        while (i < text.size() && isDigitByte(text[i]))
            ++i;
        if (i == start || i >= text.size() || text[i] != (group < 3 ? '.' : ']')) return false;
        ++i;
    }
    return true;
}

// The display name of a raw name in plain UTF-8, as a part of it.
std::string_view displayNameBytes(std::string_view raw) {
    std::string_view text = raw;
    for (std::size_t i = text.find('['); i != std::string_view::npos; i = text.find('[', i + 1)) {
        if (!bracketedIPv4At(text, i)) continue;
        while (i > 0 && (text[i - 1] == ' ' || (text[i - 1] >= '\t' && text[i - 1] <= '\r')))
            --i;
        text = text.substr(0, i);
        break;
    }
    text = trimBlankBytes(text);
    if (!text.empty() && text.back() == ')') {
        int depth = 0;
        for (std::size_t i = text.size(); i-- > 0;) {
            if (text[i] == ')')
                ++depth;
            else if (text[i] == '(')
                --depth;
            else
                continue;
            if (depth != 0) continue;
            if (i > 0 && text[i - 1] == ' ') text = text.substr(0, i - 1);
            break;
        }
    }
    return trimBlankBytes(text);
}

// A display name found through the text route, spelled as a marker byte that
// plain UTF-8 never holds followed by its UTF-16 code units.
constexpr char kSpelledMark = '\xFF';

std::string spelledName(const QString& name) {
    std::string out(1, kSpelledMark);
    out.append(reinterpret_cast<const char*>(name.utf16()), static_cast<std::size_t>(name.size()) * 2);
    return out;
}

QString nameOfKey(std::string_view key) {
    if (key.empty() || key.front() != kSpelledMark)
        return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    const std::size_t units = (key.size() - 1) / 2;
    QString name(static_cast<qsizetype>(units), Qt::Uninitialized);
    std::memcpy(name.data(), key.data() + 1, units * 2);
    return name;
}

// ---- the pass ----------------------------------------------------------------------------------

// Numbers pairs of small ids, each pair once; no order kept.
class PairSet {
public:
    void insert(std::uint32_t a, std::uint32_t b) {
        const std::uint64_t key = (std::uint64_t{a} << 32) | b;
        if (2 * (size_ + 1) > slots_.size()) grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = spread(key) & mask;; at = (at + 1) & mask) {
            if (slots_[at] == key) return;
            if (slots_[at] == kFree) {
                slots_[at] = key;
                ++size_;
                return;
            }
        }
    }
    template <typename F> void forEach(F f) const {
        for (const std::uint64_t key : slots_)
            if (key != kFree) f(static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key));
    }

private:
    // Ids are below kNone, so no pair is all ones.
    static constexpr std::uint64_t kFree = ~std::uint64_t{0};
    static std::size_t spread(std::uint64_t key) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20);
    }
    void grow() {
        std::vector<std::uint64_t> old(std::max<std::size_t>(64, 2 * slots_.size()), kFree);
        old.swap(slots_);
        size_ = 0;
        for (const std::uint64_t key : old)
            if (key != kFree) insert(static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key));
    }
    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
};

// What the pass keeps of a database or user before it becomes a row.
struct DatabaseTally {
    std::int64_t opens = 0;
    std::int64_t closes = 0;
    EpochMs lastAccessed = kDistantPast;
};

// A field's last value in log order and the place of its entry.
struct LastText {
    std::string_view text;
    std::size_t place = 0;
    bool present = false;
    void take(const OptText& value, std::size_t at) {
        if (!value) return;
        text = value.value().view();
        place = at;
        present = true;
    }
    void merge(const LastText& later) {
        if (later.present && (!present || later.place > place)) *this = later;
    }
};

struct UserTally {
    bool hasRow = false;      // some entry of the user had a non-empty raw name
    std::size_t firstRow = 0; // the place of the first such entry
    std::int64_t connections = 0;
    std::int64_t dbOpens = 0;
    std::int64_t denied = 0;
    EpochMs firstSeen = kDistantFuture;
    EpochMs lastSeen = kDistantPast;
    LastText lastIP, lastVersion, lastClientType;

    void merge(const UserTally& other) {
        if (!other.hasRow) return;
        if (!hasRow || other.firstRow < firstRow) firstRow = other.firstRow;
        hasRow = true;
        connections += other.connections;
        dbOpens += other.dbOpens;
        denied += other.denied;
        firstSeen = std::min(firstSeen, other.firstSeen);
        lastSeen = std::max(lastSeen, other.lastSeen);
        lastIP.merge(other.lastIP);
        lastVersion.merge(other.lastVersion);
        lastClientType.merge(other.lastClientType);
    }
};

// One segment's share of the pass. Users are keyed by the bytes of their
// display name, databases and client types by their own bytes, all numbered
// in the segment's order of first appearance.
struct AccessPartial {
    TextIds users, databases, types;
    std::vector<UserTally> userTallies;         // by user key id
    std::vector<DatabaseTally> databaseTallies; // by database id
    std::vector<std::int64_t> typeCounts;       // by type id
    PairSet databaseUsers;                      // (database, user key)
    PairSet userDatabases;                      // (user key, database) opened
    std::array<bool, kAccessActionCount> actionsSeen{};
    std::int64_t connectionCount = 0;
    std::int64_t deniedCount = 0;
    std::deque<std::string> spelled; // keys of raw names that are not plain UTF-8

    std::uint32_t userOf(std::string_view raw) {
        if (isPlainUtf8(raw)) return idOf(displayNameBytes(raw));
        const QString name =
            clientDisplayName(QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())));
        const std::uint32_t user = idOf(spelled.emplace_back(spelledName(name)));
        if (users.view(user).data() != spelled.back().data()) spelled.pop_back(); // known already
        return user;
    }

    std::uint32_t idOf(std::string_view key) {
        const std::uint32_t user = users.id(key);
        if (user == userTallies.size()) userTallies.emplace_back();
        return user;
    }

    void add(const AccessLogEntry& e, std::size_t place) {
        std::uint32_t user = kNone;
        if (e.clientName) user = userOf(e.clientName.value().view());
        std::uint32_t database = kNone;
        if (e.database) {
            database = databases.id(databaseGroupName(e.database.value().view()));
            if (database == databaseTallies.size()) databaseTallies.emplace_back();
        }
        actionsSeen[static_cast<std::size_t>(e.action)] = true;
        if (e.clientType) {
            const std::uint32_t type = types.id(e.clientType.value().view());
            if (type == typeCounts.size()) typeCounts.push_back(0);
            ++typeCounts[type];
        }
        if (e.action == AccessAction::denied) ++deniedCount;
        if (e.action == AccessAction::connect) ++connectionCount;

        if (database != kNone) {
            DatabaseTally& row = databaseTallies[database];
            if (e.action == AccessAction::openDatabase) ++row.opens;
            if (e.action == AccessAction::closeDatabase) ++row.closes;
            if (user != kNone) databaseUsers.insert(database, user);
            if (e.timestamp >= row.lastAccessed) row.lastAccessed = e.timestamp;
        }

        if (user != kNone && !e.clientName.value().empty()) {
            UserTally& row = userTallies[user];
            if (!row.hasRow) {
                row.hasRow = true;
                row.firstRow = place;
            }
            switch (e.action) {
            case AccessAction::connect:
                ++row.connections;
                break;
            case AccessAction::openDatabase:
                ++row.dbOpens;
                if (database != kNone) userDatabases.insert(user, database);
                break;
            case AccessAction::denied:
                ++row.denied;
                break;
            default:
                break;
            }
            if (e.timestamp < row.firstSeen) row.firstSeen = e.timestamp;
            if (e.timestamp >= row.lastSeen) row.lastSeen = e.timestamp;
            row.lastIP.take(e.ipAddress, place);
            row.lastVersion.take(e.appVersion, place);
            row.lastClientType.take(e.clientType, place);
        }
    }
};

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<QString> optionalText(const LastText& last) {
    return last.present ? std::optional<QString>(textOf(last.text)) : std::nullopt;
}

} // namespace

AccessRecomputeResults computeAccessResults(const EntryView<AccessLogEntry>& entries) {
    return computeAccessResults(entries, segmentCount(entries.size()));
}

AccessRecomputeResults computeAccessResults(const EntryView<AccessLogEntry>& entries, std::size_t segments) {
    // Each segment of consecutive entries is tallied on its own core with
    // small integers after one lookup per field; the segments are then joined
    // in log order, so that first appearances (which order equal names, rows
    // and client-type ties) come out as from one pass.
    const std::vector<AccessPartial> partials = segmentPartials<AccessPartial>(
        entries, segments, [](AccessPartial& partial, auto first, auto last, std::size_t place) {
            for (; first != last; ++first, ++place)
                partial.add(*first, place);
        });

    AccessRecomputeResults results;
    // Users are one per display name text: keys that spell the same name
    // (only raw names that are not plain UTF-8 can) become one user.
    TextIds userKeys, databases, types;
    std::vector<std::uint32_t> userOfKey; // key id → user
    std::vector<QString> userNames;       // user → name
    QHash<QString, std::uint32_t> userIds;
    std::vector<UserTally> userTallies; // by user
    std::vector<DatabaseTally> databaseTallies;
    std::vector<std::int64_t> typeCounts;
    PairSet databaseUsers, userDatabases;
    std::array<bool, kAccessActionCount> actionsSeen{};
    std::vector<std::uint32_t> userOfLocal, databaseOfLocal; // the segment's ids → joined ones
    for (const AccessPartial& partial : partials) {
        userOfLocal.clear();
        for (std::uint32_t local = 0; local < partial.users.size(); ++local) {
            const std::uint32_t key = userKeys.id(partial.users.view(local));
            if (key == userOfKey.size()) {
                const QString name = nameOfKey(userKeys.view(key));
                auto it = userIds.constFind(name);
                if (it == userIds.cend()) {
                    it = userIds.insert(name, static_cast<std::uint32_t>(userNames.size()));
                    userNames.push_back(name);
                    userTallies.emplace_back();
                }
                userOfKey.push_back(*it);
            }
            userOfLocal.push_back(userOfKey[key]);
            userTallies[userOfKey[key]].merge(partial.userTallies[local]);
        }
        databaseOfLocal.clear();
        for (std::uint32_t local = 0; local < partial.databases.size(); ++local) {
            const std::uint32_t database = databases.id(partial.databases.view(local));
            if (database == databaseTallies.size()) databaseTallies.emplace_back();
            databaseOfLocal.push_back(database);
            DatabaseTally& row = databaseTallies[database];
            const DatabaseTally& part = partial.databaseTallies[local];
            row.opens += part.opens;
            row.closes += part.closes;
            row.lastAccessed = std::max(row.lastAccessed, part.lastAccessed);
        }
        for (std::uint32_t local = 0; local < partial.types.size(); ++local) {
            const std::uint32_t type = types.id(partial.types.view(local));
            if (type == typeCounts.size()) typeCounts.push_back(0);
            typeCounts[type] += partial.typeCounts[local];
        }
        partial.databaseUsers.forEach([&](std::uint32_t database, std::uint32_t user) {
            databaseUsers.insert(databaseOfLocal[database], userOfLocal[user]);
        });
        partial.userDatabases.forEach([&](std::uint32_t user, std::uint32_t database) {
            userDatabases.insert(userOfLocal[user], databaseOfLocal[database]);
        });
        for (std::size_t a = 0; a < kAccessActionCount; ++a)
            actionsSeen[a] = actionsSeen[a] || partial.actionsSeen[a];
        results.summary.connectionCount += partial.connectionCount;
        results.summary.deniedCount += partial.deniedCount;
    }

    results.summary.uniqueUsers = static_cast<std::int64_t>(userNames.size());
    results.summary.uniqueDBs = static_cast<std::int64_t>(databases.size());

    // Rows in order of first appearance, then sorted by name.
    std::vector<QString> databaseNames(databases.size());
    for (std::uint32_t d = 0; d < databases.size(); ++d)
        databaseNames[d] = textOf(databases.view(d));
    auto& dbRows = results.databaseActivityData;
    for (std::uint32_t d = 0; d < databases.size(); ++d) {
        const DatabaseTally& t = databaseTallies[d];
        dbRows.push_back(DatabaseActivityRow{databaseNames[d], t.opens, t.closes, {}, t.lastAccessed});
    }
    databaseUsers.forEach([&](std::uint32_t database, std::uint32_t user) {
        dbRows[database].uniqueUsers.insert(userNames[user]);
    });

    std::vector<std::uint32_t> rowUsers; // users with a row, in order of their first row entry
    for (std::uint32_t u = 0; u < userTallies.size(); ++u)
        if (userTallies[u].hasRow) rowUsers.push_back(u);
    std::sort(rowUsers.begin(), rowUsers.end(), [&](std::uint32_t a, std::uint32_t b) {
        return userTallies[a].firstRow < userTallies[b].firstRow;
    });
    std::vector<std::uint32_t> rowOfUser(userTallies.size(), kNone);
    auto& userRows = results.userActivityData;
    for (const std::uint32_t u : rowUsers) {
        const UserTally& t = userTallies[u];
        rowOfUser[u] = static_cast<std::uint32_t>(userRows.size());
        UserActivityRow row;
        row.clientName = userNames[u];
        row.connections = t.connections;
        row.dbOpens = t.dbOpens;
        row.denied = t.denied;
        row.firstSeen = t.firstSeen;
        row.lastSeen = t.lastSeen;
        row.lastIP = optionalText(t.lastIP);
        row.lastVersion = optionalText(t.lastVersion);
        row.lastClientType = optionalText(t.lastClientType);
        userRows.push_back(std::move(row));
    }
    userDatabases.forEach([&](std::uint32_t user, std::uint32_t database) {
        userRows[rowOfUser[user]].uniqueDBs.insert(databaseNames[database]);
    });

    const QCollator collator = caseInsensitiveCollator();
    std::stable_sort(userRows.begin(), userRows.end(),
                     [&](const UserActivityRow& a, const UserActivityRow& b) {
                         return localizedLess(collator, a.clientName, b.clientName);
                     });
    std::stable_sort(dbRows.begin(), dbRows.end(),
                     [&](const DatabaseActivityRow& a, const DatabaseActivityRow& b) {
                         return localizedLess(collator, a.databaseName, b.databaseName);
                     });

    for (const AccessAction action : allAccessActions())
        if (actionsSeen[static_cast<std::size_t>(action)]) results.availableActions.push_back(action);
    sortAccessActions(results.availableActions);

    for (std::uint32_t t = 0; t < types.size(); ++t)
        results.clientTypeCounts.emplace_back(textOf(types.view(t)), typeCounts[t]);
    std::stable_sort(results.clientTypeCounts.begin(), results.clientTypeCounts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return results;
}

EntryView<AccessLogEntry> filterAccessEntries(const EntryView<AccessLogEntry>& entries,
                                              const AccessTableFilters& filters) {
    if (filters.isEmpty() || entries.empty()) return entries;
    // "Orders" and "Orders.fmp12" are one database, as in the Database Activity rows.
    std::optional<std::string> database;
    if (filters.database) {
        database = filters.database->toStdString();
        database->resize(databaseGroupName(*database).size());
    }
    // A display name per distinct raw name, worked out once.
    std::unordered_map<std::string_view, bool> clientMatches;
    auto rows = std::make_shared<RowIndices>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AccessLogEntry& e = entries[i];
        if (filters.action && e.action != *filters.action) continue;
        if (filters.client) {
            // An entry without a client name belongs to nobody, not even to
            // the empty name of an address-only client.
            if (!e.clientName) continue;
            auto [it, inserted] = clientMatches.try_emplace(e.clientName.value().view(), false);
            if (inserted) it->second = clientDisplayName(e.clientName) == *filters.client;
            if (!it->second) continue;
        }
        if (database && (!e.database || databaseGroupName(e.database.value().view()) != *database)) continue;
        rows->push_back(static_cast<std::uint32_t>(entries.selection().row(i)));
    }
    return EntryView<AccessLogEntry>(FilteredEntries(entries.selection().list(), std::move(rows)));
}

std::vector<std::uint32_t> userActivityRowsOfType(const std::vector<UserActivityRow>& rows,
                                                  const QString& typeFilter) {
    std::vector<std::uint32_t> out;
    const bool all = typeFilter == kAllActivityTypes;
    out.reserve(all ? rows.size() : 0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (all || (rows[i].lastClientType && *rows[i].lastClientType == typeFilter))
            out.push_back(static_cast<std::uint32_t>(i));
    return out;
}

std::vector<UserActivityRow> filterUserActivity(const std::vector<UserActivityRow>& rows,
                                                const QString& typeFilter) {
    if (typeFilter == kAllActivityTypes) return rows;
    std::vector<UserActivityRow> out;
    for (std::uint32_t i : userActivityRowsOfType(rows, typeFilter))
        out.push_back(rows[i]);
    return out;
}

QStringList availableActivityTypes(const std::vector<UserActivityRow>& rows) {
    QSet<QString> present{kAllActivityTypes};
    for (const UserActivityRow& row : rows)
        if (row.lastClientType) present.insert(*row.lastClientType);
    QStringList out;
    for (const char* type : {"Pro", "Go", "WebDirect", "Data API", "ODBC", "PSoS", "All"}) {
        const QString name = QString::fromLatin1(type);
        if (present.contains(name)) out << name;
    }
    return out;
}

QString databaseMatchKey(const QString& name) {
    QString key = name;
    key.remove(QStringLiteral(".fmp12"), Qt::CaseSensitive);
    return key.toLower();
}

} // namespace quorvane
