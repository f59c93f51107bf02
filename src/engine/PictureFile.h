#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Geometry.h"

namespace lantern {

/// The longest side of any picture that the game draws: the content build packs no sheet larger. A file
/// that asks for more is none of the game's, however few its bytes, and its pixels are never made.
inline constexpr int LongestPictureSide = 2048;

/// Whether a picture of that many pixels is one that the game draws.
constexpr bool fitsAPicture(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= LongestPictureSide && height <= LongestPictureSide;
}

/// The size in pixels that a picture file's header gives, read before anything of its pixels: for the
/// forms that the game reads, QOI and PNG, and only within the longest side. None for any other file.
std::optional<Size> pictureSize(std::string_view file);

}  // namespace lantern
