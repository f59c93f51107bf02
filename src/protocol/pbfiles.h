#pragma once

#include <string_view>
#include <vector>

namespace lantern {

/// The descriptor files under pb/ that a protocol module needs, or null for a name that is no module.
const std::vector<std::string_view>* pbfiles(std::string_view module);

}  // namespace lantern
