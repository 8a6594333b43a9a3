#pragma once

// One database under the names the logs give it: servers write the same file
// as "Orders.fmp12" in some lines and as "Orders" in others.

#include <cstddef>
#include <string_view>

namespace quorvane {

// The name under which a database is counted, grouped and laned, and shown
// there: the name as written without a trailing ".fmp12" in any letter case
// ("Orders.FMP12" → "Orders"). A name that is nothing but the extension stays
// as it is. Letter case elsewhere is kept: "orders" and "Orders" stay two
// databases. The result views `name`.
inline std::string_view databaseGroupName(std::string_view name) {
    constexpr std::string_view kExtension = ".fmp12";
    if (name.size() <= kExtension.size()) return name;
    const std::string_view tail = name.substr(name.size() - kExtension.size());
    for (std::size_t i = 0; i < kExtension.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kExtension[i]) return name;
    }
    return name.substr(0, name.size() - kExtension.size());
}

} // namespace quorvane
