#pragma once

#include "engine/Node.h"

namespace lantern {

/// A box filled with the node's colour at the node's opacity. Its children do not fade with it.
class ColorLayer : public Node {
public:
    /// As large as the screen. The colour's alpha becomes the opacity.
    explicit ColorLayer(Color fill);
    ColorLayer(Color fill, Size size);

protected:
    void draw(Canvas& canvas) const override;
};

}  // namespace lantern
