#pragma once

#include "engine/Sprite.h"

namespace lantern {

/// A sprite that keeps its picture's proportions: whatever picture it is given shows as large as fits its
/// box.
class UIImage : public Sprite {
public:
    using Sprite::Sprite;

    /// Switched off, the picture is stretched over the box.
    void setKeepsAspect(bool keeps) { keepsAspect_ = keeps; }

    /// The scale that the layout gave, for those who put another node in this one's place.
    Vec2 optionScale() const { return optionScale_; }
    void setOptionScale(Vec2 scale) { optionScale_ = scale; }

protected:
    void drawPicture(Canvas& canvas) const override;

private:
    Vec2 optionScale_{1, 1};
    bool keepsAspect_ = true;
};

}  // namespace lantern
