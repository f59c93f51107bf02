/*
 * Cuts a picture down to the part that lies within it; the result has no cap insets.
 */
#include "engine/SpriteFrame.h"

namespace lantern {

SpriteFrame SpriteFrame::cropped(const Rect& part) const {
    const Rect kept = part.intersection(Rect(size));
    if (kept.empty()) return {};
    // Points become texture pixels here.
    const Transform toSource =
        Transform::placing(source.origin(), {source.width / size.width, source.height / size.height});
    return {texture, toSource.apply(kept), kept.size()};
}

}  // namespace lantern
