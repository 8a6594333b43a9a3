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

// The bytes of one file: a string handed in, or room made for a file to be
// read into. That room is not zeroed first: for a 200 MB file zeroing costs
// as much as the reading.
class FileText {
public:
    FileText() = default;
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;
    FileText(FileText&& other) noexcept { *this = std::move(other); }
    FileText& operator=(FileText&& other) noexcept;
    FileText(std::string text); // NOLINT(google-explicit-constructor): a string is a file's text
    FileText(const char* text)  // NOLINT(google-explicit-constructor)
        : FileText(std::string(text)) {}
    // Room for `size` bytes, to be written before anything reads them.
    static FileText withRoomFor(std::size_t size);

    char* data() { return begin_; }
    const char* data() const { return begin_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {begin_, size_}; }
    operator std::string_view() const { return view(); } // NOLINT(google-explicit-constructor)

    // Keeps the first `size` bytes (no more than there are); no copy.
    void truncate(std::size_t size);
    // Drops the first `count` bytes (no more than there are); no copy.
    void dropFront(std::size_t count);
    // Frees the bytes; the text is empty afterwards.
    void release();

private:
    std::string string_;
    std::unique_ptr<char[]> room_;
    char* begin_ = nullptr;
    std::size_t size_ = 0;
};

// The cleaned text of one file plus the parse's arena. Immutable once the
// parse is done; entry lists share ownership of it.
struct TextStorage {
    FileText text;
    TextArena arena;
};

} // namespace quorvane
