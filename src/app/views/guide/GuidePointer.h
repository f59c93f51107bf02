#pragma once

#include <optional>
#include <utility>

#include "app/constant/WholeDefine.h"
#include "app/views/guide/PointingHands.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace lantern {

/// A bouncing finger whose tip rests on the node's position. It takes turns with the game's other hands.
class GuidePointer : public Node {
public:
    /// The pointer of a guide appears when that guide's turn comes, and goes when it is finished.
    explicit GuidePointer(std::optional<guideID> guide = std::nullopt,
                          PointingHands::Kind kind = PointingHands::Kind::Pointer);

    /// How far the hand rises from where it rests as it bounces.
    static constexpr double bounceHeight = 15;

    /// Where a control's words stand: in its middle, as a button's title does, or from one of its ends, as
    /// a row's do.
    enum class Words { Centred, FromLeft, FromRight };

    /// Where the words of a button or row stand, if it shows some.
    static std::optional<Words> wordsOf(const Node& control);

    /// Rests the fingertip near an end of the control, whose box in the parent's space is given, so that the
    /// hand leaves its words readable: beyond a title that reaches nearer to the end. The hand rises to the
    /// right of the tip near the right end; where it would leave the screen it rises to the left, beside the
    /// end of a row's words or from the left end of a button. For words that start at the right it rests near
    /// the left end.
    void restBeside(const Node& control, Rect box, Words words);

    /// Near the right edge of the screen the hand rises to the left instead, and near the top it hangs
    /// below the fingertip, so that it stays in sight.
    void faceInward();

    /// Shakes once where it rests, to call the player's eye back to it after a tap elsewhere.
    void shake();

protected:
    void onEnter() override;

private:
    void riseToTheLeft(bool toTheLeft);
    bool riseOverTheIcon();

    Sprite& finger_;
    std::optional<Rect> control_;
    Words words_ = Words::Centred;
    bool shaking_ = false;
    /// Where a title begins and ends, from the control's left edge.
    std::optional<std::pair<double, double>> wordsSpan_;
    /// Where the top of a title lies, from the control's bottom edge.
    std::optional<double> wordsTop_;
};

}  // namespace lantern
