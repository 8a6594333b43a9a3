#pragma once

// Owners of the bytes that entry Text fields point into.

#include "model/text/Text.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// Stable storage for the texts a parser assembles (joined continuation lines,
// rewritten values). Texts handed out never move: blocks are never reallocated.
// Not thread-safe; one arena per parse.
class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;
    TextArena(TextArena&&) = default;
    TextArena& operator=(TextArena&&) = default;

    Text copy(std::string_view s);
    // Concatenates the pieces into one stored text.
    Text join(std::initializer_list<std::string_view> pieces);
    std::size_t bytesUsed() const { return used_; }

private:
    char* allocate(std::size_t n);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* cursor_ = nullptr;
    std::size_t left_ = 0;
    std::size_t used_ = 0;
};

// The cleaned text of one file plus the parse's arena. Immutable once the
// parse is done; entry lists share ownership of it.
struct TextStorage {
    std::string text;
    TextArena arena;
};

} // namespace quorvane
