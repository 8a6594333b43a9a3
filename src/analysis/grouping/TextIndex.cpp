/*
 * Numbers distinct texts through an open-addressed table: insert first compares with the previous
 * call's text, then probes from the low bits of the hash and appends the text when it reaches a
 * free slot. Room is made before probing, because a free slot is what ends the search for a new
 * text.
 */
#include "analysis/grouping/TextIndex.h"

#include <functional>

namespace quorvane {

namespace {

std::uint32_t tagOf(std::size_t hash) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
}

} // namespace

std::pair<std::uint32_t, bool> TextIndex::insert(std::string_view text) {
    // Without hasLast_, an empty text asked for first would equal the initial last_ and get number
    // 0 without being stored.
    if (hasLast_ && text == last_) return {lastNumber_, false};
    if (2 * (texts_.size() + 1) > slots_.size()) grow();
    const std::size_t hash = std::hash<std::string_view>{}(text);
    const std::uint32_t tag = tagOf(hash);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].number != 0) {
        const std::uint32_t number = slots_[at].number - 1;
        if (slots_[at].tag == tag && texts_[number] == text) {
            last_ = text;
            lastNumber_ = number;
            hasLast_ = true;
            return {number, false};
        }
        at = (at + 1) & mask;
    }
    const auto number = static_cast<std::uint32_t>(texts_.size());
    slots_[at] = {number + 1, tag};
    texts_.push_back(text);
    last_ = text;
    lastNumber_ = number;
    hasLast_ = true;
    return {number, true};
}

void TextIndex::grow() {
    // A power of two, as the mask needs: with 32 texts stored, 2 * 33 exceeds 64 and the table
    // becomes 128 slots.
    const std::size_t capacity = slots_.empty() ? 64 : 2 * slots_.size();
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    const std::size_t mask = capacity - 1;
    for (const Slot& slot : old) {
        if (slot.number == 0) continue;
        // The low half of the hash places the text; it is read again once per growth.
        std::size_t at = std::hash<std::string_view>{}(texts_[slot.number - 1]) & mask;
        while (slots_[at].number != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

} // namespace quorvane
