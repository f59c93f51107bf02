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

    /// Where a control's words stand: in its middle, as a button's title does, or from one of its ends, as
    /// a row's do.
    enum class Words { Centred, FromLeft, FromRight };

    /// Rests the fingertip near an end of the control, a box in the parent's space, so that the hand leaves
    /// its words readable. The hand rises to the right of the tip near the right end; where it would leave
    /// the screen it rises to the left, beside the end of a row's words or from the left end of a button.
    /// For words that start at the right it rests near the left end.
    void restBeside(Rect control, Words words);

    /// Near the right edge of the screen the hand rises to the left instead, so that it stays in sight.
    void faceInward();

protected:
    void onEnter() override;

private:
    void riseToTheLeft(bool toTheLeft);

    Sprite& finger_;
    std::optional<Rect> control_;
    Words words_ = Words::Centred;
};

}  // namespace lantern
