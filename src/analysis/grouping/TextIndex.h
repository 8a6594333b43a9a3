#pragma once

// Dense numbers for the distinct texts of a pass over many entries: the first
// text seen is 0, the next new one 1, and so on. The computations keep their
// per-text totals in plain vectors under these numbers. One flat table of
// slots (no allocation per text), and a text equal to the one asked for just
// before (the lines of one interval share their timestamp text, a client's
// lines often follow each other) is answered without hashing.
//
// The texts are views: what they view must outlive the index. Pure; one
// thread at a time.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

class TextIndex {
public:
    // The number of `text`, and whether this call gave it.
    std::pair<std::uint32_t, bool> insert(std::string_view text);
    std::size_t size() const { return texts_.size(); }
    std::string_view text(std::uint32_t number) const { return texts_[number]; }

private:
    void grow();

    // A slot holds the number + 1 (0: empty) and the hash's high half, so
    // that most probes that do not match never read the text.
    struct Slot {
        std::uint32_t number = 0;
        std::uint32_t tag = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::string_view> texts_;
    std::string_view last_;
    std::uint32_t lastNumber_ = 0;
    bool hasLast_ = false;
};

} // namespace quorvane
