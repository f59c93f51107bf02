#pragma once

#include <functional>
#include <string>

#include "base/TextMap.h"

namespace lantern::sandbox {

struct WebRequest {
    /// Percent-decoded.
    std::string path;
    /// The values of the query and of a posted form.
    TextMap fields;

    /// Empty if absent.
    std::string field(std::string_view name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? "" : found->second;
    }
};

struct WebAnswer {
    int status = 200;
    std::string body;
};

using WebHandler = std::function<WebAnswer(const WebRequest&)>;

}  // namespace lantern::sandbox
