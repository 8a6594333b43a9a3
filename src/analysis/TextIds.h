#pragma once

// The distinct texts of one field of a snapshot, numbered in order of first
// appearance, so that a pass over millions of entries hashes each text once
// and works with small integers afterwards. The views point into the
// snapshot's immutable file text and stay valid while the snapshot lives.

#include <QString>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvane {

class TextIds {
public:
    std::uint32_t id(std::string_view text) {
        auto [it, inserted] = ids_.try_emplace(text, static_cast<std::uint32_t>(views_.size()));
        if (inserted) views_.push_back(text);
        return it->second;
    }
    std::size_t size() const { return views_.size(); }
    std::string_view view(std::uint32_t id) const { return views_[id]; }
    QString text(std::uint32_t id) const {
        return QString::fromUtf8(views_[id].data(), static_cast<qsizetype>(views_[id].size()));
    }

private:
    std::unordered_map<std::string_view, std::uint32_t> ids_;
    std::vector<std::string_view> views_;
};

} // namespace quorvane
