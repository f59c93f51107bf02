#pragma once

#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace lantern {

/// Draws one picture at many places without a node for each, such as the arrows of a march line.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(std::string_view image);

    Size pictureSize() const { return frame_.size; }

    /// Adds a copy centred on a point of this node's space, turned clockwise.
    void addCopy(Vec2 center, double degrees = 0);
    void clearCopies();

protected:
    void draw(Canvas& canvas) const override;

private:
    SpriteFrame frame_;
    std::vector<Transform> copies_;
};

}  // namespace lantern
