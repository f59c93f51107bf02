#pragma once

#include "engine/Node.h"

namespace lantern {

/// A box that blends from one colour to another along a direction. Its children do not fade with it.
class GradientLayer : public Node {
public:
    GradientLayer(Color start, Color end, Size size, Vec2 direction = {0, -1});

protected:
    void draw(Canvas& canvas) const override;

private:
    Color start_;
    Color end_;
    Vec2 direction_;
};

}  // namespace lantern
