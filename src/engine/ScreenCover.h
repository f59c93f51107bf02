#pragma once

#include <cstdint>

namespace lantern {

/// How a node's own painting covered the whole screen in the last frame that drew it: not at all, with a veil
/// that dims all beneath it by half or more, or opaquely, hiding it.
enum class ScreenCover : std::uint8_t { None, Veil, Hidden };

}  // namespace lantern
