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
    image_ = image;
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    if (!sized_) useNaturalSize();
}

void Sprite::setSize(Size size) {
    sized_ = true;
    Node::setSize(size);
}

void Sprite::useNaturalSize() {
    sized_ = false;
    Node::setSize(frame_.size);
}

void Sprite::draw(Canvas& canvas) const {
    if (!frame_) return;
    canvas.tint(color());
    canvas.setAdditive(additive_);
    if (flipX_ || flipY_)
        canvas.transform(
            Transform::placing(size().at({int(flipX_), int(flipY_)}), {flipX_ ? -1 : 1, flipY_ ? -1 : 1}));
    drawPicture(canvas);
}

void Sprite::drawPicture(Canvas& canvas) const {
    canvas.drawFrame(frame_, Rect(size()));
}

}  // namespace lantern
