#pragma once

#include <string>

namespace lantern {

/// On Android, whose fonts cannot be trusted with them, the text without its emoji; elsewhere as it is.
std::string filterEmoji(const std::string& text);
/// Whether `filterEmoji` changes anything here.
bool filtersEmoji();

}  // namespace lantern
