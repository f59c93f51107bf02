#pragma once

#include <optional>

#include "app/constant/WholeDefine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace lantern {

/// A bouncing finger whose tip rests on the node's position.
class GuidePointer : public Node {
public:
    /// The pointer of a guide appears when that guide's turn comes, and goes when it is finished.
    explicit GuidePointer(std::optional<guideID> guide = std::nullopt);

    /// Where on a control of that size the fingertip rests: near its right end, so that the hand, which
    /// rises to the right of its tip, leaves the control's words readable.
    static Vec2 spotOn(Size control);

    /// Near the right edge of the screen the hand rises to the left instead, so that it stays in sight.
    void faceInward();

protected:
    void onEnter() override;

private:
    Sprite& finger_;
};

}  // namespace lantern
