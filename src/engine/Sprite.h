#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace lantern {

/// Shows a picture, anchored at its centre and stretched to the node's size.
///
/// The size follows the picture until `setSize` is called; after that, new pictures are fitted to that size.
class Sprite : public Node {
public:
    Sprite();
    /// See `setImage`.
    explicit Sprite(std::string_view image);
    explicit Sprite(SpriteFrame frame);

    /// An unknown picture is reported and shows as nothing; so, silently, does an empty name.
    void setImage(std::string_view image);
    /// The name last given to `setImage`.
    const std::string& image() const { return image_; }

    void setFrame(SpriteFrame frame);
    const SpriteFrame& frame() const { return frame_; }
    /// Shows only this part of the present picture, in points from its top left.
    void crop(const Rect& part) { setFrame(frame_.cropped(part)); }

    void setSize(Size size) override;
    /// Lets the size follow the picture again.
    void useNaturalSize();

    /// Mirrors the picture within its box; children stay where they are.
    void setFlipX(bool flipped);
    void setFlipY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    /// Adds the picture's light to what lies behind, so black changes nothing.
    void setAdditive(bool additive);

protected:
    void draw(Canvas& canvas) const final;
    /// Draws the picture over the box, with tint, blending and flips already set.
    virtual void drawPicture(Canvas& canvas) const;

private:
    SpriteFrame frame_;
    std::string image_;
    bool sized_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
    bool additive_ = false;
};

}  // namespace lantern
