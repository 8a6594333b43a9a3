#pragma once

// An immutable, shareable list of the entries of one log type. It owns (shares)
// the text storage its entries point into, so any thread holding a
// shared_ptr<const LogEntryList> may read the entries and their texts.

#include "model/LogEntries.h"

#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace quorvane {

// One vector alternative per log type, in LogType order: the variant index of a
// list of log type t is index(t).
using EntryVector =
    std::variant<std::vector<TopCallStatsEntry>, std::vector<EventLogEntry>, std::vector<AccessLogEntry>,
                 std::vector<ClientStatsEntry>, std::vector<StatsEntry>, std::vector<ScriptEventEntry>,
                 std::vector<ScriptErrorEntry>, std::vector<FmdapiEntry>, std::vector<FmodataEntry>,
                 std::vector<FacEntry>, std::vector<FmscwpcEntry>, std::vector<LoadSchedulesEntry>,
                 std::vector<WpeEntry>>;

EntryVector emptyEntryVector(LogType type);

class LogEntryList {
public:
    using Owner = std::shared_ptr<const void>;

    // Takes the entries and gives each a fresh process-unique id.
    LogEntryList(EntryVector rows, std::vector<Owner> owners);

    static std::shared_ptr<const LogEntryList> empty(LogType type);
    // A new list holding a's entries followed by b's (same log type), sharing both owners.
    static std::shared_ptr<const LogEntryList> concat(const LogEntryList& a, const LogEntryList& b);

    LogType type() const { return static_cast<LogType>(rows_.index()); }
    std::size_t size() const;
    bool isEmpty() const { return size() == 0; }

    // The entries as their record type; E must be the record of type().
    template <typename E> std::span<const E> as() const {
        if (const auto* v = std::get_if<std::vector<E>>(&rows_)) return *v;
        return {};
    }
    template <LogType T> std::span<const EntryOf_t<T>> of() const { return as<EntryOf_t<T>>(); }

    const EntryVector& rows() const { return rows_; }

    // What every entry offers, whatever its record type.
    EntryId id(std::size_t i) const;
    EpochMs timestamp(std::size_t i) const;
    Text timestampRaw(std::size_t i) const;

private:
    LogEntryList() = default;

    EntryVector rows_;
    std::vector<Owner> owners_;
};

using LogEntryListPtr = std::shared_ptr<const LogEntryList>;

// Reserves n consecutive process-unique ids and returns the first.
EntryId reserveEntryIds(std::size_t n);

} // namespace quorvane
