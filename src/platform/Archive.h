#pragma once

#include <optional>
#include <string_view>

#include "base/TextMap.h"

namespace lantern {

/// The files of a zip archive, by name. No value if it is damaged in any way, if it unpacks to more than any
/// package of the game could, or if a name in it is absolute or leaves its folder.
std::optional<TextMap> unpackArchive(std::string_view bytes);

}  // namespace lantern
