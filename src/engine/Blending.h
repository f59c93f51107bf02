#pragma once

#include <cstdint>

#include "engine/Color.h"

namespace lantern {

/// Rows of 32-bit pixels painted the way the software renderer paints them, to the bit, but several pixels
/// at a time: sources are ARGB with straight alpha, and a target either keeps an alpha channel (ARGB) or
/// not (XRGB, whose top byte the renderer still writes as it does below).
namespace blending {

/// Lays a row of pictures' pixels over a target as their alpha says.
void blendRow(const std::uint32_t* source, std::uint32_t* target, int count);
/// The same seen through a tint, which is not white: each channel taken at the tint's share, the alpha too.
void blendTintedRow(const std::uint32_t* source, std::uint32_t* target, int count, Color tint,
                    bool targetHasAlpha);
/// Adds a row of pictures' pixels, as their alpha and a tint say, to a target as light does.
void addRow(const std::uint32_t* source, std::uint32_t* target, int count, Color tint, bool targetHasAlpha);
/// Copies a row of opaque pixels, as they are, or without their alpha onto a target that keeps none.
void copyRow(const std::uint32_t* source, std::uint32_t* target, int count, bool targetHasAlpha);
/// Fills a row with one colour as it is, its alpha too where the target keeps one.
void fillRow(std::uint32_t* target, int count, Color color, bool targetHasAlpha);
/// Lays one translucent colour over a row.
void blendFillRow(std::uint32_t* target, int count, Color color, bool targetHasAlpha);

}  // namespace blending
}  // namespace lantern
