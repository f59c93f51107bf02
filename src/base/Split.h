#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// The parts between the separators, empty ones included. An empty text has none.
inline std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(text, separator))
        parts.emplace_back(part.begin(), part.end());
    return parts;
}

}  // namespace lantern
