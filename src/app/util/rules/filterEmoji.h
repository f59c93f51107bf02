#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// On Android, whose fonts cannot be trusted with them, the text without its emoji; elsewhere as it is.
std::string filterEmoji(std::string_view text);

}  // namespace lantern
