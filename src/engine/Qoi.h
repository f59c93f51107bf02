#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Geometry.h"

namespace lantern {

/// QOI ("Quite OK Image"), which the content build writes where it decodes much faster than PNG: a 14-byte
/// header, one chunk for each pixel or run of pixels, and seven zero bytes and a one.
bool isQoi(std::string_view file);

/// The size in pixels that a QOI file gives, if it is one that can be decoded: its header is sound, it asks
/// for no larger a picture than the game draws, and it ends as the format ends. Its chunks say nothing of
/// where they end, so a file cut short would otherwise give its last pixel again for all that it lacks.
std::optional<Size> qoiSize(std::string_view file);

/// Writes the pixels of a file that `qoiSize` takes as 32-bit ARGB with straight alpha into rows `pitch`
/// bytes apart, each pixel once: into the memory that they are drawn from, with no copy between.
void decodeQoi(std::string_view file, std::uint32_t* pixels, int pitch);

}  // namespace lantern
