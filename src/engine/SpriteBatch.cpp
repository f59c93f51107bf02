/*
 * Draws one frame once for each stored transform, skipping copies out of view.
 */
#include "engine/SpriteBatch.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"

namespace lantern {

SpriteBatch::SpriteBatch(std::string_view image) : frame_(engine().pictures().picture(image)) {}

void SpriteBatch::addCopy(Vec2 center, double degrees) {
    copies_.push_back(Transform::placing(center, {1, 1}, degrees));
    redraw();
}

void SpriteBatch::clearCopies() {
    copies_.clear();
    redraw();
}

void SpriteBatch::draw(Canvas& canvas) const {
    const Rect box(-frame_.size.center(), frame_.size);
    // Grown by half the picture's diagonal, since a copy may be turned to any angle: a 30 by 40
    // picture can still show with its centre 25 outside the view.
    const Rect reach = canvas.visibleRect().inset(-frame_.size.center().length());
    canvas.tint(color());
    for (const Transform& copy : copies_) {
        if (!reach.containsPoint(copy.origin)) continue;
        const Canvas::Scope scope(canvas);
        canvas.transform(copy);
        canvas.drawFrame(frame_, box);
    }
}

}  // namespace lantern
