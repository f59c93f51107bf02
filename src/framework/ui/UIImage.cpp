/*
 * Unless told to stretch, draws the frame at the largest scale that fits the box, centred: 100 by
 * 50 in 60 by 60 shows as 60 by 30 at (0, 15).
 */
#include "framework/ui/UIImage.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace lantern {

void UIImage::drawPicture(Canvas& canvas) const {
    const Size natural = frame().size;
    if (!keepsAspect_ || natural.empty()) {
        Sprite::drawPicture(canvas);
        return;
    }
    const Size fitted = natural * std::min(size().width / natural.width, size().height / natural.height);
    canvas.drawFrame(frame(), {size().center() - fitted.center(), fitted});
}

}  // namespace lantern
