/*
 * RequestTally turns the texts of each entry into small ids and counts entries per distinct
 * combination of the four ids; error codes are tallied on the side. finish() derives the
 * breakdowns and category counts from those combinations, without going back to the entries. Ids
 * index the vectors directly, so they must stay dense and start at 0. The order of first
 * appearance carried by the ids and vectors decides ties in the sorted lists.
 */
#include "analysis/RequestLogAnalysis.h"

#include "analysis/grouping/TextIds.h"
#include "model/ErrorCodes.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace quorvane {

namespace {

// Marks an account or database that is absent. It is no index, so code that reads those ids has to
// test for it first.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The fields a breakdown can be keyed on or list, in column order.
enum Field : std::size_t { ipField, accountField, databaseField, categoryField, kFieldCount };

// One distinct combination of the four fields, with its counts. Logs repeat
// few combinations, so the breakdowns are built from these rather than from
// every entry.
struct Combination {
    std::array<std::uint32_t, kFieldCount> ids{};
    std::int64_t requests = 0;
    std::int64_t errors = 0;
};

// Mixes the ids in field order, so the position of an id matters as well as its value. The shift
// brings high bits down, since the low bits of a product depend only on the low bits of its
// factors.
struct CombinationHash {
    std::size_t operator()(const std::array<std::uint32_t, kFieldCount>& ids) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::uint32_t id : ids) {
            h ^= id;
            h *= 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        return static_cast<std::size_t>(h);
    }
};

QString joinSorted(std::vector<std::string_view>& values) {
    // UTF-8 byte order is code point order.
    std::sort(values.begin(), values.end());
    QString joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) joined += QStringLiteral(", ");
        joined += fromUtf8(values[i]);
    }
    return joined;
}

} // namespace

// Returns a view into `endpoint`, with the name as written there. For "/fmi/odata/v4/Sales/Orders"
// the prefix ends at 14 and the next slash is at 19, which gives "Sales".
std::optional<std::string_view> odataDatabase(std::string_view endpoint) {
    static constexpr std::string_view kPrefix = "/fmi/odata/v4/";
    for (std::size_t at = endpoint.find(kPrefix); at != std::string_view::npos;
         at = endpoint.find(kPrefix, at + 1)) {
        const std::size_t start = at + kPrefix.size();
        // Without a further slash find() gives npos, and the minimum makes the name run to the end
        // of the endpoint. An empty name does not count as a match, and the search goes on one
        // character later.
        const std::size_t end = std::min(endpoint.find('/', start), endpoint.size());
        if (end > start) return endpoint.substr(start, end - start);
    }
    return std::nullopt;
}

const std::vector<RequestBreakdownRow>& RequestLogResults::breakdownRows(RequestBreakdown breakdown) const {
    switch (breakdown) {
    case RequestBreakdown::account:
        return accountBreakdownRows;
    case RequestBreakdown::database:
        return databaseBreakdownRows;
    case RequestBreakdown::ip:
        break;
    }
    return ipBreakdownRows;
}

const std::optional<QString>& RequestTableFilters::selection(RequestBreakdown breakdown) const {
    switch (breakdown) {
    case RequestBreakdown::account:
        return account;
    case RequestBreakdown::database:
        return database;
    case RequestBreakdown::ip:
        break;
    }
    return ip;
}

std::optional<QString>& RequestTableFilters::selection(RequestBreakdown breakdown) {
    // Casting const away is allowed because this overload runs on a non-const object; the choice
    // of field stays in one place.
    return const_cast<std::optional<QString>&>(std::as_const(*this).selection(breakdown));
}

QString requestsSeriesName() {
    return QCoreApplication::translate("quorvane::RequestLogView", "Requests");
}
QString requestErrorsSeriesName() {
    return QCoreApplication::translate("quorvane::RequestLogView", "Errors");
}
QString unknownErrorCodeText() {
    return QCoreApplication::translate("quorvane::RequestLogView", "Unknown");
}

struct RequestTally::State {
    RequestLogLayout layout;
    std::array<TextIds, kFieldCount> texts;
    // Maps the four ids to an index into `combinations`, which holds the counts.
    std::unordered_map<std::array<std::uint32_t, kFieldCount>, std::uint32_t, CombinationHash> combinationOf;
    std::vector<Combination> combinations;
    std::unordered_map<std::int64_t, std::size_t> errorCodeOf;
    std::vector<std::pair<std::int64_t, std::int64_t>> errorCodes; // first appearance order
    std::int64_t errorCount = 0;

    std::vector<RequestBreakdownRow> breakdown(Field key) const;
};

RequestTally::RequestTally(RequestLogLayout layout)
    : d_(std::make_unique<State>()) {
    d_->layout = layout;
}

RequestTally::~RequestTally() = default;

