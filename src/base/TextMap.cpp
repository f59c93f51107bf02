/*
 * Reads and writes a TextMap as JSON; malformed text and values of another type both throw inside
 * the library and come back as no value.
 */
#include "base/TextMap.h"

#include <nlohmann/json.hpp>

namespace lantern {

std::optional<TextMap> parseTextMap(std::string_view json) {
    try {
        return nlohmann::json::parse(json).get<TextMap>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string toJson(const TextMap& values) {
    return nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace lantern
