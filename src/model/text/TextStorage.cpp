#include "model/text/TextStorage.h"

#include <algorithm>
#include <cstring>

namespace quorvane {

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
}

char* TextArena::allocate(std::size_t n) {
    if (n > left_) {
        const std::size_t size = std::max(n, kBlockSize);
        blocks_.push_back(std::make_unique<char[]>(size));
        cursor_ = blocks_.back().get();
        left_ = size;
    }
    char* out = cursor_;
    cursor_ += n;
    left_ -= n;
    used_ += n;
    return out;
}

Text TextArena::copy(std::string_view s) {
    if (s.empty()) return Text();
    char* p = allocate(s.size());
    std::memcpy(p, s.data(), s.size());
    return Text(std::string_view(p, s.size()));
}

Text TextArena::join(std::initializer_list<std::string_view> pieces) {
    std::size_t total = 0;
    for (auto piece : pieces)
        total += piece.size();
    if (total == 0) return Text();
    char* p = allocate(total);
    char* w = p;
    for (auto piece : pieces) {
        if (piece.empty()) continue;
        std::memcpy(w, piece.data(), piece.size());
        w += piece.size();
    }
    return Text(std::string_view(p, total));
}

} // namespace quorvane
