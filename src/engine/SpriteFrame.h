#pragma once

#include <memory>
#include <optional>

#include "engine/Geometry.h"

namespace lantern {

class Texture;

/// A picture: a whole texture or one region of a sheet. It keeps its texture alive.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;  ///< Null for a picture that is missing.
    Rect source;                       ///< In the texture's pixels, from its top left.
    Size size;                         ///< In points.
    std::optional<Rect> capInsets;     ///< The part that may stretch, from the top left, if the sheet says.

    explicit operator bool() const { return texture != nullptr; }

    /// A part of the picture, given in points from its top left.
    SpriteFrame cropped(const Rect& part) const;
};

}  // namespace lantern
