#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// Texts by key, as the settings files and the saved state hold them.
using TextMap = std::map<std::string, std::string, std::less<>>;

/// No value unless the text is a JSON object of strings.
std::optional<TextMap> parseTextMap(std::string_view json);
std::string toJson(const TextMap& values);

}  // namespace lantern
