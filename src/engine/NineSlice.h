#pragma once

#include "engine/Sprite.h"

namespace lantern {

/// A sprite whose corners keep their size while its middle stretches: panels, buttons and bars.
/// In a box too small for the corners, they shrink.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

    /// The part that stretches, in points from the picture's top left. With an empty rectangle, as at first,
    /// it is the part that the sheet names, or else the middle third.
    void setCapInsets(const Rect& middle);

protected:
    void drawPicture(Canvas& canvas) const override;

private:
    Rect middle() const;

    Rect capInsets_;
};

}  // namespace lantern
