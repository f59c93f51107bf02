#include "app/views/guide/GuideShade.h"

#include <fmt/format.h>

#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/views/guide/GuidePointer.h"
#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

/// How far the glow of the looping pictures reaches beyond the hole.
constexpr double glowWidth = 14;

}  // namespace

GuideShade::GuideShade(Node& target, const GuideStepType::type_shade& look, Listeners listeners)
    : target_(weak(target)),
      hole_(look.hole),
      listeners_(std::move(listeners)),
      shade_(add<ClipNode>()),
      button_(add<UIPushButton>(UIPushButton::Images{.normal = "transparent.png"})),
      frames_(add<Sprite>()),
      pointer_(add<GuidePointer>(std::nullopt, PointingHands::Kind::ForcedStep)) {
    setName("GuideShade");
    Node::setSize(screenSize());
    shade_.add<ColorLayer>(palette::dimming);
    shade_.setVisible(!look.nobackground);
    button_.setName("btn_guide");
    onClick(button_, listeners_.tapped);
    // A tap beside the hole is refused, and the hand shows where the guide wants the player to tap.
    addWidgetTouchEventListener(*this, [this] { pointer_.shake(); });
    if (!look.aname.empty())
        frames_.runAction(
            forever(animate({numberedFrames(fmt::format("{}_", look.aname), look.anum, look.begin)})));

    followTarget();
    scheduleUpdate([this](double) { followTarget(); });
}

Rect GuideShade::hole() const {
    return button_.screenBox();
}

void GuideShade::followTarget() {
    const auto target = target_.lock();
    if (!target || !target->isShown()) return listeners_.lost();
    const Rect box = target->screenBox();
    // A control that has left the screen cannot be tapped.
    if (!box.intersects(Rect(screenSize()))) return listeners_.lost();

    const Rect hole = hole_ ? Rect(box.origin() + hole_->origin(), hole_->size()) : box;
    shade_.setClipHole(hole);
    button_.setSize(hole.size());
    frames_.setSize(hole.inset(-glowWidth).size());
    button_.setPosition(hole.center());
    frames_.setPosition(hole.center());
    pointer_.restBeside(*target, hole,
                        GuidePointer::wordsOf(*target).value_or(GuidePointer::Words::FromLeft));
}

}  // namespace lantern
