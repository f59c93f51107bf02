/*
 * Holds a picture's frame and draws it over the node's box. Setting an image looks up its frame
 * and goes through `setFrame`, which also updates the size unless one was set by hand. `draw`
 * prepares the canvas and leaves the painting to `drawPicture`, which subclasses replace.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"

namespace lantern {

Sprite::Sprite() {
    Node::setAnchorPoint(anchor::center);
}

Sprite::Sprite(std::string_view image) : Sprite() {
    setImage(image);
}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setFrame(std::move(frame));
}

void Sprite::setImage(std::string_view image) {
    setFrame(image.empty() ? SpriteFrame() : engine().pictures().picture(image));
    // `setFrame` leaves this name alone, so it stays after a crop.
    image_ = image;
}

void Sprite::setFrame(SpriteFrame frame) {
    // Compared before the move below overwrites the old frame.
    const bool same = frame.texture == frame_.texture && frame.source == frame_.source &&
                      frame.size == frame_.size && frame.capInsets == frame_.capInsets;
    frame_ = std::move(frame);
    if (!sized_) useNaturalSize();
    if (!same) redraw();
}

void Sprite::setSize(Size size) {
    sized_ = true;
    Node::setSize(size);
}

void Sprite::useNaturalSize() {
    sized_ = false;
    // Sprite's own `setSize` would set `sized_` again.
    Node::setSize(frame_.size);
}

void Sprite::setFlipX(bool flipped) {
    if (std::exchange(flipX_, flipped) != flipped) redraw();
}

void Sprite::setFlipY(bool flipped) {
    if (std::exchange(flipY_, flipped) != flipped) redraw();
}

void Sprite::setAdditive(bool additive) {
    if (std::exchange(additive_, additive) != additive) redraw();
}

void Sprite::draw(Canvas& canvas) const {
    if (!frame_) return;
    canvas.tint(color());
    canvas.setAdditive(additive_);
    // Moves the origin to the far side and mirrors: at a width of 100, x = 30 lands at 70.
    if (flipX_ || flipY_)
        canvas.transform(
            Transform::placing(size().at({int(flipX_), int(flipY_)}), {flipX_ ? -1 : 1, flipY_ ? -1 : 1}));
    drawPicture(canvas);
}

void Sprite::drawPicture(Canvas& canvas) const {
    canvas.drawFrame(frame_, Rect(size()));
}

}  // namespace lantern
