/*
 * Owns the bytes that text views point into, in two ways. The arena hands out pieces of large
 * blocks: copy and join both take their room from allocate and fill it at once. A file's text is a
 * window, a start and a size, over either a string or a raw buffer, so cutting its ends moves only
 * the window.
 */
#include "model/text/TextStorage.h"

#include <algorithm>
#include <cstring>

namespace quorvane {

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
}

FileText::FileText(std::string text)
    : string_(std::move(text))
    , begin_(string_.data())
    , size_(string_.size()) {}

FileText& FileText::operator=(FileText&& other) noexcept {
    if (this == &other) return *this;
    // A short string keeps its bytes inside itself, so they move with it: a
    // view into the string is rebuilt from its offset.
    const bool inString = other.begin_ && !other.room_;
    // Taken before the string moves: after dropFront(3) the view starts 3 bytes in, and must do so
    // again.
    const std::size_t offset = inString ? static_cast<std::size_t>(other.begin_ - other.string_.data()) : 0;
    string_ = std::move(other.string_);
    room_ = std::move(other.room_);
    begin_ = inString ? string_.data() + offset : other.begin_;
    size_ = other.size_;
    other.string_.clear();
    other.begin_ = nullptr;
    other.size_ = 0;
    return *this;
}

FileText FileText::withRoomFor(std::size_t size) {
    FileText out;
    out.room_.reset(new char[std::max<std::size_t>(size, 1)]); // default-initialised: not zeroed
    out.begin_ = out.room_.get();
    out.size_ = size;
    return out;
}

void FileText::truncate(std::size_t size) {
    size_ = std::min(size, size_);
}

void FileText::dropFront(std::size_t count) {
    count = std::min(count, size_);
    begin_ += count;
    size_ -= count;
}

void FileText::release() {
    // Swapping with an empty string gives up the heap buffer, which clear() may keep.
    std::string().swap(string_);
    room_.reset();
    begin_ = nullptr;
    size_ = 0;
}

char* TextArena::allocate(std::size_t n) {
    // The rest of the old block is given up: with 100 bytes left, a request for 200 opens a
    // 65536-byte block and leaves 65336.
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
        // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
        if (piece.empty()) continue;
        std::memcpy(w, piece.data(), piece.size());
        w += piece.size();
    }
    return Text(std::string_view(p, total));
}

} // namespace quorvane
