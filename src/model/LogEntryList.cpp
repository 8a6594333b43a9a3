#include "model/LogEntryList.h"

#include <atomic>

namespace quorvane {

EntryId reserveEntryIds(std::size_t n) {
    static std::atomic<EntryId> next{1};
    return next.fetch_add(n, std::memory_order_relaxed);
}

EntryVector emptyEntryVector(LogType type) {
    EntryVector v;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((index(type) == I ? (void)v.emplace<I>() : (void)0), ...);
    }
    (std::make_index_sequence<kLogTypeCount>{});
    return v;
}

LogEntryList::LogEntryList(EntryVector rows, std::vector<Owner> owners)
    : rows_(std::move(rows))
    , owners_(std::move(owners)) {
    std::visit(
        [](auto& v) {
            EntryId next = reserveEntryIds(v.size());
            for (auto& e : v)
                e.id = next++;
        },
        rows_);
}

std::shared_ptr<const LogEntryList> LogEntryList::empty(LogType type) {
    return std::make_shared<const LogEntryList>(emptyEntryVector(type), std::vector<Owner>{});
}

std::shared_ptr<const LogEntryList> LogEntryList::concat(const LogEntryList& a, const LogEntryList& b) {
    auto out = std::shared_ptr<LogEntryList>(new LogEntryList());
    out->rows_ = std::visit(
        [&](const auto& va) -> EntryVector {
            using V = std::decay_t<decltype(va)>;
            V joined;
            const auto* vb = std::get_if<V>(&b.rows_);
            joined.reserve(va.size() + (vb ? vb->size() : 0));
            joined.insert(joined.end(), va.begin(), va.end());
            if (vb) joined.insert(joined.end(), vb->begin(), vb->end());
            return joined;
        },
        a.rows_);
    out->owners_ = a.owners_;
    out->owners_.insert(out->owners_.end(), b.owners_.begin(), b.owners_.end());
    return out;
}

std::size_t LogEntryList::size() const {
    return std::visit([](const auto& v) { return v.size(); }, rows_);
}

EntryId LogEntryList::id(std::size_t i) const {
    return std::visit([i](const auto& v) { return v[i].id; }, rows_);
}

EpochMs LogEntryList::timestamp(std::size_t i) const {
    return std::visit([i](const auto& v) { return v[i].timestamp; }, rows_);
}

Text LogEntryList::timestampRaw(std::size_t i) const {
    return std::visit([i](const auto& v) { return v[i].timestampRaw; }, rows_);
}

} // namespace quorvane
