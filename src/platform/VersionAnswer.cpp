/*
 * Parses the update answer; bad syntax, a missing key or text in place of the number throws and
 * ends as no value.
 */
#include "platform/VersionAnswer.h"

#include <nlohmann/json.hpp>

namespace lantern {

std::optional<VersionAnswer> parseVersionAnswer(const std::string& text) try {
    const auto json = nlohmann::json::parse(text);
    return VersionAnswer{json.at("config_value").get<int>(), json.at("version").get<std::string>()};
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

}  // namespace lantern
