#pragma once

// The distinct texts of one field of a snapshot, numbered in order of first
// appearance, so that a pass over millions of entries hashes each text once
// and works with small integers afterwards. The views point into the
// snapshot's immutable file text and stay valid while the snapshot lives.

#include "analysis/grouping/TextHash.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvane {

class TextIds {
public:
    std::uint32_t id(std::string_view text) {
        if (2 * (views_.size() + 1) > slots_.size()) grow();
        const auto hash = static_cast<std::uint32_t>(textHash(text));
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.number == 0) {
                slot = {static_cast<std::uint32_t>(views_.size() + 1), hash};
                views_.push_back(text);
                return slot.number - 1;
            }
            if (slot.hash == hash && views_[slot.number - 1] == text) return slot.number - 1;
        }
    }
    std::size_t size() const { return views_.size(); }
    std::string_view view(std::uint32_t id) const { return views_[id]; }
    QString text(std::uint32_t id) const {
        return QString::fromUtf8(views_[id].data(), static_cast<qsizetype>(views_[id].size()));
    }

private:
    // Open addressing, at most half full: a slot holds the id + 1 (0: free)
    // and the text's hash, so most mismatches cost no comparison of bytes.
    struct Slot {
        std::uint32_t number = 0;
        std::uint32_t hash = 0;
    };

    void grow() {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.number == 0) continue;
            std::size_t at = slot.hash & mask;
            while (slots_[at].number != 0)
                at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::string_view> views_;
};

} // namespace quorvane
