/*
 * Reads typed values out of one JSON object without throwing on a wrong key or type. The readers
 * go through value(), which treats a missing key, a JSON null and an empty record alike, and then
 * check the type before converting. Nested records point into the same parsed document and share
 * its ownership, so they may outlive the record they came from.
 */
#include "framework/layoutloader/LayoutOptions.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace lantern {
namespace {

constexpr double largestNumber = 100'000;
constexpr int fullChannel = 255;

}  // namespace

LayoutOptions LayoutOptions::parse(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value. That is not an object, so the
    // result stays an empty record.
    auto document = std::make_shared<const Json>(Json::parse(json, nullptr, false));
    LayoutOptions options;
    if (document->is_object()) options.record_ = std::move(document);
    return options;
}

double LayoutOptions::number(const std::string& key, double fallback) const {
    const Json* found = value(key);
    if (!found || !found->is_number()) return fallback;
    // A value of 250000 reads as 100000. The fallback is returned as it is, without this limit.
    return std::clamp(found->get<double>(), -largestNumber, largestNumber);
}

int LayoutOptions::integer(const std::string& key, int fallback) const {
    const Json* found = value(key);
    if (!found || !found->is_number()) return fallback;
    using Limits = std::numeric_limits<int>;
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined. Fractions are cut off, so 2.9 reads as 2.
    return int(std::clamp<double>(found->get<double>(), Limits::min(), Limits::max()));
}

bool LayoutOptions::flag(const std::string& key, bool fallback) const {
    const Json* found = value(key);
    return found && found->is_boolean() ? found->get<bool>() : fallback;
}

std::string LayoutOptions::text(const std::string& key, std::string_view fallback) const {
    const Json* found = value(key);
    return found && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

LayoutOptions LayoutOptions::record(const std::string& key) const {
    return nested(value(key));
}

std::vector<LayoutOptions> LayoutOptions::records(const std::string& key) const {
    std::vector<LayoutOptions> entries;
    if (const Json* list = value(key); list && list->is_array()) {
        // An entry that is not an object becomes an empty record, so the result keeps the list's
        // length and order; texts() drops what does not fit.
        for (const Json& entry : *list)
            entries.push_back(nested(&entry));
    }
    return entries;
}

std::vector<std::string> LayoutOptions::texts(const std::string& key) const {
    std::vector<std::string> entries;
    if (const Json* list = value(key); list && list->is_array()) {
        for (const Json& entry : *list) {
            if (entry.is_string()) entries.push_back(entry.get<std::string>());
        }
    }
    return entries;
}

Vec2 LayoutOptions::point(const std::string& prefix, Vec2 fallback) const {
    // Each axis falls back by itself: "scale" with only "scaleX" in the file takes y from the
    // fallback.
    return {number(prefix + "X", fallback.x), number(prefix + "Y", fallback.y)};
}

Size LayoutOptions::size(const std::string& prefix) const {
    return {std::max(0.0, number(prefix + "Width")), std::max(0.0, number(prefix + "Height"))};
}

Color LayoutOptions::color(const std::string& prefix) const {
    return {integer(prefix + "R", fullChannel), integer(prefix + "G", fullChannel),
            integer(prefix + "B", fullChannel)};
}

const LayoutOptions::Json* LayoutOptions::value(const std::string& key) const {
    if (!record_) return nullptr;
    const auto found = record_->find(key);
    return found == record_->end() || found->is_null() ? nullptr : &*found;
}

LayoutOptions LayoutOptions::nested(const Json* value) const {
    LayoutOptions options;
    // Points at the nested value but counts as an owner of the whole document, which is what keeps
    // that pointer valid.
    if (value && value->is_object()) options.record_ = {record_, value};
    return options;
}

}  // namespace lantern
