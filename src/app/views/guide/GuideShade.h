#pragma once

#include <functional>
#include <memory>

#include "app/controllers/guide/GuideScript.h"
#include "engine/Node.h"

namespace lantern {

class ClipNode;
class GuidePointer;
class Sprite;
class UIPushButton;

/// Darkens and blocks the whole screen but for a hole over one control, which it follows as it moves.
/// The control itself is never touched: a button of the shade's own lies in the hole. A tap beside the hole
/// shakes the hand.
class GuideShade : public Node {
public:
    struct Listeners {
        std::function<void()> tapped;
        /// The control has been hidden or has gone.
        std::function<void()> lost;
    };

    GuideShade(Node& target, const GuideStepType::type_shade& look, Listeners listeners);
    /// What the hole shows, while it lives.
    const Node* target() const { return target_.lock().get(); }
    /// On the screen.
    Rect hole() const;

private:
    void followTarget();

    std::weak_ptr<Node> target_;
    std::optional<Rect> hole_;
    Listeners listeners_;
    ClipNode& shade_;
    UIPushButton& button_;
    Sprite& frames_;
    GuidePointer& pointer_;
};

}  // namespace lantern