void RequestTally::add(bool isError, std::int64_t errorCode, std::string_view ip, std::string_view account,
                       std::optional<std::string_view> database, std::string_view category) {
    State& d = *d_;
    // The empty address is an address; the empty account is no account.
    std::array<std::uint32_t, kFieldCount> ids{};
    ids[ipField] = d.texts[ipField].id(ip);
    // An empty account gets no id, which keeps it out of both the unique count and the account
    // breakdown, while its request still counts for the address and category.
    ids[accountField] = account.empty() ? kNone : d.texts[accountField].id(account);
    ids[databaseField] = database && d.layout.hasDatabase ? d.texts[databaseField].id(*database) : kNone;
    ids[categoryField] = d.texts[categoryField].id(category);
    auto [it, inserted] = d.combinationOf.try_emplace(ids, static_cast<std::uint32_t>(d.combinations.size()));
    if (inserted) d.combinations.push_back(Combination{ids});
    Combination& c = d.combinations[it->second];
    ++c.requests;
    if (isError) {
        ++c.errors;
        ++d.errorCount;
    }
    // Independent of isError: a line can add to the code list without adding to the error count.
    if (errorCode != 0) {
        auto [code, added] = d.errorCodeOf.try_emplace(errorCode, d.errorCodes.size());
        if (added) d.errorCodes.emplace_back(errorCode, 0);
        ++d.errorCodes[code->second].second;
    }
}

// Builds one row per distinct text of the key field. Totals are summed by key id, while the values
// of the other fields are collected as sortable pairs and read back in key order.
std::vector<RequestBreakdownRow> RequestTally::State::breakdown(Field key) const {
    std::vector<Field> listed;
    for (Field f : {ipField, accountField, databaseField, categoryField})
        if (f != key && (f != databaseField || layout.hasDatabase)) listed.push_back(f);

    struct Tally {
        std::int64_t requests = 0;
        std::int64_t errors = 0;
    };
    std::vector<Tally> tallies(texts[key].size());
    // (key, value) pairs per listed field, made distinct by sorting.
    std::vector<std::vector<std::uint64_t>> pairs(listed.size());
    for (const Combination& c : combinations) {
        const std::uint32_t k = c.ids[key];
        if (k == kNone) continue;
        tallies[k].requests += c.requests;
        tallies[k].errors += c.errors;
        for (std::size_t column = 0; column < listed.size(); ++column) {
            const std::uint32_t value = c.ids[listed[column]];
            // The key sits in the high 32 bits and the value in the low ones, so sorting groups
            // the pairs by key: key 2 with value 5 becomes 2 · 2^32 + 5.
            if (value != kNone) pairs[column].push_back((std::uint64_t{k} << 32) | value);
        }
    }
    // The same pair turns up again when combinations differ only in another field, so duplicates
    // have to go before the values are listed.
    for (auto& list : pairs) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }

    std::vector<RequestBreakdownRow> rows;
    rows.reserve(tallies.size());
    // One read position per column, never reset: keys are visited in ascending order, as the pairs
    // are sorted. With pairs (0,1), (0,3), (1,1), key 0 reads two and key 1 goes on at the third.
    std::vector<std::size_t> cursor(listed.size(), 0);
    std::vector<std::string_view> values;
    for (std::uint32_t k = 0; k < tallies.size(); ++k) {
        RequestBreakdownRow row;
        row.id = fromUtf8(texts[key].view(k));
        row.primaryLabel = row.id;
        row.requests = tallies[k].requests;
        row.errors = tallies[k].errors;
        for (std::size_t column = 0; column < listed.size(); ++column) {
            values.clear();
            const auto& list = pairs[column];
            std::size_t& at = cursor[column];
            while (at < list.size() && (list[at] >> 32) == k)
                values.push_back(texts[listed[column]].view(static_cast<std::uint32_t>(list[at++])));
            row.columns << joinSorted(values);
        }
        rows.push_back(std::move(row));
    }
    // Rows are built in id order, and the stable sort keeps that order for equal request counts.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const RequestBreakdownRow& a, const RequestBreakdownRow& b) { return a.requests > b.requests; });
    return rows;
}

RequestLogResults RequestTally::finish() {
    const State& d = *d_;
    RequestLogResults results;
    results.summary.errorCount = d.errorCount;
    results.summary.uniqueIPs = static_cast<std::int64_t>(d.texts[ipField].size());
    results.summary.uniqueAccounts = static_cast<std::int64_t>(d.texts[accountField].size());
    results.summary.uniqueDatabases = static_cast<std::int64_t>(d.texts[databaseField].size());

    results.ipBreakdownRows = d.breakdown(ipField);
    results.accountBreakdownRows = d.breakdown(accountField);
    if (d.layout.hasDatabase) results.databaseBreakdownRows = d.breakdown(databaseField);

    // add() gives a category id even to an empty text, so this index needs no test for kNone.
    std::vector<std::int64_t> perCategory(d.texts[categoryField].size(), 0);
    for (const Combination& c : d.combinations)
        perCategory[c.ids[categoryField]] += c.requests;
    for (std::uint32_t i = 0; i < perCategory.size(); ++i)
        results.categoryCounts.emplace_back(fromUtf8(d.texts[categoryField].view(i)), perCategory[i]);

    // Sorts a copy, because errorCodeOf holds indices into the original order.
    auto codes = d.errorCodes;
    std::stable_sort(codes.begin(), codes.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [code, count] : codes)
        results.errorCodeRows.push_back({code, fmErrorMessage(code).value_or(unknownErrorCodeText()), count});
    return results;
}

} // namespace quorvane
