#pragma once

#include <optional>
#include <string>

namespace lantern {

/// What the update server has published.
struct VersionAnswer {
    /// The lowest app version that it supports.
    int config_value = 0;
    std::string version;
};

/// No value unless the text is a JSON object with both.
std::optional<VersionAnswer> parseVersionAnswer(const std::string& text);

}  // namespace lantern
