#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace lantern {

/// One record of a layout file. A value that is missing or of the wrong type reads as the fallback, and a
/// number is held to what a screen could show, so no file can do harm.
class LayoutOptions {
public:
    /// A record with nothing in it.
    LayoutOptions() = default;
    /// Gives no record unless the text is a JSON object.
    static LayoutOptions parse(std::string_view json);

    explicit operator bool() const { return record_ != nullptr; }
    bool has(const std::string& key) const { return value(key) != nullptr; }

    double number(const std::string& key, double fallback = 0) const;
    int integer(const std::string& key, int fallback = 0) const;
    bool flag(const std::string& key, bool fallback = false) const;
    std::string text(const std::string& key, std::string_view fallback = {}) const;
    LayoutOptions record(const std::string& key) const;
    std::vector<LayoutOptions> records(const std::string& key) const;
    std::vector<std::string> texts(const std::string& key) const;

    /// From the keys that are `prefix` and "X" or "Y".
    Vec2 point(const std::string& prefix, Vec2 fallback = {}) const;
    /// From the keys that are `prefix` and "Width" or "Height". Never negative.
    Size size(const std::string& prefix) const;
    /// From the keys that are `prefix` and "R", "G" or "B"; white by default.
    Color color(const std::string& prefix) const;

private:
    using Json = nlohmann::json;

    const Json* value(const std::string& key) const;
    LayoutOptions nested(const Json* value) const;

    std::shared_ptr<const Json> record_;  ///< Keeps the whole document alive.
};

}  // namespace lantern
